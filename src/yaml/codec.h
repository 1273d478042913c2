#pragma once
// What every YAML codec stands on: the codec base, field access on mapping nodes and positioned
// decode errors.
//
//   Fields fields = getFields(*node);
//   auto it = fields.find("name");
//   if (it == fields.end() || !it->second->isStringScalar()) decodeError("name string", *node);
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "runtime/failure.h"
#include "yaml/node.h"

namespace zareva::yaml {

// The base of every codec: immutable, shared by all threads. A codec that reads YAML also offers
// a non-virtual `decode(const Node&)`, called on its concrete type.
template <class T>
class ZarevaYamlCodec {
 public:
  virtual ~ZarevaYamlCodec() = default;
  virtual NodePtr encode(const T& value) const = 0;

 protected:
  ZarevaYamlCodec() = default;
  ZarevaYamlCodec(const ZarevaYamlCodec&) = default;
  ZarevaYamlCodec& operator=(const ZarevaYamlCodec&) = default;
};

// A node that does not decode. The message is complete (position and caret line included); the
// range is the node's own, absent for nodes that were built rather than read.
class DecodeError : public runtime::RuntimeFailure {
 public:
  DecodeError(std::string message, std::optional<SourceRange> sourceRange)
      : RuntimeFailure(std::move(message)), sourceRange_(std::move(sourceRange)) {}
  const char* typeName() const noexcept override { return "DecodeError"; }
  bool isPlain() const noexcept override { return false; }
  const std::optional<SourceRange>& sourceRange() const { return sourceRange_; }

 private:
  std::optional<SourceRange> sourceRange_;
};

using Fields = std::unordered_map<std::string, const Node*>;

// The named fields of a mapping: string-tagged scalar keys to their values, a repeated key
// taking its last value. Other keys (numbers, Booleans, null, collections) are skipped. The
// values are the mapping's own: valid while it is.
Fields getFields(const Node& mapping);

// The message of a decode error for `node`, which was expected to be `what`.
std::string decodeErrorMessage(std::string_view what, const Node& node);

// Raises DecodeError for `node`.
[[noreturn]] void decodeError(std::string_view what, const Node& node);

}  // namespace zareva::yaml
