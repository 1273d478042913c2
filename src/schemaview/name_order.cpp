#include "schemaview/name_order.h"

#include <algorithm>
#include <compare>
#include <span>

#include "runtime/hash.h"

namespace zareva::schemaview {
namespace {

constexpr int kLevels = 7;  // 5 bits each; the last level holds the top two bits

// A name's spread hash with its trie digits reversed, so that ordering by it groups the names
// of every trie node together, the node's branches in digit order.
struct Item {
  std::uint64_t path;
  std::size_t position;
  auto operator<=>(const Item&) const = default;
};

std::uint64_t triePath(std::uint32_t hash) {
  std::uint64_t path = 0;
  for (int level = 0; level < kLevels; ++level) path = (path << 5) | ((hash >> (5 * level)) & 31);
  return path;
}

int digitAt(const Item& item, int level) {
  return static_cast<int>((item.path >> (5 * (kLevels - 1 - level))) & 31);
}

// The items of one node, sorted: its single entries, then each sub-node in digit order.
void visit(std::span<const Item> node, int level, std::vector<std::size_t>& out) {
  if (level == kLevels) {
    for (const Item& item : node) out.push_back(item.position);
    return;
  }
  auto branchEnd = [&](std::size_t at) {
    std::size_t end = at + 1;
    while (end < node.size() && digitAt(node[end], level) == digitAt(node[at], level)) ++end;
    return end;
  };
  for (std::size_t at = 0, end; at < node.size(); at = end)
    if ((end = branchEnd(at)) == at + 1) out.push_back(node[at].position);
  for (std::size_t at = 0, end; at < node.size(); at = end)
    if ((end = branchEnd(at)) > at + 1) visit(node.subspan(at, end - at), level + 1, out);
}

}  // namespace

std::uint32_t trieHash(std::string_view name) {
  auto h = static_cast<std::uint32_t>(runtime::textHash(name));
  std::uint32_t s = h + ~(h << 9);
  s ^= s >> 14;
  s += s << 4;
  s ^= s >> 10;
  return s;
}

std::vector<std::size_t> hashTrieOrder(const std::vector<std::string_view>& names) {
  std::vector<Item> items;
  items.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) items.push_back({triePath(trieHash(names[i])), i});
  std::sort(items.begin(), items.end());
  std::vector<std::size_t> out;
  out.reserve(names.size());
  visit(items, 0, out);
  return out;
}

std::vector<std::string> hashSetOrder(std::vector<std::string> names, std::size_t added) {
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
    std::uint32_t g = h ^ (h >> 16);
    keyed.push_back({static_cast<std::uint32_t>(g & (buckets - 1)), static_cast<std::int32_t>(g),
                     std::move(name)});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.bucket != b.bucket ? a.bucket < b.bucket : a.hash < b.hash;
  });
  std::vector<std::string> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(std::move(k.name));
  return out;
}

}  // namespace zareva::schemaview
