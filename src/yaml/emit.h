#pragma once
// Writing a node tree as YAML text through libyaml's emitter, whole or as it comes.
//
//   std::string text = emit(*node);   // "5\n" for the int scalar 5
//
//   YamlStream stream([&](std::string_view piece) { sink.append(piece); }, codec);
//   stream.beginMapping(); stream.scalar("a", tags::kStr); stream.node(value); stream.endMapping();
//   stream.finish();   // the text emit() gives for the same tree
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "yaml/node.h"
#include "yaml/node_stream.h"
#include "yaml/supplementary.h"

namespace zareva::yaml {

namespace detail {
class Emitter;
}

// The text composes back to the same kinds, texts, tags and entry order. A string that would not
// read back as the same string in plain style is double-quoted; a null scalar is its text when
// that is "~", "null", "Null" or "NULL", else "!!null" (read back with no text); a scalar
// document is its text and one line feed, without document markers. Printable characters
// beyond ASCII, those beyond the Basic Multilingual Plane included, are written as they are,
// but for U+2028 and U+2029, which are escaped (\L, \P) in double quotes.
std::string emit(const Node& node);

// One document written as its pieces come, handed to `out` in chunks as libyaml fills its buffer.
// `codec` must be the one SupplementaryCodec::Scanner gives for every node of the document (a
// first pass over the same pieces), so that the text is the one emit() gives for the whole tree.
// Fails like emit(); belongs to one thread.
class YamlStream final : public NodeStream {
 public:
  YamlStream(std::function<void(std::string_view)> out, std::optional<SupplementaryCodec> codec);
  ~YamlStream() override;
  YamlStream(const YamlStream&) = delete;
  YamlStream& operator=(const YamlStream&) = delete;

  void beginMapping() override;
  void endMapping() override;
  void beginSequence() override;
  void endSequence() override;
  void scalar(std::string_view text, std::string_view tag) override;
  void node(const NodePtr& node) override;
  // Ends the document and hands over the rest of the text.
  void finish();

 private:
  std::unique_ptr<detail::Emitter> emitter_;
};

}  // namespace zareva::yaml
