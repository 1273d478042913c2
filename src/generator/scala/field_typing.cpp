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

const std::string kSerializeDefault = "@serializeDefault";

std::string classElementType(const ClassView& range) {
  const bool concrete = !range.inner().abstract() && !range.inner().mixin();
  return typeIdentifier(range.name(), "class", concrete ? "Impl" : "");
}

CombineFunction remapMetamodelCombineFunctions(const schemaview::SlotView& slot, const CombineFunction& combine) {
  using K = CombineFunction::Kind;
  const std::string& uri = slot.uriStr();
  const std::string_view ns = runtime::kZarevaNamespace;
  if (!uri.starts_with(ns)) return combine;
  const std::string_view local = std::string_view(uri).substr(ns.size());
  if (local == "pattern") return CombineFunction::option(CombineFunction::of(K::Pattern));
  if (local == "range") return CombineFunction::option(CombineFunction::of(K::Range));
  if (local == "minimum_value") return CombineFunction::option(CombineFunction::of(K::Min));
  if (local == "maximum_value") return CombineFunction::option(CombineFunction::of(K::Max));
  return combine;
}

TypedDefault designatorDefault(const AttributeView& attribute, const ClassView& cls, TypedDefault typed) {
  const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(&attribute);
  if (type == nullptr) return typed;
  const runtime::UriOrCurie uri = cls.uriOrCurie();
  const auto& resolver = cls.definingPrefixResolver();
  std::string value;
  switch (type->typeView().runtimeType()) {
    case RuntimeType::StringType: value = scalaStringLiteral(cls.name()); break;
    case RuntimeType::UriType: value = "Uri(" + scalaStringLiteral(uri.uri(resolver)) + ")"; break;
    case RuntimeType::UriOrCurieType: value = "UriOrCurie(" + scalaStringLiteral(uri.original()) + ")"; break;
    case RuntimeType::CurieType: value = "Curie(" + scalaStringLiteral(uri.curie(resolver)) + ")"; break;
    default: return typed;
  }
  switch (InlineType::apply(attribute.slotView()).kind()) {
    case InlineType::Kind::Plain: return {typed.scalaType, value, {kSerializeDefault}, typed.combineFunction};
    case InlineType::Kind::Optional:
      return {typed.scalaType, "Some(" + value + ")", {kSerializeDefault}, typed.combineFunction};
    default: return typed;
  }
}

// The key annotation and rank of a slot in its class's dictionary form.
std::pair<std::optional<std::string>, std::int32_t> keyAndRank(const metamodel::SlotDefinitionImpl& slot,
                                                               const schemaview::CollectionForm& form) {
  if (const auto* dict = form.dictForm()) {
    if (slot.name() == dict->key()) return {"@id", -2};
    if (dict->isSimple() && slot.name() == *dict->value()) return {"@value", -1};
  }
  return {std::nullopt, slot.rank().value_or(10000)};
}

}  // namespace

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

std::pair<std::string, std::optional<std::string>> baseRange(const AttributeView& attribute) {
  if (dynamic_cast<const schemaview::AnyView*>(&attribute) != nullptr) {
    const auto& range = attribute.slotView().sv().elements().at(attribute.slotView().derivedRange().name());
    return {typeIdentifier(range.name(), range.elementType()), std::nullopt};
  }
  if (const auto* inline_ = dynamic_cast<const schemaview::ClassInlineAttributeView*>(&attribute)) {
    return {classElementType(inline_->classView()), std::nullopt};
  }
  if (const auto* ref = dynamic_cast<const schemaview::ClassReferenceAttributeView*>(&attribute)) {
    return {"Reference[" + typeIdentifier(ref->classView().name(), "class") + "]", std::nullopt};
  }
  if (const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(&attribute)) {
    const auto& view = type->typeView();
    return {view.isPrimitive() ? typeToRuntime(view) : typeIdentifier(view.name(), "type"), std::nullopt};
  }
  const auto& enumView = dynamic_cast<const schemaview::EnumAttributeView&>(attribute).enumView();
  if (enumView.inner().permissibleValues().empty()) return {"String", std::nullopt};
  const std::string enumName = typeIdentifier(enumView.name(), "enum");
  std::optional<std::string> value;
  if (const auto pv = attribute.slotView().ifAbsent(enumView)) {
    value = enumName + "." + typeIdentifier(pv->text(), "case");
  }
  return {enumName, value};
}

TypedDefault makeTypedDefault(const AttributeView& attribute) {
  auto [type, value] = baseRange(attribute);
  std::vector<std::string> annotations;
  if (value) annotations.push_back(kSerializeDefault);
  const InlineType inlineType = InlineType::apply(attribute.slotView());
  const bool required = attribute.slotView().inner().required();
  switch (inlineType.kind()) {
    case InlineType::Kind::Plain: return {type, value, annotations, CombineFunction::fallback()};
    case InlineType::Kind::Optional:
      if (type == "Boolean") return {type, "false", {}, CombineFunction::boolean()};
      return {"Option[" + type + "]", value ? "Some(" + *value + ")" : "None", annotations,
              CombineFunction::option(CombineFunction::fallback())};
    case InlineType::Kind::List:
      return {"Seq[" + type + "]",
              required ? std::nullopt : std::optional<std::string>("Seq()"),
              {},
              CombineFunction::seq()};
    case InlineType::Kind::Dict: break;
  }
  return {"Map[String, " + type + "]",
          required ? std::nullopt : std::optional<std::string>("Map()"),
          {inlineType.form()->isSimple() ? "@simpleDict" : "@compactDict"},
          CombineFunction::map()};
}

bool isOptionField(const AttributeView& attribute) {
  return InlineType::apply(attribute.slotView()).kind() == InlineType::Kind::Optional &&
         baseRange(attribute).first != "Boolean";
}

ScalaField makeScalaField(const AttributeView& attribute, const schemaview::CollectionForm& form,
                          const ClassView& cls, const ScalaGeneratorOptions& options) {
  const schemaview::SlotView& view = attribute.slotView();
  const metamodel::SlotDefinitionImpl& slot = view.inner();
  const std::string name = slotName(slot.name());
  auto [key, rank] = keyAndRank(slot, form);
  std::optional<std::string> serialName = slot.alias();
  if (!serialName && name != slot.name()) serialName = slot.name();
  TypedDefault typed = makeTypedDefault(attribute);
  if (slot.designatesType()) typed = designatorDefault(attribute, cls, std::move(typed));
  std::vector<std::string> annotations;
  if (key) annotations.push_back(*key);
  if (serialName) {
    annotations.push_back("@named(" + scalaStringLiteral(schemaview::Case::escaped(*serialName)) + ")");
  }
  annotations.insert(annotations.end(), typed.annotations.begin(), typed.annotations.end());
  return ScalaField{
      name,
      std::move(typed.scalaType),
      std::move(typed.defaultValue),
      std::move(annotations),
      remapMetamodelCombineFunctions(view, typed.combineFunction),
      rank,
      slot.inherited(),
      ScalaDoc::apply(slot, view.definingSchema().id().original(), options, view.definingPrefixResolver()),
      slot.name()};
}

}  // namespace zareva::generator::scala
