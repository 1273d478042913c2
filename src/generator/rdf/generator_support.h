#pragma once
// What the RDF generators share beyond the writers: the root schema's prefixes for
// `addNamespaces`, grouping by IRI that keeps first appearance, and keep-first deduplication.
//
//   Groups<const ClassView*> groups;
//   for (const auto& [name, c] : classes) groups.add(c->uriStr(), c.get());
//   if (groups.of(c.uriStr()).front() == &c) ...   // c opens its group: write it, merged
//   KeepFirst<std::string> seen;
//   for (const std::string& iri : parents) if (seen(iri)) ...
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/rdf/rdf_generator.h"
#include "metamodel/records_fwd.h"

namespace zareva::generator::rdf {

// The default prefix, emitted prefixes and prefix bindings of `root`, as written.
RootPrefixes rootPrefixes(const metamodel::SchemaDefinitionImpl& root);

// Members by key, each group in the order its members were added. Whether a member opens its
// group is told by identity: members are pointers (or pairs of them), never copies.
template <class T>
class Groups {
 public:
  // The group of `key`, which stays where it is while more members come.
  const std::vector<T>& add(const std::string& key, T member) {
    std::vector<T>& group = groups_[key];
    group.push_back(std::move(member));
    return group;
  }
  // The group of a key that was added; fails with std::out_of_range otherwise.
  const std::vector<T>& of(const std::string& key) const { return groups_.at(key); }

 private:
  std::unordered_map<std::string, std::vector<T>> groups_;
};

// The hash of a value type that has `hashCode()`.
struct HashCode {
  template <class T>
  std::size_t operator()(const T& value) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(value.hashCode()));
  }
};

// True for the first of equal values, false for every later one.
template <class T, class Hash = std::hash<T>>
class KeepFirst {
 public:
  bool operator()(const T& value) { return seen_.insert(value).second; }

 private:
  std::unordered_set<T, Hash> seen_;
};

}  // namespace zareva::generator::rdf
