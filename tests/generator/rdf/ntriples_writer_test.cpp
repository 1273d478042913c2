/*
 * Checks the N-Triples writer by sending it single triples or short series of calls and comparing
 * the exact text. Tables cover the escapes in strings, the spelling of each kind of object, and
 * the relative IRIs it refuses. Two tests stand alone: one for the escapes in IRIs, and one that
 * drives the writer directly to show that namespaces leave no trace and that flushing is up to the
 * sink's owner.
 */
#include "generator/rdf/ntriples_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/rdf/vocabulary.h"
#include "rdf_output.h"

namespace zareva::generator::rdf {
namespace ZAREVA_TEST_UNIT {

using rdftest::render;
using rdftest::renderFailing;

// Gives the whole line for one triple, with its closing " .\n". The predicate is fixed, so a test
// varies just the subject or the object.
std::string line(const Iri& subject, NodeRef object) {
  return render(RdfFormat::nt, [&](RdfSink& sink) { sink.triple(subject, Iri("urn:p"), object); });
}

struct EscapeCase {
  const char* name;
  std::string text;
  const char* written;
};

class NTriplesEscapes : public testing::TestWithParam<EscapeCase> {};

// The literal's type is xsd:string, which is written without a datatype, so the expected line ends
// right after the closing quote.
TEST_P(NTriplesEscapes, InStrings) {
  EXPECT_EQ(line(Iri("urn:s"), Literal(GetParam().text, XmlSchema::string())),
            std::string("<urn:s> <urn:p> \"") + GetParam().written + "\" .\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NTriplesEscapes,
    testing::Values(EscapeCase{"ShortForms", "a\tb\nc\rd\"e\\f", R"(a\tb\nc\rd\"e\\f)"},
                    EscapeCase{"OtherControls", "\x07\x08\x0C\x1B\x7F", R"(\u0007\u0008\u000C\u001B\u007F)"},
                    EscapeCase{"Printable", " !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~",
                               " !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~"},
                    EscapeCase{"BasicPlane", "\u00e9\u20ac", R"(\u00E9\u20AC)"},
                    EscapeCase{"SurrogatePair", "\U0001F600", R"(\U0001F600)"},
                    EscapeCase{"PairOfEncodedSurrogates", "\xED\xA0\xBD\xED\xB8\x80", R"(\U0001F600)"},
                    EscapeCase{"LoneHighThenLetter", "\xED\xA0\xBDx", "?x"},
                    EscapeCase{"LoneLow", "\xED\xB8\x80", "?"},
                    EscapeCase{"MalformedByte", "a\xFF", R"(a\uFFFD)"},
                    EscapeCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NTriplesWriter, EscapesIrisWithUnicodeEscapesOnly) {
  EXPECT_EQ(line(Iri("urn:a b<c>d\"e{f}g|h^i`j\\k\tl\u00e9\U0001F600%#~[]'"), Iri("urn:o")),
            "<urn:a\\u0020b\\u003Cc\\u003Ed\\u0022e\\u007Bf\\u007Dg\\u007Ch\\u005Ei\\u0060j\\u005Ck\\u0009l"
            "\\u00E9\\U0001F600%#~[]'> <urn:p> <urn:o> .\n");
}

struct TermCase {
  const char* name;
  Node object;
  const char* written;
};

class NTriplesTerms : public testing::TestWithParam<TermCase> {};

TEST_P(NTriplesTerms, AsObjects) {
  EXPECT_EQ(line(Iri("urn:s"), GetParam().object), std::string("<urn:s> <urn:p> ") + GetParam().written + " .\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NTriplesTerms,
    testing::Values(
        TermCase{"PlainString", Literal("5", XmlSchema::string()), "\"5\""},
        TermCase{"IntegerInFull", Literal("5", XmlSchema::integer()),
                 "\"5\"^^<http://www.w3.org/2001/XMLSchema#integer>"},
        TermCase{"EmptyTyped", Literal("", XmlSchema::date()), "\"\"^^<http://www.w3.org/2001/XMLSchema#date>"},
        TermCase{"LanguageTagAsGiven", LanguageLiteral("Gr\u00fc\u00dfe", "de-CH"), "\"Gr\\u00FC\\u00DFe\"@de-CH"},
        TermCase{"BlankNode", BlankNode("b\u00e9"), "_:b\u00e9"},
        TermCase{"InlineBlankNodeLikeABlankNode", InlineBlankNode("b\u00e9"), "_:b\u00e9"},
        TermCase{"TypeIsNoKeyword", Rdf::type(), "<http://www.w3.org/1999/02/22-rdf-syntax-ns#type>"}),
    [](const auto& info) { return std::string(info.param.name); });

// One namespace is declared before the triple and one after it, and neither leaves text behind;
// the predicate is written in full although the prefix ex would fit it.
TEST(NTriplesWriter, IgnoresNamespacesAndWritesNothingAtTheEnd) {
  text::StringOutput out;
  text::Utf8ByteSink sink(out);
  NTriplesWriter writer(sink);
  writer.declareNamespace("ex", "urn:ex:");
  writer.triple(BlankNode("x"), Iri("urn:ex:p"), InlineBlankNode("y"));
  writer.declareNamespace("ey", "urn:ey:");
  writer.finish();
  EXPECT_EQ(out.text(), "");  // still in the sink: its owner flushes
  sink.flush();
  EXPECT_EQ(out.text(), "_:x <urn:ex:p> _:y .\n");
}

// Calls that must fail on a relative IRI, with the error's message and the text that was complete
// by then. That text is empty unless a case says otherwise.
struct RefusalCase {
  const char* name;
  std::function<void(RdfSink&)> calls;
  const char* message;
  const char* written = "";  // before the refused line
};

class NTriplesRefusals : public testing::TestWithParam<RefusalCase> {};

// The output must hold no part of the refused line. For a bad datatype, this means that the
// literal's type is checked before even the subject is written.
TEST_P(NTriplesRefusals, RelativeIrisBeforeWritingTheLine) {
  const auto failed = renderFailing(RdfFormat::nt, GetParam().calls);
  EXPECT_EQ(failed.type, "invalid argument");
  EXPECT_EQ(failed.message, GetParam().message);
  EXPECT_EQ(failed.text, GetParam().written);
}

// An empty IRI and one with just a fragment count as relative too. In ListMember, the triple that
// links to the first list node, _:l1, is already out when the member "#m" is refused, so that one
// line stays: the check is made line by line and not for the whole list.
INSTANTIATE_TEST_SUITE_P(
    Cases, NTriplesRefusals,
    testing::Values(
        RefusalCase{"Subject", [](RdfSink& s) { s.triple(Iri("a/b"), Iri("urn:p"), Iri("urn:o")); },
                    "malformed IRI 'a/b': N-Triples needs an absolute IRI"},
        RefusalCase{"Predicate", [](RdfSink& s) { s.triple(Iri("urn:s"), Iri("p"), Iri("urn:o")); },
                    "malformed IRI 'p': N-Triples needs an absolute IRI"},
        RefusalCase{"EmptyObject", [](RdfSink& s) { s.triple(Iri("urn:s"), Iri("urn:p"), Iri("")); },
                    "malformed IRI '': N-Triples needs an absolute IRI"},
        RefusalCase{"Datatype", [](RdfSink& s) { s.triple(Iri("urn:s"), Iri("urn:p"), Literal("1", Iri("int"))); },
                    "malformed IRI 'int': N-Triples needs an absolute IRI"},
        RefusalCase{"ListMember",
                    [](RdfSink& s) { s.list(Iri("urn:s"), Iri("urn:p"), std::vector<Node>{Iri("#m")}); },
                    "malformed IRI '#m': N-Triples needs an absolute IRI", "<urn:s> <urn:p> _:l1 .\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::generator::rdf
