/*
 * Tests the prefix resolver built for a schema, which expands CURIEs to URIs and compacts URIs
 * back. Its table starts from a built-in set, gains more prefixes if the schema names a certain
 * CURIE map, and takes the schema's own prefixes last, so those win. The default prefix is worked
 * out separately, from the schema's declared prefixes and its id alone.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "schemaview/prefix_tables.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;

TEST(PrefixTables, BuiltInSetExpandsAndNamesTheSchemaOnUnknownPrefixes) {
  auto r = createPrefixResolver(schema("https://example.org/s"));
  EXPECT_EQ(r.expand("zareva:string"), "https://w3id.org/zareva/string");
  EXPECT_EQ(r.expand("rdf:type"), "http://www.w3.org/1999/02/22-rdf-syntax-ns#type");
  EXPECT_EQ(r.expand("skos:prefLabel"), "http://www.w3.org/2004/02/skos/core#prefLabel");
  EXPECT_EQ(r.expand("OIO:x"), "http://www.geneontology.org/formats/oboInOwl#x");
  EXPECT_EQ(r.compact("http://purl.org/dc/terms/title"), "dcterms:title");
  EXPECT_EQ(r.label(), "https://example.org/s");
  EXPECT_EQ(failureMessage([&] { r.expand("foaf:name"); }),
            "Unknown prefix 'foaf' for CURIE 'foaf:name' in schema 'https://example.org/s'");
}

TEST(PrefixTables, SemWebContextAddsItsPrefixesAndCompactsDublinCoreToDc) {
  auto s = schema("https://example.org/s");
  // The unknown map name "other" is passed over without an error and does not stop the next one
  // from taking effect.
  s.defaultCuriMaps = List<Text>{"other", "semweb_context"};
  auto r = createPrefixResolver(s);
  EXPECT_EQ(r.expand("foaf:name"), "http://xmlns.com/foaf/0.1/name");
  EXPECT_EQ(r.expand("dc:title"), "http://purl.org/dc/terms/title");
  EXPECT_EQ(r.expand("dcterms:title"), "http://purl.org/dc/terms/title");
  EXPECT_EQ(r.expand("idot:x"), "http://identifiers.org/x");
  // Both dc and dcterms expand to this namespace, but compacting can give only one of them; with
  // the extra map it is dc, without it dcterms.
  EXPECT_EQ(r.compact("http://purl.org/dc/terms/title"), "dc:title");
  EXPECT_EQ(r.label(), "https://example.org/s");

  // The map name has to match in full. Creation and expansion are both inside the check, so it
  // does not say which of them throws.
  s.defaultCuriMaps = List<Text>{"semweb"};
  EXPECT_ANY_THROW(createPrefixResolver(s).expand("foaf:name"));
}

TEST(PrefixTables, SchemaPrefixesOverrideBuiltInsInBothDirections) {
  auto s = schema("https://example.org/s");
  // "ex" ends in neither "/" nor "#", so the resolver adds a "/" before the local name. "mine"
  // takes over compaction for a built-in namespace while the built-in owl still expands, and of
  // "a" and "b", with equal namespaces, the later one is used for compaction.
  s.prefixes = prefixes({{"zareva", "https://other.org/z/"},
                         {"ex", "https://example.org/ns"},
                         {"mine", "http://www.w3.org/2002/07/owl#"},
                         {"a", "https://example.org/same/"},
                         {"b", "https://example.org/same/"}});
  auto r = createPrefixResolver(s);
  EXPECT_EQ(r.expand("zareva:string"), "https://other.org/z/string");
  EXPECT_EQ(r.expand("ex:P"), "https://example.org/ns/P");
  EXPECT_EQ(r.compact("http://www.w3.org/2002/07/owl#Thing"), "mine:Thing");
  EXPECT_EQ(r.expand("owl:Thing"), "http://www.w3.org/2002/07/owl#Thing");
  EXPECT_EQ(r.compact("https://example.org/same/x"), "b:x");
  // The shared set is copied, never changed.
  EXPECT_EQ(createPrefixResolver(schema("t")).expand("zareva:string"),
            "https://w3id.org/zareva/string");
}

TEST(PrefixTables, InvalidNamespaceFails) {
  auto s = schema("https://example.org/s");
  s.prefixes = prefixes({{"bad", "ht tp://x"}});
  // The space makes the namespace an invalid URI, and this surfaces when the resolver is created,
  // before any lookup.
  EXPECT_THROW(createPrefixResolver(s), runtime::UriSyntaxError);
}

// A default prefix declared by the schema gives its namespace text unchanged. Otherwise, whether
// unset or undeclared, the schema id is used, with "/" added unless it already ends in "/" or "#";
// an empty id therefore gives "/".
TEST(PrefixTables, DefaultPrefix) {
  struct Row {
    const char* id;
    std::optional<std::string> defaultPrefix;
    const char* expected;
  };
  const Row rows[] = {
      {"https://example.org/s", "ex", "https://example.org/ns"},  // declared text, no "/" added
      {"https://example.org/s", "zareva", "https://example.org/s/"},  // built-ins take no part
      {"https://example.org/s", std::nullopt, "https://example.org/s/"},
      {"https://example.org/s#", std::nullopt, "https://example.org/s#"},
      {"https://example.org/s/", "nope", "https://example.org/s/"},
      {"", std::nullopt, "/"},
  };
  for (const auto& row : rows) {
    auto s = schema(row.id);
    s.prefixes = prefixes({{"ex", "https://example.org/ns"}});
    s.defaultPrefix = row.defaultPrefix;
    EXPECT_EQ(defaultPrefixOf(s), row.expected) << row.id;
    // An unset default compares unequal here, so only the "ex" row enters. It shows the difference
    // between the two: the resolver's namespace has gained a "/", while defaultPrefixOf returned
    // the declared text.
    if (row.defaultPrefix == "ex") {
      EXPECT_EQ(createPrefixResolver(s).expand("ex:"), "https://example.org/ns/");
    }
  }
}

}  // namespace
}  // namespace zareva::schemaview
