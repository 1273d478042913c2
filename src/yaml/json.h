#pragma once
// Node trees as JSON, through the JSON writer.
//
//   StringOutput out;
//   JsonUtil::writeJson(*node, out);
//   std::string text = JsonUtil::yamlToJson(*node);
#include <string>
#include <string_view>

#include "text/byte_output.h"
#include "text/json_writer.h"
#include "yaml/node.h"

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
  // Whether `bytes` is exactly one JSON number, white space around it allowed; any magnitude.
  static bool isJsonNumber(std::string_view bytes);
};

}  // namespace zareva::yaml
