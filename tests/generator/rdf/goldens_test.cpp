// Documents that the external readers (rapper, rdflib) check too: each is written in both
// formats from one set of calls, and the two must be the same graph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/rdf/vocabulary.h"
#include "rdf_output.h"

namespace zareva::generator::rdf {
namespace ZAREVA_TEST_UNIT {

using rdftest::readGolden;
using rdftest::render;

Iri ex(const std::string& local) { return Iri("urn:ex:" + local); }

// Shorthand and quoted literals, long strings, language tags, prefixed names that start with a
// digit or a colon, lists of literals, and a lone surrogate.
void literals(RdfSink& k) {
  k.declareNamespace("xsd", std::string(XmlSchema::kNamespace));
  k.declareNamespace("ex", "urn:ex:");
  const Iri s = ex("s");
  for (const char* v : {"+01", "-0", "007", "1.0", " 1"}) k.triple(s, ex("integer"), Literal(v, XmlSchema::integer()));
  for (const char* v : {".5", "-0.5", "1."}) k.triple(s, ex("decimal"), Literal(v, XmlSchema::decimal()));
  for (const char* v : {"1e5", "1.E-3", ".5e+2", "-1.5E10", "INF", "1.5"}) {
    k.triple(s, ex("double"), Literal(v, XmlSchema::double_()));
  }
  for (const char* v : {"true", "false", "TRUE"}) k.triple(s, ex("boolean"), Literal(v, XmlSchema::boolean()));
  k.triple(s, ex("date"), Literal("2024-02-29", XmlSchema::date()));
  k.triple(s, ex("other"), Literal("x", Iri("urn:type")));
  for (const char* v : {"", "plain", "tab\there", "cr\ronly", "ctl\x08\x0C\x7F", "quote\"back\\slash",
                        "line\nfeed", "ends in quotes\n\"\"\"", "\u00e9t\u00e9 \U0001F600", "lone \xED\xA0\xBD"}) {
    k.triple(s, ex("string"), Literal(v, XmlSchema::string()));
  }
  for (const char* tag : {"en", "de-CH-1901", "zh-Hant-TW", "sgn-BE-FR", "i-klingon", "x-abc", "en-a-bbb-x-ccc"}) {
    k.triple(s, ex("tagged"), LanguageLiteral(std::string("text ") + tag, tag));
  }
  k.triple(ex("1st"), ex(":colon"), ex("a.b"));
  k.list(ex("1st"), ex("list"),
         std::vector<Node>{Literal("1", XmlSchema::integer()), Literal("a\nb", XmlSchema::string()),
                           LanguageLiteral("c", "fr"), BlankNode("b1")});
  k.triple(BlankNode("b1"), Rdf::type(), ex("Thing"));
}

// IRIs whose characters need escapes, each with its text as a literal, so a reader can compare.
void iriEscapes(RdfSink& k) {
  for (const char* text : {"urn:ex:a b", "urn:ex:<a>", "urn:ex:\"q\"", "urn:ex:{a|b}^`\\", "urn:ex:tab\tcr\rlf\n",
                           "urn:ex:\x01\x1f\x7f", "urn:ex:\u00e9\u20ac\U0001F600", "urn:ex:%41#~[]'"}) {
    k.triple(Iri(text), Iri("urn:ex:spelled"), Literal(text, XmlSchema::string()));
  }
}

struct GoldenCase {
  const char* name;
  void (*calls)(RdfSink&);
};

class RdfGoldens : public testing::TestWithParam<GoldenCase> {};

TEST_P(RdfGoldens, InBothFormats) {
  const std::string name = GetParam().name;
  EXPECT_EQ(render(RdfFormat::ttl, GetParam().calls), readGolden(name + ".ttl"));
  EXPECT_EQ(render(RdfFormat::nt, GetParam().calls), readGolden(name + ".nt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RdfGoldens,
                         testing::Values(GoldenCase{"literals", literals}, GoldenCase{"iri_escapes", iriEscapes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::generator::rdf
