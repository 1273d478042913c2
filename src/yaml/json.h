#pragma once
// Node trees as JSON, through the JSON writer.
//
//   StringOutput out;
//   JsonUtil::writeJson(*node, out);
//   std::string text = JsonUtil::yamlToJson(*node);
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_output.h"
#include "text/json_writer.h"
#include "yaml/node.h"
#include "yaml/node_stream.h"

namespace zareva::yaml {

// Node trees as JSON. Scalars tagged null are null; bool is true for "true", "True" or "TRUE"
// (trimmed) and false otherwise; int and float are the trimmed text as a number when it is one
// JSON number, else as a string; any other tag is the text, untrimmed, as a string. Mappings
// keep their order and duplicates; a scalar key's name is its text, a container key's name its
// compact JSON text.
struct JsonUtil {
  // Writes `node` into `out` with indentation step 2; nothing follows the top-level value.
  static void writeJson(const Node& node, text::ByteOutput& out);
  // The text `writeJson` would write.
  static std::string yamlToJson(const Node& node);
  // Writes one node with `writer`, for callers that drive a writer themselves.
  static void encodeValue(const Node& node, text::JsonWriter& writer);
  // Writes `key` as the name of the next member.
  static void encodeKey(const Node& key, text::JsonWriter& writer);
  // Whether `bytes` is exactly one JSON number, white space around it allowed; any magnitude.
  static bool isJsonNumber(std::string_view bytes);
};

// A document handed over in pieces, written as JSON by `writer` the way writeJson writes the
// whole tree.
class JsonNodeStream final : public NodeStream {
 public:
  explicit JsonNodeStream(text::JsonWriter& writer) : writer_(writer) {}
  void beginMapping() override;
  void endMapping() override;
  void beginSequence() override;
  void endSequence() override;
  void scalar(std::string_view text, std::string_view tag) override;
  void node(const NodePtr& node) override;

 private:
  // Whether the next piece names a member; a piece that does not is then a value.
  bool takesKey();

  text::JsonWriter& writer_;
  // Per open collection: a mapping whose next piece is a key, a mapping whose next piece is a
  // value, or a sequence.
  enum class Next : unsigned char { key, value, item };
  std::vector<Next> open_;
};

}  // namespace zareva::yaml
