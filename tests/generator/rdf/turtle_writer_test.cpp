/*
 * Pins down the Turtle writer by comparing its whole output with expected text. The writer works
 * as a stream: it remembers the current subject, the current predicate and the inline nodes still
 * open, and the next call decides whether a comma, a semicolon or a full stop comes next. That
 * makes the order of calls matter, and the layout and failure tables are mostly about that order.
 * Names, literals and prefixes have tables of their own, in which one term varies inside a fixed
 * statement.
 */
#include "generator/rdf/turtle_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "generator/rdf/vocabulary.h"
#include "rdf_output.h"

namespace zareva::generator::rdf {
namespace ZAREVA_TEST_UNIT {

using rdftest::readGolden;
using rdftest::render;
using rdftest::renderFailing;

// Matches the namespace that workedExample declares as ex, so these IRIs can come out as prefixed
// names.
Iri ex(const std::string& local) { return Iri("urn:ex:" + local); }

// The calls of the worked example: grouping, an inline node with a list inside, an empty list.
void workedExample(RdfSink& sink) {
  // An inline node has no label in Turtle; its triples go between brackets at the place where it
  // is referenced. So the reference comes first, the node's own triples and list follow at once,
  // and the next triple on ex:Person closes the bracket.
  const InlineBlankNode p1("p1");
  sink.declareNamespace("ex", "urn:ex:");
  sink.triple(ex("Person"), Rdf::type(), ex("Shape"));
  sink.triple(ex("Person"), ex("seeAlso"), ex("a"));
  sink.triple(ex("Person"), ex("seeAlso"), ex("b"));
  sink.triple(ex("Person"), ex("property"), p1);
  sink.triple(p1, ex("path"), ex("name"));
  sink.list(p1, ex("in"), std::vector<Node>{ex("x"), ex("y")});
  sink.triple(ex("Person"), ex("closed"), ex("yes"));
  sink.triple(ex("Other"), ex("seeAlso"), ex("a"));
  sink.list(ex("Other"), ex("none"), {});
}

TEST(TurtleWriter, WorkedExample) {
  // A golden file that cannot be opened reads as empty text, so it shows up as a mismatch here and
  // not as a read error.
  EXPECT_EQ(render(RdfFormat::ttl, workedExample), readGolden("worked_example.ttl"));
  EXPECT_EQ(render(RdfFormat::nt, workedExample), readGolden("worked_example.nt"));
}

// An IRI written with the namespaces urn:ex: (ex), urn:ex:a (exa) and urn:ex:a declared again
// as dup, urn:other# as the empty prefix.
struct NameCase {
  const char* name;
  std::string iri;
  const char* written;
};

class TurtlePrefixedNames : public testing::TestWithParam<NameCase> {};

// The longest matching namespace is tried first, and a shorter one is used if the rest cannot be a
// local name. For urn:ex:a- the namespace urn:ex:a leaves "-", which may not come first, so
// urn:ex: is taken and gives ex:a-.
TEST_P(TurtlePrefixedNames, UseTheLongestNamespaceThatLeavesALocalName) {
  const std::string text = render(RdfFormat::ttl, [&](RdfSink& sink) {
    sink.declareNamespace("ex", "urn:ex:");
    sink.declareNamespace("exa", "urn:ex:a");
    // Same IRI as exa, so the two tie on length; the one declared first wins.
    sink.declareNamespace("dup", "urn:ex:a");
    sink.declareNamespace("", "urn:other#");
    // Subject and predicate lie outside the declared namespaces and stay in brackets, so the
    // object is all that varies.
    sink.triple(Iri("urn:s"), Iri("urn:p"), Iri(GetParam().iri));
  });
  const std::string directives =
      "PREFIX ex: <urn:ex:>\nPREFIX exa: <urn:ex:a>\nPREFIX dup: <urn:ex:a>\nPREFIX : <urn:other#>\n\n";
  EXPECT_EQ(text, directives + "<urn:s> <urn:p> " + GetParam().written + " .\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurtlePrefixedNames,
    testing::Values(NameCase{"NamespaceItself", "urn:ex:", "ex:"},
                    NameCase{"LongerNamespaceFirst", "urn:ex:ab", "exa:b"},
                    NameCase{"ShorterWhenTheLongerLeavesAHyphenFirst", "urn:ex:a-", "ex:a-"},
                    NameCase{"FirstDeclaredOfOneNamespace", "urn:ex:aZ", "exa:Z"},
                    NameCase{"DigitFirst", "urn:ex:1a", "ex:1a"},
                    NameCase{"ColonFirst", "urn:ex::a:b", "ex::a:b"},
                    NameCase{"DotInside", "urn:ex:b.c", "ex:b.c"},
                    NameCase{"EmptyPrefix", "urn:other#x_1", ":x_1"},
                    NameCase{"HyphenFirst", "urn:ex:-a", "<urn:ex:-a>"},
                    NameCase{"DotFirst", "urn:ex:.a", "<urn:ex:.a>"},
                    NameCase{"DotLast", "urn:ex:b.", "<urn:ex:b.>"},
                    NameCase{"Slash", "urn:ex:b/c", "<urn:ex:b/c>"},
                    NameCase{"Hash", "urn:ex:b#c", "<urn:ex:b#c>"},
                    NameCase{"Percent", "urn:ex:b%20", "<urn:ex:b%20>"},
                    NameCase{"Tilde", "urn:ex:b~", "<urn:ex:b~>"},
                    NameCase{"Blank", "urn:ex:b c", "<urn:ex:b\\u0020c>"},
                    NameCase{"NonAscii", "urn:ex:\u00e9", "<urn:ex:\u00e9>"},
                    NameCase{"CaseCounts", "URN:EX:a", "<URN:EX:a>"},
                    NameCase{"TypeAsObject", "http://www.w3.org/1999/02/22-rdf-syntax-ns#type",
                             "<http://www.w3.org/1999/02/22-rdf-syntax-ns#type>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LiteralCase {
  const char* name;
  Node literal;
  const char* written;
};

class TurtleLiterals : public testing::TestWithParam<LiteralCase> {};

// A bare token gets its datatype from its shape when it is read back: digits make an integer, a
// point makes a decimal and an exponent makes a double. A decimal "1" written bare would come back
// as an integer and a double "1.5" as a decimal, so both are quoted with their datatype.
TEST_P(TurtleLiterals, BareWhereTurtleReadsThemBack) {
  const std::string text = render(RdfFormat::ttl, [&](RdfSink& sink) {
    // Declared so that datatypes come out as xsd:name; a datatype outside the namespace, like
    // urn:t, keeps its brackets.
    sink.declareNamespace("xsd", std::string(XmlSchema::kNamespace));
    sink.triple(Iri("urn:s"), Iri("urn:p"), GetParam().literal);
  });
  EXPECT_EQ(text, std::string("PREFIX xsd: <http://www.w3.org/2001/XMLSchema#>\n\n<urn:s> <urn:p> ") +
                      GetParam().written + " .\n");
}

// These helpers take the lexical form as it is, even one that is not valid for the datatype, which
// the quoted cases rely on.
Node integer(const char* s) { return Literal(s, XmlSchema::integer()); }
Node decimal(const char* s) { return Literal(s, XmlSchema::decimal()); }
Node dbl(const char* s) { return Literal(s, XmlSchema::double_()); }
Node boolean(const char* s) { return Literal(s, XmlSchema::boolean()); }
Node text(const std::string& s) { return Literal(s, XmlSchema::string()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, TurtleLiterals,
    testing::Values(
        LiteralCase{"IntegerSigned", integer("+01"), "+01"}, LiteralCase{"IntegerMinusZero", integer("-0"), "-0"},
        LiteralCase{"IntegerLeadingZeros", integer("007"), "007"},
        LiteralCase{"IntegerWithPoint", integer("1.0"), "\"1.0\"^^xsd:integer"},
        LiteralCase{"IntegerEmpty", integer(""), "\"\"^^xsd:integer"},
        LiteralCase{"IntegerSignOnly", integer("+"), "\"+\"^^xsd:integer"},
        LiteralCase{"IntegerLeadingBlank", integer(" 1"), "\" 1\"^^xsd:integer"},
        LiteralCase{"DecimalNoIntegerPart", decimal(".5"), ".5"},
        LiteralCase{"DecimalNegative", decimal("-0.5"), "-0.5"},
        LiteralCase{"DecimalPlus", decimal("+1.25"), "+1.25"},
        LiteralCase{"DecimalNoFraction", decimal("1."), "\"1.\"^^xsd:decimal"},
        LiteralCase{"DecimalNoPoint", decimal("1"), "\"1\"^^xsd:decimal"},
        LiteralCase{"DecimalPointOnly", decimal("."), "\".\"^^xsd:decimal"},
        LiteralCase{"Double", dbl("1e5"), "1e5"}, LiteralCase{"DoublePointExponent", dbl("1.E-3"), "1.E-3"},
        LiteralCase{"DoubleFractionOnly", dbl(".5e+2"), ".5e+2"},
        LiteralCase{"DoubleSigned", dbl("-1.5E10"), "-1.5E10"},
        LiteralCase{"DoubleNoExponent", dbl("1.5"), "\"1.5\"^^xsd:double"},
        LiteralCase{"DoubleNoMantissa", dbl("e5"), "\"e5\"^^xsd:double"},
        LiteralCase{"DoublePointOnlyMantissa", dbl(".e5"), "\".e5\"^^xsd:double"},
        LiteralCase{"DoubleNoExponentDigits", dbl("1e"), "\"1e\"^^xsd:double"},
        LiteralCase{"DoubleInfinity", dbl("INF"), "\"INF\"^^xsd:double"},
        LiteralCase{"DoubleNaN", dbl("NaN"), "\"NaN\"^^xsd:double"},
        LiteralCase{"BooleanTrue", boolean("true"), "true"}, LiteralCase{"BooleanFalse", boolean("false"), "false"},
        LiteralCase{"BooleanUpperCase", boolean("TRUE"), "\"TRUE\"^^xsd:boolean"},
        LiteralCase{"BooleanDigit", boolean("1"), "\"1\"^^xsd:boolean"},
        LiteralCase{"OtherXsdTypes", Literal("5", XmlSchema::float_()), "\"5\"^^xsd:float"},
        LiteralCase{"XsdInt", Literal("5", Iri(std::string(XmlSchema::kNamespace) + "int")), "\"5\"^^xsd:int"},
        LiteralCase{"UndeclaredDatatype", Literal("5", Iri("urn:t")), "\"5\"^^<urn:t>"},
        LiteralCase{"String", text("5"), "\"5\""}, LiteralCase{"Empty", text(""), "\"\""},
        LiteralCase{"ShortForms", text("a\tb\rc\"d\\e"), R"("a\tb\rc\"d\\e")"},
        LiteralCase{"Controls", text("\x08\x0C\x7F"), R"("\u0008\u000C\u007F")"},
        LiteralCase{"NonAsciiAsIs", text("\u00e9\U0001F600"), "\"\u00e9\U0001F600\""},
        LiteralCase{"LoneSurrogate", text("a\xED\xA0\xBD"), "\"a?\""},
        LiteralCase{"LineFeedMakesItLong", text("a\nb\tc"), "\"\"\"a\nb\\tc\"\"\""},
        LiteralCase{"LongEndingInAQuote", text("a\n\"\"\""), "\"\"\"a\n\\\"\\\"\\\"\"\"\""},
        LiteralCase{"LanguageTagAsGiven", LanguageLiteral("Hi", "EN-gb"), "\"Hi\"@EN-gb"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LayoutCase {
  const char* name;
  std::function<void(RdfSink&)> calls;
  const char* written;
};

class TurtleLayout : public testing::TestWithParam<LayoutCase> {};

// render finishes the document after the calls, so the expected texts close their last statement
// although most cases do not call finish.
TEST_P(TurtleLayout, FollowsTheCalls) { EXPECT_EQ(render(RdfFormat::ttl, GetParam().calls), GetParam().written); }

// These have static lifetime, so the lambdas in the tables can use them without a capture. They
// are const and shared by many cases: which inline node is open is known to the writer of one run,
// not to the node.
const Iri s("urn:s"), p("urn:p"), q("urn:q");
const InlineBlankNode n1("n1"), n2("n2"), n3("n3");

// A repeated predicate adds ", object", a new predicate starts a line after " ;", and a new
// subject starts a block after " ." and a blank line. Inline nodes follow the same rules with a
// deeper indent.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurtleLayout,
    testing::Values(
        LayoutCase{"Nothing", [](RdfSink&) {}, ""},
        LayoutCase{"DirectivesOnly",
                   [](RdfSink& k) {
                     k.declareNamespace("a", "urn:a:");
                     k.declareNamespace("b", "urn:b:");
                   },
                   "PREFIX a: <urn:a:>\nPREFIX b: <urn:b:>\n"},
        LayoutCase{"RedeclaredKeepsItsPlace",
                   [](RdfSink& k) {
                     k.declareNamespace("a", "urn:a:");
                     k.declareNamespace("b", "urn:b:");
                     // The new IRI takes over the place of the old one, so a: is still printed
                     // first. That works only because directives are held back until the first
                     // statement or the end. urn:a: no longer has a prefix, so urn:a:y is written
                     // in full.
                     k.declareNamespace("a", "urn:c:");
                     k.triple(Iri("urn:c:x"), p, Iri("urn:a:y"));
                   },
                   "PREFIX a: <urn:c:>\nPREFIX b: <urn:b:>\n\na:x <urn:p> <urn:a:y> .\n"},
        LayoutCase{"SubjectComingBackStartsABlock",
                   [](RdfSink& k) {
                     k.triple(s, p, q);
                     k.triple(q, p, s);
                     // Only the current subject is remembered, so one that comes back is not
                     // merged with its earlier block.
                     k.triple(Iri("urn:s"), p, q);
                   },
                   "<urn:s> <urn:p> <urn:q> .\n\n<urn:q> <urn:p> <urn:s> .\n\n<urn:s> <urn:p> <urn:q> .\n"},
        LayoutCase{"SamePredicateTextContinues",
                   [](RdfSink& k) {
                     k.triple(s, Iri("urn:p"), q);
                     // Subject and predicate are new objects with the same text, and the statement
                     // goes on: the writer compares content, not addresses. A list continues the
                     // predicate just as a plain object does.
                     k.triple(Iri("urn:s"), Iri("urn:p"), s);
                     k.list(s, p, std::vector<Node>{q});
                     k.triple(s, p, s);
                   },
                   "<urn:s> <urn:p> <urn:q> , <urn:s> , ( <urn:q> ) , <urn:s> .\n"},
        LayoutCase{"BlankAndInlineWithOneLabelAreTwoSubjects",
                   [](RdfSink& k) {
                     k.triple(BlankNode("n1"), p, n1);
                     // If label alone decided, this would continue the statement of _:n1. As the
                     // kind counts too, it opens the bracket of the inline node instead.
                     k.triple(n1, p, q);
                   },
                   "_:n1 <urn:p> [\n    <urn:p> <urn:q>\n  ] .\n"},
        LayoutCase{"EmptyInlineNodes",
                   [](RdfSink& k) {
                     k.triple(s, p, n1);
                     // No triple came for n1, so its bracket closes at once and leaves [].
                     k.triple(s, p, n2);
                   },
                   "<urn:s> <urn:p> [] , [] .\n"},
        LayoutCase{"TwoInlineNodesOfOnePredicate",
                   [](RdfSink& k) {
                     k.triple(s, p, n1);
                     k.triple(n1, q, s);
                     k.triple(s, p, n2);
                     k.triple(n2, q, s);
                   },
                   "<urn:s> <urn:p> [\n    <urn:q> <urn:s>\n  ] , [\n    <urn:q> <urn:s>\n  ] .\n"},
        LayoutCase{"NestedInlineNodes",
                   [](RdfSink& k) {
                     k.triple(s, p, n1);
                     k.triple(n1, p, n2);
                     k.triple(n2, p, q);
                     k.triple(n2, q, q);
                     // n1 is still open because n2 was nested inside it. Going back to n1 closes
                     // n2's bracket and carries on with a semicolon at n1's indent.
                     k.triple(n1, q, q);
                   },
                   "<urn:s> <urn:p> [\n    <urn:p> [\n      <urn:p> <urn:q> ;\n      <urn:q> <urn:q>\n    ] ;\n"
                   "    <urn:q> <urn:q>\n  ] .\n"},
        LayoutCase{"InlineNodeAgainAfterItClosed",
                   [](RdfSink& k) {
                     k.triple(s, p, n1);
                     // n1 was closed by this very call before it is referenced again, so the
                     // reference is accepted and gives a second []. The refusal in
                     // InlineNodeInsideItself is for a node that is still open.
                     k.triple(s, q, n1);
                   },
                   "<urn:s> <urn:p> [] ;\n  <urn:q> [] .\n"},
        LayoutCase{"FinishTwice",
                   [](RdfSink& k) {
                     k.triple(s, p, q);
                     // The document is finished once more after the calls; the second time must
                     // add nothing, not even another full stop.
                     k.finish();
                   },
                   "<urn:s> <urn:p> <urn:q> .\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Twelve nested nodes go past the eight frames of the name, and the indent must keep growing
// evenly beyond that depth.
TEST(TurtleWriter, NestingDeeperThanEightFramesKeepsTheLayout) {
  const int depth = 12;
  const std::string text = render(RdfFormat::ttl, [&](RdfSink& k) {
    ResourceRef parent = s;
    std::vector<InlineBlankNode> nodes;
    // parent borrows an element of nodes. Without the reserve, a growing vector would move its
    // elements and leave parent dangling.
    nodes.reserve(depth);
    for (int i = 0; i < depth; ++i) {
      nodes.emplace_back("n" + std::to_string(i));
      k.triple(parent, p, nodes.back());
      parent = nodes.back();
    }
    // Only the innermost node gets a plain object, which is why the last round of the loop below
    // expects <urn:q> and not another bracket.
    k.triple(parent, p, q);
  });
  // Node i sits in frame i + 1: its predicates at 2 (i + 2) blanks, its bracket at 2 (i + 1).
  std::string expected = "<urn:s> <urn:p> [";
  // With a depth of 12 the first node has its predicate at 4 blanks and its bracket at 2, the last
  // one at 26 and 24.
  for (int i = 0; i < depth; ++i) {
    expected += "\n" + std::string(2 * (i + 2), ' ') + (i + 1 < depth ? "<urn:p> [" : "<urn:p> <urn:q>");
  }
  // Brackets close from the inside out, hence the loop runs backwards.
  for (int i = depth - 1; i >= 0; --i) expected += "\n" + std::string(2 * (i + 1), ' ') + "]";
  EXPECT_EQ(text, expected + " .\n");
}

struct PrefixCase {
  const char* prefix;
  bool valid;
};

class TurtlePrefixes : public testing::TestWithParam<PrefixCase> {};

// A prefix that cannot be used raises no failure. Its declaration is dropped, the IRI is written
// in full, and the blank line goes too, because it only follows directives.
TEST_P(TurtlePrefixes, InvalidOnesAreIgnored) {
  const std::string prefix = GetParam().prefix;
  const std::string text = render(RdfFormat::ttl, [&](RdfSink& k) {
    k.declareNamespace(prefix, "urn:ns:");
    k.triple(Iri("urn:ns:x"), p, q);
  });
  const std::string statement = " <urn:p> <urn:q> .\n";
  EXPECT_EQ(text, GetParam().valid ? "PREFIX " + prefix + ": <urn:ns:>\n\n" + prefix + ":x" + statement
                                   : "<urn:ns:x>" + statement);
}

// Accepted prefixes start with an ASCII letter, go on with letters, digits, '-', '_' or '.', and
// do not end in a dot. This is narrower than Turtle, which also allows accented letters.
INSTANTIATE_TEST_SUITE_P(Cases, TurtlePrefixes,
                         testing::Values(PrefixCase{"", true}, PrefixCase{"a.b", true}, PrefixCase{"a-1", true},
                                         PrefixCase{"a_", true}, PrefixCase{"Zz9", true}, PrefixCase{"1a", false},
                                         PrefixCase{"a.", false}, PrefixCase{"a b", false},
                                         PrefixCase{"\u00e9t\u00e9", false}, PrefixCase{"_a", false},
                                         PrefixCase{"a:b", false}),
                         zareva::test::namedBy([](const PrefixCase& c) {
                           // The prefix tells apart the cases that share a verdict, as GoogleTest
                           // refuses duplicate names.
                           return std::string(c.valid ? "valid " : "invalid ") + c.prefix;
                         }));

struct FailureCase {
  const char* name;
  std::function<void(RdfSink&)> calls;
  const char* type;
  const char* message;
  const char* written;  // before the failure
};

class TurtleFailures : public testing::TestWithParam<FailureCase> {};

// After a failure the document is not finished, so the text stops in the middle of a statement:
// the closing " ." is absent and open brackets stay open. The text shows how far the writer got
// before it refused the call.
TEST_P(TurtleFailures, ReportTheCallAndLeaveThePartialText) {
  const auto failed = renderFailing(RdfFormat::ttl, GetParam().calls);
  EXPECT_EQ(failed.type, GetParam().type);
  EXPECT_EQ(failed.message, GetParam().message);
  EXPECT_EQ(failed.text, GetParam().written);
}

// These messages are compared as a whole, so a change of wording in the writer has to be repeated
// here.
constexpr const char* kLate = "Cannot declare a namespace after the first triple: Turtle directives come first";
constexpr const char* kNotOpen =
    "Inline blank node _:n1 is not open. Its triples must directly follow the triple that references it, with no "
    "other subject in between.";
constexpr const char* kTwice = "Inline blank node _:n1 is referenced twice: it may have only one reference";

// The inline-node cases share one rule: a node can take triples only while its bracket is open. An
// inline node in a list is refused when its turn comes, after the members before it have been
// written, so the text stops behind "( <urn:q>".
INSTANTIATE_TEST_SUITE_P(
    Cases, TurtleFailures,
    testing::Values(
        FailureCase{"NamespaceAfterTriple",
                    [](RdfSink& k) {
                      k.triple(s, p, q);
                      // "1bad" is not a valid prefix and would be ignored earlier on. Here it
                      // still fails, so the check for lateness comes before the check of the
                      // prefix.
                      k.declareNamespace("1bad", "urn:x:");
                    },
                    "invalid state", kLate, "<urn:s> <urn:p> <urn:q>"},
        FailureCase{"NamespaceAfterList",
                    [](RdfSink& k) {
                      // An empty list is a statement as well, so it ends the time for declarations
                      // just as a triple does.
                      k.list(s, p, {});
                      k.declareNamespace("a", "urn:x:");
                    },
                    "invalid state", kLate, "<urn:s> <urn:p> ()"},
        FailureCase{"NamespaceAfterFinish",
                    [](RdfSink& k) {
                      // Finishing closes the directives too, even if no triple was written.
                      k.finish();
                      k.declareNamespace("a", "urn:x:");
                    },
                    "invalid state", kLate, ""},
        FailureCase{"InlineNodeNeverReferenced",
                    [](RdfSink& k) {
                      k.declareNamespace("a", "urn:x:");
                      // The directives are already out when the subject is refused, but the blank
                      // line that would separate them from a statement is not.
                      k.triple(n1, p, q);
                    },
                    "invalid state", kNotOpen, "PREFIX a: <urn:x:>\n"},
        FailureCase{"InlineNodeAfterAnotherSubject",
                    [](RdfSink& k) {
                      k.triple(s, p, n1);
                      k.triple(q, p, s);
                      // The triple on q ended the statement of s and closed n1 as []. A closed
                      // bracket cannot be reopened in a stream, so n1 can take no more triples.
                      k.triple(n1, p, q);
                    },
                    "invalid state", kNotOpen, "<urn:s> <urn:p> [] .\n\n<urn:q> <urn:p> <urn:s>"},
        FailureCase{"InlineNodeAfterItsParentWentOn",
                    [](RdfSink& k) {
                      k.triple(s, p, n1);
                      k.triple(s, q, q);
                      // Here the subject s stays the same, but its next predicate has already
                      // closed n1.
                      k.triple(n1, p, q);
                    },
                    "invalid state", kNotOpen, "<urn:s> <urn:p> [] ;\n  <urn:q> <urn:q>"},
        FailureCase{"InlineNodeInsideItself",
                    [](RdfSink& k) {
                      k.triple(s, p, n1);
                      k.triple(n1, p, n2);
                      // n1 is still open around n2, and nesting it in itself would never end. Its
                      // reference is checked when the object is due, so the predicate is already
                      // written and the text ends in a blank.
                      k.triple(n2, p, n1);
                    },
                    "invalid state", kTwice, "<urn:s> <urn:p> [\n    <urn:p> [\n      <urn:p> "},
        FailureCase{"InlineNodeAsListMember",
                    [](RdfSink& k) { k.list(s, p, std::vector<Node>{q, n1}); }, "invalid argument",
                    "An InlineBlankNode cannot be a member of an RDF list - use a plain BlankNode",
                    "<urn:s> <urn:p> ( <urn:q>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::generator::rdf
