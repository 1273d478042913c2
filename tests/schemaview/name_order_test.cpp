/*
 * Fixes the iteration order of NameIndex and of two free functions, hashTrieOrder and
 * hashSetOrder, because output that follows these orders changes when they do. An index is filled
 * through its Builder, which is then moved into build(), and lookups and iteration run on the
 * result. Up to four distinct names keep insertion order; from the fifth on, or when the builder
 * is told so, the order comes from the name hashes. A second, simpler trie walk written here
 * serves as the reference for the real ordering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schemaview/name_index.h"
#include "schemaview/name_order.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using Names = std::vector<std::string>;

// Returns the names in the order the built index yields them. Each value is a copy of its own
// name, so the check inside the loop fails if reordering moves names without their values.
Names iterate(const Names& inserted, bool alwaysHashTrie = false) {
  NameIndex<std::string>::Builder builder(alwaysHashTrie);
  for (const auto& n : inserted) builder.insert(n, std::make_shared<const std::string>(n));
  auto index = std::move(builder).build();
  Names out;
  for (const auto& [name, value] : index) {
    EXPECT_EQ(name, *value);
    out.push_back(name);
  }
  return out;
}

TEST(NameIndex, SmallIndexKeepsFirstInsertionOrder) {
  EXPECT_EQ(iterate({"Person", "Address", "Event", "Dataset"}),
            (Names{"Person", "Address", "Event", "Dataset"}));
  // Re-inserting a name neither moves it nor counts as a fifth name.
  EXPECT_EQ(iterate({"Person", "Address", "Event", "Person", "Dataset", "Address"}),
            (Names{"Person", "Address", "Event", "Dataset"}));
}

TEST(NameIndex, FiveNamesIterateInHashTrieOrderWhateverTheInsertionOrder) {
  const Names expected{"Event", "Person", "Agent", "Address", "Dataset"};
  Names names{"Person", "Address", "Event", "Dataset", "Agent"};
  // next_permutation returns false once it wraps round to the sorted order, so starting from
  // sorted names is what makes the loop cover all 120 arrangements.
  std::sort(names.begin(), names.end());
  do {
    EXPECT_EQ(iterate(names), expected);
  } while (std::next_permutation(names.begin(), names.end()));
}

TEST(NameIndex, EqualHashesStayTogetherInFirstInsertionOrder) {
  // Five distinct names are needed to leave insertion order behind. The two calls swap only "BB"
  // and "Aa", and only those two change places in the result.
  EXPECT_EQ(iterate({"BB", "Person", "Address", "Event", "Aa"}),
            (Names{"Event", "Address", "Person", "BB", "Aa"}));
  EXPECT_EQ(iterate({"Aa", "Person", "Address", "Event", "BB"}),
            (Names{"Event", "Address", "Person", "Aa", "BB"}));
}

TEST(NameIndex, AlwaysHashTrieAppliesToFewNames) {
  // The same two names with and without the flag: hash order gives A before B, insertion order
  // gives B before A.
  EXPECT_EQ(iterate({"B", "A"}, true), (Names{"A", "B"}));
  EXPECT_EQ(iterate({"B", "A"}), (Names{"B", "A"}));
  EXPECT_TRUE(iterate({}, true).empty());
}

TEST(NameIndex, TrieOrderIsAPermutationForManyNames) {
  Names names;
  for (int i = 0; i < 500; ++i) names.push_back("n" + std::to_string(i));
  Names order = iterate(names);
  ASSERT_EQ(order.size(), names.size());
  // Sorting both lists removes the order from the comparison, leaving the check that no name was
  // lost, doubled or altered.
  std::sort(order.begin(), order.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(order, names);
}

// The trie built node by node, as its order is defined: at each node the single entries by digit,
// then the sub-nodes by digit; seven levels of five bits.
void trieVisit(const std::vector<std::pair<std::uint32_t, std::size_t>>& node, int level,
               std::vector<std::size_t>& out) {
  // Levels 0 to 6 shift by 0 to 30 bits and so use up all 32 bits of the hash. Entries still
  // together here have equal hashes and keep their input order; another shift, by 35, would be
  // undefined for a 32-bit value.
  if (level == 7) {
    for (const auto& item : node) out.push_back(item.second);
    return;
  }
  std::vector<std::vector<std::pair<std::uint32_t, std::size_t>>> branches(32);
  // A hash of 77 has digit 13 at level 0 (77 & 31) and digit 2 at level 1 (77 >> 5). Appending
  // keeps input order within a branch, which the leaf case relies on.
  for (const auto& item : node) branches[(item.first >> (5 * level)) & 31].push_back(item);
  // Two passes are needed: if digit 3 holds two entries and digit 9 holds one, the entry under 9
  // comes out first.
  for (const auto& branch : branches)
    if (branch.size() == 1) out.push_back(branch.front().second);
  for (const auto& branch : branches)
    if (branch.size() > 1) trieVisit(branch, level + 1, out);
}

TEST(NameIndex, TrieOrderFollowsTheNodesOfTheTrie) {
  // Enough names that nodes three and four levels down hold several.
  std::vector<std::string> names;
  // 10007 is prime and i stays below it, so the 5000 numbers are all different, and the largest
  // product, about 39.6 million, fits in an int.
  for (int i = 0; i < 5000; ++i) names.push_back("slot_" + std::to_string(i * 7919 % 10007));
  names.push_back("Aa");
  names.push_back("BB");  // the same hash as "Aa": they share a leaf
  std::vector<std::pair<std::uint32_t, std::size_t>> items;
  // Entries carry their position in names, since hashTrieOrder returns positions rather than the
  // names themselves.
  for (std::size_t i = 0; i < names.size(); ++i) items.emplace_back(trieHash(names[i]), i);
  std::vector<std::size_t> expected;
  trieVisit(items, 0, expected);
  EXPECT_EQ(hashTrieOrder(std::vector<std::string_view>(names.begin(), names.end())), expected);
}

TEST(NameIndex, ManyNamesAreFoundAfterReordering) {
  NameIndex<std::string>::Builder builder;
  for (int i = 0; i < 1000; ++i)
    builder.insert("n" + std::to_string(i), std::make_shared<const std::string>("first"));
  // Inserting a name again replaces its value but adds no entry, so the size stays 1000 and only
  // "n7" reads "again".
  builder.insert("n7", std::make_shared<const std::string>("again"));
  auto index = std::move(builder).build();
  ASSERT_EQ(index.size(), 1000u);
  for (int i = 0; i < 1000; ++i)
    EXPECT_EQ(index.at("n" + std::to_string(i)), i == 7 ? "again" : "first");
  EXPECT_FALSE(index.contains("n1000"));
  EXPECT_FALSE(index.contains(""));
}

TEST(NameIndex, MappedKeepsNamesOrderAndLookups) {
  NameIndex<std::string>::Builder builder;
  // Six names, so the source index is already in hash order and mapped has to carry that order
  // over.
  for (const char* n : {"Person", "Address", "Event", "Dataset", "Agent", "Place"})
    builder.insert(n, std::make_shared<const std::string>(n));
  const auto index = std::move(builder).build();
  const auto sizes = index.mapped<std::size_t>([](const std::shared_ptr<const std::string>& v) {
    return std::make_shared<const std::size_t>(v->size());
  });
  // Must stop the test on a mismatch, because the loop below advances a second iterator without
  // checking for its end.
  ASSERT_EQ(sizes.size(), index.size());
  auto it = sizes.begin();
  for (const auto& [name, value] : index) {
    EXPECT_EQ(it->first, name);
    EXPECT_EQ(*it->second, value->size());
    EXPECT_EQ(sizes.at(name), value->size());
    ++it;
  }
  EXPECT_FALSE(sizes.contains("person"));
}

TEST(NameIndex, Lookups) {
  NameIndex<std::string>::Builder builder;
  builder.insert("a", std::make_shared<const std::string>("1"));
  builder.insert("a", std::make_shared<const std::string>("2"));
  auto index = std::move(builder).build();
  EXPECT_EQ(index.size(), 1u);
  EXPECT_EQ(index.at("a"), "2");
  EXPECT_EQ(index.find("b"), nullptr);
  EXPECT_FALSE(index.contains("A"));
  // The exception is caught by hand so that its message, which includes the missing name, can be
  // compared; find reports the same miss as a null pointer.
  try {
    index.at("b");
    FAIL();
  } catch (const runtime::NoSuchElement& e) {
    EXPECT_EQ(e.message(), "key not found: b");
  }
}

// The second argument is the number of names ever added, which can exceed the number still present
// and alone decides the table size here.
TEST(HashSetOrder, BucketsThenSignedHash) {
  // "A" and "M" hash to 65 and 77: buckets 1 and 13 of sixteen.
  EXPECT_EQ(hashSetOrder({"M", "A"}, 2), (Names{"A", "M"}));
  // "P" (80) and "Q" (81) share buckets with "A" in a table of 16, not in one of 32; twelve
  // names added grow the table to 32, removals never shrink it.
  EXPECT_EQ(hashSetOrder({"Q", "A", "P"}, 3), (Names{"P", "A", "Q"}));
  // With 16 buckets P falls in 0 (80 mod 16), while A and Q both fall in 1, where 65 sorts before
  // 81.
  EXPECT_EQ(hashSetOrder({"Q", "A", "P"}, 11), (Names{"P", "A", "Q"}));
  // With 32 buckets A falls in 1, P in 16 and Q in 17.
  EXPECT_EQ(hashSetOrder({"Q", "A", "P"}, 12), (Names{"A", "P", "Q"}));
  // Within bucket 14 a negative hash comes first.
  EXPECT_EQ(hashSetOrder({"name128", "name17"}, 2), (Names{"name17", "name128"}));
  EXPECT_TRUE(hashSetOrder({}, 0).empty());
}

}  // namespace
}  // namespace zareva::schemaview
