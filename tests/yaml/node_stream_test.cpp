#include "yaml/node_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "case_names.h"
#include "text/byte_output.h"
#include "text/json_writer.h"
#include "yaml/compose.h"
#include "yaml/emit.h"
#include "yaml/json.h"
#include "yaml/supplementary.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

struct StreamCase {
  const char* name;
  const char* yaml;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

// Hands `n` (held by `root`) over in pieces: scalars and collections with the core tags piece by
// piece down to `depth` levels, every other node, and every key that is a collection, whole.
void replay(const NodePtr& root, const Node& n, NodeStream& out, int depth) {
  const bool core = n.tag() == (n.isMapping() ? tags::kMap : tags::kSeq);
  if (n.isScalar()) {
    out.scalar(n.text(), n.tag());
  } else if (depth == 0 || !core) {
    out.node(NodePtr(root, &n));
  } else if (n.isMapping()) {
    out.beginMapping();
    for (const auto& [key, value] : n.entries()) {
      replay(root, *key, out, key->isScalar() ? depth - 1 : 0);
      replay(root, *value, out, depth - 1);
    }
    out.endMapping();
  } else {
    out.beginSequence();
    for (const Node* item : n.items()) replay(root, *item, out, depth - 1);
    out.endSequence();
  }
}

class NodeStreams : public testing::TestWithParam<StreamCase> {};

// Whether a document comes in pieces or whole, each writer makes of it what it makes of the tree.
TEST_P(NodeStreams, WriteWhatTheTreeGives) {
  const NodePtr tree = compose(GetParam().yaml);
  for (const int depth : {1000, 1}) {
    SCOPED_TRACE(depth == 1 ? "whole below the top" : "in pieces");

    TreeBuilder built;
    replay(tree, *tree, built, depth);
    EXPECT_TRUE(sameContent(*std::move(built).root(), *tree));

    SupplementaryCodec::Scanner scanner;
    replay(tree, *tree, scanner, depth);
    std::string yaml;
    YamlStream stream([&yaml](std::string_view piece) { yaml.append(piece); }, scanner.codec());
    replay(tree, *tree, stream, depth);
    stream.finish();
    EXPECT_EQ(yaml, emit(*tree));

    text::StringOutput json;
    text::withThreadWriter(json, text::JsonWriterConfig{}.withIndentionStep(2), [&](text::JsonWriter& writer) {
      JsonNodeStream pieces(writer);
      replay(tree, *tree, pieces, depth);
    });
    EXPECT_EQ(json.text(), JsonUtil::yamlToJson(*tree));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, NodeStreams,
    testing::Values(StreamCase{"nested", "a: 1\nb: [x, 'y', ~, true, 0x1F, -2.5, '']\nc: {d: {e: f}, g: [], h: {}}\n"},
                    StreamCase{"tags and keys", "- !t {a: !u b}\n- !!str 5\n- {[1, 2]: complex, ? {k: v} : m}\n- ''\n"},
                    StreamCase{"characters", "t: \"\\U0001F600 and \\uE000\"\nu: [\"\\U0001F601\", \"\\u2028\"]\n"},
                    StreamCase{"scalar", "just words\n"}, StreamCase{"empty", "{}\n"}),
    test::namedBy([](const StreamCase& c) { return c.name; }));

}  // namespace
}  // namespace zareva::yaml
