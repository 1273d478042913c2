#pragma once
// The failure that refuses a schema set with fatal problems, and the short text of a problem
// list that its message shows. The loader catches the failure and reports the problems.
//
//   throw FatalSchemaException(std::move(inferredIssues));   // shows at most five
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/failure.h"
#include "validation/issues.h"

namespace zareva::schemaview {

struct SchemaIssues {
  // One line per problem among the first `limit` (its details, else its message, else empty),
  // then "\nand <n> more problems..." when some were left out.
  static std::string format(const std::vector<validation::SchemaIssue>& issues, std::int32_t limit);
};

class FatalSchemaException final : public runtime::RuntimeFailure {
 public:
  static constexpr std::int32_t kMaxShown = 5;

  explicit FatalSchemaException(std::vector<validation::SchemaIssue> issues,
                                std::int32_t maxShown = kMaxShown);

  const std::vector<validation::SchemaIssue>& issues() const { return issues_; }
  std::int32_t maxShown() const { return maxShown_; }

  const char* typeName() const noexcept override { return "FatalSchemaException"; }
  bool isPlain() const noexcept override { return false; }

  friend bool operator==(const FatalSchemaException& a, const FatalSchemaException& b) {
    return a.maxShown_ == b.maxShown_ && a.issues_ == b.issues_;
  }

 private:
  std::vector<validation::SchemaIssue> issues_;
  std::int32_t maxShown_;
};

}  // namespace zareva::schemaview
