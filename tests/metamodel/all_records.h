#pragma once
// The 32 record types, for typed tests that walk all of them; split into groups for the typed
// tests that compile as one source per group (a test over every field of every record is one of
// the heaviest sources to compile).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "metamodel/records.h"

namespace zareva::metamodel::testsupport {

namespace detail {
struct First {};
template <class... T>
struct TypesAfter;
template <class... T>
struct TypesAfter<First, T...> {
  using type = ::testing::Types<T...>;
};
#define ZAREVA_RECORD_TYPE_ITEM(Type, FIELDS) , Type
}  // namespace detail

using AllRecords = detail::TypesAfter<detail::First ZAREVA_RECORD_TYPES(ZAREVA_RECORD_TYPE_ITEM)>::type;

namespace detail {

// What a record type costs to compile in such a test: a part per field, and a part per type.
template <Record R>
constexpr std::size_t kCompileCost = productArity<R>() + 8;

// Of the types in order, the group of each: largest first, each into the cheapest group so far.
template <std::size_t N, class... R>
constexpr std::array<std::size_t, sizeof...(R)> groupsOf(::testing::Types<R...>*) {
  constexpr std::size_t kCount = sizeof...(R);
  const std::array<std::size_t, kCount> cost{kCompileCost<R>...};
  std::array<bool, kCount> placed{};
  std::array<std::size_t, kCount> group{};
  std::array<std::size_t, N> load{};
  for (std::size_t n = 0; n < kCount; ++n) {
    std::size_t next = 0;
    while (placed[next]) ++next;
    for (std::size_t i = next + 1; i < kCount; ++i)
      if (!placed[i] && cost[i] > cost[next]) next = i;
    std::size_t cheapest = 0;
    for (std::size_t g = 1; g < N; ++g)
      if (load[g] < load[cheapest]) cheapest = g;
    placed[next] = true;
    group[next] = cheapest;
    load[cheapest] += cost[next];
  }
  return group;
}

template <class... Lists>
struct Concat;
template <class... A>
struct Concat<::testing::Types<A...>> {
  using type = ::testing::Types<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<::testing::Types<A...>, ::testing::Types<B...>, Rest...>
    : Concat<::testing::Types<A..., B...>, Rest...> {};

template <std::size_t G, std::size_t N, class Types, class Indexes>
struct Group;
template <std::size_t G, std::size_t N, class... R, std::size_t... I>
struct Group<G, N, ::testing::Types<R...>, std::index_sequence<I...>> {
  static constexpr auto kGroups = groupsOf<N>(static_cast<::testing::Types<R...>*>(nullptr));
  using type = typename Concat<::testing::Types<>,
                               std::conditional_t<kGroups[I] == G, ::testing::Types<R>,
                                                  ::testing::Types<>>...>::type;
};

template <class Types>
struct Size;
template <class... R>
struct Size<::testing::Types<R...>> : std::integral_constant<std::size_t, sizeof...(R)> {};

}  // namespace detail

// Group G of N: every record type is in exactly one group, and the groups cost about the same.
template <std::size_t G, std::size_t N>
  requires(G < N)
using RecordGroup =
    typename detail::Group<G, N, AllRecords, std::make_index_sequence<detail::Size<AllRecords>::value>>::type;

// Names the cases of a typed test by their record type.
struct RecordTypeName {
  template <class R>
  static std::string GetName(int) {
    return std::string(R::kTypeName);
  }
};

}  // namespace zareva::metamodel::testsupport
