/*
 * Tests KeyedMap over a range of sizes: lookup, the order of its entries, equality and hash that
 * ignore that order, and copies that share their entries. The maps come from settings, which
 * assigns k0 twice, so overwriting is tested along with the rest.
 */
#include "metamodel/containers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metamodel/field_ops.h"
#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

SettingImpl setting(const std::string& key, const std::string& value) {
  return SettingImpl({.settingKey = key, .settingValue = value});
}

// Keys k0 .. k(n-1), in the given order or reversed, with k0 given twice: first "first", later
// "later".
KeyedMap<SettingImpl> settings(int n, bool reversed) {
  KeyedMap<SettingImpl>::Builder b;
  for (int i = 0; i < n; ++i) {
    // For n = 3 the reversed order is k2, k1, k0.
    const int k = reversed ? n - 1 - i : i;
    b.insertOrAssign("k" + std::to_string(k), setting("k" + std::to_string(k), k == 0 ? "first" : "v"));
  }
  // Replaces the value but adds no entry, so the size stays n and k0 keeps its place.
  if (n > 0) b.insertOrAssign("k0", setting("k0", "later"));
  return std::move(b).build();
}

// Small maps are searched in turn and larger ones through an index: both behave alike.
TEST(KeyedMap, FindsOrdersAndComparesAtEverySize) {
  for (int n : {0, 1, 8, 9, 100}) {
    SCOPED_TRACE(n);
    const auto map = settings(n, false);
    ASSERT_EQ(map.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const std::string key = "k" + std::to_string(i);
      EXPECT_EQ(map[static_cast<std::size_t>(i)].first, key);
      const SettingImpl* found = map.find(key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(found->settingValue(), i == 0 ? "later" : "v");
    }
    EXPECT_EQ(map.find("missing"), nullptr);
    EXPECT_EQ(map.find(""), nullptr);

    const auto reversed = settings(n, true);
    EXPECT_EQ(map, reversed);
    EXPECT_EQ(fieldHash(map), fieldHash(reversed));
    // The checks below need at least one key, as they use n - 1.
    if (n == 0) continue;
    EXPECT_EQ(reversed[static_cast<std::size_t>(n - 1)].first, "k0");
    // One key fewer must make the maps differ; the changed map below has the same keys and one
    // other value.
    EXPECT_NE(map, settings(n - 1, false));
    KeyedMap<SettingImpl>::Builder changed;
    for (const auto& [key, record] : map)
      changed.insertOrAssign(key, key == "k0" ? setting("k0", "other") : record);
    EXPECT_NE(map, std::move(changed).build());
  }
}

TEST(KeyedMap, CopiesShareTheirEntries) {
  const auto map = settings(20, false);
  const auto copy = map;
  EXPECT_TRUE(copy.sameAs(map));
  // Equal contents built anew are not the same map.
  EXPECT_FALSE(settings(20, false).sameAs(map));
  EXPECT_TRUE(KeyedMap<SettingImpl>().sameAs(KeyedMap<SettingImpl>::emptyMap()));
}

}  // namespace
}  // namespace zareva::metamodel
