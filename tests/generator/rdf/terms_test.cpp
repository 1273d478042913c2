/*
 * Checks the values that the RDF writers are fed with: equality, hashing and printing of terms,
 * the refs that borrow them, the shared vocabulary constants and the format names. The last part
 * covers how a sink turns a list into first/rest triples. It looks at this through the N-Triples
 * writer, where the cells and their labels stay visible in the text.
 */
#include "generator/rdf/terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/rdf/rdf_format.h"
#include "generator/rdf/vocabulary.h"
#include "rdf_output.h"

namespace zareva::generator::rdf {
namespace ZAREVA_TEST_UNIT {

struct EqualityCase {
  const char* name;
  Node a;
  Node b;
  bool equal;
};

// Makes the text anew, so comparing the result with a vocabulary constant has to work by content
// and not by address.
std::string xsd(const char* local) { return std::string(XmlSchema::kNamespace) + local; }

class TermEquality : public testing::TestWithParam<EqualityCase> {};

// Equal nodes must hash alike, or a hash container would keep both. Unequal nodes may share a
// hash, so nothing is checked for them.
TEST_P(TermEquality, ComparesRecordTypeAndTextOnly) {
  const EqualityCase& c = GetParam();
  EXPECT_EQ(c.a == c.b, c.equal);
  if (c.equal) {
    EXPECT_EQ(std::hash<Node>()(c.a), std::hash<Node>()(c.b));
  }
}

// The kind of term counts before its text: a blank node and an inline blank node labelled "b"
// differ. The text is compared as written, so "1" and "01" differ although they are the same
// integer, and so do the tags "en" and "EN".
INSTANTIATE_TEST_SUITE_P(
    Cases, TermEquality,
    testing::Values(
        EqualityCase{"BlankAndInlineWithOneLabel", BlankNode("b"), InlineBlankNode("b"), false},
        EqualityCase{"NewIriWithAVocabularyText", Iri(std::string(Rdf::kNamespace) + "type"), Rdf::type(), true},
        EqualityCase{"IriAndBlankNodeWithOneText", Iri("b"), BlankNode("b"), false},
        EqualityCase{"LexicalFormsAreNotInterpreted", Literal("1", XmlSchema::integer()),
                     Literal("01", XmlSchema::integer()), false},
        EqualityCase{"DatatypeByText", Literal("a", Iri(xsd("string"))), Literal("a", XmlSchema::string()), true},
        EqualityCase{"TagCaseCounts", LanguageLiteral("a", "en"), LanguageLiteral("a", "EN"), false},
        EqualityCase{"SameLanguageLiteral", LanguageLiteral("a", "en"), LanguageLiteral("a", "en"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Terms, PrintForDiagnostics) {
  EXPECT_EQ(toString(Literal("1", XmlSchema::integer())), "Literal(1,Iri(http://www.w3.org/2001/XMLSchema#integer))");
  EXPECT_EQ(toString(InlineBlankNode("p1")), "InlineBlankNode(p1)");
  EXPECT_EQ(toString(LanguageLiteral("Hallo", "de")), "LanguageLiteral(Hallo,de)");
}

TEST(Terms, RefsBorrowAndCopyBack) {
  const Resource subject = InlineBlankNode("n");
  // The ref points into subject, as the address check below shows, so subject has to outlive it.
  // value() turns a ref back into a node that can be compared by content.
  const ResourceRef ref(subject);
  EXPECT_EQ(ref.inlineBlankNode(), &std::get<InlineBlankNode>(subject));
  EXPECT_EQ(NodeRef(ref).value(), Node(InlineBlankNode("n")));
  EXPECT_TRUE(sameResource(subject, InlineBlankNode("n")));
  EXPECT_FALSE(sameResource(subject, BlankNode("n")));
}

TEST(Vocabulary, TermsAreSharedAndSpelledAfterTheirNamespace) {
  EXPECT_EQ(&Rdf::type(), &Rdf::type());
  EXPECT_EQ(Rdf::type().value(), "http://www.w3.org/1999/02/22-rdf-syntax-ns#type");
  EXPECT_EQ(Rdfs::subClassOf().value(), "http://www.w3.org/2000/01/rdf-schema#subClassOf");
  // The underscore in double_, class_ and or_ only avoids a C++ keyword and must not get into the
  // IRI.
  EXPECT_EQ(XmlSchema::double_().value(), "http://www.w3.org/2001/XMLSchema#double");
  EXPECT_EQ(Shacl::class_().value(), "http://www.w3.org/ns/shacl#class");
  EXPECT_EQ(Shacl::or_().value(), "http://www.w3.org/ns/shacl#or");
  EXPECT_EQ(Shacl::BlankNodeOrIRI().value(), "http://www.w3.org/ns/shacl#BlankNodeOrIRI");
  EXPECT_EQ(XmlSchema::kNamespace.size(), 33u);
}

TEST(RdfFormat, NamesTheTwoSyntaxes) {
  EXPECT_EQ(formatName(RdfFormat::nt), "nt");
  EXPECT_EQ(formatName(RdfFormat::ttl), "ttl");
}

// The default list encoding, seen through the N-Triples writer, which keeps it.
struct ListCase {
  const char* name;
  std::vector<std::vector<Node>> lists;  // one list call each, on one sink
  const char* lines;
};

class DefaultListEncoding : public testing::TestWithParam<ListCase> {};

// A cell takes two triples, first and rest, and the rest of the last cell is rdf:nil. An empty
// list is rdf:nil itself and uses up no number, so the list after it still starts at l1.
TEST_P(DefaultListEncoding, ChainsNumberedCells) {
  const std::string text = rdftest::render(RdfFormat::nt, [&](RdfSink& sink) {
    for (const auto& members : GetParam().lists) sink.list(Iri("urn:s"), Iri("urn:p"), members);
  });
  EXPECT_EQ(text, GetParam().lines);
}

constexpr const char* kFirst = "<http://www.w3.org/1999/02/22-rdf-syntax-ns#first>";

// In CellsRunOnAcrossLists the first list takes l1 and l2 and the second takes l3. Starting again
// at l1 would merge the two lists into one node. An inline blank node is an ordinary member here
// and is written as _:b.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultListEncoding,
    testing::Values(
        ListCase{"EmptyTakesNoCell",
                 {{}, {Iri("urn:a")}},
                 "<urn:s> <urn:p> <http://www.w3.org/1999/02/22-rdf-syntax-ns#nil> .\n"
                 "<urn:s> <urn:p> _:l1 .\n"
                 "_:l1 <http://www.w3.org/1999/02/22-rdf-syntax-ns#first> <urn:a> .\n"
                 "_:l1 <http://www.w3.org/1999/02/22-rdf-syntax-ns#rest> "
                 "<http://www.w3.org/1999/02/22-rdf-syntax-ns#nil> .\n"},
        ListCase{"CellsRunOnAcrossLists",
                 {{Literal("a", XmlSchema::string()), InlineBlankNode("b")}, {BlankNode("c")}},
                 "<urn:s> <urn:p> _:l1 .\n"
                 "_:l1 <http://www.w3.org/1999/02/22-rdf-syntax-ns#first> \"a\" .\n"
                 "_:l1 <http://www.w3.org/1999/02/22-rdf-syntax-ns#rest> _:l2 .\n"
                 "_:l2 <http://www.w3.org/1999/02/22-rdf-syntax-ns#first> _:b .\n"
                 "_:l2 <http://www.w3.org/1999/02/22-rdf-syntax-ns#rest> "
                 "<http://www.w3.org/1999/02/22-rdf-syntax-ns#nil> .\n"
                 "<urn:s> <urn:p> _:l3 .\n"
                 "_:l3 <http://www.w3.org/1999/02/22-rdf-syntax-ns#first> _:c .\n"
                 "_:l3 <http://www.w3.org/1999/02/22-rdf-syntax-ns#rest> "
                 "<http://www.w3.org/1999/02/22-rdf-syntax-ns#nil> .\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A counter shared between sinks would give l1 in the first text and l2 in the second. The search
// for _:l1 is needed as well, because two equal texts alone do not show where the count starts.
TEST(DefaultListEncoding, EachSinkCountsFromOne) {
  const auto oneList = [](RdfSink& sink) { sink.list(Iri("urn:s"), Iri("urn:p"), std::vector<Node>{Iri("urn:a")}); };
  EXPECT_EQ(rdftest::render(RdfFormat::nt, oneList), rdftest::render(RdfFormat::nt, oneList));
  EXPECT_NE(rdftest::render(RdfFormat::nt, oneList).find("_:l1 " + std::string(kFirst)), std::string::npos);
}

}  // namespace
}  // namespace zareva::generator::rdf
