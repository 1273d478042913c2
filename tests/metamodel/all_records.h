#pragma once
// The 32 record types, for typed tests that walk all of them.
#include <gtest/gtest.h>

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

}  // namespace zareva::metamodel::testsupport
