/*
 * Checks how JSON option texts decode into the records for loading and for the generators, and
 * with which message and byte offset a refused text fails. Failures are table driven: runDecoder
 * picks the decode function by name, failureOf turns its BadRequest into text, and at builds the
 * text to compare with. Accepted texts are compared as whole records or by field, starting from
 * the defaults. The last tests go below the records, to exceptions raised inside a codec, nested
 * readers on one thread and threads that share the codecs.
 */
#include "nativelib/options/options.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "nativelib/bad_request.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

using Text = Options::Text;

// Builds the full failure text from its variable parts. The offset is padded to eight hex digits,
// so 16 becomes "0x00000010". The buffer holds the 12 fixed characters, up to 16 digits and the
// terminator.
std::string at(std::string message, unsigned long long offset) {
  char hex[32];
  std::snprintf(hex, sizeof hex, ", offset: 0x%08llx", offset);
  return "malformed options: " + message + hex;
}

// The message of the failure a decode operation gives, or "decoded" when it gives a record.
template <class R>
std::string failureOf(R (*decode)(Text), std::string_view text) {
  // Only BadRequest is caught. An exception of another type leaves the function and fails the
  // test, so it cannot pass for a refused text.
  try {
    decode(text);
    return "decoded";
  } catch (const BadRequest& e) {
    return *e.message();
  }
}

// One refused text. The message is stored without the common prefix and the offset, which at adds.
struct FailureCase {
  const char* decoder;
  std::string text;
  std::string message;
  // Counts bytes from 0. For an unknown or repeated key it is the position of the colon, as the
  // key must be read and compared first: {"format":"nt"} gives 9. For a refused enumeration text
  // it is the closing quote, and for input that ends too early it is the length of the text.
  unsigned long long offset;
};

// The decode functions return different record types and so cannot share one table of pointers;
// reducing each outcome to a string lets one test drive them all. An unknown name gives a text
// that matches no expected message, so a misspelt case fails.
std::string runDecoder(std::string_view decoder, std::string_view text) {
  if (decoder == "load") return failureOf(&Options::load, text);
  if (decoder == "jsonSchema") return failureOf(&Options::jsonSchema, text);
  if (decoder == "shacl") return failureOf(&Options::shacl, text);
  if (decoder == "rdfs") return failureOf(&Options::rdfs, text);
  if (decoder == "zareva") return failureOf(&Options::zareva, text);
  if (decoder == "frictionless") return failureOf(&Options::frictionless, text);
  if (decoder == "graphQl") return failureOf(&Options::graphQl, text);
  if (decoder == "erDiagram") return failureOf(&Options::erDiagram, text);
  if (decoder == "scala") return failureOf(&Options::scala, text);
  return "no such decoder";
}

// Must hold the names that runDecoder knows. A new record needs an entry in both places, or the
// checks that run over this list pass it by.
const std::vector<std::string> kDecoders = {"load",         "jsonSchema", "shacl",     "rdfs", "zareva",
                                            "frictionless", "graphQl",    "erDiagram", "scala"};

// Every failure of the option form and of the reader, with its offset.
const FailureCase kFailures[] = {
    // The top-level value is not an object.
    {"load", "null", "expected '{'", 0},
    {"load", " \n null\t", "expected '{'", 3},
    {"load", "[]", "expected '{'", 0},
    {"load", "\"inferMessages\"", "expected '{'", 0},
    {"load", "5", "expected '{'", 0},
    {"load", "true", "expected '{'", 0},
    {"load", "false", "expected '{'", 0},
    // Keys.
    {"load", "{\"InferMessages\":true}", "unexpected field \"InferMessages\"", 16},
    {"load", "{\"format\":\"nt\"}", "unexpected field \"format\"", 9},
    {"load", "{\"inferMessages\":true,\"inferMessages\":true}", "duplicated field \"inferMessages\"", 37},
    {"jsonSchema", "{\"treeRoot\":null,\"treeRoot\":null}", "duplicated field \"treeRoot\"", 27},
    {"load", "{\"inferMessages\":true,}", "expected '\"'", 22},
    {"load", "{5:true}", "expected '\"'", 1},
    {"load", "{\"inferMessages\" true}", "expected ':'", 17},
    {"load", "{\"inferMessages\":true \"x\"}", "expected '}' or ','", 22},
    {"load", "{\"inferMessages\":true]", "expected '}' or ','", 21},
    // The first problem in text order wins.
    {"shacl", "{\"open\":1,\"bogus\":true}", "illegal boolean", 8},
    // Booleans.
    {"load", "{\"inferMessages\":\"true\"}", "illegal boolean", 17},
    {"load", "{\"inferMessages\":null}", "illegal boolean", 17},
    {"load", "{\"inferMessages\":tru}", "illegal boolean", 20},
    {"load", "{\"inferMessages\":fals3}", "illegal boolean", 21},
    {"shacl", "{\"open\":null}", "illegal boolean", 8},
    // Integers.
    {"jsonSchema", "{\"indentationStep\":2.0}", "illegal number", 20},
    {"jsonSchema", "{\"indentationStep\":1e3}", "illegal number", 20},
    {"jsonSchema", "{\"indentationStep\":null}", "illegal number", 19},
    {"jsonSchema", "{\"indentationStep\":\"2\"}", "illegal number", 19},
    {"jsonSchema", "{\"indentationStep\":-}", "illegal number", 20},
    {"jsonSchema", "{\"indentationStep\":+1}", "illegal number", 19},
    {"jsonSchema", "{\"indentationStep\":01}", "illegal number with leading zero", 19},
    {"jsonSchema", "{\"indentationStep\":-01}", "illegal number with leading zero", 20},
    {"jsonSchema", "{\"indentationStep\":2147483648}", "value is too large for int", 28},
    {"jsonSchema", "{\"indentationStep\":-2147483649}", "value is too large for int", 29},
    // Texts: null keeps the default, anything but a string fails.
    {"jsonSchema", "{\"metadataLanguage\":5}", "expected '\"' or null", 20},
    {"jsonSchema", "{\"metadataLanguage\":nope}", "expected '\"' or null", 21},
    {"scala", "{\"package\":5}", "expected '\"' or null", 11},
    {"scala", "{\"package\":[]}", "expected '\"' or null", 11},
    // Optional texts: null is absent.
    {"jsonSchema", "{\"treeRoot\":5}", "expected '\"'", 12},
    {"jsonSchema", "{\"treeRootInlineType\":true}", "expected '\"'", 22},
    {"jsonSchema", "{\"treeRoot\":nil}", "expected value or null", 13},
    // Enumerations never fall back to their defaults.
    {"zareva", "{\"outputFormat\":null}", "expected '\"'", 16},
    {"shacl", "{\"format\":null}", "expected '\"'", 10},
    {"rdfs", "{\"format\":1}", "expected '\"'", 10},
    {"graphQl", "{\"pruningMode\":null}", "expected '\"'", 15},
    {"frictionless", "{\"pruningMode\":true}", "expected '\"'", 15},
    {"zareva", "{\"outputFormat\":\"YAML\"}", "unknown output format 'YAML', expected yaml or json", 21},
    {"shacl", "{\"format\":\"n3\"}", "unknown RDF format 'n3', expected nt or ttl", 13},
    {"rdfs", "{\"format\":\"Turtle\"}", "unknown RDF format 'Turtle', expected nt or ttl", 17},
    {"graphQl", "{\"pruningMode\": \"none\"}",
     "unknown pruning mode 'none', expected treeRoot, schema or skip", 21},
    {"erDiagram", "{\"pruningMode\":\"schemaRoot\"}",
     "unknown pruning mode 'schemaRoot', expected treeRoot, schema or skip", 26},
    {"zareva", "{\"pruningMode\":\"Skip\"}", "unknown pruning mode 'Skip', expected treeRoot, schema or skip", 20},
    // The refused text is shown as decoded.
    {"zareva", "{\"pruningMode\":\"sk\\u0069p!\"}",
     "unknown pruning mode 'skip!', expected treeRoot, schema or skip", 26},
    // The object form of a pruning mode.
    {"erDiagram", "{\"pruningMode\":{\"treeRoot\":\"Person\",\"x\":1}}", "expected a single-field object", 35},
    {"erDiagram", "{\"pruningMode\":{\"tree-root\":\"Person\"}}",
     "the only pruning mode taking a value is 'treeRoot'", 27},
    {"graphQl", "{\"pruningMode\":{\"treeRoot\":null}}", "expected '\"'", 27},
    {"frictionless", "{\"pruningMode\":{}}", "expected '\"'", 16},
    // After the object.
    {"load", "{} {}", "expected end of input", 3},
    {"rdfs", "{}x", "expected end of input", 2},
    // The reader.
    {"load", " ", "unexpected end of input", 1},
    {"load", "{", "unexpected end of input", 1},
    {"load", "{\"inferMessages", "unexpected end of input", 15},
    {"load", "{\"inferMessages\": ", "unexpected end of input", 18},
    {"load", "{\"inferMessages\":tr", "unexpected end of input", 19},
    {"load", "{\"inferMessages\":true", "unexpected end of input", 21},
    {"load", "{\"a\\x\":1}", "illegal escape sequence", 4},
    {"load", "{\"\\u12G4\":1}", "illegal escape sequence", 6},
    {"load", "{\"a\tb\":1}", "unescaped control character", 3},
    {"load", "{\"\\ud800x\":1}", "illegal surrogate character pair", 8},
    {"load", "{\"\\ud800\\u0041\":1}", "illegal surrogate character pair", 8},
    {"load", "{\"\\udc00\":1}", "illegal surrogate character pair", 2},
    {"load", "{\"\xff\":1}", "malformed byte(s): 0xff", 2},
    {"load", "{\"\xe2\x28\xa1\":1}", "malformed byte(s): 0xe2, 0x28", 2},
    {"load", "{\"\xed\xa0\x80\":1}", "malformed byte(s): 0xed, 0xa0", 2},
};

// Runs once for each entry of kFailures.
class OptionFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(OptionFailure, FailsWithMessageAndOffset) {
  const FailureCase& c = GetParam();
  // Compares the whole message including the offset, so a change in the point where the reader
  // stops shows up too. For {"inferMessages":tru} the offset is 20, the brace found where the e
  // should be, while a quoted "true" fails at its first character, 17.
  EXPECT_EQ(runDecoder(c.decoder, c.text), at(c.message, c.offset)) << c.text;
}

// The decoder belongs in the name because different decoders are tested with similar texts. It is
// made a std::string first, since two C strings cannot be joined with a plus sign.
INSTANTIATE_TEST_SUITE_P(Options, OptionFailure, testing::ValuesIn(kFailures),
    zareva::test::namedBy([](const FailureCase& c) { return std::string(c.decoder) + " " + c.text; }));

// These failures do not depend on the record, so they must read the same for each decoder.
TEST(Options, NonObjectTextsFailAlikeForEveryRecord) {
  for (const auto& decoder : kDecoders) {
    // The two leading blanks are skipped and counted, which puts the offset at 2.
    EXPECT_EQ(runDecoder(decoder, "  null "), at("expected '{'", 2)) << decoder;
    EXPECT_EQ(runDecoder(decoder, "[1]"), at("expected '{'", 0)) << decoder;
    // A text of blanks is not the same as an empty one: it is parsed and runs out of input instead
    // of giving the defaults.
    EXPECT_EQ(runDecoder(decoder, " "), at("unexpected end of input", 1)) << decoder;
    // The key is one letter short of the one that load accepts, so it is unknown to load as well.
    EXPECT_EQ(runDecoder(decoder, "{\"inferMessage\":true}"), at("unexpected field \"inferMessage\"", 15))
        << decoder;
  }
}

TEST(Options, StringsLongerThanTheReaderAllowsFail) {
  // Taken from the reader, so the test follows the constant when it changes. The emoji part below
  // needs the limit to be even.
  const std::size_t limit = JsonReader::kMaxCharBufSize;
  // The key starts at byte 2 and has one character too many, so the failure points at that last
  // character, 2 + limit.
  EXPECT_EQ(runDecoder("load", "{\"" + std::string(limit + 1, 'a') + "\":1}"),
            at("too long string exceeded 'maxCharBufSize'", 2 + limit));
  // A character outside the basic plane counts twice.
  std::string emoji;
  // Each emoji takes four bytes in UTF-8 but counts as two characters, so half the limit of them
  // fills it exactly.
  for (std::size_t i = 0; i < limit / 2; ++i) emoji += "\xF0\x9F\x98\x80";
  // The 12 bytes before the value are the opening brace, the key, the colon and the quote. The x
  // after the emojis is the first character that no longer fits.
  EXPECT_EQ(runDecoder("scala", "{\"package\":\"" + emoji + "x\"}"),
            at("too long string exceeded 'maxCharBufSize'", 12 + emoji.size()));
  // Without the x the text is exactly at the limit and must still decode, so the limit itself is
  // allowed.
  EXPECT_EQ(Options::scala("{\"package\":\"" + emoji + "\"}").package, emoji);
}

// Absent, empty, "{}" and blank-filled objects give the defaults of every record.
TEST(Options, DefaultsWithoutOptions) {
  // The first two texts have no JSON in them at all, while the last two are parsed and find no
  // keys. Both ways must end in the same values.
  for (const Text text : {Text(), Text(""), Text("{}"), Text(" \t\r\n{ \n }\n")}) {
    EXPECT_EQ(Options::load(text), LoadOptions{});
    // The line above ties the decoder to the record's own defaults; this one pins the value, so
    // changing both together is noticed as well.
    EXPECT_TRUE(Options::load(text).inferMessages);

    const auto jsonSchema = Options::jsonSchema(text);
    EXPECT_FALSE(jsonSchema.open);
    // An optional text that was not given stays nullopt, which the tests below keep apart from an
    // empty string.
    EXPECT_EQ(jsonSchema.treeRoot, std::nullopt);
    EXPECT_EQ(jsonSchema.treeRootInlineType, std::nullopt);
    EXPECT_EQ(jsonSchema.indentationStep, 2);
    EXPECT_EQ(jsonSchema.metadataLanguage, "en");

    const auto shacl = Options::shacl(text);
    EXPECT_FALSE(shacl.open);
    EXPECT_FALSE(shacl.onlyClassesFromRootSchema);
    EXPECT_EQ(shacl.format, RdfFormat::ttl);

    const auto rdfs = Options::rdfs(text);
    EXPECT_FALSE(rdfs.onlyClassesFromRootSchema);
    EXPECT_EQ(rdfs.format, RdfFormat::ttl);

    const auto zareva = Options::zareva(text);
    // The default pruning mode is not shared: this record and the frictionless one skip pruning,
    // while graphQl and erDiagram start from the schema root.
    EXPECT_EQ(zareva.pruningMode, PruningMode::skip());
    EXPECT_FALSE(zareva.skipClassDerivation);
    EXPECT_EQ(zareva.outputFormat, OutputFormat::yaml);

    const auto frictionless = Options::frictionless(text);
    EXPECT_EQ(frictionless.pruningMode, PruningMode::skip());
    EXPECT_FALSE(frictionless.skipClassesWithoutIdentifier);
    EXPECT_EQ(frictionless.metadataLanguage, "en");

    const auto graphQl = Options::graphQl(text);
    // Differs from the two records above, so a common default for all pruning modes would break
    // this line.
    EXPECT_EQ(graphQl.pruningMode, PruningMode::schemaRoot());
    EXPECT_EQ(graphQl.metadataLanguage, "en");

    const auto erDiagram = Options::erDiagram(text);
    EXPECT_EQ(erDiagram.pruningMode, PruningMode::schemaRoot());
    EXPECT_TRUE(erDiagram.optionalMarker);

    const auto scala = Options::scala(text);
    EXPECT_EQ(scala.package, "zantrel.zareva.metamodel");
    EXPECT_TRUE(scala.generateEmitPrefixes);
    EXPECT_EQ(scala.metadataLanguage, "en");
  }
}

TEST(Options, LoadOptionsKeyAndTextForm) {
  // An optional that owns its string must be accepted as well as a literal. It is a named
  // variable, so the characters live through the call.
  const std::optional<std::string> held = "{\"inferMessages\":false}";
  EXPECT_FALSE(Options::load(held).inferMessages);
  EXPECT_TRUE(Options::load("{ \"inferMessages\" : true }").inferMessages);
  // The text form lists the value without its field name.
  EXPECT_EQ(toString(LoadOptions{}), "LoadOptions(true)");
  EXPECT_EQ(toString(LoadOptions{.inferMessages = false}), "LoadOptions(false)");
}

TEST(Options, JsonSchemaKeys) {
  // The keys come in the reverse of the record's field order, which shows that their order in the
  // text does not matter.
  EXPECT_EQ(Options::jsonSchema("{\"metadataLanguage\":\"de\",\"indentationStep\":-1,\"treeRootInlineType\":"
                                "\"list\",\"treeRoot\":\"Container\",\"open\":true}"),
            (JsonSchemaGeneratorOptions{.open = true,
                                        .treeRoot = "Container",
                                        .treeRootInlineType = "list",
                                        .indentationStep = -1,
                                        .metadataLanguage = "de"}));
  // Null keeps an optional text absent and a text at its default; texts are kept as given.
  EXPECT_EQ(Options::jsonSchema("{\"treeRoot\":null,\"treeRootInlineType\":null,\"metadataLanguage\":null}"),
            JsonSchemaGeneratorOptions{});
  // An empty string is a value: the tree root becomes present and empty, and the language does not
  // fall back to "en".
  const auto empty = Options::jsonSchema("{\"treeRoot\":\"\",\"metadataLanguage\":\"\"}");
  EXPECT_EQ(empty.treeRoot, "");
  EXPECT_EQ(empty.metadataLanguage, "");
  // The accepted range ends exactly at the bounds of a 32-bit integer; the numbers one step
  // outside are refused in kFailures. Minus zero reads as 0. The smallest value is written as a
  // subtraction because 2147483648 alone does not fit in a 32-bit int.
  for (const auto& [text, step] : std::vector<std::pair<std::string, std::int32_t>>{
           {"0", 0}, {"-0", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}}) {
    EXPECT_EQ(Options::jsonSchema("{\"indentationStep\":" + text + "}").indentationStep, step) << text;
  }
}

TEST(Options, RdfKeysAndFormats) {
  // Setting each field to something other than its default makes a key that is silently ignored
  // visible in the comparison.
  EXPECT_EQ(Options::shacl("{\"format\":\"nt\",\"onlyClassesFromRootSchema\":true,\"open\":true}"),
            (ShaclGeneratorOptions{.open = true, .onlyClassesFromRootSchema = true, .format = RdfFormat::nt}));
  // The long names "ntriples" and "turtle" are accepted beside "nt" and "ttl", although the
  // message for a refused format names only the short ones.
  EXPECT_EQ(Options::rdfs("{\"onlyClassesFromRootSchema\":true,\"format\":\"ntriples\"}"),
            (RdfsGeneratorOptions{.onlyClassesFromRootSchema = true, .format = RdfFormat::nt}));
  EXPECT_EQ(Options::rdfs("{\"format\":\"turtle\"}").format, RdfFormat::ttl);
  EXPECT_EQ(Options::shacl("{\"format\":\"ttl\"}").format, RdfFormat::ttl);
  // Each record takes its own keys only.
  EXPECT_EQ(failureOf(&Options::rdfs, "{\"open\":true}"), at("unexpected field \"open\"", 7));
}

TEST(Options, PruningModeRecordsKeys) {
  // The spelling with a hyphen is taken here as a plain text. As the key of the object form it is
  // refused, since only "treeRoot" may carry a value there.
  EXPECT_EQ(Options::zareva("{\"outputFormat\":\"json\",\"skipClassDerivation\":true,\"pruningMode\":\"tree-root\"}"),
            (ZareVaGeneratorOptions{.pruningMode = PruningMode::treeRoot(),
                                    .skipClassDerivation = true,
                                    .outputFormat = OutputFormat::json}));
  // "yml" is a second spelling of yaml that the message for an unknown output format does not
  // mention.
  EXPECT_EQ(Options::zareva("{\"outputFormat\":\"yml\"}").outputFormat, OutputFormat::yaml);
  EXPECT_EQ(Options::zareva("{\"outputFormat\":\"yaml\"}").outputFormat, OutputFormat::yaml);
  // The object form names the class to start from, so the mode is treeRoot with "Person" and not
  // the bare treeRoot.
  EXPECT_EQ(Options::frictionless("{\"pruningMode\":{\"treeRoot\":\"Person\"},"
                                  "\"skipClassesWithoutIdentifier\":true,\"metadataLanguage\":\"fr\"}"),
            (FrictionlessGeneratorOptions{.pruningMode = PruningMode::treeRoot("Person"),
                                          .skipClassesWithoutIdentifier = true,
                                          .metadataLanguage = "fr"}));
  // Null keeps the language at its default. The pruning mode beside it has no such rule: null
  // there is a failure.
  EXPECT_EQ(Options::graphQl("{\"pruningMode\":\"skip\",\"metadataLanguage\":null}"),
            (GraphQlGeneratorOptions{.pruningMode = PruningMode::skip(), .metadataLanguage = "en"}));
  EXPECT_EQ(Options::graphQl("{\"metadataLanguage\":\"nl\"}").metadataLanguage, "nl");
  // Sets the marker to false because its default is true; a test with true could not tell whether
  // the key was read.
  EXPECT_EQ(Options::erDiagram("{\"optionalMarker\":false,\"pruningMode\":\"tree_root\"}"),
            (ErDiagramGeneratorOptions{.pruningMode = PruningMode::treeRoot(), .optionalMarker = false}));
}

TEST(Options, ScalaKeys) {
  EXPECT_EQ(Options::scala("{\"package\":\"org.example\",\"generateEmitPrefixes\":false,\"metadataLanguage\":\"de\"}"),
            (ScalaGeneratorOptions{.package = "org.example", .generateEmitPrefixes = false, .metadataLanguage = "de"}));
  // A null package gives the default name, the same as leaving the key out.
  EXPECT_EQ(Options::scala("{\"package\":null}").package, "zantrel.zareva.metamodel");
  // Characters of two and three UTF-8 bytes must come through unchanged.
  EXPECT_EQ(Options::scala("{\"package\":\"Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC\"}").package,
            "Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC");
}

TEST(Options, PruningModeForms) {
  const std::pair<std::string, PruningMode> cases[] = {
      {"\"skip\"", PruningMode::skip()},
      {"\"schema\"", PruningMode::schemaRoot()},
      {"\"treeRoot\"", PruningMode::treeRoot()},
      {"\"tree-root\"", PruningMode::treeRoot()},
      {"\"tree_root\"", PruningMode::treeRoot()},
      {"{\"treeRoot\":\"Person\"}", PruningMode::treeRoot("Person")},
      {" { \"treeRoot\" :\n\"P\\u00e9rson\\ud83d\\ude00\" } ", PruningMode::treeRoot("P\xC3\xA9rson\xF0\x9F\x98\x80")},
      {"{\"treeRoot\":\"\"}", PruningMode::treeRoot("")},
  };
  for (const auto& [json, mode] : cases) {
    // Calls the codec directly on a reader, so a failure here lies in the codec and not in a
    // record that uses it.
    EXPECT_EQ(withThreadReader(json, [](JsonReader& in) { return Options::pruningModeCodec().decode(in); }), mode)
        << json;
  }
  // Equality has to take the class name into account, or the object form could pass for the bare
  // mode in the tests above.
  EXPECT_NE(PruningMode::treeRoot(), PruningMode::treeRoot("Person"));
  EXPECT_TRUE(PruningMode::skip().isSkip());
  EXPECT_FALSE(PruningMode::treeRoot().isSkip());
}

TEST(Options, StringEscapesAreResolvedBeforeKeysAreCompared) {
  EXPECT_FALSE(Options::load("{\"infer\\u004dessages\":false}").inferMessages);
  EXPECT_EQ(Options::scala("{\"package\":\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"}").package, "a\"b\\c/d\b\f\n\r\t");
  // The message shows the key as decoded, with a bare quote inside it. The offset still counts the
  // bytes of the text, where the escape takes two, and so the colon is at 7.
  EXPECT_EQ(failureOf(&Options::load, "{\"a\\\"b\":1}"), at("unexpected field \"a\"b\"", 7));
}

// Stands in for a real codec so that a test can choose what happens during decoding. It reads
// nothing from the reader and returns the default record only when the given function comes back
// without throwing.
class ThrowingCodec : public ValueCodec<LoadOptions> {
 public:
  explicit ThrowingCodec(std::function<void()> raise) : raise_(std::move(raise)) {}
  LoadOptions decode(JsonReader&) const override {
    raise_();
    return {};
  }

 private:
  std::function<void()> raise_;
};

TEST(Options, DecodingFailuresBecomeBadRequestsButTheRuntimesPassUnchanged) {
  // Like failureOf, but takes a codec. The text is "{}" and not empty, because an empty text would
  // never reach the codec.
  const auto messageOf = [](const ValueCodec<LoadOptions>& codec) {
    try {
      Options::decode<LoadOptions>("{}", codec);
      return std::string("decoded");
    } catch (const BadRequest& e) {
      return *e.message();
    }
  };
  // An exception without a message is shown as "null". No offset follows, as the reader did not
  // raise it.
  EXPECT_EQ(messageOf(ThrowingCodec([] { throw runtime::InvalidArgument(); })), "malformed options: null");
  EXPECT_EQ(messageOf(ThrowingCodec([] { throw runtime::InvalidArgument(std::string("x")); })),
            "malformed options: x");
  // Running out of memory is not the caller's mistake, so it must not be turned into a BadRequest
  // about the options.
  EXPECT_THROW(Options::decode<LoadOptions>("{}", ThrowingCodec([] { throw std::bad_alloc(); })), std::bad_alloc);
  // Nothing is read for the defaults.
  EXPECT_EQ(Options::decode<LoadOptions>("", ThrowingCodec([] { throw std::bad_alloc(); })), LoadOptions{});
}

// Opens a second reader while the first is halfway through its text. If both calls shared one
// reader, the inner text would replace the outer one and the number 1 could no longer be read.
TEST(JsonReader, NestedUseOnOneThreadGetsItsOwnReader) {
  const std::string result = withThreadReader("\"outer\" 1", [](JsonReader& outer) {
    // Held as a view across the inner call, so the test would also notice if that call overwrote
    // the characters of the outer string.
    const std::string_view first = outer.readString();
    const std::string inner =
        withThreadReader("\"inner\"", [](JsonReader& in) { return std::string(in.readString()); });
    return std::string(first) + "/" + inner + "/" + std::to_string(outer.readInt());
  });
  EXPECT_EQ(result, "outer/inner/1");
}

// Many threads decode at once, each with its own reader, the codecs shared.
TEST(Options, ConcurrentDecodingAgrees) {
  // Mixes records, accepted texts, refused texts and one long string, so that a reader left in a
  // bad state by one check would disturb the next. Each check is a plain yes or no and touches no
  // shared variable.
  const std::vector<std::function<bool()>> checks = {
      [] { return !Options::load("{\"inferMessages\":false}").inferMessages; },
      [] {
        return Options::zareva("{\"pruningMode\":{\"treeRoot\":\"Person\"},\"outputFormat\":\"json\"}") ==
               ZareVaGeneratorOptions{.pruningMode = PruningMode::treeRoot("Person"),
                                      .skipClassDerivation = false,
                                      .outputFormat = OutputFormat::json};
      },
      [] { return Options::shacl("{\"format\":\"nt\"}").format == RdfFormat::nt; },
      [] { return Options::scala("{\"package\":\"" + std::string(50000, 'p') + "\"}").package.size() == 50000; },
      [] { return runDecoder("graphQl", "{\"pruningMode\": \"none\"}") ==
                  at("unknown pruning mode 'none', expected treeRoot, schema or skip", 21); },
      [] { return runDecoder("erDiagram", "{\"optionalMarker\":1}") == at("illegal boolean", 18); },
      [] { return Options::jsonSchema("{\"indentationStep\":4}").indentationStep == 4; },
      [] { return Options::frictionless("{\"metadataLanguage\":\"de\"}").metadataLanguage == "de"; },
      [] { return Options::rdfs("{\"format\":\"ntriples\"}").format == RdfFormat::nt; },
  };
  // A starting gate: each thread adds itself and then waits until all have arrived, so that the
  // decoding really overlaps.
  std::atomic<int> ready{0};
  std::atomic<int> wrong{0};
  // The gate waits for this number, so exactly as many threads must be started; with fewer the
  // wait would never end.
  constexpr int kThreads = 8;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index t is captured by value because the loop changes it. The rest is captured by
    // reference, which holds because the threads are joined before those variables go away.
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      // Thread t begins at check t and moves on by one each round, wrapping at the end: with nine
      // checks, thread 3 in round 7 runs check 1. In the same round the threads are therefore on
      // different checks.
      for (int i = 0; i < 300; ++i) {
        if (!checks[(static_cast<std::size_t>(t) + static_cast<std::size_t>(i)) % checks.size()]()) ++wrong;
      }
    });
  }
  // Joining first makes sure that all increments have happened before the counter is read.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace zareva::nativelib
