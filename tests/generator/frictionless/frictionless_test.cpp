// zareva_frictionless through the C interface: the files of a package against their goldens,
// table names, licences, the refusal of an empty package, and the name rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "generator/frictionless/package_names.h"

namespace zareva::generator::frictionless {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;
using testsupport::expectGolden;
using testsupport::Files;
using testsupport::parseFileMap;
using testsupport::readTestData;

// Loads the fixture, exports it and splits the returned JSON map into files. The map's order is
// kept, which lets the tests pick files by index. A failed export gives a text starting with
// "error: ", which lacks the "{" that parseFileMap expects first.
Files package(CApi& api, const char* fixture, const char* options = nullptr) {
  return parseFileMap(api.call(zareva_frictionless, api.load(readTestData(std::string("frictionless/") + fixture)),
                               options));
}

std::vector<std::string> namesOf(const Files& files) {
  std::vector<std::string> names;
  for (const auto& [name, text] : files) names.push_back(name);
  return names;
}

TEST(FrictionlessExport, TwoFilesForOneTable) {
  CApi api;
  const Files files = package(api, "tasks.yaml");
  // Asserted, not just expected, because the lines below index both files and would read past the
  // end of a shorter list.
  ASSERT_EQ(namesOf(files), (std::vector<std::string>{"datapackage.json", "schemas/task.json"}));
  expectGolden(files[0].second, "frictionless/tasks.datapackage.golden.json");
  expectGolden(files[1].second, "frictionless/task.golden.json");
}

TEST(FrictionlessExport, EveryOptionalKeyAndCollidingTableNames) {
  CApi api;
  const Files files = package(api, "catalog.yaml");
  // Tables whose names collide are kept apart by suffixes, so item, item-2 and item-2-2 are three
  // separate files. The descriptor comes first, before the table schemas.
  EXPECT_EQ(namesOf(files),
            (std::vector<std::string>{"datapackage.json", "schemas/item.json", "schemas/item-2.json",
                                      "schemas/item-2-2.json", "schemas/personaddress.json",
                                      "schemas/personaddress-2.json"}));
  expectGolden(files[0].second, "frictionless/catalog.datapackage.golden.json");
  // This is schemas/item-2.json. A table without fields still gets its "fields" array, with an
  // indented but otherwise empty line between the brackets.
  EXPECT_EQ(files[2].second, "{\n  \"fields\": [\n    \n  ]\n}");
}

TEST(FrictionlessExport, FieldRules) {
  CApi api;
  const Files files = package(api, "fields.yaml", R"({"skipClassesWithoutIdentifier": true})");
  // The option leaves two tables, and this order makes sample the last file, which the golden
  // check below relies on.
  EXPECT_EQ(namesOf(files), (std::vector<std::string>{"datapackage.json", "schemas/other.json", "schemas/sample.json"}));
  expectGolden(files.back().second, "frictionless/sample.golden.json");
}

TEST(FrictionlessExport, MetadataLanguageLeavesTheDescriptorAlone) {
  CApi api;
  const Files english = package(api, "fields.yaml");
  const Files german = package(api, "fields.yaml", R"({"metadataLanguage": "de"})");
  ASSERT_EQ(english.size(), german.size());
  // Compares name and text together: the descriptor must be identical in both languages, while the
  // table schemas may differ.
  EXPECT_EQ(english[0], german[0]);
  // Looks the file up by name instead of position. If it is absent the result is empty, and the
  // German checks below then fail.
  const auto sample = [](const Files& files) {
    for (const auto& [name, text] : files)
      if (name == "schemas/sample.json") return text;
    return std::string();
  };
  EXPECT_NE(sample(german).find("\"title\": \"Kennung\""), std::string::npos);
  EXPECT_NE(sample(german).find("\"description\": \"Der Code\""), std::string::npos);
  // The German title must be missing by default, which shows that the option is what brings it in.
  EXPECT_EQ(sample(english).find("Kennung"), std::string::npos);
}

// The only class has no identifier, so skipping such classes leaves no resource at all, and the
// export reports an error instead of writing an empty package.
TEST(FrictionlessExport, NoTableFails) {
  CApi api;
  const std::int64_t none = api.load("id: https://example.org/none\nname: none\nclasses:\n  Bare: {}\n");
  EXPECT_EQ(api.call(zareva_frictionless, none, R"({"skipClassesWithoutIdentifier": true})"),
            "error: No classes to put in the data package - a data package needs at least one resource. Check "
            "the pruning mode, and whether every class was skipped for having no identifier.");
}

struct SlugCase {
  const char* text;
  const char* slug;
};
// ASCII letters are lowered, "_" and "." stay, and other characters become "-", one for each
// UTF-16 unit. Two CJK characters therefore give "--", and so does a single emoji, which takes a
// surrogate pair. In "I\xCC\x87stanbul" the combining dot is a character of its own, giving
// "i-stanbul". An empty text falls back to "table".
constexpr SlugCase kSlugs[] = {
    {"My Schema", "my-schema"},     {"Person_v2.1", "person_v2.1"}, {"\xE6\x97\xA5\xE6\x9C\xAC", "--"},
    {"", "table"},                  {"\xC3\x9C" "bersicht", "-bersicht"}, {"PersonAddress", "personaddress"},
    {"\xF0\x9F\x98\x80", "--"},     {"I\xCC\x87stanbul", "i-stanbul"},   {"TITLE", "title"},
};

class Slug : public testing::TestWithParam<SlugCase> {};
TEST_P(Slug, NamesTables) { EXPECT_EQ(slug(GetParam().text), GetParam().slug); }
INSTANTIATE_TEST_SUITE_P(Texts, Slug, testing::ValuesIn(kSlugs),
                         test::namedBy([](const SlugCase& c) { return c.text; }));

struct LicenseCase {
  const char* text;
  // Empty when the text yields no licence; otherwise these cases set just one of its two members,
  // the first for an identifier and the second for a URL.
  std::optional<License> license;
};
const LicenseCase kLicenses[] = {
    {"CC-BY-4.0", License{"CC-BY-4.0", std::nullopt}},
    {"  CC-BY-4.0\n", License{"CC-BY-4.0", std::nullopt}},
    {"\xE2\x80\x83MIT\xE2\x80\xA8", License{"MIT", std::nullopt}},
    {"https://example.org/l", License{std::nullopt, "https://example.org/l"}},
    {"http://x y", License{std::nullopt, "http://x y"}},
    {"Creative Commons", std::nullopt},
    {" \t\n", std::nullopt},
    {"HTTPS://example.org/l", std::nullopt},
    {"\xC2\xA0MIT", std::nullopt},
};

class Licence : public testing::TestWithParam<LicenseCase> {};
// Compares the optionals as a whole, so a missing licence, a wrong member and a wrong text each
// fail.
TEST_P(Licence, FromTheSchemaText) { EXPECT_EQ(license(GetParam().text), GetParam().license); }
INSTANTIATE_TEST_SUITE_P(Texts, Licence, testing::ValuesIn(kLicenses),
                         test::namedBy([](const LicenseCase& c) { return c.text; }));

}  // namespace
}  // namespace zareva::generator::frictionless
