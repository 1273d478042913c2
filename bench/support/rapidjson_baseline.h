// The baseline of the JSON outputs: rapidjson reading a document into its DOM and writing it back
// indented by two spaces, the work a well-kept JSON library does for the same text.
#pragma once

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace zareva::bench {

// Returns the length of the text written; a parse error aborts (the documents are ours).
inline std::size_t rapidjsonReadAndWrite(std::string_view text) {
  rapidjson::Document document;
  document.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
  if (document.HasParseError()) std::abort();
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', 2);
  document.Accept(writer);
  return buffer.GetSize();
}

}  // namespace zareva::bench
