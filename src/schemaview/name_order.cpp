/*
 * Works out two fixed iteration orders for names from their text hashes. For the trie order,
 * hashTrieOrder turns names into paths, sorts them, and has the recursive visit read the trie's
 * shape off the sorted list, so no trie is built; the resulting positions are then mapped back to
 * the caller's list. hashSetOrder is separate: it derives a table size and sorts by bucket and
 * hash.
 */
#include "schemaview/name_order.h"

#include <algorithm>
#include <utility>

#include "runtime/hash.h"

namespace zareva::schemaview {
namespace {

constexpr int kLevels = 7;  // 5 bits each; the last level holds the top two bits

// Level 0, the root, sits highest: its shift is 30, that of level 6 is 0.
int digitAt(std::uint64_t path, int level) { return static_cast<int>((path >> (5 * (kLevels - 1 - level))) & 31); }

// The names of one node, [from, to) of the sorted paths: its single entries, then each sub-node
// in digit order.
void visit(const std::vector<std::uint64_t>& paths, std::uint32_t from, std::uint32_t to, int level,
           std::vector<std::uint32_t>& out) {
  // All seven digits agree here, so the hashes are equal and position order decides.
  if (level == kLevels) {
    for (std::uint32_t at = from; at < to; ++at) out.push_back(at);
    return;
  }
  // The range is sorted and shares its earlier digits, so equal digits at this level lie side by
  // side.
  auto branchEnd = [&](std::uint32_t at) {
    std::uint32_t end = at + 1;
    while (end < to && digitAt(paths[end], level) == digitAt(paths[at], level)) ++end;
    return end;
  };
  // Root digits 1, 1, 4 give 2, 0, 1: this pass emits the lone position 2, the next descends for 0
  // and 1.
  for (std::uint32_t at = from, end; at < to; at = end)
    if ((end = branchEnd(at)) == at + 1) out.push_back(at);
  for (std::uint32_t at = from, end; at < to; at = end)
    if ((end = branchEnd(at)) > at + 1) visit(paths, at, end, level + 1, out);
}

}  // namespace

std::uint32_t trieHash(std::string_view name) {
  auto h = static_cast<std::uint32_t>(runtime::textHash(name));
  // The arithmetic must stay unsigned 32-bit, as it relies on wrapping.
  std::uint32_t s = h + ~(h << 9);
  s ^= s >> 14;
  s += s << 4;
  s ^= s >> 10;
  return s;
}

std::uint64_t triePath(std::uint32_t trieHash) {
  std::uint64_t path = 0;
  // The lowest digit ends up most significant: hash 33 has digits 1, 1, 0 and so on, giving (1 <<
  // 30) | (1 << 25).
  for (int level = 0; level < kLevels; ++level) path = (path << 5) | ((trieHash >> (5 * level)) & 31);
  return path;
}

std::vector<std::uint32_t> trieVisitOrder(const std::vector<std::uint64_t>& sortedPaths) {
  std::vector<std::uint32_t> out;
  out.reserve(sortedPaths.size());
  visit(sortedPaths, 0, static_cast<std::uint32_t>(sortedPaths.size()), 0, out);
  return out;
}

std::vector<std::size_t> hashTrieOrder(const std::vector<std::string_view>& names) {
  // By path, then by position: equal hashes keep their insertion order.
  std::vector<std::pair<std::uint64_t, std::size_t>> items;
  items.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) items.push_back({triePath(trieHash(names[i])), i});
  std::sort(items.begin(), items.end());
  std::vector<std::uint64_t> paths;
  paths.reserve(items.size());
  for (const auto& item : items) paths.push_back(item.first);
  std::vector<std::size_t> out;
  out.reserve(names.size());
  for (std::uint32_t at : trieVisitOrder(paths)) out.push_back(items[at].second);
  return out;
}

std::vector<std::string> hashSetOrder(std::vector<std::string> names, std::size_t added) {
  // Sized by `added`, not by the names left: 11 names fit 16 buckets, 12 need 32.
  std::size_t buckets = 16;
  while (added >= buckets / 4 * 3) buckets *= 2;
  struct Keyed {
    std::uint32_t bucket;
    std::int32_t hash;
    std::string name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (auto& name : names) {
    auto h = static_cast<std::uint32_t>(runtime::textHash(name));
    // The bucket mask keeps only low bits, so the high half is folded into them.
    std::uint32_t g = h ^ (h >> 16);
    keyed.push_back({static_cast<std::uint32_t>(g & (buckets - 1)), static_cast<std::int32_t>(g),
                     std::move(name)});
  }
  // Must be stable, since equal hashes compare as equivalent.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.bucket != b.bucket ? a.bucket < b.bucket : a.hash < b.hash;
  });
  std::vector<std::string> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(std::move(k.name));
  return out;
}

}  // namespace zareva::schemaview
