/*
 * Checks the predicates on language tags and IRI schemes, then how the writers refuse a malformed
 * tag. The first two tables call isWellFormedLanguageTag and hasScheme directly and compare a
 * bool. The third runs the same sink calls through both writers and compares the failure message
 * as well as the text written before the failure.
 */
#include "generator/rdf/term_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "generator/rdf/vocabulary.h"
#include "rdf_output.h"

namespace zareva::generator::rdf {
namespace ZAREVA_TEST_UNIT {

struct TagCase {
  const char* name;
  std::string tag;
  bool wellFormed;
};

class LanguageTags : public testing::TestWithParam<TagCase> {};

TEST_P(LanguageTags, AreBcp47) { EXPECT_EQ(isWellFormedLanguageTag(GetParam().tag), GetParam().wellFormed); }

// The language part has two to eight letters, so "abcdefgh" passes and "abcdefghi" does not.
// "i-klingon" and "sgn-BE-FR" break the general pattern and pass only as whole grandfathered tags;
// compare "en-US-GB", which fails for its second region. In "en-a-x-y" the x opens the private-use
// part, which leaves the extension "a" without a subtag.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageTags,
    testing::Values(TagCase{"Language", "en", true}, TagCase{"RegionAndVariant", "de-CH-1901", true},
                    TagCase{"ScriptAndRegion", "zh-Hant-TW", true}, TagCase{"Grandfathered", "sgn-BE-FR", true},
                    TagCase{"GrandfatheredIrregular", "i-klingon", true}, TagCase{"PrivateUseOnly", "x-abc", true},
                    TagCase{"ExtensionAndPrivateUse", "en-a-bbb-x-ccc", true},
                    TagCase{"AnyCase", "EN-us", true}, TagCase{"GrandfatheredAnyCase", "I-KLINGON", true},
                    TagCase{"Extlang", "zh-yue-HK", true}, TagCase{"NumericRegion", "es-419", true},
                    TagCase{"DigitVariant", "sl-rozaj-1994", true}, TagCase{"EightLetters", "abcdefgh", true},
                    TagCase{"Empty", "", false}, TagCase{"Blank", "en us", false},
                    TagCase{"Underscore", "en_US", false}, TagCase{"TrailingHyphen", "en-", false},
                    TagCase{"LeadingHyphen", "-en", false}, TagCase{"NineLetters", "abcdefghi", false},
                    TagCase{"LineFeedAfter", "en\n", false}, TagCase{"OneLetter", "e", false},
                    TagCase{"DigitLanguage", "12", false}, TagCase{"ExtensionWithoutSubtag", "en-a", false},
                    TagCase{"ExtensionThenNothing", "en-a-x-y", false}, TagCase{"PrivateUseEmpty", "en-x", false},
                    TagCase{"RegionTwice", "en-US-GB", false}, TagCase{"NonAscii", "\u00e9n", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SchemeCase {
  const char* iri;
  bool absolute;
};

class Schemes : public testing::TestWithParam<SchemeCase> {};

// The scan has to reach a colon through scheme characters alone: "a/b:c" stops at the slash and
// "1a:b" at its first character. Nothing needs to follow the colon, so "a+b-c.d:" passes.
TEST_P(Schemes, LetterThenSchemeCharactersThenColon) { EXPECT_EQ(hasScheme(GetParam().iri), GetParam().absolute); }

INSTANTIATE_TEST_SUITE_P(Cases, Schemes,
                         testing::Values(SchemeCase{"urn:x", true}, SchemeCase{"a+b-c.d:", true},
                                         SchemeCase{"HTTP://x", true}, SchemeCase{"", false},
                                         SchemeCase{"a/b:c", false}, SchemeCase{"1a:b", false},
                                         SchemeCase{"ab", false}, SchemeCase{":a", false},
                                         SchemeCase{"my meaning", false}),
                         zareva::test::namedBy([](const SchemeCase& c) {
                           // The cases have no name field. The IRI must be part of the name, since
                           // GoogleTest needs unique names and several cases share one expected
                           // result.
                           return std::string(c.absolute ? "absolute " : "relative ") + c.iri;
                         }));

// The refusal is the same in both formats and names the statement's subject as N-Triples would.
struct RefusalCase {
  const char* name;
  // Runs twice, once for each format, so it must not depend on anything a first run leaves behind.
  std::function<void(RdfSink&)> calls;
  const char* message;
  const char* writtenTtl;
  const char* writtenNt;
};

class MalformedTags : public testing::TestWithParam<RefusalCase> {};

TEST_P(MalformedTags, AreRefusedInBothFormats) {
  const auto ttl = rdftest::renderFailing(RdfFormat::ttl, GetParam().calls);
  const auto nt = rdftest::renderFailing(RdfFormat::nt, GetParam().calls);
  EXPECT_EQ(ttl.type, "invalid argument");
  EXPECT_EQ(ttl.message, GetParam().message);
  EXPECT_EQ(nt.message, GetParam().message);
  EXPECT_EQ(ttl.text, GetParam().writtenTtl);
  EXPECT_EQ(nt.text, GetParam().writtenNt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTags,
    testing::Values(
        RefusalCase{"Triple",
                    [](RdfSink& k) {
                      // A valid statement first, to show what stays behind. Turtle holds back the
                      // " ." until it knows that the subject is finished, so its partial text ends
                      // at the tag, while N-Triples has already written a whole line.
                      k.triple(Iri("urn:s"), Iri("urn:p"), LanguageLiteral("a", "en"));
                      // The tag is checked before the new subject is started, and even before the
                      // previous Turtle statement is closed.
                      k.triple(Iri("urn:s a"), Iri("urn:p"), LanguageLiteral("b", "en us"));
                    },
                    "malformed language tag 'en us' on <urn:s\\u0020a>", "<urn:s> <urn:p> \"a\"@en",
                    "<urn:s> <urn:p> \"a\"@en .\n"},
        RefusalCase{"ListMemberNamesTheListSubject",
                    [](RdfSink& k) {
                      // The second member is the bad one, yet nothing is written in either format:
                      // the tags of the members are checked before the list begins. The message
                      // names the subject of the list, not a list cell.
                      k.list(BlankNode("b\u00e9"), Iri("urn:p"),
                             std::vector<Node>{LanguageLiteral("a", "en"), LanguageLiteral("b", "en_US")});
                    },
                    "malformed language tag 'en_US' on _:b\u00e9", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::generator::rdf
