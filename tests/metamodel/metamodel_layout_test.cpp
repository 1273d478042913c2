// The built-in metamodel document against the record descriptors: every record's fields (names,
// slots, document keys, flags, order numbers and C++ types) must follow from its metamodel class.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "all_records.h"
#include "metamodel/records.h"
#include "metamodel/resources.h"
#include "metamodel_layout.h"
#include "yaml/compose.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using testsupport::DerivedField;
using testsupport::Metamodel;

// --- the documents ---

// meta.yaml and the companions that it imports, as one set of definitions.
const Metamodel& metamodel() {
  // Built on the first call and then shared, unchanged, by all the tests in this program.
  static const Metamodel m = [] {
    Metamodel out;
    // meta comes first, so a default range it states takes precedence over those of the
    // companions. The composed document is a temporary that lives until add returns, which is
    // enough because the facts are copied out as strings.
    for (const char* name : {"meta", "types", "mappings", "extensions", "annotations", "units"})
      out.add(*yaml::compose(Resources::read("/" + std::string(name) + ".yaml")));
    return out;
  }();
  return m;
}

// --- C++ field types as text, in the vocabulary of the derived layout ---

template <class T>
struct TypeText;
// The text is spelled out rather than made from the type name, so that ref::Element can give
// "Element" as the derived layout writes it. The primary template has no definition: a field of a
// type not covered here fails to compile instead of going unchecked.
#define ZAREVA_TYPE_TEXT(T, text) \
  template <>                     \
  struct TypeText<T> {            \
    static std::string get() { return text; } \
  };
ZAREVA_TYPE_TEXT(bool, "bool")
ZAREVA_TYPE_TEXT(Text, "Text")
ZAREVA_TYPE_TEXT(Int, "Int")
ZAREVA_TYPE_TEXT(Uri, "Uri")
ZAREVA_TYPE_TEXT(UriOrCurie, "UriOrCurie")
ZAREVA_TYPE_TEXT(ZarevaAny, "ZarevaAny")
ZAREVA_TYPE_TEXT(ZarevaDateTime, "ZarevaDateTime")
ZAREVA_TYPE_TEXT(LocalizedText, "LocalizedText")
ZAREVA_TYPE_TEXT(ref::Element, "Element")
ZAREVA_TYPE_TEXT(ref::Definition, "Definition")
ZAREVA_TYPE_TEXT(ref::ClassDefinition, "ClassDefinition")
ZAREVA_TYPE_TEXT(ref::SlotDefinition, "SlotDefinition")
ZAREVA_TYPE_TEXT(ref::TypeDefinition, "TypeDefinition")
ZAREVA_TYPE_TEXT(ref::EnumDefinition, "EnumDefinition")
ZAREVA_TYPE_TEXT(ref::SubsetDefinition, "SubsetDefinition")
ZAREVA_TYPE_TEXT(ref::PermissibleValue, "PermissibleValue")
#undef ZAREVA_TYPE_TEXT

template <class E>
  requires MetamodelEnum<E>
struct TypeText<E> {
  static std::string get() { return std::string(EnumTraits<E>::kTypeName); }
};
template <class R>
  requires Record<R>
struct TypeText<R> {
  static std::string get() { return std::string(R::kTypeName); }
};
template <class T>
struct TypeText<std::optional<T>> {
  // The wrappers call each other through their element type, so std::optional<Ref<ref::Element>>
  // comes out as "Opt<Ref<Element>>", the same spelling that fieldType builds.
  static std::string get() { return "Opt<" + TypeText<T>::get() + ">"; }
};
template <class K>
struct TypeText<Ref<K>> {
  static std::string get() { return "Ref<" + TypeText<K>::get() + ">"; }
};
template <class T>
struct TypeText<List<T>> {
  static std::string get() { return "List<" + TypeText<T>::get() + ">"; }
};
template <class R>
struct TypeText<KeyedMap<R>> {
  static std::string get() { return "KeyedMap<" + TypeText<R>::get() + ">"; }
};
template <class R>
struct TypeText<Nested<R>> {
  static std::string get() { return "Nested<" + TypeText<R>::get() + ">"; }
};

template <Record R>
std::vector<std::string> fieldTypes() {
  std::vector<std::string> out;
  // The lambda is a template called with each field's type, so no record has to be created. The
  // texts are compared by index with kFields later on, which relies on the visits following the
  // same order.
  R::forEachFieldType([&]<class T, std::size_t>() { out.push_back(TypeText<T>::get()); });
  return out;
}

const char* flagText(FieldFlag f) {
  switch (f) {
    case FieldFlag::Key: return "Key";
    case FieldFlag::Required: return "Required";
    case FieldFlag::Optional: return "Optional";
  }
  // Reached only for a value outside the enumeration; returning text keeps a failure message
  // printable.
  return "?";
}

// --- every record against its class ---

using testsupport::AllRecords;

template <class R>
class MetamodelLayoutTest : public ::testing::Test {};
// Runs the test body once for each type in AllRecords, so a record added to that list is covered
// without further code.
TYPED_TEST_SUITE(MetamodelLayoutTest, AllRecords);

template <class A, class B>
void expectSame(std::string_view record, std::size_t i, std::string_view field,
                std::string_view what, const A& derived, const B& declared) {
  // Says nothing on a match and adds a non-fatal failure otherwise, so one run shows each
  // differing property of a record. The two types may differ as long as they compare and print.
  if (derived == declared) return;
  ADD_FAILURE() << record << " field " << i << " (" << field << "): " << what << " is "
                << declared << " in the descriptor, " << derived << " by the metamodel";
}

TYPED_TEST(MetamodelLayoutTest, FieldsFollowFromTheMetamodelClass) {
  using R = TypeParam;
  const std::string cls = testsupport::classOfRecord(metamodel(), R::kTypeName);
  // Fatal, because deriving a layout for an empty class name would only end in an exception with a
  // less helpful message.
  ASSERT_FALSE(cls.empty()) << "no metamodel class has the record type " << R::kTypeName;
  const std::vector<DerivedField> derived = testsupport::deriveLayout(metamodel(), cls);
  const std::vector<std::string> types = fieldTypes<R>();
  const std::size_t n = std::size(R::kFields);
  // Non-fatal, so that the common part is still compared. A field missing in the middle shifts the
  // ones after it, so the first reported difference is usually the one to look at.
  EXPECT_EQ(derived.size(), n) << R::kTypeName << ": number of fields";
  for (std::size_t i = 0; i < std::min(n, derived.size()); ++i) {
    const FieldMeta& f = R::kFields[i];
    const DerivedField& d = derived[i];
    const std::string_view rec = R::kTypeName;
    expectSame(rec, i, f.field, "member name", d.field, f.field);
    expectSame(rec, i, f.field, "slot", d.slot, f.slot);
    expectSame(rec, i, f.field, "document key", d.key, f.key);
    // One side is made a string_view so that the characters are compared; two const char* would
    // compare addresses.
    expectSame(rec, i, f.field, "flag", flagText(d.flag), std::string_view(flagText(f.flag)));
    expectSame(rec, i, f.field, "order number", d.order, f.order);
    expectSame(rec, i, f.field, "type", d.type, types[i]);
  }
  // Runs only when the metamodel yields more fields than the record has, and names the surplus
  // ones. In the opposite case the count above reports the difference.
  for (std::size_t i = n; i < derived.size(); ++i)
    ADD_FAILURE() << R::kTypeName << ": the metamodel adds field " << i << " (" << derived[i].field
                  << ", slot " << derived[i].slot << ")";
}


// --- the metamodel as a loadable schema set ---

// A load refuses a schema set whose references name nothing, or whose ranges name a slot or a
// subset; the metamodel must load.
TEST(Metamodel, EveryReferenceNamesADefinitionAndEveryRangeAValueKind) {
  const Metamodel& m = metamodel();
  // Definitions are looked up only after all documents have been added, so a reference may name
  // something that a later document defines.
  for (const auto& [name, place] : m.references)
    EXPECT_TRUE(m.defines(name)) << place << " names " << name << ", which nothing defines";
  for (const auto& range : m.ranges)
    EXPECT_TRUE(m.classes.contains(range) || m.types.contains(range) || m.enums.contains(range))
        << "range " << range << " is neither a class, a type nor an enumeration";
  // Comparing with an empty vector, rather than asking for empty(), makes a failure print the
  // names concerned.
  EXPECT_EQ(m.duplicates, std::vector<std::string>{}) << "names defined more than once";
}

// Slot merging takes over exactly these metaslots from a parent slot.
TEST(Metamodel, SlotDefinitionMarksTheMergedMetaslotsInherited) {
  const Metamodel& m = metamodel();
  std::set<std::string> inherited;
  for (const auto& f : SlotDefinitionImpl::kFields) {
    // Looks at top-level slots only; a field whose slot is not among them is skipped.
    auto it = m.slots.find(std::string(f.slot));
    if (it != m.slots.end() && it->second.inherited) inherited.insert(std::string(f.slot));
  }
  const std::set<std::string> expected = {
      "identifier", "multivalued", "required", "recommended", "inlined", "inlined_as_list",
      "pattern", "rank", "array", "designates_type", "domain", "equals_expression",
      "equals_number", "equals_string", "equals_string_in", "exact_cardinality", "ifabsent",
      "inherited", "key", "list_elements_ordered", "list_elements_unique", "maximum_cardinality",
      "maximum_value", "minimum_cardinality", "minimum_value", "range", "readonly",
      "relational_role", "role", "shared", "structured_pattern", "value_presence"};
  // Set equality fails both for a metaslot that lost its mark and for one that gained it, so a
  // change to the merged metaslots has to be made here too.
  EXPECT_EQ(inherited, expected);
}

// Apart from the any-value classes and import expressions, every concrete class is a record.
TEST(Metamodel, ConcreteClassesWithoutARecordAreTheAnyValuesAndImportExpressions) {
  const Metamodel& m = metamodel();
  std::set<std::string> records;
  // The null pointer only carries the type list: the compiler deduces R... from its type and
  // nothing dereferences it.
  [&]<class... R>(::testing::Types<R...>*) {
    (records.insert(testsupport::classOfRecord(m, R::kTypeName)), ...);
  }(static_cast<AllRecords*>(nullptr));
  std::set<std::string> without;
  // Abstract classes and mixins are left out because they need no record of their own.
  for (const auto& [name, c] : m.classes)
    if (!c.abstract && !c.mixin && !records.contains(name)) without.insert(name);
  EXPECT_EQ(without, (std::set<std::string>{"Anything", "AnyValue", "import_expression"}));
}

template <class E>
void expectEnumMatches(const std::string& name) {
  const auto& enums = metamodel().enums;
  auto it = enums.find(name);
  // Guards the dereference below. A fatal assertion leaves only this helper, so the calling test
  // goes on with the next enumeration.
  ASSERT_NE(it, enums.end()) << name;
  std::vector<std::string> texts, declared;
  for (const auto& [text, aliases] : it->second.values) texts.push_back(text);
  for (const auto& c : EnumTraits<E>::kCases) declared.emplace_back(c.text);
  // Compared as vectors, so a changed order fails as well as a missing or additional text.
  EXPECT_EQ(texts, declared) << name;
}

TEST(Metamodel, EnumerationsListTheDocumentTextsOfTheirCasesInOrder) {
  expectEnumMatches<AliasPredicateEnum>("alias_predicate_enum");
  expectEnumMatches<ObligationLevelEnum>("obligation_level_enum");
  expectEnumMatches<PresenceEnum>("presence_enum");
  expectEnumMatches<PvFormulaOptions>("pv_formula_options");
  expectEnumMatches<RelationalRoleEnum>("relational_role_enum");
}

// ENCOURAGED is an alias of RECOMMENDED, never a value of its own.
TEST(Metamodel, EncouragedIsOnlyAnAliasOfRecommended) {
  for (const auto& [text, aliases] : metamodel().enums.at("obligation_level_enum").values) {
    EXPECT_NE(text, "ENCOURAGED");
    const bool aliased = std::find(aliases.begin(), aliases.end(), "ENCOURAGED") != aliases.end();
    // Checks both directions at once: RECOMMENDED must carry the alias and no other value may.
    EXPECT_EQ(aliased, text == "RECOMMENDED") << text;
  }
}

}  // namespace
}  // namespace zareva::metamodel
