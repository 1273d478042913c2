/*
 * Checks how UTF-16 units and UTF-8 text become UTF-8 bytes that reach a ByteOutput in buffers of
 * 8192. The sink carries state from one append to the next: half a surrogate pair or the start of
 * a cut sequence waits until later input completes or breaks it, or until flush ends it. The tests
 * therefore feed the same text in different pieces and compare the recorded bytes as hex. The last
 * tests run the document generators, which create the sink or JSON writer and flush it themselves.
 */
#include "text/utf8_byte_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "generator/util/document_generator.h"
#include "runtime/failure.h"

namespace zareva::text {
namespace ZAREVA_TEST_UNIT {

using generator::util::CharDocumentGenerator;
using generator::util::JsonDocumentGenerator;

// Records every write as one chunk.
class Chunks final : public ByteOutput {
 public:
  void write(const char* data, std::size_t size) override { chunks.emplace_back(data, size); }
  // Counted separately from the writes, to show that a flush of the sink is passed on to its
  // output.
  void flush() override { ++flushes; }
  std::string all() const {
    std::string s;
    for (const auto& c : chunks) s += c;
    return s;
  }
  std::vector<std::string> chunks;
  int flushes = 0;
};

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // Reading each byte as unsigned keeps values from 80 up positive, so both shifts give an index
  // from 0 to 15; C3 becomes the digits C and 3.
  for (const unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

struct UnitsCase {
  std::vector<std::u16string> texts;  // one append each
  const char* bytes;
};

class Utf8ByteSinkUnits : public testing::TestWithParam<UnitsCase> {};

// A surrogate without a partner becomes a question mark, 3F. The bytes are compared only after
// flush, because a high half at the end of the text waits for a partner until then.
TEST_P(Utf8ByteSinkUnits, EncodesAndRepairs) {
  Chunks out;
  Utf8ByteSink sink(out);
  for (const auto& text : GetParam().texts) sink.append(std::u16string_view(text));
  sink.flush();
  EXPECT_EQ(hex(out.all()), GetParam().bytes);
}

// 07FF is the last character of two bytes and 0800 the first of three. With two high halves in a
// row, the first becomes 3F as soon as the second arrives, and the second can still pair with the
// low half after it, also across appends. An empty append adds nothing. One literal is split
// before b, since b would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ByteSinkUnits,
    testing::Values(UnitsCase{{u"h\u00e9llo"}, "68 C3 A9 6C 6C 6F"},
                    UnitsCase{{u"\u20ac\u07ff\u0800\uffff"}, "E2 82 AC DF BF E0 A0 80 EF BF BF"},
                    UnitsCase{{u"\xD83D\xDE00"}, "F0 9F 98 80"},
                    UnitsCase{{u"a\xD83D", u"\xDE00"}, "61 F0 9F 98 80"},
                    UnitsCase{{u"\xD83Dx"}, "3F 78"},
                    UnitsCase{{u"\xD83D\xD83D\xDE00"}, "3F F0 9F 98 80"},
                    UnitsCase{{u"\xD83D", u"\xD83D", u"\xDE00"}, "3F F0 9F 98 80"},
                    UnitsCase{{u"a\xDE00" u"b"}, "61 3F 62"},
                    UnitsCase{{u"\xDE00"}, "3F"},
                    UnitsCase{{u"x\xD83D"}, "78 3F"},
                    UnitsCase{{u"x\xD83D", u""}, "78 3F"}),
    zareva::test::namedBy([](const UnitsCase& c) { return c.bytes; }));

TEST(Utf8ByteSink, SingleUnitsFollowTheSameRules) {
  Chunks out;
  Utf8ByteSink sink(out);
  // The single-unit overload shares the pending state: D83D waits and DE00 completes it, the next
  // D83D is ended by the y and gives 3F, and DC00 has nothing to complete and gives 3F.
  for (const char16_t c : std::u16string(u"\u00e9\xD83D\xDE00\xD83Dy\xDC00")) sink.append(c);
  sink.flush();
  EXPECT_EQ(hex(out.all()), "C3 A9 F0 9F 98 80 3F 79 3F");
}

TEST(Utf8ByteSink, Utf8TextWithEncodedSurrogates) {
  Chunks out;
  Utf8ByteSink sink(out);
  sink.append(std::string_view("h\xC3\xA9\xF0\x9F\x98\x80"));
  sink.append(std::string_view("\xED\xA0\xBD"));  // a high surrogate alone, completed next
  sink.append(std::string_view("\xED\xB8\x80!"));
  // The two repairs differ: an encoded surrogate without a partner gives 3F as in UTF-16 input,
  // while a malformed byte gives the replacement character EF BF BD.
  sink.append(std::string_view("\xED\xB8\x80\xFFz"));  // lone low, malformed byte
  sink.flush();
  EXPECT_EQ(hex(out.all()), "68 C3 A9 F0 9F 98 80 F0 9F 98 80 21 3F EF BF BD 7A");
}

// UTF-8 text handed over in pieces comes out as it does whole, wherever the pieces are cut.
struct CutCase {
  std::string text;
  const char* whole;  // the bytes of the text in one append
};

class Utf8ByteSinkCuts : public testing::TestWithParam<CutCase> {};

TEST_P(Utf8ByteSinkCuts, PiecesComeOutAsTheWholeText) {
  const std::string_view text = GetParam().text;
  Chunks whole;
  Utf8ByteSink once(whole);
  once.append(text);
  once.flush();
  // The uncut text is checked first, since the pieces below are compared with the same bytes.
  ASSERT_EQ(hex(whole.all()), GetParam().whole);
  // Both cuts run over each position, including equal ones, so empty pieces occur while a
  // character is unfinished and must not end it. The first case has 11 bytes, which makes 78 pairs
  // of cuts.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    for (std::size_t j = i; j <= text.size(); ++j) {
      Chunks out;
      Utf8ByteSink sink(out);
      sink.append(text.substr(0, i));
      sink.append(text.substr(i, j - i));
      sink.append(text.substr(j));
      sink.flush();
      EXPECT_EQ(hex(out.all()), GetParam().whole) << "cut at " << i << " and " << j;
    }
  }
}

// A broken sequence gives one replacement for each of its bytes: E6 97 before the A gives two, and
// F0 9F 98 at the end gives three. A byte that breaks a sequence may start a new one, so in C3 C3
// A9 only the first C3 is replaced. E0 80 is not a valid start, so that case gives five
// replacements.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ByteSinkCuts,
    testing::Values(CutCase{"a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80" "b", "61 C3 A9 E6 97 A5 F0 9F 98 80 62"},
                    // an encoded surrogate pair, then a lone high one ended by an ASCII letter
                    CutCase{"\xED\xA0\xBD\xED\xB8\x80\xED\xA0\xBDz", "F0 9F 98 80 3F 7A"},
                    // sequences broken by the next byte, and one cut short by the end
                    CutCase{"\xE6\x97" "A\xC3\xC3\xA9\xF0\x9F\x98", "EF BF BD EF BF BD 41 EF BF BD C3 A9 EF BF BD EF BF BD EF BF BD"},
                    CutCase{"\xE0\x80\x80\x80\xFF", "EF BF BD EF BF BD EF BF BD EF BF BD EF BF BD"}),
    zareva::test::namedBy([](const CutCase& c) { return c.whole; }));

// A cut UTF-8 sequence can be continued only by more UTF-8 text. Units, ASCII and single
// characters first turn the waiting bytes into replacements, one each, so C3 gives one before the
// b and E6 97 gives two before the exclamation mark.
TEST(Utf8ByteSink, OtherWritesEndACutCharacterAsTheTextWouldEnd) {
  Chunks out;
  Utf8ByteSink sink(out);
  sink.append(std::string_view("a\xC3"));
  sink.append(u"b");
  sink.append(std::string_view("\xE6\x97"));
  sink.appendAscii('!');
  sink.append(std::string_view("\xF0\x9F"));
  sink.append(u'c');
  sink.append(std::string_view("\xA9"));  // nothing left to complete
  sink.flush();
  EXPECT_EQ(hex(out.all()), "61 EF BF BD 62 EF BF BD EF BF BD 21 EF BF BD EF BF BD 63 EF BF BD");
}

TEST(Utf8ByteSink, AsciiGoesPastAPendingSurrogate) {
  Chunks out;
  Utf8ByteSink sink(out);
  sink.append(u"\xD83D");
  // Unlike a cut UTF-8 sequence, a waiting surrogate is not ended by appendAscii. The quote comes
  // out first and the mark for the surrogate follows at flush, in the reverse of the order of the
  // calls.
  sink.appendAscii('"');
  sink.flush();
  EXPECT_EQ(hex(out.all()), "22 3F");
}

TEST(Utf8ByteSink, HandsOverFullBuffersOnlyWhenAnotherByteArrives) {
  for (const std::size_t n : {std::size_t{8192}, std::size_t{8193}}) {
    Chunks out;
    Utf8ByteSink sink(out);
    sink.append(std::string(n, 'a'));
    // A full buffer stays in the sink until one more byte needs room: 8192 bytes cause no write
    // before flush, and 8193 cause one.
    EXPECT_EQ(out.chunks.size(), n == 8192 ? 0u : 1u);
    sink.flush();
    ASSERT_EQ(out.chunks.size(), n == 8192 ? 1u : 2u);
    EXPECT_EQ(out.chunks[0].size(), 8192u);
    if (n == 8193) {
      EXPECT_EQ(out.chunks[1], "a");
    }
    EXPECT_EQ(out.flushes, 1);
  }
}

TEST(Utf8ByteSink, FlushOfNothingWritesNothing) {
  Chunks out;
  Utf8ByteSink sink(out);
  sink.flush();
  EXPECT_TRUE(out.chunks.empty());
}

TEST(Utf8ByteSink, MultiByteSequenceMaySplitAcrossChunks) {
  Chunks out;
  Utf8ByteSink sink(out);
  // One byte of room is left, so E2 ends the first chunk and 82 AC start the second. An output
  // must not take a chunk for complete text.
  sink.append(std::string(8191, 'a'));
  sink.append(u"\u20ac");
  sink.flush();
  ASSERT_EQ(out.chunks.size(), 2u);
  EXPECT_EQ(hex(out.chunks[1]), "82 AC");
}

// Writes more than one buffer before the possible failure, so that part of the text has already
// been handed over when it throws. The lone surrogate at the end shows up only if the caller
// flushes.
struct Upper final : CharDocumentGenerator<bool> {
  void writeChars(Utf8ByteSink& sink, const bool& fail) const override {
    sink.append(std::string(9000, 'x'));
    if (fail) throw std::runtime_error("stop");
    sink.append(u"\xD83D");
  }
};

TEST(CharDocumentGenerator, FlushesAtTheEndAndKeepsWhatWasHandedOverOnFailure) {
  Chunks out;
  Upper{}.writeTo(out, false);
  EXPECT_EQ(out.all(), std::string(9000, 'x') + "?");
  Chunks failed;
  EXPECT_THROW(Upper{}.writeTo(failed, true), std::runtime_error);
  // Only the full buffer had been handed over. The other 808 bytes were still in the sink and are
  // dropped, because nothing flushes after the exception.
  EXPECT_EQ(failed.all(), std::string(8192, 'x'));
}

struct Numbers final : JsonDocumentGenerator<int, std::vector<int>> {
  std::vector<int> generate(const int& n) const override { return std::vector<int>(2, n); }
  void encode(const std::vector<int>& doc, JsonWriter& writer) const override {
    writer.beginArray();
    for (const int v : doc) writer.rawValue(std::to_string(v));
    writer.endArray();
  }
  // The model value serves as both the number written and the indentation step, so 1 gives lines
  // indented by one blank, and -1 makes the settings throw before output starts.
  JsonWriterConfig writerConfig(const int& n) const override { return JsonWriterConfig{}.withIndentionStep(n); }
};

TEST(JsonDocumentGenerator, WritesTheModelWithItsSettings) {
  Chunks out;
  Numbers{}.writeTo(out, 1);
  EXPECT_EQ(out.all(), "[\n 1,\n 1\n]");
  Chunks refused;
  EXPECT_THROW(Numbers{}.writeTo(refused, -1), runtime::InvalidArgument);
  EXPECT_TRUE(refused.chunks.empty());
}

}  // namespace
}  // namespace zareva::text
