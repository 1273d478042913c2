/*
 * Checks what type and enum views derive from their definitions: the runtime type, the subject
 * type, whether a type is primitive, and the meanings of permissible values. Tables of cases drive
 * parameterised tests, which look types up in one view loaded from type_kinds.yaml or pass a
 * definition straight to runtimeTypeOf. Cases that need a particular schema id, or texts that
 * differ from their keys, build the schema in code and make a view with createUnchecked.
 * References taken from a view are used while its shared pointer is held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "runtime/namespace.h"
#include "schemaview/element_view.h"
#include "schemaview/file_system_importer.h"
#include "schemaview/loader.h"

namespace zareva::runtime {
// The test framework finds PrintTo by argument-dependent lookup, so it has to stand in the
// namespace of the printed type; static keeps it local to this source file.
static void PrintTo(const UriOrCurie& v, std::ostream* os) { *os << v.toString(); }
}  // namespace zareva::runtime

namespace zareva::schemaview {
static void PrintTo(const SubjectType& v, std::ostream* os) { *os << v.toString(); }

namespace ZAREVA_TEST_UNIT {

using namespace fixtures;
using RT = RuntimeType;

// A load that fails is recorded as a test failure showing the file and its first issue, and gives
// a null pointer.
std::shared_ptr<const SchemaView> load(const std::string& file) {
  const LoadResult r = loadSchemaViewFromUri(std::string(ZAREVA_TEST_DATA) + "/schemaview/" + file,
                                             FileSystemImporter::instance());
  if (const auto* view = std::get_if<std::shared_ptr<const SchemaView>>(&r)) return *view;
  ADD_FAILURE() << file << ": " << std::get<0>(r).front().toString();
  return nullptr;
}

// Loaded on first use and then kept, so the parameterised cases do not read the file again and can
// hold references into the view.
const SchemaView& kinds() {
  static const auto view = load("type_kinds.yaml");
  return *view;
}

std::string ns(const char* local) { return std::string(runtime::kZarevaNamespace) + local; }

// The built-in types as a schema that imports them sees them.
struct BuiltInType {
  // Both the key in the view's types and the name of the test case, so it may contain letters,
  // digits and underscores but no other characters.
  const char* name;
  RT runtimeType;
  SubjectType subjectType;
  // Independent of the runtime type: objectidentifier is primitive although its runtime type is
  // unknown.
  bool primitive = true;
};
void PrintTo(const BuiltInType& c, std::ostream* os) { *os << c.name; }

class BuiltInTypes : public ::testing::TestWithParam<BuiltInType> {};

TEST_P(BuiltInTypes, RuntimeAndSubjectType) {
  const TypeView& type = kinds().types().at(GetParam().name);
  // Compares the names of the enumerators, so that a failure shows a readable case.
  EXPECT_EQ(caseName(type.runtimeType()), caseName(GetParam().runtimeType));
  EXPECT_EQ(type.subjectType(), GetParam().subjectType);
  EXPECT_EQ(type.isPrimitive(), GetParam().primitive);
}

// The subject type of a type that has neither one of the three URI-like runtime types nor an
// implicit prefix.
const SubjectType kBase = SubjectType::base();
// The runtime type can be broader than the name suggests: date_or_datetime and the path types are
// plain strings. The three URI-like types are the rows whose subject type is not the base one.
INSTANTIATE_TEST_SUITE_P(
    TypeView, BuiltInTypes,
    ::testing::Values(BuiltInType{"string", RT::StringType, kBase},
                      BuiltInType{"integer", RT::IntegerType, kBase},
                      BuiltInType{"boolean", RT::BooleanType, kBase},
                      BuiltInType{"float", RT::FloatType, kBase},
                      BuiltInType{"double", RT::DoubleType, kBase},
                      BuiltInType{"decimal", RT::DecimalType, kBase},
                      BuiltInType{"time", RT::TimeType, kBase},
                      BuiltInType{"date", RT::DateType, kBase},
                      BuiltInType{"datetime", RT::DateTimeType, kBase},
                      BuiltInType{"date_or_datetime", RT::StringType, kBase},
                      BuiltInType{"uriorcurie", RT::UriOrCurieType, SubjectType::uriOrCurie()},
                      BuiltInType{"curie", RT::CurieType, SubjectType::curie()},
                      BuiltInType{"uri", RT::UriType, SubjectType::uri()},
                      BuiltInType{"ncname", RT::NcNameType, kBase},
                      BuiltInType{"langstring", RT::LocalizedTextType, kBase},
                      BuiltInType{"objectidentifier", RT::UnknownType, kBase},
                      BuiltInType{"nodeidentifier", RT::UnknownType, kBase},
                      BuiltInType{"jsonpointer", RT::StringType, kBase},
                      BuiltInType{"jsonpath", RT::StringType, kBase},
                      BuiltInType{"sparqlpath", RT::StringType, kBase},
                      // Its base comes along typeof, which the view does not follow; its schema
                      // id only starts with the namespace.
                      BuiltInType{"signedinteger", RT::UnknownType, kBase, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Types of the fixture's own schema: subject types by implicit prefix.
struct ImplicitPrefix {
  const char* name;
  std::optional<SubjectType> subjectType;  // absent: the unknown-prefix failure
  // Expected whether or not the prefix resolves, since an unknown prefix makes subjectType fail
  // but leaves runtimeType working.
  RT runtimeType;
};
void PrintTo(const ImplicitPrefix& c, std::ostream* os) { *os << c.name; }

class ImplicitPrefixes : public ::testing::TestWithParam<ImplicitPrefix> {};

TEST_P(ImplicitPrefixes, SubjectType) {
  const auto& [name, expected, runtimeType] = GetParam();
  const TypeView& type = kinds().types().at(name);
  if (expected) {
    EXPECT_EQ(type.subjectType(), *expected);
  } else {
    // The message quotes the prefix as the type definition has it, so it is read from the inner
    // definition.
    const std::string message = "Unknown implicit prefix for type " + std::string(name) + ": " +
                                *type.inner().implicitPrefix();
    EXPECT_EQ(failureMessage([&] { type.subjectType(); }), message);
    EXPECT_EQ(failureMessage([&] { type.subjectType(); }), message);  // nothing remembered
  }
  EXPECT_EQ(caseName(type.runtimeType()), caseName(runtimeType));
  // These types belong to the fixture's own schema, whatever built-in type they resemble.
  EXPECT_FALSE(type.isPrimitive());
}

// The subject type carries the expanded namespace, not the short prefix that the type declares.
const auto kEx = SubjectType::implicitPrefix("https://example.org/ns/");
// A URI-like runtime type decides the subject type before the prefix is looked at:
// uri_unknown_prefix gives uri where str_unknown_prefix fails. A prefix works without a known
// runtime type too, as bare_with_prefix shows.
INSTANTIATE_TEST_SUITE_P(
    TypeView, ImplicitPrefixes,
    ::testing::Values(
        ImplicitPrefix{"ex_string", kEx, RT::StringType},
        ImplicitPrefix{"xsd_string",
                       SubjectType::implicitPrefix("http://www.w3.org/2001/XMLSchema#"),
                       RT::StringType},
        ImplicitPrefix{"bare_with_prefix", kEx, RT::UnknownType},
        ImplicitPrefix{"bare", kBase, RT::UnknownType},
        ImplicitPrefix{"str_unknown_prefix", std::nullopt, RT::StringType},
        ImplicitPrefix{"prefix_in_other_case", std::nullopt, RT::StringType},
        ImplicitPrefix{"uri_unknown_prefix", SubjectType::uri(), RT::UriType},
        ImplicitPrefix{"uriorcurie_unknown_prefix", SubjectType::uriOrCurie(), RT::UriOrCurieType},
        ImplicitPrefix{"curie_unknown_prefix", SubjectType::curie(), RT::CurieType}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypeView, SubjectTypeTextForms) {
  EXPECT_EQ(kEx.toString(), "implicitPrefix(https://example.org/ns/)");
  EXPECT_EQ(kEx.productElement(0), "https://example.org/ns/");
  // An index past the last field fails with the index itself as its message. An implicit prefix
  // has one field, so 1 is out of range; uriOrCurie has none, so 0 already is.
  EXPECT_EQ(failureMessage([] { kEx.productElement(1); }), "1");
  EXPECT_EQ(failureMessage([] { SubjectType::uriOrCurie().productElement(0); }), "0");
  EXPECT_EQ(SubjectType::uriOrCurie().toString(), "uriOrCurie");
  // Equality takes in the namespace, not just the kind of subject type.
  EXPECT_NE(kEx, SubjectType::implicitPrefix("https://example.org/other/"));
}

struct BaseText {
  const char* name;
  std::optional<std::string> base;
  // Absent leaves the type URI of the definition unset, which differs from a URI that does not
  // match.
  std::optional<std::string> typeUri;
  RT expected;
};
void PrintTo(const BaseText& c, std::ostream* os) { *os << c.name; }

class BaseTexts : public ::testing::TestWithParam<BaseText> {};

TEST_P(BaseTexts, RuntimeType) {
  // The definition stands alone, without a schema or view, so no prefix map can take part in the
  // result.
  TypeDefinitionImpl::Values type{.name = "t", .base = GetParam().base};
  if (GetParam().typeUri) type.typeUri = runtime::UriOrCurie::apply(*GetParam().typeUri);
  EXPECT_EQ(caseName(runtimeTypeOf(TypeDefinitionImpl(type))), caseName(GetParam().expected));
}

// The type URI matters for base float alone, and there as written: xsd:double turns it into a
// double, while the expanded URI and XSD:double leave it a float. Bases match exactly, so a
// capital letter or a trailing blank makes the type unknown.
INSTANTIATE_TEST_SUITE_P(
    TypeView, BaseTexts,
    ::testing::Values(
        BaseText{"floatAsDouble", "float", "xsd:double", RT::DoubleType},
        BaseText{"floatAsFloat", "float", "xsd:float", RT::FloatType},
        BaseText{"floatWithoutUri", "float", std::nullopt, RT::FloatType},
        BaseText{"floatWithExpandedDoubleUri", "float", "http://www.w3.org/2001/XMLSchema#double",
                 RT::FloatType},
        BaseText{"floatWithOtherPrefixDouble", "float", "XSD:double", RT::FloatType},
        BaseText{"doubleWhateverUri", "double", "xsd:float", RT::DoubleType},
        BaseText{"capitalisedStr", "Str", std::nullopt, RT::UnknownType},
        BaseText{"typeNameAsBase", "string", std::nullopt, RT::UnknownType},
        BaseText{"baseWithBlank", "int ", std::nullopt, RT::UnknownType},
        BaseText{"noBase", std::nullopt, "xsd:double", RT::UnknownType}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypeView, PrimitiveByDefiningSchemaIdPrefix) {
  // Makes a view of one schema with the given id and one type t. The base is the same each time,
  // so the id alone decides the answer.
  const auto isPrimitive = [](std::string id) {
    auto s = schema(std::move(id));
    s.types = byName(std::vector{TypeDefinitionImpl({.name = "t", .base = "int"})});
    return SchemaView::createUnchecked({s})->types().at("t").isPrimitive();
  };
  // The id is compared as a case-sensitive prefix, namespace plus types: types_of_mine passes
  // because more text may follow, while extended_types and Types fail although they are in the
  // same namespace.
  EXPECT_TRUE(isPrimitive(ns("types")));
  EXPECT_TRUE(isPrimitive(ns("types_of_mine")));
  EXPECT_FALSE(isPrimitive(ns("extended_types")));
  EXPECT_FALSE(isPrimitive(ns("Types")));
  EXPECT_FALSE(isPrimitive("https://example.org/types"));
}

// Shape's meanings under the default prefix https://example.org/shapes/.
TEST(EnumView, MeaningsInDeclarationOrder) {
  const auto sv = load("enum_meanings.yaml");
  const EnumView& shape = sv->enums().at("Shape");
  const std::string p = "https://example.org/shapes/";
  // A value without a declared meaning gets the default prefix followed by its text in form
  // encoding: a blank becomes a plus sign, a slash %2F, and é its two UTF-8 bytes %C3%A9, while
  // the star stays. A declared meaning is taken over unchanged.
  const std::vector<std::pair<std::string, runtime::UriOrCurie>> expected = {
      {"red", runtime::Uri(p + "red")},
      {"big cat", runtime::Uri(p + "big+cat")},
      {"a/b", runtime::Uri(p + "a%2Fb")},
      {"é", runtime::Uri(p + "%C3%A9")},
      {"x~y", runtime::Uri(p + "x%7Ey")},
      {"star*", runtime::Uri(p + "star*")},
      {"declared_curie", runtime::Curie("ex:Curie")},
      {"declared_uri", runtime::Uri("https://example.org/full")},
      // Kept as written: expanding is for whoever needs an absolute IRI.
      {"undeclared_prefix", runtime::Curie("nope:thing")},
  };
  // Both results are copied into vectors of pairs, so the comparisons check order as well as
  // content.
  std::vector<std::pair<std::string, runtime::UriOrCurie>> derived, meanings;
  for (const auto& [value, meaning] : shape.derivedValues()) derived.emplace_back(value.text(), meaning);
  for (const auto& [text, meaning] : shape.toMeaning()) meanings.emplace_back(text, meaning);
  EXPECT_EQ(derived, expected);
  EXPECT_EQ(meanings, expected);  // declaration order from five values on, too

  // An enum without values gives empty results, not a failure.
  const EnumView& empty = sv->enums().at("Empty");
  EXPECT_TRUE(empty.derivedValues().empty());
  EXPECT_TRUE(empty.toMeaning().empty());
}

// Texts that differ from their keys can only be made in code.
TEST(EnumView, RepeatedTextKeepsItsPlaceAndTakesTheLaterMeaning) {
  // Without a meaning the value is left for the view to derive one from the schema.
  const auto value = [](const char* text, std::optional<const char*> meaning) {
    PermissibleValueImpl::Values v{.text = text};
    if (meaning) v.meaning = runtime::UriOrCurie::apply(*meaning);
    return PermissibleValueImpl(v);
  };
  // The keys are distinct, so the map keeps three entries although two of them share the text
  // same.
  const auto values = KeyedMap<PermissibleValueImpl>::of({{"k1", value("same", "ex:first")},
                                                           {"k2", value("b", std::nullopt)},
                                                           {"k3", value("same", "ex:second")}});
  // The derived meaning of b is this id with the text appended, which is why the id ends in a
  // separator.
  auto s = schema("https://example.org/e#");
  s.enums = byName(std::vector{EnumDefinitionImpl({.name = "E", .permissibleValues = values})});
  const auto sv = SchemaView::createUnchecked({s});
  const EnumView& e = sv->enums().at("E");

  // toMeaning first: it computes derivedValues on the way.
  const auto& meanings = e.toMeaning();
  ASSERT_EQ(meanings.size(), 2u);
  // The entry stays at the place of k1 but has the meaning of k3.
  EXPECT_EQ(meanings[0], std::make_pair(std::string("same"), runtime::UriOrCurie(runtime::Curie("ex:second"))));
  EXPECT_EQ(meanings[1], std::make_pair(std::string("b"), runtime::UriOrCurie(runtime::Uri("https://example.org/e#b"))));
  // The derived values are not merged by text: there is one for each permissible value, and the
  // first still has its own meaning.
  ASSERT_EQ(e.derivedValues().size(), 3u);
  EXPECT_EQ(e.derivedValues()[0].meaning, runtime::UriOrCurie(runtime::Curie("ex:first")));
}

}  // namespace
}  // namespace zareva::schemaview
