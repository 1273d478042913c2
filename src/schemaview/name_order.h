#pragma once
// The two iteration orders that name collections promise. Both are part of what generators and
// reports show, so they are fixed here once, independent of any standard container's layout.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zareva::schemaview {

// The spread hash of a name: its UTF-16 text hash with the bits mixed so that the low five bits
// and each later group of five pick the branch of a 32-way hash trie.
std::uint32_t trieHash(std::string_view name);

// The branches of a spread hash from the root down, as one number: ordering names by it groups
// every trie node's names together, its branches in digit order.
std::uint64_t triePath(std::uint32_t trieHash);

// Positions in `sortedPaths` (ascending; equal paths in first-insertion order) in the iteration
// order of their 32-way hash trie.
std::vector<std::uint32_t> trieVisitOrder(const std::vector<std::uint64_t>& sortedPaths);

// Positions of `names` (distinct, in first-insertion order) in the iteration order of a 32-way
// hash trie: at each node its single entries by digit, then its sub-nodes by digit; names whose
// spread hashes are equal stay in insertion order.
std::vector<std::size_t> hashTrieOrder(const std::vector<std::string_view>& names);

// The iteration order of an open hash set into which `added` names went before some were
// removed again: buckets of a power-of-two table of at least 16 that keeps its load below three
// quarters, names within a bucket by their mixed hash as a signed number. Equal hashes keep the
// order of `names`.
std::vector<std::string> hashSetOrder(std::vector<std::string> names, std::size_t added);

}  // namespace zareva::schemaview
