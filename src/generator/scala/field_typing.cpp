/*
 * Works out how a slot of a class is written as a Scala field: its name, type, default value,
 * annotations, combine function and rank. `makeScalaField` drives the work: `baseRange` gives the
 * type of a single value, `makeTypedDefault` wraps it for the slot's multiplicity, and a type
 * designator then has its default replaced by the class's own name or URI. Spellings come from the
 * `NameCache` passed through the calls, so a name met again is not spelled anew.
 */
#include "generator/scala/field_typing.h"

#include "generator/util/scala_names.h"
#include "runtime/namespace.h"
#include "schemaview/element_view.h"
#include "schemaview/name_case.h"
#include "schemaview/schema_view.h"
#include "schemaview/type_kinds.h"

namespace zareva::generator::scala {

using util::scalaStringLiteral;
using util::slotName;
using util::typeIdentifier;
using util::typePath;
namespace {

using schemaview::AttributeView;
using schemaview::ClassView;
using schemaview::InlineType;
using schemaview::RuntimeType;

constexpr std::string_view kSerializeDefault = "@serializeDefault";

// A class that is neither abstract nor a mixin can be instantiated, so its values are typed with
// the "Impl" name; any other class is typed with its plain name.
std::string classElementType(NameCache& names, const ClassView& range) {
  const bool concrete = !range.inner().abstract() && !range.inner().mixin();
  return names.type(range.name(), "class", concrete);
}

// Replaces the combine function of slots that stand for certain metamodel constraints. The match
// is on the slot's URI, not its name: a renamed slot whose URI is the namespace plus
// "minimum_value" still gets option(Min), while a slot merely named "pattern" under another
// namespace keeps `combine`.
CombineFunction remapMetamodelCombineFunctions(const schemaview::SlotView& slot, const CombineFunction& combine) {
  using K = CombineFunction::Kind;
  // An induced slot's URI is set; as a URI it is its own expansion, and no text is made for it.
  const auto& declared = slot.inner().slotUri();
  const std::string_view uri =
      declared && declared->isUri() ? std::string_view(declared->original()) : std::string_view(slot.uriStr());
  const std::string_view ns = runtime::kZarevaNamespace;
  if (!uri.starts_with(ns)) return combine;
  const std::string_view local = std::string_view(uri).substr(ns.size());
  if (local == "pattern") return CombineFunction::option(CombineFunction::of(K::Pattern));
  if (local == "range") return CombineFunction::option(CombineFunction::of(K::Range));
  if (local == "minimum_value") return CombineFunction::option(CombineFunction::of(K::Min));
  if (local == "maximum_value") return CombineFunction::option(CombineFunction::of(K::Max));
  return combine;
}

// Gives a type designator the identity of `cls` as its default, so the same slot gets a different
// default in each class. `typed` comes back unchanged when the range is not a type, when its
// runtime type is not one of the four below, or when the slot is a list or dictionary.
TypedDefault designatorDefault(const AttributeView& attribute, const ClassView& cls, TypedDefault typed) {
  const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(&attribute);
  if (type == nullptr) return typed;
  const runtime::UriOrCurie uri = cls.uriOrCurie();
  const auto& resolver = cls.definingPrefixResolver();
  std::string value;
  // Each case matches the form its type holds: the class name for strings, the expanded URI, the
  // URI or CURIE as declared, or the contracted CURIE.
  switch (type->typeView().runtimeType()) {
    case RuntimeType::StringType: value = scalaStringLiteral(cls.name()); break;
    case RuntimeType::UriType: value = "Uri(" + scalaStringLiteral(uri.uri(resolver)) + ")"; break;
    case RuntimeType::UriOrCurieType: value = "UriOrCurie(" + scalaStringLiteral(uri.original()) + ")"; break;
    case RuntimeType::CurieType: value = "Curie(" + scalaStringLiteral(uri.curie(resolver)) + ")"; break;
    default: return typed;
  }
  // For a class `Person` and a string range, a plain slot defaults to "Person" in quotes and an
  // optional one to Some("Person"). The type and combine function carry over from `typed`.
  switch (InlineType::apply(attribute.slotView()).kind()) {
    case InlineType::Kind::Plain: return {typed.scalaType, value, {kSerializeDefault}, typed.combineFunction};
    case InlineType::Kind::Optional:
      return {typed.scalaType, "Some(" + value + ")", {kSerializeDefault}, typed.combineFunction};
    default: return typed;
  }
}

// The key annotation and rank of a slot in its class's dictionary form.
std::pair<std::optional<std::string_view>, std::int32_t> keyAndRank(const metamodel::SlotDefinitionImpl& slot,
                                                                    const schemaview::CollectionForm& form) {
  // In a simple dictionary the key slot gets -2, the value slot -1, and a third slot with declared
  // rank 5 keeps 5, or gets 10000 if it declares none. The key and value ignore a declared rank.
  // `value()` is dereferenced only after `isSimple()` holds, so keep that order.
  if (const auto* dict = form.dictForm()) {
    if (slot.name() == dict->key()) return {"@id", -2};
    if (dict->isSimple() && slot.name() == *dict->value()) return {"@value", -1};
  }
  return {std::nullopt, slot.rank().value_or(10000)};
}

}  // namespace

const NameCache::Slot& NameCache::slot(const std::string& name) {
  return slots_.get(name, [&] {
    Slot out{slotName(name), ""};
    // `named` stays empty when the Scala field is spelled exactly like the slot; `makeScalaField`
    // reads empty as "no annotation needed".
    if (out.field != name) out.named = named(name);
    return out;
  });
}

const std::string& NameCache::type(const std::string& name, std::string_view kind, bool impl) {
  // Plain and "Impl" spellings live in separate tables, since both may be asked for under the same
  // name.
  return (impl ? implTypes_ : types_).get(name, [&] { return typeIdentifier(name, kind, impl ? "Impl" : ""); });
}

const std::string& NameCache::named(const std::string& name) {
  return named_.get(name, [&] { return "@named(" + scalaStringLiteral(schemaview::Case::escaped(name)) + ")"; });
}

// Known runtime types map to fixed Scala names. An unknown one falls out of the switch to the
// type's declared base, and to "Unknown" when it has none.
std::string typeToRuntime(const schemaview::TypeView& type) {
  switch (type.runtimeType()) {
    case RuntimeType::StringType: return "String";
    case RuntimeType::IntegerType: return "Int";
    case RuntimeType::BooleanType: return "Boolean";
    case RuntimeType::FloatType: return "Float";
    case RuntimeType::DoubleType: return "Double";
    case RuntimeType::DecimalType: return "BigDecimal";
    case RuntimeType::DateType: return "ZarevaDate";
    case RuntimeType::DateTimeType: return "ZarevaDateTime";
    case RuntimeType::TimeType: return "ZarevaTime";
    case RuntimeType::UriType: return "Uri";
    case RuntimeType::UriOrCurieType: return "UriOrCurie";
    case RuntimeType::CurieType: return "Curie";
    case RuntimeType::NcNameType: return "NcName";
    case RuntimeType::LocalizedTextType: return "LocalizedText";
    case RuntimeType::AnyType: return "ZarevaAny";
    case RuntimeType::UnknownType: break;
  }
  // The base names a type of the host's code, as written.
  const auto& base = type.inner().base();
  return base ? typePath(*base, "type", type.name()) : "Unknown";
}

// The type of one value, before any Option, Seq or Map is put around it, and a default that only
// enumerations with an if-absent value supply.
std::pair<std::string, std::optional<std::string>> baseRange(NameCache& names, const AttributeView& attribute) {
  if (const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(&attribute)) {
    const auto& view = type->typeView();
    // A primitive type is written as its runtime type, any other under its own declared name.
    return {view.isPrimitive() ? typeToRuntime(view) : names.type(view.name(), "type"), std::nullopt};
  }
  if (dynamic_cast<const schemaview::AnyView*>(&attribute) != nullptr) {
    const auto& range = attribute.slotView().sv().elements().at(attribute.slotView().derivedRange().name());
    return {names.type(range.name(), range.elementType()), std::nullopt};
  }
  if (const auto* inline_ = dynamic_cast<const schemaview::ClassInlineAttributeView*>(&attribute)) {
    return {classElementType(names, inline_->classView()), std::nullopt};
  }
  if (const auto* ref = dynamic_cast<const schemaview::ClassReferenceAttributeView*>(&attribute)) {
    return {"Reference[" + names.type(ref->classView().name(), "class") + "]", std::nullopt};
  }
  // The casts above have ruled out the other kinds, so this one is to a reference: an attribute
  // that is not an enumeration either throws std::bad_cast.
  const auto& enumView = dynamic_cast<const schemaview::EnumAttributeView&>(attribute).enumView();
  // An enumeration without permissible values has no cases to name, so it is typed as String, and
  // any if-absent value is not looked up.
  if (enumView.inner().permissibleValues().empty()) return {"String", std::nullopt};
  const std::string& enumName = names.type(enumView.name(), "enum");
  std::optional<std::string> value;
  if (const auto pv = attribute.slotView().ifAbsent(enumView)) {
    value = enumName + "." + names.type(pv->text(), "case");
  }
  return {enumName, value};
}

// Wraps the base type by the slot's inline form. An enumeration `Color` with default case `Red`
// gives `Color` and `Color.Red` when plain, `Option[Color]` and `Some(Color.Red)` when optional;
// without a default, a plain field has none and an optional one has None.
TypedDefault makeTypedDefault(NameCache& names, const AttributeView& attribute) {
  auto [type, value] = baseRange(names, attribute);
  Annotations annotations;
  if (value) annotations.push_back(kSerializeDefault);
  const InlineType inlineType = InlineType::apply(attribute.slotView());
  const bool required = attribute.slotView().inner().required();
  switch (inlineType.kind()) {
    case InlineType::Kind::Plain: return {type, value, annotations, CombineFunction::fallback()};
    case InlineType::Kind::Optional:
      // An optional Boolean is not wrapped: absent and false become the same value, with a combine
      // function of its own. `isOptionField` repeats this exception and must change with it.
      if (type == "Boolean") return {type, "false", {}, CombineFunction::boolean()};
      return {"Option[" + type + "]", value ? "Some(" + *value + ")" : "None", annotations,
              CombineFunction::option(CombineFunction::fallback())};
    // A collection ignores the base default. It starts out empty unless the slot is required, in
    // which case it has no default and must be given.
    case InlineType::Kind::List:
      return {"Seq[" + type + "]",
              required ? std::nullopt : std::optional<std::string>("Seq()"),
              {},
              CombineFunction::seq()};
    case InlineType::Kind::Dict: break;
  }
  // Reached for dictionaries alone, which is what lets `form()` be dereferenced for the
  // annotation.
  return {"Map[String, " + type + "]",
          required ? std::nullopt : std::optional<std::string>("Map()"),
          {inlineType.form()->isSimple() ? "@simpleDict" : "@compactDict"},
          CombineFunction::map()};
}

// Tells whether `makeTypedDefault` would write the field as an Option: true for an optional
// string, false for an optional Boolean or a list.
bool isOptionField(NameCache& names, const AttributeView& attribute) {
  return InlineType::apply(attribute.slotView()).kind() == InlineType::Kind::Optional &&
         baseRange(names, attribute).first != "Boolean";
}

ScalaField makeScalaField(NameCache& names, const AttributeView& attribute, const schemaview::CollectionForm& form,
                          const ClassView& cls, const ScalaGeneratorOptions& options, bool withDoc) {
  const schemaview::SlotView& view = attribute.slotView();
  const metamodel::SlotDefinitionImpl& slot = view.inner();
  // This reference is held across the later `names` calls, which fill the other tables of the
  // cache and not the slot table.
  const NameCache::Slot& slotNames = names.slot(slot.name());
  const std::string& name = slotNames.field;
  auto [key, rank] = keyAndRank(slot, form);
  // An alias wins over the slot's own name, and is annotated even when it equals the Scala field
  // name.
  const std::string* serialName = slot.alias()                ? &names.named(*slot.alias())
                                  : slotNames.named.empty() ? nullptr
                                                            : &slotNames.named;
  TypedDefault typed = makeTypedDefault(names, attribute);
  // Runs after `makeTypedDefault` because it keeps that result's type and combine function and
  // replaces just the default and annotations.
  if (slot.designatesType()) typed = designatorDefault(attribute, cls, std::move(typed));
  Annotations annotations;
  if (key) annotations.push_back(*key);
  if (serialName) annotations.push_back(*serialName);
  for (const std::string_view typedAnnotation : typed.annotations) annotations.push_back(typedAnnotation);
  // Braced initialisers are evaluated left to right, and each move takes a different member of
  // `typed`, so `combineFunction` is still intact when it is read.
  return ScalaField{
      name,
      std::move(typed.scalaType),
      std::move(typed.defaultValue),
      std::move(annotations),
      remapMetamodelCombineFunctions(view, typed.combineFunction),
      rank,
      slot.inherited(),
      withDoc ? slotDoc(view, options) : ScalaDoc("", {}, {}, {}, {}),
      slot.name()};
}

// The schema id and prefixes are those of the schema that defines the slot, which may not be the
// one that defines the class using it.
ScalaDoc slotDoc(const schemaview::SlotView& slot, const ScalaGeneratorOptions& options) {
  return ScalaDoc::apply(slot.inner(), slot.definingSchema().id().original(), options, slot.definingPrefixResolver());
}

}  // namespace zareva::generator::scala
