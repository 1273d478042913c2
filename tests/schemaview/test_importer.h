#pragma once
// An importer over texts in memory that records what the loader asks it for.
#include <map>
#include <mutex>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/failure.h"
#include "schemaview/importer.h"

namespace zareva::validation {
inline void PrintTo(const SchemaIssue& issue, std::ostream* out) { *out << issue.toString(); }
}  // namespace zareva::validation

namespace zareva::schemaview::testing {

// A schema document named `name` (id https://example.org/<name>) importing `imports`.
inline std::string schemaText(const std::string& name, const std::vector<std::string>& imports = {},
                              const std::string& extra = "") {
  std::string text = "id: https://example.org/" + name + "\nname: " + name + "\n" + extra;
  if (!imports.empty()) {
    text += "imports:\n";
    for (const std::string& i : imports) text += "  - '" + i + "'\n";
  }
  return text;
}

using Texts = std::map<std::string, std::optional<std::string>>;

class MapImporter final : public StringImporter {
 public:
  // Keys are the normalised references the loader asks for. With `anyKey`, a key the map lacks
  // reads as a schema without imports named after the key.
  explicit MapImporter(Texts texts, bool anyKey = false)
      : texts_(std::move(texts)), anyKey_(anyKey) {}

  std::optional<std::string> read(const std::string& reference) const override {
    {
      std::lock_guard lock(mutex_);
      reads_.push_back(reference);
    }
    const auto it = texts_.find(reference);
    if (it != texts_.end()) return it->second;
    if (anyKey_) return "id: https://example.org/any\nname: '" + reference + "'\n";
    throw runtime::NoSuchElement("no text for " + reference);
  }

  std::vector<std::string> reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
  }

 private:
  std::map<std::string, std::optional<std::string>> texts_;
  bool anyKey_;
  mutable std::mutex mutex_;
  mutable std::vector<std::string> reads_;
};

}  // namespace zareva::schemaview::testing
