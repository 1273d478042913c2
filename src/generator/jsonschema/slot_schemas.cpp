// Property schemas of induced slots, the type table, and the names of classes and slots.
#include <string>
#include <unordered_map>

#include "generator/jsonschema/decimal.h"
#include "generator/jsonschema/generation.h"
#include "runtime/failure.h"
#include "runtime/never_destroyed.h"
#include "schemaview/name_case.h"

namespace zareva::generator::jsonschema {
namespace {

using schemaview::AnyView;
using schemaview::ClassInlineAttributeView;
using schemaview::ClassReferenceAttributeView;
using schemaview::EnumAttributeView;
using schemaview::InlineType;
using schemaview::TypeAttributeView;

// The type is held as a one-element vector, which the encoder writes as a plain string instead of
// an array.
Schema typed(SchemaType type, std::optional<std::string> format = std::nullopt) {
  return Schema{.type = std::vector<SchemaType>{type}, .format = std::move(format)};
}

using TypeTable = std::unordered_map<std::string, Schema>;

// Built once, on the first call; the language makes that initialization thread-safe.
// `typeToRuntime` hands out references into the table, so its entries must stay unchanged
// afterwards. Keys are compared exactly, case included: "Bool" is found, "bool" is not.
const TypeTable& typeTable() {
  static const runtime::NeverDestroyed<TypeTable> table(TypeTable{
      {"str", typed(SchemaType::String)},
      {"int", typed(SchemaType::Integer)},
      {"float", typed(SchemaType::Number)},
      {"double", typed(SchemaType::Number)},
      {"Decimal", typed(SchemaType::Number)},
      {"Bool", typed(SchemaType::Boolean)},
      {"URI", typed(SchemaType::String, "uri")},
      {"URIorCURIE", Schema{.anyOf = {typed(SchemaType::String, "uri"), typed(SchemaType::String, "curie")}}},
      {"Curie", typed(SchemaType::String, "curie")},
      {"NCName", typed(SchemaType::String, "ncname")},
      {"XSDDate", typed(SchemaType::String, "date")},
      {"XSDTime", typed(SchemaType::String, "time")},
      {"XSDDateTime", typed(SchemaType::String, "date-time")},
      {"LocalizedText", typed(SchemaType::String)},
  });
  return *table;
}

// The type's schema with the bounds and pattern that apply.
Schema bounded(const TypeAttributeView& view) {
  // This has to be a copy: the returned schema is shared by every slot with the same base, and the
  // bounds set below belong to this view alone.
  Schema schema = typeToRuntime(view.typeView());
  schema.minimum = toBigDecimalOpt(view.minimumValue());
  schema.maximum = toBigDecimalOpt(view.maximumValue());
  if (auto pattern = view.pattern()) schema.pattern = Pattern{std::move(*pattern)};
  return schema;
}

// The induced slot of `cls` named `name`, as a property name.
std::string propertyOf(const schemaview::ClassView& cls, const std::string& name) {
  // The result is the slot's alias or escaped name, which can differ from `name`, the key used for
  // the lookup.
  return slotName(cls.derivedAttributes().at(name));
}

}  // namespace

// An alias is taken verbatim; only a name without one goes through the case conversion. References
// to a class are built from this result, so they follow the alias too.
std::string className(const schemaview::ClassView& cls) {
  const auto& alias = cls.inner().alias();
  return alias ? *alias : schemaview::Case::camelOrPascalCase(cls.name(), true);
}

std::string slotName(const schemaview::SlotView& slot) {
  const auto& alias = slot.inner().alias();
  return alias ? *alias : schemaview::Case::escaped(slot.name());
}

Schema arrayOf(Schema items) {
  return Schema{.type = std::vector<SchemaType>{SchemaType::Array}, .items = SchemaLike(std::move(items))};
}

// The keys of the object are left unconstrained; each value has to match `values`.
Schema dictOf(Schema values) {
  return Schema{.type = std::vector<SchemaType>{SchemaType::Object},
                .additionalProperties = SchemaLike(std::move(values))};
}

Schema refTo(std::string_view definitionName) { return Schema{.ref = definitionRef(definitionName)}; }

// A type without a base, or with a base the table does not know, gets the empty schema, which
// accepts any value, instead of an error. Both results are references to shared static objects, so
// copy before changing one.
const Schema& typeToRuntime(const schemaview::TypeView& type) {
  static const runtime::NeverDestroyed<Schema> empty;
  const auto& base = type.inner().base();
  if (!base) return *empty;
  const auto it = typeTable().find(*base);
  return it == typeTable().end() ? *empty : it->second;
}

// The concrete view type selects the shape of the schema, and title and description are added at
// the end for every shape. Inlined classes take their shape from the inline type, while
// references, types and enums are wrapped in an array when the slot is multivalued.
Schema Generation::generateSlotSchema(const schemaview::AttributeView& attribute) {
  const auto& slot = attribute.slotView().inner();
  const bool many = slot.multivalued();
  Schema schema;
  if (const auto* inlined = dynamic_cast<const ClassInlineAttributeView*>(&attribute)) {
    const std::string name = className(inlined->classView());
    const InlineType& inlineType = inlined->inlineType();
    if (inlineType.kind() == InlineType::Kind::List) {
      schema = arrayOf(refTo(name));
    } else if (const auto* form = inlineType.form()) {
      // Both dictionary forms refer to a helper definition named after the class: for a class
      // named Person, the simple form refers to Person__simple_dict_value and the other to
      // Person__identifier_optional. The reference resolves only if a definition is emitted under
      // exactly that name, so the suffix cannot be changed here alone.
      if (form->isSimple()) {
        request(simpleDictValue_, {name, propertyOf(inlined->classView(), *form->value())});
        schema = dictOf(refTo(name + "__simple_dict_value"));
      } else {
        request(identifierOptional_, {name, propertyOf(inlined->classView(), form->key())});
        schema = dictOf(refTo(name + "__identifier_optional"));
      }
    } else {
      // Neither a list nor a dictionary form: the value is a single object of the class.
      schema = refTo(name);
    }
  } else if (const auto* reference = dynamic_cast<const ClassReferenceAttributeView*>(&attribute)) {
    schema = bounded(reference->identifierView());
    // Set before the wrapping below, so for a multivalued slot the comment sits on the array's
    // items, not on the array.
    schema.comment = "Reference to " + reference->classView().name() + " class";
    if (many) schema = arrayOf(std::move(schema));
  } else if (const auto* type = dynamic_cast<const TypeAttributeView*>(&attribute)) {
    schema = bounded(*type);
    if (many) schema = arrayOf(std::move(schema));
  } else if (const auto* enumRange = dynamic_cast<const EnumAttributeView*>(&attribute)) {
    schema = refTo(enumRange->enumView().name());
    if (many) schema = arrayOf(std::move(schema));
  } else if (dynamic_cast<const AnyView*>(&attribute) == nullptr) {
    // An `AnyView` skips this throw with the schema still empty, so it accepts any value and gains
    // only title and description. A view type that none of the casts recognize ends here.
    throw runtime::IllegalState("unknown attribute view " + std::string(attribute.typeName()));
  }
  const std::string& language = options_.metadataLanguage;
  // Set after any wrapping, so the title describes the whole slot: on an array it sits beside
  // "items". Without a title in the wanted language the slot's raw name is used, not its alias.
  schema.title = inLanguage(slot.title(), language).value_or(slot.name());
  schema.description = inLanguage(slot.description(), language);
  return schema;
}

}  // namespace zareva::generator::jsonschema
