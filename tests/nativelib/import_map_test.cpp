/*
 * Checks how ImportMap resolves names to schema texts when given names repeat or collide once
 * normalised, and how it treats absent names and texts.
 */
#include "nativelib/import_map.h"

#include <gtest/gtest.h>

#include "runtime/failure.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

using Names = std::vector<std::optional<std::string>>;

TEST(ImportMap, KeysAreNamesAsGivenThenUnclaimedNormalisedNames) {
  // Both "x/" and "x" normalise to "x.yaml", and the first keeps it: T1. "a.yaml" is itself a
  // given name, so "a" cannot claim it. For the repeated "s" the last text, a null, wins.
  const ImportMap map(Names{"x/", "x", "a", "a.yaml", "s", "s"}, {"T1", "T2", "A1", "A2", "S1", std::nullopt});
  EXPECT_EQ(map.read("x/"), "T1");
  EXPECT_EQ(map.read("x"), "T2");
  EXPECT_EQ(map.read("x.yaml"), "T1");
  EXPECT_EQ(map.read("a.yaml"), "A2");
  EXPECT_EQ(map.read("s"), std::nullopt);
  EXPECT_EQ(map.read("s.yaml"), std::nullopt);
  EXPECT_EQ(map.entries().size(), 5u);
  EXPECT_EQ(map.toString(), "ImportMap(x/ -> T1, x -> T2, a -> A1, a.yaml -> A2, s -> null)");
  try {
    map.read("b.yaml");
    ADD_FAILURE();
  } catch (const runtime::NoSuchElement& e) {
    EXPECT_EQ(*e.message(), "could not read from the import map: b.yaml");
  }
}

TEST(ImportMap, AbsentNameFailsTheConstruction) {
  EXPECT_THROW(ImportMap(Names{"a", std::nullopt}, {"A", "B"}), runtime::NullReference);
  EXPECT_EQ(ImportMap(Names{}, {}), ImportMap(Names{}, {}));
}

}  // namespace
}  // namespace zareva::nativelib
