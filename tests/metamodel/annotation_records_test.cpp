/*
 * Pins the fields, text form, equality and failing positions of the alt description and annotation
 * records. Annotations are built by one helper that takes a map of further annotations, so nested
 * ones are put together from the innermost outwards. The static assertions cover the field counts
 * and the missing comparison with extensions, and break the build instead of a test run.
 */
#include <gtest/gtest.h>

#include <any>
#include <concepts>
#include <memory>
#include <string>

#include "metamodel/annotation_records.h"
#include "metamodel/small_records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

static_assert(productArity<AltDescriptionImpl>() == 2);
static_assert(productArity<AnnotationImpl>() == 4);
// An annotation carries the fields of an extension but is never equal to one.
static_assert(!std::equality_comparable_with<AnnotationImpl, ExtensionImpl>);

// Leaves extensions unset, so it is an empty map; that is the last Map() in the expected texts
// below.
AnnotationImpl annotation(const char* tag, const char* yaml, KeyedMap<AnnotationImpl> nested = {}) {
  return AnnotationImpl({.extensionTag = UriOrCurie::apply(tag),
                        .extensionValue = ZarevaAny(yaml),
                        .annotations = std::move(nested)});
}

// Hands back its argument unchanged, so it has no effect on what the comparisons see.
AnnotationImpl shared(AnnotationImpl a) { return a; }

// Documents write the key and value of both records under their aliases; the decoder and
// encoder take the keys from here.
TEST(AnnotationRecords, AliasedFieldsKeepSlotNamesAndUseAliasesAsKeys) {
  struct Case {
    const FieldMeta& meta;
    const char* field;
    const char* slot;
    // For an aliased field the key differs from the slot name, as with extension_tag and "tag";
    // without an alias the two are the same text.
    const char* key;
    FieldFlag flag;
  };
  const Case cases[] = {
      {AltDescriptionImpl::kFields[0], "altDescriptionSource", "alt_description_source", "source",
       FieldFlag::Key},
      {AltDescriptionImpl::kFields[1], "altDescriptionText", "alt_description_text", "description",
       FieldFlag::Required},
      {AnnotationImpl::kFields[0], "extensionTag", "extension_tag", "tag", FieldFlag::Key},
      {AnnotationImpl::kFields[1], "extensionValue", "extension_value", "value",
       FieldFlag::Required},
      {AnnotationImpl::kFields[2], "annotations", "annotations", "annotations",
       FieldFlag::Optional},
      {AnnotationImpl::kFields[3], "extensions", "extensions", "extensions", FieldFlag::Optional},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.meta.field, c.field);
    EXPECT_EQ(c.meta.slot, c.slot) << c.field;
    EXPECT_EQ(c.meta.key, c.key) << c.field;
    EXPECT_EQ(c.meta.flag, c.flag) << c.field;
  }
}

TEST(AnnotationRecords, TextFormsListTheFieldsInOrder) {
  // Empty texts print as nothing, but the comma between the fields stays.
  EXPECT_EQ(toString(AltDescriptionImpl({.altDescriptionSource = "", .altDescriptionText = ""})),
            "AltDescriptionImpl(,)");
  const auto inner = shared(annotation("ex:a", "1"));
  // The map key prints as plain text, while the tag of the same nested annotation prints as a
  // Curie.
  EXPECT_EQ(toString(annotation("ex:t", "x", KeyedMap<AnnotationImpl>::of({{"ex:a", inner}}))),
            "AnnotationImpl(Curie(ex:t),x,"
            "Map(ex:a -> AnnotationImpl(Curie(ex:a),1,Map(),Map())),Map())");
}

TEST(AnnotationRecords, NestedAnnotationsCompareRecursivelyWithoutOrder) {
  const auto a = shared(annotation("ex:a", "1"));
  const auto b = shared(annotation("ex:b", "2"));
  const auto ab = annotation("ex:t", "x", KeyedMap<AnnotationImpl>::of({{"ex:a", a}, {"ex:b", b}}));
  const auto ba = annotation("ex:t", "x", KeyedMap<AnnotationImpl>::of({{"ex:b", b}, {"ex:a", a}}));
  EXPECT_EQ(ab, ba);
  // Since equality ignores the order of entries, the hash has to ignore it too, or equal records
  // could land in different buckets.
  EXPECT_EQ(hashCode(ab), hashCode(ba));
  EXPECT_NE(ab, annotation("ex:t", "x"));

  // A nested annotation may carry the tag of its holder; a difference two levels down counts.
  const auto deep = [](const char* leaf) {
    // Built from the inside out: the leaf value sits in level2, level2 in level1, and level1 in
    // the annotation returned, all three tagged ex:t.
    const auto level2 = shared(annotation("ex:t", leaf));
    const auto level1 =
        shared(annotation("ex:t", "y", KeyedMap<AnnotationImpl>::of({{"ex:t", level2}})));
    return annotation("ex:t", "x", KeyedMap<AnnotationImpl>::of({{"ex:t", level1}}));
  };
  // Each call builds a new tree, so equality here has to come from the contents.
  EXPECT_EQ(deep("1"), deep("1"));
  EXPECT_EQ(hashCode(deep("1")), hashCode(deep("1")));
  EXPECT_NE(deep("1"), deep("2"));
}

TEST(AnnotationRecords, PositionsPastTheFieldsFail) {
  const auto ann = annotation("ex:t", "5");
  // The two maps have different element types, so the casts also prove that annotations stand at
  // position 2 and extensions at 3.
  EXPECT_TRUE(std::any_cast<KeyedMap<AnnotationImpl>>(productElement(ann, 2)).empty());
  EXPECT_TRUE(std::any_cast<KeyedMap<ExtensionImpl>>(productElement(ann, 3)).empty());
  try {
    productElement(ann, 4);
    FAIL();
  } catch (const runtime::IndexOutOfRange& e) {
    EXPECT_EQ(*e.message(), "4");
  }
  try {
    // Two fields end at position 1, which makes 2 the first position to fail.
    productElement(AltDescriptionImpl({.altDescriptionSource = "s", .altDescriptionText = "t"}), 2);
    FAIL();
  } catch (const runtime::IndexOutOfRange& e) {
    EXPECT_EQ(*e.message(), "2");
  }
}

}  // namespace
}  // namespace zareva::metamodel
