#pragma once
// Every record type written and read back, as a typed test suite that
// all_records_encode_<n>_test.cpp instantiate, each for one group of the record types.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "metamodel/all_records.h"
#include "metamodel/decode/record_decoders.h"
#include "metamodel/encode/record_encoders.h"
#include "metamodel/samples.h"
#include "yaml/compose.h"
#include "yaml/emit.h"

namespace zareva::metamodel {
namespace {

template <class R>
class EveryRecordEncodes : public ::testing::Test {};
TYPED_TEST_SUITE_P(EveryRecordEncodes);

// The key text a keyed map holds the record under.
template <Record R>
std::string keyText(const R& r) {
  std::string out;
  forEachField(r, [&](const FieldMeta& meta, const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if (meta.flag != FieldFlag::Key) return;
    if constexpr (std::is_same_v<T, Text>)
      out = value;
    else if constexpr (std::is_same_v<T, UriOrCurie>)
      out = value.original();
  });
  return out;
}

template <class T>
struct IsKeyedMap : std::false_type {};
template <class R>
struct IsKeyedMap<KeyedMap<R>> : std::true_type {};

// Every field set, nested records with their own scalars; a keyed map holds its record under
// the record's own key, as a decoded one does.
template <Record R>
R filledTwoLevels() {
  return makeRecord<R>([]<class T, std::size_t>() -> T {
    if constexpr (IsKeyedMap<T>::value) {
      const auto entry = testsupport::sample(testsupport::Tag<typename T::Entry::second_type>{}, "t");
      return T::of({{keyText(entry), entry}});
    } else {
      return testsupport::sample(testsupport::Tag<T>{}, "t");
    }
  });
}

// Written whole, and as a keyed-map value, such a record reads back equal and writes again to
// the same tree.
TYPED_TEST_P(EveryRecordEncodes, EveryFieldSetReadsBackEqual) {
  using R = TypeParam;
  const R record = filledTwoLevels<R>();
  const yaml::NodePtr whole = encodeRecord(record);
  ASSERT_TRUE(whole->isMapping());
  EXPECT_EQ(whole->entries().size(), productArity<R>());
  const R back = decodeRecord<R>(*whole);
  EXPECT_TRUE(back == record) << toString(back) << "\n" << toString(record);
  EXPECT_TRUE(yaml::sameContent(*encodeRecord(back), *whole));

  const R read = decodeRecord<R>(*yaml::compose(yaml::emit(*whole)));
  EXPECT_TRUE(read == record) << yaml::emit(*whole);

  if (R::kFields[0].flag == FieldFlag::Key) {
    const yaml::NodePtr value = encodeRecord(record, true);
    // A compact value is the one field besides the key.
    EXPECT_EQ(value->isMapping() ? value->entries().size() : 1, productArity<R>() - 1);
    EXPECT_TRUE(decodeRecord<R>(*value, keyText(record)) == record);
    EXPECT_TRUE(yaml::sameContent(*encodeRecord(decodeRecord<R>(*value, keyText(record)), true), *value));
  }
}

// With nothing but what it must hold, a record writes its key and required fields, in order.
TYPED_TEST_P(EveryRecordEncodes, OnlyKeyAndRequiredFieldsSet) {
  using R = TypeParam;
  const R record = makeRecord<R>([]<class T, std::size_t I>() -> T {
    if constexpr (std::is_default_constructible_v<T>)
      if (R::kFields[I].flag == FieldFlag::Optional) return T{};
    return testsupport::sample(testsupport::Tag<T>{}, "t");
  });
  const yaml::NodePtr whole = encodeRecord(record);
  std::string keys, expected;
  for (const auto& [key, value] : whole->entries()) keys += std::string(key->text()) + " ";
  for (const FieldMeta& meta : R::kFields)
    if (meta.flag != FieldFlag::Optional) expected += std::string(meta.key) + " ";
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(decodeRecord<R>(*whole) == record);
}

REGISTER_TYPED_TEST_SUITE_P(EveryRecordEncodes, EveryFieldSetReadsBackEqual,
                            OnlyKeyAndRequiredFieldsSet);

}  // namespace
}  // namespace zareva::metamodel
