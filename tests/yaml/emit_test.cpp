/*
 * Checks the YAML text that emit writes, and that compose reads it back as an equal tree. Some
 * tests compare exact text, some the round trip, and some both. Equality goes by content, so a
 * node shared through an alias matches two separate copies. Strings are quoted where plain text
 * would read back differently. Characters beyond the Basic Multilingual Plane get tests of their
 * own, because the private-use characters already in a tree affect how they are written.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "runtime/utf16.h"

#include "yaml/compose.h"
#include "yaml/emit.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

// Same content, except that null scalars compare by tag only: "!!null" reads back with no text.
bool sameReadBack(const Node& a, const Node& b) {
  // Comparing kinds first means the accessors used below suit both nodes; comparing tags keeps the
  // int 5 apart from the string 5.
  if (a.kind() != b.kind() || a.tag() != b.tag()) return false;
  switch (a.kind()) {
    case NodeKind::Scalar:
      return a.tag() == tags::kNull || a.text() == b.text();
    case NodeKind::Sequence:
      if (a.items().size() != b.items().size()) return false;
      for (std::size_t i = 0; i < a.items().size(); ++i)
        if (!sameReadBack(*a.items()[i], *b.items()[i])) return false;
      return true;
    case NodeKind::Mapping:
      if (a.entries().size() != b.entries().size()) return false;
      // Entries are compared by position, so their order and repeated keys count.
      for (std::size_t i = 0; i < a.entries().size(); ++i)
        if (!sameReadBack(*a.entries()[i].first, *b.entries()[i].first) ||
            !sameReadBack(*a.entries()[i].second, *b.entries()[i].second))
          return false;
      return true;
  }
  return false;
}

void expectRoundTrip(const Node& node) {
  const std::string text = emit(node);
  NodePtr back;
  // Composing inside the assertion prints the emitted text if it cannot be read. A failure leaves
  // only this function, and the calling test goes on to its next check.
  ASSERT_NO_THROW(back = compose(text)) << text;
  EXPECT_TRUE(sameReadBack(node, *back)) << "emitted:\n" << text;
}

std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

const std::vector<std::string>& trickyTexts() {
  // Built once and shared by reference. The texts resemble other types, hold YAML indicators,
  // outer blanks, control characters or line breaks, or use characters of two to four bytes. The
  // last two repeat a four-byte character to 80 and 160 bytes, on either side of libyaml's limit
  // of 128 bytes for a simple key.
  static const std::vector<std::string> texts = {
      "", "5", "true", "null", "~", " lead", "trail ", "a: b", "- x", "#c", "multi\nline",
      "tab\tin", "\xC3\xA9", "\xF0\x9F\x98\x80", "'quoted'", "\"dq\"", std::string("\x01"), "yes",
      "0x1F", ".inf", "1e3", "-", ":", "?", "[", "{", "*a", "&a", "!t", "%", "@", "`",
      "a #b", "a#b", "a:b", "a:", "---", "...", "--- x", "a, b", "back\\slash", "cr\rin",
      "nel\xC2\x85", "ls\xE2\x80\xA8", "bom\xEF\xBB\xBF", "del\x7F", "-1", "+.5", "0o7",
      "-x", "-:", "-: x", "-#", "-- x", "-\xE2\x80\xA8", "-\xC2\x85", "-\t", "-[", "-.inf",
      "trailing\n", "\n", " ", "x\ty", "a b", "\xE2\x80\x8B", " \xF0\x9F\x98\x80",
      "\xF0\x9F\x98\x80: x", "-\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80 #x", "\\U0001F600",
      "\xEE\x80\x80\xF0\x9F\x98\x80\xEF\xA3\xBF", repeat("\xF0\x9F\x98\x80", 20),
      repeat("\xF0\x9F\x98\x80", 40)};
  return texts;
}

class EmitStringScalar : public ::testing::TestWithParam<std::string> {};

TEST_P(EmitStringScalar, ReadsBackAsTheSameString) {
  const NodePtr s = Node::scalar(GetParam());
  expectRoundTrip(*s);
  // Also as a key and a value, and in a sequence, where libyaml's choices differ.
  expectRoundTrip(*Node::mapping({{s, s}, {Node::scalar("k"), s}}));
  expectRoundTrip(*Node::sequence({s, s}));
}

INSTANTIATE_TEST_SUITE_P(Tricky, EmitStringScalar, ::testing::ValuesIn(trickyTexts()),
    zareva::test::printedName);

TEST(Emit, ScalarDocumentsAreTextAndOneLineFeed) {
  // The tag decides the quoting: 5 tagged as int is plain, while the string 5 is quoted so that it
  // does not read back as a number. Where the text does not resolve to its tag, the tag is
  // written, so x as int gives !!int x. For null the text is then dropped, and nil gives !!null. A
  // string that only resembles a sequence item, such as -x, stays plain.
  struct Case {
    NodePtr node;
    const char* text;
  } cases[] = {
      {Node::scalar("5", tags::kInt), "5\n"},
      {Node::scalar("5"), "\"5\"\n"},
      {Node::scalar("", tags::kNull), "!!null\n"},
      {Node::scalar("~", tags::kNull), "~\n"},
      {Node::scalar("NULL", tags::kNull), "NULL\n"},
      {Node::scalar("nil", tags::kNull), "!!null\n"},
      {Node::scalar("abc"), "abc\n"},
      {Node::scalar("a..."), "a...\n"},
      {Node::scalar(""), "\"\"\n"},
      {Node::scalar("true"), "\"true\"\n"},
      {Node::scalar("TRUE", tags::kBool), "TRUE\n"},
      {Node::scalar("1.5e3", tags::kFloat), "1.5e3\n"},
      {Node::scalar("-5", tags::kInt), "-5\n"},
      {Node::scalar("-.inf", tags::kFloat), "-.inf\n"},
      {Node::scalar("-5"), "\"-5\"\n"},
      {Node::scalar("-x"), "-x\n"},
      {Node::scalar("-"), "\"-\"\n"},
      {Node::scalar("- x"), "\"- x\"\n"},
      {Node::scalar("yes"), "yes\n"},
      {Node::scalar("x", tags::kInt), "!!int x\n"},
      {Node::scalar("bar", "!foo"), "!foo bar\n"},
      {Node::scalar("tab\tin"), "\"tab\\tin\"\n"},
      {Node::scalar("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9\n"},
      {Node::scalar("\xC3\xA9\xF0\x9F\x98\x80"), "\xC3\xA9\xF0\x9F\x98\x80\n"},
      // Line breaks to YAML 1.1 readers only: escaped, so that every reader gets them back.
      {Node::scalar("a\xE2\x80\xA8" "b"), "\"a\\Lb\"\n"},
      {Node::scalar("a\xE2\x80\xA9"), "\"a\\P\"\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(emit(*c.node), c.text) << c.text;
}

TEST(Emit, NegativeNumbersReadBackWithTheirTags) {
  const NodePtr n = Node::scalar("-5", tags::kInt);
  const NodePtr f = Node::scalar("-1.5e-3", tags::kFloat);
  const NodePtr tree = Node::mapping({{n, Node::sequence({n, f})}, {Node::scalar("k"), f}});
  // A minus sign directly before a digit is no item marker, so the numbers stay plain as key, item
  // and value; quotes would turn them into strings.
  EXPECT_EQ(emit(*tree), "-5:\n- -5\n- -1.5e-3\nk: -1.5e-3\n");
  expectRoundTrip(*tree);
}

// Characters beyond the Basic Multilingual Plane are written as they are and quoted exactly when
// a letter in their place would be.
TEST(Emit, WritesSupplementaryCharactersAsTheyAre) {
  const std::string smile = "\xF0\x9F\x98\x80";
  const std::string pua = "\xEE\x80\x80\xEF\xA3\xBF";  // U+E000 U+F8FF
  struct Case {
    NodePtr node;
    std::string text;
  } cases[] = {
      {Node::scalar(smile), smile + "\n"},
      {Node::scalar(" " + smile), "\" " + smile + "\"\n"},
      {Node::scalar(smile + ": x"), "\"" + smile + ": x\"\n"},
      {Node::scalar(smile + " #x"), "\"" + smile + " #x\"\n"},
      {Node::mapping({{Node::scalar(smile), Node::scalar("v" + smile)}}), smile + ": v" + smile + "\n"},
      {Node::mapping({{Node::scalar(smile + ":"), Node::scalar("1", tags::kInt)}}),
       "\"" + smile + ":\": 1\n"},
      {Node::scalar(pua + smile + pua), pua + smile + pua + "\n"},
      {Node::scalar("\\U0001F600"), "\\U0001F600\n"},
      {Node::scalar(" \\U0001F600" + smile), "\" \\\\U0001F600" + smile + "\"\n"},
      {Node::scalar(smile + "\t"), "\"" + smile + "\\t\"\n"},
      {Node::scalar(smile, "!e"), "!e " + smile + "\n"},
      // A simple key, as for as many letters of the plane (libyaml decides by length in bytes).
      {Node::mapping({{Node::scalar(repeat(smile, 40)), Node::scalar("v")}}), repeat(smile, 40) + ": v\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(emit(*c.node), c.text) << c.text;
    expectRoundTrip(*c.node);
  }
}

// What libyaml refuses as UTF-8 in a text or a tag (broken or overlong sequences) fails the
// document with one text; what it takes, an encoded surrogate or a value beyond U+10FFFF among
// them, is written.
TEST(Emit, RefusesTextsAndTagsThatLibyamlRefusesAsUtf8) {
  // Broken bytes count wherever they stand: in a text, in the tag of a scalar, mapping or
  // sequence, or nested inside a mapping. The NUL case passes its length of 3, because a bare
  // literal would end at the NUL.
  struct Case {
    const char* name;
    NodePtr node;
    bool refused;
  } cases[] = {
      {"stray continuation byte", Node::scalar("a\x80"), true},
      {"lead byte 0xFF", Node::scalar("\xFF"), true},
      {"cut off at the end", Node::scalar("a\xE2\x82"), true},
      {"ASCII in place of a continuation byte", Node::scalar("\xE2x\xAC"), true},
      {"overlong two bytes", Node::scalar("\xC0\x80"), true},
      {"overlong three bytes", Node::scalar("\xE0\x9F\xBF"), true},
      {"overlong four bytes", Node::scalar("\xF0\x8F\xBF\xBF"), true},
      {"scalar tag", Node::scalar("x", "!\xC1\xBF"), true},
      {"mapping tag", Node::mapping({}, "!\xFF"), true},
      {"sequence tag", Node::sequence({}, "!a\xE2"), true},
      {"inside a mapping", Node::mapping({{Node::scalar("k"), Node::scalar("\xF8\x88\x80\x80\x80")}}), true},
      {"encoded surrogate", Node::scalar("\xED\xA0\x80"), false},
      {"beyond U+10FFFF", Node::scalar("\xF4\x90\x80\x80"), false},
      {"surrogate in a tag", Node::scalar("x", "!\xED\xBF\xBF"), false},
      {"NUL in a text", Node::scalar(std::string("a\0b", 3)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.refused) {
      // This checks only that emit accepts the node, not what it writes or whether that reads
      // back.
      EXPECT_NO_THROW(emit(*c.node));
      continue;
    }
    // Only a YamlError with this text passes. The separate branch for bad_alloc tells a refusal
    // reported as lack of memory apart from one reported as bad text.
    try {
      emit(*c.node);
      ADD_FAILURE() << "written";
    } catch (const YamlError& e) {
      EXPECT_EQ(*e.message(), "cannot write YAML: a tag or text is not valid UTF-8");
    } catch (const std::bad_alloc&) {
      ADD_FAILURE() << "taken for a failed allocation";
    }
  }
}

// Every private-use character but those given.
std::string privateUseExcept(std::u32string_view left) {
  std::string out;
  // The range holds 6400 characters of three UTF-8 bytes each, so the result is about 19,000 bytes
  // long.
  for (char32_t c = 0xE000; c <= 0xF8FF; ++c)
    if (left.find(c) == std::u32string_view::npos) runtime::appendUtf8(out, c);
  return out;
}

// Trees that leave few private-use characters free: each character beyond the Basic Multilingual
// Plane gets one as its stand-in while they last, the rest are written as a marker and two halves
// (which may equal the marker or a stand-in), and with none free libyaml's escapes stay.
TEST(Emit, SupplementaryCharactersWhenFewPrivateUseCharactersAreFree) {
  const std::string astral = "\xF0\x90\x80\x80\xF0\x90\x80\x81\xF0\x90\x90\x80\xF4\x8F\xBF\xBF";
  for (const std::u32string_view free : {U"\uE000", U"\uE000\uF8FF", U"\uE001\uE002\uE003"}) {
    const std::string taken = privateUseExcept(free);
    const NodePtr node = Node::sequence({Node::scalar(taken), Node::scalar(astral + " " + astral)});
    EXPECT_EQ(emit(*node), "- " + taken + "\n- " + astral + " " + astral + "\n");
    expectRoundTrip(*node);
  }
  // None free, here through a tag.
  const NodePtr none = Node::sequence({Node::scalar(privateUseExcept(U"\uE000")),
                                       Node::scalar("x", "!\xEE\x80\x80"),
                                       Node::scalar("\xF0\x9F\x98\x80")});
  // The text holds every private-use character but U+E000, and the tag holds that one, so
  // characters in tags count as taken too. The emoji then comes out as a quoted escape, which
  // still reads back the same.
  const std::string out = emit(*none);
  EXPECT_TRUE(out.ends_with("\n- \"\\U0001F600\"\n")) << out.substr(out.size() - 40);
  expectRoundTrip(*none);
}

TEST(Emit, SmallMappingInBlockStyle) {
  // Flow style in the input is not kept: collections come out as blocks, except that the empty
  // list stays []. The quotes around two go as well, since the plain word is a string anyway.
  const NodePtr node = compose("name: x\nlist: [1, 'two', ~]\nnested: {a: {b: c}}\nempty: []\n");
  EXPECT_EQ(emit(*node),
            "name: x\n"
            "list:\n"
            "- 1\n"
            "- two\n"
            "- ~\n"
            "nested:\n"
            "  a:\n"
            "    b: c\n"
            "empty: []\n");
}

TEST(Emit, KeepsDuplicateKeysComplexKeysAndCustomTagsInOrder) {
  const char* text =
      "b: 1\n"
      "a: 2\n"
      "b: 3\n"
      "? [x, {y: z}]\n"
      ": !foo {k: v}\n"
      "? {m: n}\n"
      ": !bar [1]\n"
      "bin: !!binary aGVsbG8=\n"
      "tagged: !local 'quoted text'\n"
      "num: !!str 12\n"
      "empty tag: !e\n";
  const NodePtr node = compose(text);
  const std::string out = emit(*node);
  const NodePtr back = compose(out);
  EXPECT_TRUE(sameReadBack(*node, *back)) << out;
  // Both b entries count, so index 3 is the sequence key and index 5 is bin.
  EXPECT_EQ(back->entries()[3].first->tag(), tags::kSeq);
  EXPECT_EQ(back->entries()[3].second->tag(), "!foo");
  EXPECT_EQ(back->entries()[5].second->tag(), "tag:yaml.org,2002:binary");
  EXPECT_EQ(emit(*node), out);  // deterministic
}

TEST(Emit, ExpandsAliasesAndKeepsNestedStructure) {
  const NodePtr node = compose("base: &b {x: [1, 2.5, true, null]}\nuse: *b\nlist:\n- - - deep\n");
  const std::string out = emit(*node);
  // The alias makes base and use share one node, which emit writes out twice. No text in this tree
  // has an ampersand, so finding one would mean an anchor.
  EXPECT_EQ(out.find('&'), std::string::npos);
  EXPECT_TRUE(sameReadBack(*node, *compose(out))) << out;
}

}  // namespace
}  // namespace zareva::yaml
