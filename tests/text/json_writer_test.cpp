/*
 * Compares the JSON text made from YAML node trees with exact expected bytes. Trees are built by
 * small helpers or composed from a data file, then handed to JsonUtil: yamlToJson returns an
 * indented string, writeJson sends the same indented text to a ByteOutput in chunks, and
 * encodeValue drives a JsonWriter the test has set up. The stream tests use outputs that record,
 * fail or write JSON themselves, to show that one write leaves nothing behind that could change
 * another on the same thread.
 */
#include "text/json_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "runtime/failure.h"
#include "yaml/compose.h"
#include "yaml/json.h"

namespace zareva::text {
namespace ZAREVA_TEST_UNIT {

using yaml::Node;
using yaml::NodePtr;
using yaml::JsonUtil;
namespace tags = yaml::tags;

NodePtr str(std::string text) { return Node::scalar(std::move(text)); }
NodePtr scalar(std::string text, std::string_view tag) { return Node::scalar(std::move(text), tag); }
NodePtr seq(std::vector<NodePtr> items) { return Node::sequence(std::move(items)); }
NodePtr map(std::vector<yaml::Entry> entries) { return Node::mapping(std::move(entries)); }

// A default-built JsonWriter puts no line breaks or blanks between tokens, so this gives the
// one-line form, while yamlToJson indents by two. The result is copied into a string because the
// writer ends with this call.
std::string compact(const Node& node) {
  JsonWriter writer;
  JsonUtil::encodeValue(node, writer);
  return std::string(writer.text());
}

// Binary mode keeps line endings as stored, so a golden file is compared byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& name) {
  std::ifstream in(std::string(ZAREVA_TEST_DATA) + "/json/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records every chunk; fails the write numbered `failAt` (0-based), when given.
class RecordingOutput : public ByteOutput {
 public:
  explicit RecordingOutput(int failAt = -1) : failAt_(failAt) {}
  void write(const char* data, std::size_t size) override {
    // The number of stored chunks is also the number of the current write, so the default of -1
    // never matches. The throw comes before the chunk is stored: with failAt 1, chunk 0 is kept,
    // write 1 throws, and a further write would throw too because the count stays at 1.
    if (static_cast<int>(chunks.size()) == failAt_) throw std::runtime_error("stream closed");
    chunks.emplace_back(data, size);
  }
  std::string text() const {
    std::string all;
    for (const auto& c : chunks) all += c;
    return all;
  }
  std::vector<std::string> chunks;

 private:
  int failAt_;
};

TEST(JsonWriterLayout, MappingWithNestedSequence) {
  // The tag, not the text, decides the JSON form: the text ~ tagged as null comes out as null.
  const NodePtr tree = map({{str("a"), scalar("1", tags::kInt)},
                            {str("b"), seq({scalar("true", tags::kBool), scalar("~", tags::kNull)})}});
  EXPECT_EQ(JsonUtil::yamlToJson(*tree), "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    null\n  ]\n}");
  EXPECT_EQ(compact(*tree), "{\"a\":1,\"b\":[true,null]}");
}

TEST(JsonWriterLayout, EmptyContainers) {
  // An empty container still gets its inner line when indenting: a line break, the indentation of
  // a child, then a line break before the closing bracket. Nested one level down, that blank line
  // is four spaces wide. The compact form has nothing between the brackets.
  EXPECT_EQ(JsonUtil::yamlToJson(*map({})), "{\n  \n}");
  EXPECT_EQ(JsonUtil::yamlToJson(*seq({})), "[\n  \n]");
  EXPECT_EQ(JsonUtil::yamlToJson(*map({{str("a"), seq({})}})), "{\n  \"a\": [\n    \n  ]\n}");
  EXPECT_EQ(compact(*seq({map({}), seq({})})), "[{},[]]");
}

TEST(JsonWriterLayout, ComposedDocumentMatchesGolden) {
  const NodePtr tree = yaml::compose(readFile("nested.yaml"));
  EXPECT_EQ(JsonUtil::yamlToJson(*tree), readFile("nested.json"));
}

TEST(JsonWriterLayout, IndentationStepOfTheSettings) {
  const NodePtr tree = map({{str("a"), seq({str("x")})}});
  StringOutput out;
  // The step is multiplied by the depth: with step 4 the key stands at column 4 and the array
  // item, two levels deep, at column 8.
  withThreadWriter(out, JsonWriterConfig{}.withIndentionStep(4),
                   [&](JsonWriter& w) { JsonUtil::encodeValue(*tree, w); });
  EXPECT_EQ(out.text(), "{\n    \"a\": [\n        \"x\"\n    ]\n}");
  // The setter itself refuses a negative step, before a writer exists. Zero is within the range
  // the message states.
  try {
    (void)JsonWriterConfig{}.withIndentionStep(-1);
    FAIL() << "a negative step was accepted";
  } catch (const runtime::InvalidArgument& e) {
    EXPECT_EQ(e.message(), "'indentionStep' should be not less than 0");
  }
}

struct ScalarCase {
  const char* text;
  std::string_view tag;
  const char* json;
};

class JsonScalar : public ::testing::TestWithParam<ScalarCase> {};

// Null ignores its text, so even x gives null. A bool is trimmed and is true only for true, True
// or TRUE; the other spellings here, such as tRUE and yes, give false. Ints and floats are
// trimmed, then copied unchanged if they form a JSON number and quoted otherwise: 1.50 keeps its
// zero, 007 becomes a string. Strings and the custom tag are quoted with their blanks kept.
TEST_P(JsonScalar, WrittenByTag) {
  const ScalarCase& c = GetParam();
  EXPECT_EQ(JsonUtil::yamlToJson(*scalar(c.text, c.tag)), c.json);
}

// The tag is part of the case name because the texts 42 and true each occur under two tags, and
// parameterized test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonScalar,
    ::testing::Values(
        ScalarCase{"null", tags::kNull, "null"}, ScalarCase{"~", tags::kNull, "null"},
        ScalarCase{"", tags::kNull, "null"}, ScalarCase{"x", tags::kNull, "null"},
        ScalarCase{"true", tags::kBool, "true"}, ScalarCase{"True", tags::kBool, "true"},
        ScalarCase{" TRUE\t", tags::kBool, "true"}, ScalarCase{"tRUE", tags::kBool, "false"},
        ScalarCase{"yes", tags::kBool, "false"}, ScalarCase{"on", tags::kBool, "false"},
        ScalarCase{"false", tags::kBool, "false"},
        ScalarCase{"42", tags::kInt, "42"}, ScalarCase{" -0 ", tags::kInt, "-0"},
        ScalarCase{"007", tags::kInt, "\"007\""}, ScalarCase{"0x1F", tags::kInt, "\"0x1F\""},
        ScalarCase{"0o17", tags::kInt, "\"0o17\""}, ScalarCase{"+5", tags::kInt, "\"+5\""},
        ScalarCase{"1e400", tags::kFloat, "1e400"}, ScalarCase{" 2.5 ", tags::kFloat, "2.5"},
        ScalarCase{"1.50", tags::kFloat, "1.50"}, ScalarCase{"1E5", tags::kFloat, "1E5"},
        ScalarCase{".inf", tags::kFloat, "\".inf\""}, ScalarCase{"-.inf", tags::kFloat, "\"-.inf\""},
        ScalarCase{".nan", tags::kFloat, "\".nan\""}, ScalarCase{" .5", tags::kFloat, "\".5\""},
        ScalarCase{"1.", tags::kFloat, "\"1.\""},
        ScalarCase{"42", tags::kStr, "\"42\""}, ScalarCase{" x ", tags::kStr, "\" x \""},
        ScalarCase{"true", "!custom", "\"true\""}),
    zareva::test::namedBy([](const ScalarCase& c) { return std::string(c.tag) + " " + c.text; }));

struct NumberCase {
  const char* bytes;
  bool number;
};

class JsonNumber : public ::testing::TestWithParam<NumberCase> {};

// The check is about grammar, not range: 1e400 passes although no double can hold it. Blanks
// around the number may be space, tab, carriage return or line feed, but not a vertical tab. A
// leading zero, a plus sign, or a point or exponent without digits after it is refused.
TEST_P(JsonNumber, ExactlyOneJsonNumber) {
  EXPECT_EQ(JsonUtil::isJsonNumber(GetParam().bytes), GetParam().number) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonNumber,
    ::testing::Values(
        NumberCase{"0", true}, NumberCase{"-0", true}, NumberCase{"12", true},
        NumberCase{"1.5", true}, NumberCase{"0.0e0", true}, NumberCase{"1E+5", true},
        NumberCase{"1e-5", true}, NumberCase{" \t12\r\n", true}, NumberCase{"1e400", true},
        NumberCase{"123456789012345678901234567890.5", true}, NumberCase{"", false},
        NumberCase{" ", false}, NumberCase{"-", false}, NumberCase{"01", false},
        NumberCase{"-01", false}, NumberCase{"1.", false}, NumberCase{".5", false},
        NumberCase{"+1", false}, NumberCase{"1e", false}, NumberCase{"1e+", false},
        NumberCase{"1 2", false}, NumberCase{"1x", false}, NumberCase{"NaN", false},
        NumberCase{"null", false}, NumberCase{"\v1", false}, NumberCase{"1.5.5", false}),
    zareva::test::namedBy([](const NumberCase& c) { return c.bytes; }));

TEST(JsonWriterStrings, Escapes) {
  // Control characters without a short escape become four lower-case hex digits, and 7F is treated
  // like them. The slash, the accented letter, the emoji and the line separators U+2028 and U+2029
  // pass through as raw UTF-8.
  const NodePtr tree = str("\x01\x1f\x7f\b\t\n\f\r\"\\/ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE2\x80\xA8\xE2\x80\xA9");
  EXPECT_EQ(JsonUtil::yamlToJson(*tree),
            "\"\\u0001\\u001f\\u007f\\b\\t\\n\\f\\r\\\"\\\\/ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
            "\xE2\x80\xA8\xE2\x80\xA9\"");
  EXPECT_EQ(JsonUtil::yamlToJson(*map({{str("k\"\n"), str("v")}})), "{\n  \"k\\\"\\n\": \"v\"\n}");
}

TEST(JsonWriterStrings, EscapedNonAsciiWhenTheSettingsAskForIt) {
  StringOutput out;
  withThreadWriter(out, JsonWriterConfig{}.withEscapeUnicode(true),
                   [](JsonWriter& w) { w.stringValue("\xC3\xA9\xF0\x9F\x98\x80x"); });
  EXPECT_EQ(out.text(), "\"\\u00e9\\ud83d\\ude00x\"");
}

TEST(JsonWriterStrings, SurrogatesAndMalformedBytes) {
  // Two encoded halves of a pair are one character; a stray byte is a replacement character.
  EXPECT_EQ(compact(*str("\xED\xA0\xBD\xED\xB8\x80")), "\"\xF0\x9F\x98\x80\"");
  // The literal is split before the b because b is a hex digit and would otherwise be read as part
  // of the escape.
  EXPECT_EQ(compact(*str("a\xFF" "b")), "\"a\xEF\xBF\xBD" "b\"");
  // A sequence cut off by the end of the text gives one replacement character for each byte, here
  // two.
  EXPECT_EQ(compact(*str("a\xED\xA0")), "\"a\xEF\xBF\xBD\xEF\xBF\xBD\"");
  // Four ways to be unpaired: a high half at the end, a low half after a letter, a high half
  // followed by a letter, and both halves in the wrong order. Unlike malformed bytes, these are
  // refused rather than replaced.
  for (const char* lone : {"\xED\xA0\xBD", "x\xED\xB8\x80", "\xED\xA0\xBD" "a", "\xED\xB8\x80\xED\xA0\xBD"}) {
    // Each text is tried as a value and as a key, so both paths through the escaping must refuse
    // it.
    for (const NodePtr& tree : {str(lone), map({{str(lone), str("v")}})}) {
      try {
        JsonUtil::yamlToJson(*tree);
        FAIL() << "lone surrogate accepted";
      } catch (const runtime::RuntimeFailure& e) {
        EXPECT_EQ(e.message(), "illegal char sequence of surrogate pair");
      }
    }
  }
}

// A member written ahead by a writer that starts at the right depth reads as if written in place.
TEST(JsonWriterLayout, MemberWrittenAheadAtItsDepth) {
  const auto config = JsonWriterConfig{}.withIndentionStep(2);
  const auto member = [](JsonWriter& w) {
    w.key("m");
    w.beginArray();
    w.boolValue(true);
    w.endArray();
  };
  // The second argument is the starting depth. It is 2 because the member will go inside two open
  // objects, which puts its key at four spaces and the array item at six.
  JsonWriter direct(config), ahead(config, 2), assembled(config);
  for (JsonWriter* w : {&direct, &assembled}) {
    w->beginObject();
    w->key("o");
    w->beginObject();
    w->key("first");
    w->nullValue();
  }
  member(direct);
  // A value is written and cleared first, so that leftover text or a pending comma would show in
  // the member. The clear must also keep the starting depth, or the indentation would be wrong.
  ahead.stringValue("dropped");
  ahead.clear();
  member(ahead);
  // The array was opened and closed again, so the writer is back at depth 2, the same as the two
  // objects open in the other one.
  EXPECT_EQ(assembled.depth(), ahead.depth());
  assembled.rawMember(ahead.text());
  // Only these two opened the objects, so only they close them.
  for (JsonWriter* w : {&direct, &assembled}) {
    w->endObject();
    w->endObject();
  }
  EXPECT_EQ(assembled.text(), direct.text());
  EXPECT_EQ(direct.text(), "{\n  \"o\": {\n    \"first\": null,\n    \"m\": [\n      true\n    ]\n  }\n}");
}

// A long text is escaped in steps; no character may be split or lost where one step ends, in
// memory or through a stream.
TEST(JsonWriterStrings, LongTextWithEveryKindOfCharacter) {
  // The expected output can be built by joining the out parts because no piece changes the meaning
  // of its neighbour: the surrogate halves occur only together, and FF cannot continue a sequence.
  struct Piece {
    std::string_view in, out;
  };
  const Piece pieces[] = {
      {"a", "a"},
      {"plain words, ", "plain words, "},
      {"\x01", "\\u0001"},
      {"\"", "\\\""},
      {"\n", "\\n"},
      {"\xC3\xA9", "\xC3\xA9"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
      {"\xFF", "\xEF\xBF\xBD"},
  };
  std::string in, out = "\"";
  // A fixed seed and wrapping unsigned arithmetic give the same mix on each run. The upper bits
  // are used because the low bits of such a generator repeat quickly. The seed 7 shifted by 16 is
  // 0, so the first piece is the letter a; the next state gives 52332, which modulo 10 selects
  // piece 2, the control character.
  for (unsigned i = 0, r = 7; in.size() < 40000; ++i, r = r * 1103515245 + 12345) {
    const Piece& p = pieces[(r >> 16) % std::size(pieces)];
    in += p.in;
    out += p.out;
  }
  out += '"';
  EXPECT_EQ(compact(*str(in)), out);
  RecordingOutput stream;
  // A single scalar has no layout, so the indented stream output must equal the compact text.
  JsonUtil::writeJson(*str(in), stream);
  EXPECT_EQ(stream.text(), out);
  for (const auto& chunk : stream.chunks) EXPECT_LE(chunk.size(), JsonWriterConfig::kPreferredBufSize);
}

TEST(JsonWriterKeys, MemberNames) {
  const NodePtr tree = map({
      {seq({scalar("1", tags::kInt), scalar("2", tags::kInt)}), str("a")},
      {map({{str("p"), seq({})}}), str("b")},
      {map({{seq({str("x")}), scalar("", tags::kNull)}}), str("c")},
      {scalar("null", tags::kNull), scalar("1", tags::kInt)},
      {scalar(" 1 ", tags::kInt), str("d")},
      {str("dup"), str("first")},
      {str("dup"), str("second")},
  });
  // A container used as a key is written compactly and the result is escaped as a string. Each
  // nesting level escapes again, so the quotes around x end up with three backslashes. Scalar keys
  // keep their text, blanks included, where an int value would be trimmed. Duplicate keys are both
  // written, in order.
  EXPECT_EQ(compact(*tree),
            "{\"[1,2]\":\"a\",\"{\\\"p\\\":[]}\":\"b\",\"{\\\"[\\\\\\\"x\\\\\\\"]\\\":null}\":\"c\","
            "\"null\":1,\" 1 \":\"d\",\"dup\":\"first\",\"dup\":\"second\"}");
}

// Many chunks: the stream sees the text in pieces of at most the buffer size, in order.
TEST(JsonWriterStream, ChunksOfAtMostTheBufferSize) {
  std::vector<NodePtr> items;
  for (int i = 0; i < 4000; ++i) items.push_back(str("item \xC3\xA9\t" + std::to_string(i)));
  // One text far longer than the others checks that a single value is also cut into pieces.
  items.push_back(str(std::string(100000, 'x')));
  const NodePtr tree = seq(std::move(items));
  RecordingOutput out;
  JsonUtil::writeJson(*tree, out);
  ASSERT_GT(out.chunks.size(), 4u);
  for (const auto& chunk : out.chunks) EXPECT_LE(chunk.size(), JsonWriterConfig::kPreferredBufSize);
  const std::string text = out.text();
  EXPECT_TRUE(text.starts_with("[\n  \"item \xC3\xA9\\t0\",\n  \"item"));
  EXPECT_TRUE(text.ends_with("xxxx\"\n]"));
  EXPECT_EQ(text, JsonUtil::yamlToJson(*tree));
}

TEST(JsonWriterStream, FailingStreamLeavesTheWriterClean) {
  std::vector<NodePtr> items(20000, str("0123456789"));
  const NodePtr big = seq(std::move(items));
  const std::string whole = JsonUtil::yamlToJson(*big);
  // The first chunk is accepted and the second throws, so the failure comes in the middle of the
  // array.
  RecordingOutput out(1);
  EXPECT_THROW(JsonUtil::writeJson(*big, out), std::runtime_error);
  ASSERT_EQ(out.chunks.size(), 1u);
  EXPECT_EQ(out.chunks[0], whole.substr(0, out.chunks[0].size()));

  // Neither bytes, indentation nor a pending comma carry over to the next write.
  const NodePtr small = map({{str("a"), str("b")}});
  EXPECT_EQ(JsonUtil::yamlToJson(*small), "{\n  \"a\": \"b\"\n}");
  // This failure comes from the escaping, not the stream, while an array and an object are open
  // and an item has already been written.
  EXPECT_ANY_THROW(JsonUtil::yamlToJson(*seq({str("x"), map({{str("\xED\xA0\xBD"), str("")}})})));
  EXPECT_EQ(JsonUtil::yamlToJson(*small), "{\n  \"a\": \"b\"\n}");
}

// A stream that itself writes JSON on the same thread while the outer write is in progress.
TEST(JsonWriterStream, NestedWriteOnTheSameThread) {
  class Nesting : public ByteOutput {
   public:
    void write(const char* data, std::size_t size) override {
      // The inner write runs before the outer bytes are copied. If both used the same buffer, data
      // would already be overwritten when it is appended below.
      inner.push_back(JsonUtil::yamlToJson(*seq({str("in")})));
      text.append(data, size);
    }
    std::string text;
    std::vector<std::string> inner;
  };
  std::vector<NodePtr> items(5000, str("0123456789"));
  const NodePtr tree = seq(std::move(items));
  Nesting out;
  JsonUtil::writeJson(*tree, out);
  EXPECT_EQ(out.text, JsonUtil::yamlToJson(*tree));
  // More than one call means that at least one inner write ran before the outer text was finished.
  ASSERT_GT(out.inner.size(), 1u);
  for (const auto& t : out.inner) EXPECT_EQ(t, "[\n  \"in\"\n]");
}

TEST(JsonWriterStream, DeepTreeWritesWithoutRecursion) {
  NodePtr tree = str("leaf");
  // The last index is odd, so the outermost node is an array. Each array and map pair adds 8
  // characters and the quoted leaf adds 6, which makes 800006 in total. A writer that called
  // itself for each of the 200000 levels could run out of stack.
  for (int i = 0; i < 200000; ++i) tree = i % 2 ? seq({tree}) : map({{str("k"), tree}});
  const std::string text = compact(*tree);
  EXPECT_EQ(text.substr(0, 10), "[{\"k\":[{\"k");
  EXPECT_EQ(text.size(), 100000 * std::string("[{\"k\":]}").size() + 6);
}

TEST(JsonWriterStream, ThreadsWriteIndependently) {
  const NodePtr tree = yaml::compose(readFile("nested.yaml"));
  const std::string expected = readFile("nested.json");
  // The vector has its full size before the threads start, so each thread assigns its own element
  // without a lock and nothing moves. The index is captured by value because the loop changes it;
  // the tree is only read.
  std::vector<std::string> results(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < results.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) results[t] = JsonUtil::yamlToJson(*tree);
    });
  }
  for (auto& th : threads) th.join();
  for (const auto& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace zareva::text
