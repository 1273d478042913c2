/*
 * Checks the helpers that generators share by running them against a sink and comparing the exact
 * text that comes out. The namespace cases use a recording sink, so they see the declarations in
 * call order without a writer's layout. The language-string tests go through render, and a minimal
 * generator shows which writer a format picks and who has to flush. The last test builds its
 * expected text in a loop that mirrors the loop of its calls, so the two must be changed together.
 */
#include "generator/rdf/rdf_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/rdf/vocabulary.h"
#include "rdf_output.h"

namespace zareva::generator::rdf {
namespace ZAREVA_TEST_UNIT {

using rdftest::render;

const std::vector<NamespacePair> kRdfsPairs = {{"rdf", std::string(Rdf::kNamespace)},
                                               {"rdfs", std::string(Rdfs::kNamespace)},
                                               {"xsd", std::string(XmlSchema::kNamespace)}};
// rdfs stands last here but is expected second in the output, so ShaclFixedOnly fails if the pairs
// are declared in the order given. The set above is already sorted and cannot show that.
const std::vector<NamespacePair> kShaclPairs = {{"rdf", std::string(Rdf::kNamespace)},
                                                {"sh", std::string(Shacl::kNamespace)},
                                                {"xsd", std::string(XmlSchema::kNamespace)},
                                                {"rdfs", std::string(Rdfs::kNamespace)}};
const std::vector<NamespacePair> kNone;

// Records the declarations as "prefix=iri", blank-separated.
class Declarations final : public RdfSink {
 public:
  void finish() override {}
  void declareNamespace(const std::string& prefix, const std::string& iri) override {
    // An entry has at least its '=', so text is empty only before the first one, and the blank
    // lands between entries and never at the end.
    text += (text.empty() ? "" : " ") + prefix + "=" + iri;
  }
  void triple(ResourceRef, const Iri&, NodeRef) override {}
  std::string text;
};

struct NamespaceCase {
  const char* name;
  const std::vector<NamespacePair>* fixed;
  // Filled below as one prefix asked for, further prefixes asked for, and the bindings from prefix
  // to IRI. Asking alone declares nothing; the prefix must also be bound.
  RootPrefixes root;
  std::string declared;
};

class AddNamespaces : public testing::TestWithParam<NamespaceCase> {};

// In EmittedBoundAndUnbound "zz", "ab" and "none" are asked for but only "ab" and "zz" are bound.
// So "none" drops out and the rest are sorted in among the fixed ones: ab, rdf, rdfs, xsd, zz.
TEST_P(AddNamespaces, DeclaresAskedAndBoundPrefixesInCodeUnitOrder) {
  Declarations sink;
  addNamespaces(sink, *GetParam().fixed, GetParam().root);
  EXPECT_EQ(sink.text, GetParam().declared);
}

// Spelled out instead of taken from the vocabulary, so a changed constant shows up as a failure.
// kRdfs is built from kRdf at start-up and must stay below it.
const std::string kRdf = "rdf=http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const std::string kRdfs = kRdf + " rdfs=http://www.w3.org/2000/01/rdf-schema# xsd=http://www.w3.org/2001/XMLSchema#";

// A fixed pair beats a binding of the same prefix: "rdf" bound to urn:mine: still comes out with
// its fixed IRI. "EX" sorts before "ex" because E is 0x45 and e is 0x65. U+1F600 begins with the
// code unit D83D, below FF41, though its first UTF-8 byte F0 is above EF.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddNamespaces,
    testing::Values(
        NamespaceCase{"RdfsFixedOnly", &kRdfsPairs, {}, kRdfs},
        NamespaceCase{"ShaclFixedOnly", &kShaclPairs, {},
                      kRdf + " rdfs=http://www.w3.org/2000/01/rdf-schema# sh=http://www.w3.org/ns/shacl# "
                             "xsd=http://www.w3.org/2001/XMLSchema#"},
        NamespaceCase{"BoundDefaultPrefix", &kRdfsPairs, {"ex", {}, {{"ex", "urn:ex:"}}}, "ex=urn:ex: " + kRdfs},
        NamespaceCase{"UnboundDefaultPrefix", &kRdfsPairs, {"ex", {}, {{"ey", "urn:ey:"}}}, kRdfs},
        NamespaceCase{"BoundButNeverAskedFor", &kRdfsPairs, {{}, {}, {{"ex", "urn:ex:"}}}, kRdfs},
        NamespaceCase{"EmittedBoundAndUnbound", &kRdfsPairs,
                      {{}, {"zz", "ab", "none"}, {{"ab", "urn:ab:"}, {"zz", "urn:zz:"}}},
                      "ab=urn:ab: " + kRdfs + " zz=urn:zz:"},
        NamespaceCase{"FixedPairsWin", &kRdfsPairs, {"rdf", {}, {{"rdf", "urn:mine:"}}}, kRdfs},
        NamespaceCase{"EmptyBinding", &kRdfsPairs, {"ex", {}, {{"ex", ""}}}, kRdfs},
        NamespaceCase{"UpperCaseFirst", &kRdfsPairs, {"ex", {"EX"}, {{"ex", "urn:1:"}, {"EX", "urn:2:"}}},
                      "EX=urn:2: ex=urn:1: " + kRdfs},
        // By UTF-16 code units a surrogate pair sorts before U+FF41; by UTF-8 bytes it would not.
        NamespaceCase{"SurrogatesBeforeTheEndOfThePlane", &kNone,
                      {"b",
                       {"\uff41", "\U0001F600", "B"},
                       {{"\uff41", "u:1"}, {"\U0001F600", "u:2"}, {"B", "u:3"}, {"b", "u:4"}}},
                      "B=u:3 b=u:4 \U0001F600=u:2 \uff41=u:1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LangStringProperty, PlainTextIsAPlainString) {
  const auto calls = [](RdfSink& sink) {
    langStringProperty(sink, Iri("urn:s"), Rdfs::comment(), runtime::PlainText("Hi"));
  };
  EXPECT_EQ(render(RdfFormat::nt, calls), "<urn:s> <http://www.w3.org/2000/01/rdf-schema#comment> \"Hi\" .\n");
  EXPECT_EQ(render(RdfFormat::ttl, calls), "<urn:s> <http://www.w3.org/2000/01/rdf-schema#comment> \"Hi\" .\n");
}

// "en" goes in before "de" and must come out first, so the languages keep their insertion order
// and are not sorted.
TEST(LangStringProperty, OneStatementPerLanguageInTextOrder) {
  runtime::MultilingualText::Texts texts;
  texts.insertOrAssign("en", "Hi");
  texts.insertOrAssign("de", "Hallo");
  const runtime::LocalizedText text = runtime::MultilingualText(std::move(texts));
  const auto calls = [&](RdfSink& sink) { langStringProperty(sink, Iri("urn:s"), Iri("urn:c"), text); };
  EXPECT_EQ(render(RdfFormat::nt, calls), "<urn:s> <urn:c> \"Hi\"@en .\n<urn:s> <urn:c> \"Hallo\"@de .\n");
  EXPECT_EQ(render(RdfFormat::ttl, calls), "<urn:s> <urn:c> \"Hi\"@en , \"Hallo\"@de .\n");
}

struct TinyOptions {
  bool onlyClassesFromRootSchema = false;
  RdfFormat format = RdfFormat::ttl;
};

// Ignores its options, so the format can reach the output only through the base class. Turtle
// shows the declaration and N-Triples drops it, which tells the two writers apart.
class Tiny final : public RdfGenerator<TinyOptions> {
 protected:
  void generate(RdfSink& sink, const TinyOptions&) const override {
    addNamespaces(sink, std::vector<NamespacePair>{{"ex", "urn:ex:"}}, {});
    sink.triple(Iri("urn:ex:a"), Rdf::type(), Rdfs::Class());
  }
};

TEST(RdfGenerator, PicksTheWriterByFormatAndLeavesTheFlushToTheOwner) {
  for (const auto& [format, expected] :
       {std::pair{RdfFormat::ttl, "PREFIX ex: <urn:ex:>\n\nex:a a <http://www.w3.org/2000/01/rdf-schema#Class> .\n"},
        std::pair{RdfFormat::nt,
                  "<urn:ex:a> <http://www.w3.org/1999/02/22-rdf-syntax-ns#type> "
                  "<http://www.w3.org/2000/01/rdf-schema#Class> .\n"}}) {
    text::StringOutput out;
    text::Utf8ByteSink sink(out);
    Tiny().writeChars(sink, TinyOptions{.format = format});
    // The short text is still waiting in the sink: whoever made the sink has to flush it.
    EXPECT_EQ(out.text(), "");
    sink.flush();
    EXPECT_EQ(out.text(), expected);
    text::StringOutput whole;
    // Here the caller has no sink to flush, so writeTo must deliver the whole text itself.
    Tiny().writeTo(whole, TinyOptions{.format = format});
    EXPECT_EQ(whole.text(), expected);
  }
}

// The writers hand their text on a block at a time and keep how they spelled an IRI: text that
// crosses a block, or is longer than one, and IRIs written again (also one made anew with a
// constant's text) must come out as if written piece by piece.
TEST(RdfGenerator, TextAcrossAndBeyondWriteBlocksArrivesWhole) {
  const std::string longIri = "urn:ex:" + std::string(3000, 'a') + "\u00e9";
  const std::string shortIri = "urn:ex:b\u00e9";
  const std::string longText = std::string(10000, 'x') + "\u00e9\"" + std::string(10000, 'y');
  // Equal in text to Rdf::type() but a separate object; Turtle must still shorten it to "a".
  const Iri typeByText(std::string(Rdf::kNamespace) + "type");
  const auto calls = [&](RdfSink& sink) {
    sink.declareNamespace("ex", "urn:ex:");
    // Even subjects take the long IRI and odd ones the short. Subjects 0, 10, 20 and 30 also get
    // the long text, which is 20003 bytes in UTF-8.
    for (int i = 0; i < 40; ++i) {
      const Iri subject("urn:ex:s" + std::to_string(i));
      sink.triple(subject, Iri("urn:ex:p"), Iri(i % 2 == 0 ? longIri : shortIri));
      sink.triple(subject, typeByText, Iri(shortIri));
      if (i % 10 == 0) sink.triple(subject, Iri("urn:ex:p"), Literal(longText, XmlSchema::string()));
    }
  };
  std::string ttl = "PREFIX ex: <urn:ex:>\n";
  std::string nt;
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(i);
    const std::string& iri = i % 2 == 0 ? longIri : shortIri;
    ttl += "\nex:s" + n + " ex:p <" + iri + "> ;\n  a <" + shortIri + ">";
    if (i % 10 == 0) ttl += " ;\n  ex:p \"" + std::string(10000, 'x') + "\u00e9\\\"" + std::string(10000, 'y') + "\"";
    ttl += " .\n";
    const std::string escaped = iri.substr(0, iri.size() - 2) + "\\u00E9";
    nt += "<urn:ex:s" + n + "> <urn:ex:p> <" + escaped + "> .\n";
    nt += "<urn:ex:s" + n + "> <" + typeByText.value() + "> <urn:ex:b\\u00E9> .\n";
    if (i % 10 == 0) {
      nt += "<urn:ex:s" + n + "> <urn:ex:p> \"" + std::string(10000, 'x') + "\\u00E9\\\"" +
            std::string(10000, 'y') + "\" .\n";
    }
  }
  EXPECT_EQ(render(RdfFormat::ttl, calls), ttl);
  EXPECT_EQ(render(RdfFormat::nt, calls), nt);
}

}  // namespace
}  // namespace zareva::generator::rdf
