/*
 * Exercises the operations that work on records of several types: text form, equality, hash and
 * access by index. Small records are built from literals, partly through extension(), which can
 * nest extensions inside one another. Equality and hash are tested in pairs, because equal records
 * must also hash alike to work in hashed containers.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "metamodel/small_records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

ExtensionImpl extension(const char* tag, const char* yaml, KeyedMap<ExtensionImpl> nested = {}) {
  return ExtensionImpl({.extensionTag = UriOrCurie::apply(tag),
                       .extensionValue = ZarevaAny(yaml),
                       .extensions = std::move(nested)});
}

TEST(Record, TextFormListsFieldsInDeclaredOrder) {
  EXPECT_EQ(toString(SettingImpl({.settingKey = "k", .settingValue = "v"})), "SettingImpl(k,v)");
  EXPECT_EQ(toString(ExampleImpl({.value = "x"})), "ExampleImpl(Some(x),None,None)");
  EXPECT_EQ(productArity<ExampleImpl>(), 3u);
  EXPECT_EQ(productPrefix<PrefixImpl>(), "PrefixImpl");
}

TEST(Record, DefaultsEqualExplicitDefaultsAndHashAlike) {
  const auto implicit = extension("ex:t", "5\n");
  const auto explicitly = extension("ex:t", "5\n", KeyedMap<ExtensionImpl>::emptyMap());
  EXPECT_EQ(implicit, explicitly);
  EXPECT_EQ(hashCode(implicit), hashCode(explicitly));
}

TEST(Record, KeyedMapsCompareWithoutOrderAndNestedDifferencesCount) {
  const auto a = extension("a", "1\n");
  const auto b = extension("b", "2\n");
  // b2 keeps b's tag and map key and differs only in its value, so ab and ab2 can be told apart
  // only by comparing the entries under "b", one level down.
  const auto b2 = extension("b", "3\n");
  const auto ab = extension("t", "x\n", KeyedMap<ExtensionImpl>::of({{"a", a}, {"b", b}}));
  const auto ba = extension("t", "x\n", KeyedMap<ExtensionImpl>::of({{"b", b}, {"a", a}}));
  const auto ab2 = extension("t", "x\n", KeyedMap<ExtensionImpl>::of({{"a", a}, {"b", b2}}));
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(hashCode(ab), hashCode(ba));
  EXPECT_NE(ab, ab2);
}

TEST(Record, RecordsOfOtherTypesNeverCompareEqual) {
  // Same texts in both fields; only the record type differs.
  const LocalNameImpl local({.localNameSource = "a", .localNameValue = "b"});
  const SettingImpl setting({.settingKey = "a", .settingValue = "b"});
  EXPECT_NE(toString(local), toString(setting));
  EXPECT_NE(hashCode(local), hashCode(setting));
}

TEST(Record, ProductElementYieldsFieldsAndRefusesOutsideIndexes) {
  const SettingImpl s({.settingKey = "k", .settingValue = "v"});
  EXPECT_EQ(std::any_cast<Text>(productElement(s, 0)), "k");
  EXPECT_EQ(std::any_cast<Text>(productElement(s, 1)), "v");
  // With two fields the valid indexes are 0 and 1. 2 is the first past the end, -1 tests the lower
  // bound, and 65 would land on field 1 if the index were reduced modulo 64.
  for (std::int64_t n : {2, -1, 65}) {
    try {
      productElement(s, n);
      // Reached only when nothing was thrown; an exception of another type passes the handler and
      // fails the test too.
      FAIL() << n;
    } catch (const runtime::IndexOutOfRange& e) {
      EXPECT_EQ(*e.message(), std::to_string(n));
    }
  }
}

TEST(Record, ListsCompareByPosition) {
  EXPECT_EQ((List<Text>{"a", "b"}), (List<Text>{"a", "b"}));
  EXPECT_NE((List<Text>{"a", "b"}), (List<Text>{"b", "a"}));
  EXPECT_EQ(List<Text>{}, List<Text>(std::vector<Text>{}));
}

}  // namespace
}  // namespace zareva::metamodel
