#include "generator/erdiagram/er_diagram_generator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "schemaview/fixtures.h"
#include "text/byte_output.h"

namespace zareva::generator::erdiagram {
namespace {

using testsupport::readTestData;
using util::PruningMode;

std::string written(const schemaview::SchemaView& view, const ErDiagramGeneratorOptions& options) {
  text::StringOutput out;
  ErDiagramGenerator(view).writeTo(out, options);
  return out.take();
}

std::shared_ptr<const schemaview::SchemaView> people() {
  return schemaview::fixtures::load(readTestData("erdiagram/person.yaml"),
                                    {{"extra", readTestData("erdiagram/extra.yaml")}});
}

struct GoldenCase {
  const char* name;
  ErDiagramGeneratorOptions options;
  const char* golden;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class ErDiagramGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ErDiagramGolden, WritesTheDiagram) {
  EXPECT_EQ(written(*people(), GetParam().options), readTestData(std::string("erdiagram/") + GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(
    People, ErDiagramGolden,
    testing::Values(GoldenCase{"schema", {}, "person.golden.mmd"},
                    GoldenCase{"skip", {PruningMode::skip(), true}, "person.skip.golden.mmd"},
                    GoldenCase{"noMarker", {PruningMode::schemaRoot(), false}, "person.unmarked.golden.mmd"},
                    GoldenCase{"treeRoot", {PruningMode::treeRoot("Organisation"), true}, "person.tree.golden.mmd"}),
    test::namedBy([](const GoldenCase& c) { return c.name; }));

TEST(ErDiagramGenerator, EntitiesOnlyWithoutClassValuedSlots) {
  const auto view = schemaview::fixtures::load(R"(id: https://example.org/flat
name: flat
default_range: string
imports: [zareva:types]
prefixes: {zareva: https://w3id.org/zareva/}
classes:
  Thing:
    attributes:
      id: {identifier: true}
)");
  EXPECT_EQ(written(*view, {}), "%% GENERATED FROM ZAREVA\nerDiagram\n  Thing {\n    string id PK\n  }\n");
}

TEST(ErDiagramGenerator, NoClassGivesTheEmptyDiagram) {
  const auto view = schemaview::fixtures::load(R"(id: https://example.org/none
name: none
prefixes: {zareva: https://w3id.org/zareva/}
classes:
  Anything: {class_uri: zareva:Any}
)");
  EXPECT_EQ(written(*view, {PruningMode::skip(), true}), "%% GENERATED FROM ZAREVA\nerDiagram\n\n");
}

TEST(ErDiagramGenerator, AnUnknownTreeRootFailsBeforeWriting) {
  const auto view = people();
  text::StringOutput out;
  EXPECT_EQ(schemaview::fixtures::failureMessage(
                [&] { ErDiagramGenerator(*view).writeTo(out, {PruningMode::treeRoot("Nobody"), true}); }),
            "Could not find class 'Nobody' defined as the tree root override");
  EXPECT_EQ(out.text(), "");
}

}  // namespace
}  // namespace zareva::generator::erdiagram
