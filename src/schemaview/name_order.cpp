#include "schemaview/name_order.h"

#include <algorithm>
#include <array>

#include "runtime/hash.h"

namespace zareva::schemaview {
namespace {

constexpr int kLevels = 7;  // 5 bits each; the last level holds the top two bits

struct Item {
  std::uint32_t hash;
  std::size_t position;
};

void visit(const std::vector<Item>& node, int level, std::vector<std::size_t>& out) {
  if (level == kLevels) {
    for (const Item& item : node) out.push_back(item.position);
    return;
  }
  std::array<std::vector<Item>, 32> branches;
  for (const Item& item : node) branches[(item.hash >> (5 * level)) & 31].push_back(item);
  for (const auto& branch : branches)
    if (branch.size() == 1) out.push_back(branch.front().position);
  for (const auto& branch : branches)
    if (branch.size() > 1) visit(branch, level + 1, out);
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

std::vector<std::size_t> hashTrieOrder(const std::vector<std::string>& names) {
  std::vector<Item> items;
  items.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) items.push_back({trieHash(names[i]), i});
  std::vector<std::size_t> out;
  out.reserve(names.size());
  if (!items.empty()) visit(items, 0, out);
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
