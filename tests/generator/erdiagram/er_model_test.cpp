/*
 * Builds ErDiagram values by hand and compares the text they write, so that layout is checked
 * without loading a schema. Diagrams go through one helper that runs writeTo over a UTF-8 sink
 * into a string, while the cardinality symbols are checked by calling their functions directly.
 * The cases fix where the empty line goes: after the header of an empty diagram, or between
 * entities and relationships, but not when just one of the two is present.
 */
#include "generator/erdiagram/er_model.h"

#include <gtest/gtest.h>

#include <string>

#include "text/byte_output.h"
#include "text/utf8_byte_sink.h"

namespace zareva::generator::erdiagram {
namespace ZAREVA_TEST_UNIT {

// The sink is flushed before the text is taken, so that bytes it may still hold are not missing
// from the result.
std::string written(const ErDiagram& diagram) {
  text::StringOutput out;
  text::Utf8ByteSink sink(out);
  diagram.writeTo(sink);
  sink.flush();
  return out.take();
}

// The first cardinality belongs to Person and the second to Address, so this is written as "Person
// ||--o{ Address". The `true` marks it as identifying, which gives the solid "--".
const ErRelationship kLivesAt{"Person", "Address", ErCardinality::exactlyOne, ErCardinality::zeroOrMore,
                              true, "addresses"};

TEST(ErDiagramWriter, EmptyDiagramEndsWithAnEmptyLine) {
  EXPECT_EQ(written({}), "%% GENERATED FROM ZAREVA\nerDiagram\n\n");
}

TEST(ErDiagramWriter, EntitiesWithoutRelationshipsHaveNoEmptyLine) {
  // The two flags after the keys add "[]" and "?" to the type: true, true turns Tag into "Tag[]?",
  // and false, true turns int into "int?". The entity name already carries its quotes, and the
  // writer puts it out as it stands.
  const ErDiagram diagram{{{"Empty", {}},
                           {"\"New York\"",
                            {{"string", "id", {ErKey::PK}},
                             {"Tag", "tags", {}, true, true},
                             {"int", "n", {ErKey::PK, ErKey::UK}, false, true}}}},
                          {}};
  EXPECT_EQ(written(diagram),
            "%% GENERATED FROM ZAREVA\nerDiagram\n"
            "  Empty\n"
            "  \"New York\" {\n"
            "    string id PK\n"
            "    Tag[]? tags\n"
            "    int? n PK, UK\n"
            "  }\n");
}

TEST(ErDiagramWriter, OneEmptyLineBeforeTheRelationships) {
  const ErDiagram diagram{{{"Person", {}}, {"Address", {}}}, {kLivesAt}};
  EXPECT_EQ(written(diagram),
            "%% GENERATED FROM ZAREVA\nerDiagram\n"
            "  Person\n  Address\n\n"
            "  Person ||--o{ Address : \"addresses\"\n");
}

// Clearing `identifying` changes "--" to "..", and double quotes inside a label become single
// ones, since the label itself stands in double quotes.
TEST(ErDiagramWriter, RelationshipsAloneFollowTheHeader) {
  ErRelationship dotted = kLivesAt;
  dotted.identifying = false;
  dotted.label = "say \"hi\"";
  EXPECT_EQ(written({{}, {kLivesAt, dotted}}),
            "%% GENERATED FROM ZAREVA\nerDiagram\n"
            "  Person ||--o{ Address : \"addresses\"\n"
            "  Person ||..o{ Address : \"say 'hi'\"\n");
}

// The two sides mirror each other, with the brace of the "many" forms on the outer side towards
// the entity: "}o" on the left is "o{" on the right. Only exactlyOne reads the same both ways.
TEST(ErDiagramWriter, EachCardinalityHasItsSymbols) {
  struct Symbols {
    ErCardinality c;
    const char* left;
    const char* right;
  };
  for (const Symbols& s : {Symbols{ErCardinality::zeroOrOne, "|o", "o|"},
                           Symbols{ErCardinality::exactlyOne, "||", "||"},
                           Symbols{ErCardinality::zeroOrMore, "}o", "o{"},
                           Symbols{ErCardinality::oneOrMore, "}|", "|{"}}) {
    EXPECT_EQ(leftSymbol(s.c), s.left);
    EXPECT_EQ(rightSymbol(s.c), s.right);
  }
}

}  // namespace
}  // namespace zareva::generator::erdiagram
