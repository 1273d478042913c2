/*
 * Puts each record type it is instantiated with through four rules: the order of its fields, the
 * defaults of optional fields, positional access, and each field holding its own value and
 * counting in equality and text. Two records per type serve the tests: one where recordOf gives
 * sample values to the fields that are not optional, and one where testsupport::filled sets the
 * fields. Per-field loops hand plain values to ordinary lambdas, which keeps the assertions out of
 * the per-field instantiations. The suite is only registered here, so an including source must
 * instantiate it with its group of types for the tests to run.
 */
#pragma once
// The record rules over every record type, as a typed test suite that all_records_<n>_test.cpp
// instantiate, each for one group of the record types.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "all_records.h"
#include "metamodel_layout.h"
#include "metamodel/records.h"
#include "samples.h"

namespace zareva::metamodel {
namespace {

// The field counts of the 32 record types.
template <class R>
constexpr std::size_t kExpectedArity = 0;
// The primary template gives 0, so a record type with fields but no row below fails the arity
// assertion instead of passing unnoticed.
#define ZAREVA_ARITY(R, n) \
  template <>              \
  constexpr std::size_t kExpectedArity<R> = n;
ZAREVA_ARITY(AltDescriptionImpl, 2)
ZAREVA_ARITY(AnnotationImpl, 4)
ZAREVA_ARITY(AnonymousClassExpressionImpl, 41)
ZAREVA_ARITY(AnonymousEnumExpressionImpl, 11)
ZAREVA_ARITY(AnonymousSlotExpressionImpl, 65)
ZAREVA_ARITY(AnonymousTypeExpressionImpl, 13)
ZAREVA_ARITY(ArrayExpressionImpl, 39)
ZAREVA_ARITY(ClassDefinitionImpl, 72)
ZAREVA_ARITY(ClassRuleImpl, 41)
ZAREVA_ARITY(DimensionExpressionImpl, 39)
ZAREVA_ARITY(EnumBindingImpl, 39)
ZAREVA_ARITY(EnumDefinitionImpl, 62)
ZAREVA_ARITY(EnumExpressionImpl, 11)
ZAREVA_ARITY(ExampleImpl, 3)
ZAREVA_ARITY(ExtensionImpl, 3)
ZAREVA_ARITY(ExtraSlotsExpressionImpl, 2)
ZAREVA_ARITY(LocalNameImpl, 2)
ZAREVA_ARITY(MatchQueryImpl, 2)
ZAREVA_ARITY(PathExpressionImpl, 43)
ZAREVA_ARITY(PatternExpressionImpl, 38)
ZAREVA_ARITY(PermissibleValueImpl, 42)
ZAREVA_ARITY(PrefixImpl, 2)
ZAREVA_ARITY(ReachabilityQueryImpl, 6)
ZAREVA_ARITY(SchemaDefinitionImpl, 65)
ZAREVA_ARITY(SettingImpl, 2)
ZAREVA_ARITY(SlotDefinitionImpl, 117)
ZAREVA_ARITY(StructuredAliasImpl, 38)
ZAREVA_ARITY(SubsetDefinitionImpl, 43)
ZAREVA_ARITY(TypeDefinitionImpl, 61)
ZAREVA_ARITY(TypeMappingImpl, 38)
ZAREVA_ARITY(UniqueKeyImpl, 38)
ZAREVA_ARITY(UnitOfMeasureImpl, 8)
#undef ZAREVA_ARITY

template <class R>
class AllRecordsTest : public ::testing::Test {};
TYPED_TEST_SUITE_P(AllRecordsTest);

// Blanks must sort as underscores: compared raw, "a b" comes before "a_a" because a blank is 0x20
// and an underscore 0x5f, but as "a_b" it comes after.
std::string orderName(std::string_view slot) {
  std::string s(slot);
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

TYPED_TEST_P(AllRecordsTest, FieldsFollowTheFieldOrderRule) {
  using R = TypeParam;
  ASSERT_EQ(productArity<R>(), kExpectedArity<R>);
  const auto& fields = R::kFields;
  for (std::size_t i = 0; i < productArity<R>(); ++i) {
    const FieldMeta& f = fields[i];
    EXPECT_EQ(f.field, testsupport::lowerCamel(f.slot)) << R::kTypeName;
    // A key has the order number -2, the lowest in use, and therefore has to stand first.
    if (f.flag == FieldFlag::Key) {
      EXPECT_EQ(i, 0u) << R::kTypeName << " key " << f.field;
      EXPECT_EQ(f.order, -2);
    }
    // The number -1 is kept for a required field directly behind a key, so it is valid at position
    // 1 only.
    if (f.order == -1) {
      EXPECT_EQ(i, 1u) << R::kTypeName;
      EXPECT_EQ(fields[0].flag, FieldFlag::Key) << R::kTypeName;
      EXPECT_EQ(f.flag, FieldFlag::Required) << R::kTypeName;
    }
    if (i == 0) continue;
    const FieldMeta& p = fields[i - 1];
    // Strict on purpose: two neighbours with the same order number and the same slot name fail, so
    // a duplicate is caught as well as a wrong order.
    const bool ordered =
        p.order < f.order || (p.order == f.order && orderName(p.slot) < orderName(f.slot));
    EXPECT_TRUE(ordered) << R::kTypeName << ": " << p.slot << " before " << f.slot;
  }
}

// A value for a field that has no default.
template <class T>
T sample() {
  // The last branch needs a default constructor. A new field type without one needs its own branch
  // here, or the suite stops compiling for the records that use it.
  if constexpr (std::is_same_v<T, UriOrCurie>)
    return UriOrCurie::apply("ex:x");
  else if constexpr (std::is_same_v<T, Uri>)
    return Uri("x://h/");
  else if constexpr (std::is_same_v<T, ZarevaAny>)
    return ZarevaAny("x\n");
  else if constexpr (std::is_same_v<T, Text>)
    return Text("x");
  else
    return T{};
}

// The first test that compiles for T decides. A type with no notion of being absent is never
// default, so an optional field of such a type fails the defaults test.
template <class T>
bool isDefault(const T& v) {
  if constexpr (std::is_same_v<T, bool>)
    return !v;
  else if constexpr (requires { v.has_value(); })
    return !v.has_value();
  else if constexpr (requires { v.empty(); })
    return v.empty();
  else if constexpr (requires { v == nullptr; })
    return v == nullptr;
  else
    return false;
}

template <class R, std::size_t I>
auto fieldValue() {
  using T = FieldType<R, I>;
  // The outer test has to be a compile-time one, because both arms of the conditional expression
  // are compiled whatever the flag is, and T{} is an error for a type without a default
  // constructor.
  if constexpr (std::is_default_constructible_v<T>)
    return R::kFields[I].flag == FieldFlag::Optional ? T{} : sample<T>();
  else
    return sample<T>();
}

template <class R, std::size_t... I>
R recordOf(std::index_sequence<I...>) {
  // Values is filled by position, so the indexes must run in the order of its members.
  return R(typename R::Values{fieldValue<R, I>()...});
}

template <class R>
R withRequiredOnly() {
  return recordOf<R>(std::make_index_sequence<productArity<R>()>{});
}

TYPED_TEST_P(AllRecordsTest, OptionalFieldsDefaultToAbsentEmptyOrFalse) {
  using R = TypeParam;
  const R r = withRequiredOnly<R>();
  // The assertion is compiled once per record type, not once per field type.
  const auto expectDefault = [&](const FieldMeta& f, bool isAbsent) {
    if (f.flag == FieldFlag::Optional) {
      EXPECT_TRUE(isAbsent) << R::kTypeName << "." << f.field;
    }
  };
  forEachField(r, [&](const FieldMeta& f, const auto& v) { expectDefault(f, isDefault(v)); });
  const R copy = r;
  EXPECT_EQ(r, copy);
  EXPECT_EQ(hashCode(r), hashCode(copy));
  EXPECT_EQ(toString(r).rfind(std::string(R::kTypeName) + "(", 0), 0u);
}

TYPED_TEST_P(AllRecordsTest, PositionalAccessStopsAtTheFieldCount) {
  using R = TypeParam;
  const R r = withRequiredOnly<R>();
  const auto n = static_cast<std::int64_t>(productArity<R>());
  // With 2 fields, position 1 is read without an exception, while 2 and -1 must throw with the
  // messages "2" and "-1".
  EXPECT_NO_THROW(productElement(r, n - 1));
  for (std::int64_t bad : {n, std::int64_t{-1}}) {
    try {
      productElement(r, bad);
      ADD_FAILURE() << R::kTypeName;
    } catch (const runtime::IndexOutOfRange& e) {
      EXPECT_EQ(*e.message(), std::to_string(bad));
    }
  }
}

// Every field set, then each left out in turn: each field keeps its own value under its position,
// and whichever one is absent, the record differs.
TYPED_TEST_P(AllRecordsTest, EachFieldHoldsItsValueAndCounts) {
  using R = TypeParam;
  const R full = testsupport::filled<R>("v");
  const R again(full.values());
  EXPECT_EQ(full, again);
  // sameAs is narrower than equality: a record rebuilt from the values of another equals it but is
  // not the same one.
  EXPECT_FALSE(full.sameAs(again));
  EXPECT_EQ(hashCode(full), hashCode(again));
  EXPECT_EQ(toString(full), toString(again));
  // The field count matches no index, so nothing is left out until expectField sets a position.
  // The lambda below captures this by reference and reads it on each call.
  std::size_t left = productArity<R>();
  const auto without = [&] {
    return makeRecord<R>([&]<class T, std::size_t I>() -> T {
      // Both arms are converted to T so that the conditional has a single type.
      return I != left ? T(full.template get<T>(I)) : T(detail::absentValue<T>());
    });
  };
  // Only the typed read is compiled per field (over a thousand of them); the assertions once per
  // record type.
  const auto expectField = [&](std::size_t i, bool elementIsTheField) {
    const FieldMeta& f = R::kFields[i];
    EXPECT_TRUE(full.has(i)) << R::kTypeName << "." << f.field;
    EXPECT_TRUE(elementIsTheField) << f.field;
    // Has to be set before without() runs, as that is how the field to drop is chosen.
    left = i;
    const R r = without();
    EXPECT_FALSE(r.has(i)) << f.field;
    EXPECT_NE(r, full) << R::kTypeName << "." << f.field;
    EXPECT_NE(toString(r), toString(full)) << f.field;
  };
  R::forEachFieldType([&]<class T, std::size_t I>() {
    // The cast throws if the element holds another type, so this checks the type at each position
    // as well as the value.
    expectField(I, std::any_cast<T>(productElement(full, I)) == full.template get<T>(I));
  });
}

REGISTER_TYPED_TEST_SUITE_P(AllRecordsTest, FieldsFollowTheFieldOrderRule,
                            OptionalFieldsDefaultToAbsentEmptyOrFalse,
                            PositionalAccessStopsAtTheFieldCount, EachFieldHoldsItsValueAndCounts);

}  // namespace
}  // namespace zareva::metamodel
