// Class and enum definitions, and the extra definitions that dictionary values need.
#include <string>

#include "generator/jsonschema/generation.h"
#include "runtime/failure.h"

namespace zareva::generator::jsonschema {
namespace {

std::string quoted(std::string_view kind, const std::string& name) {
  return std::string(kind) + " '" + name + "'";
}

}  // namespace

void Requests::add(Request request) {
  if (seen_.insert(request).second) requests_.push_back(std::move(request));
}

Generation::Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions)
    : options_(options), definitions_(expectedDefinitions), sources_(expectedDefinitions) {}

void Generation::define(const std::string& name, SchemaLike schema, std::string source) {
  if (const std::string* earlier = sources_.find(name); earlier != nullptr && *earlier != source)
    throw runtime::RuntimeFailure("duplicate JSON Schema definition name '" + name + "': " + *earlier +
                                  " and " + source);
  sources_.insertOrAssign(name, std::move(source));
  definitions_.insertOrAssign(name, std::move(schema));
}

const Schema& Generation::classSchema(const std::string& name) const {
  const SchemaLike* found = definitions_.find(name);
  if (found == nullptr || found->schema() == nullptr)
    throw runtime::NoSuchElement("no JSON Schema definition '" + name + "'");
  return *found->schema();
}

void Generation::addClassDefinition(const schemaview::ClassView& cls) {
  const auto& views = cls.attributeViews();
  SchemaMap properties(views.size());
  // Which slot gave each property name, to refuse a second one.
  runtime::OrderedMap<std::string, const std::string*> slots(views.size());
  std::vector<std::string> required;
  for (const auto& [name, attribute] : views) {
    const auto& slot = attribute->slotView();
    Schema schema = generateSlotSchema(*attribute);
    std::string property = slotName(slot);
    if (const auto* earlier = slots.find(property))
      throw runtime::RuntimeFailure("duplicate JSON Schema property name '" + property + "' in class '" +
                                    cls.name() + "': slot '" + **earlier + "' and slot '" + slot.name() + "'");
    slots.insertOrAssign(property, &slot.name());
    if (slot.inner().required()) required.push_back(property);
    properties.insertOrAssign(std::move(property), SchemaLike(std::move(schema)));
  }
  const auto& record = cls.inner();
  Schema schema{
      .title = inLanguage(record.title(), options_.metadataLanguage).value_or(cls.name()),
      .description = inLanguage(record.description(), options_.metadataLanguage),
      .type = std::vector<SchemaType>{SchemaType::Object},
      .required = std::move(required),
      .properties = std::move(properties),
      .additionalProperties = options_.open ? AnySchema::Anything : AnySchema::Nothing,
  };
  define(className(cls), SchemaLike(std::move(schema)), quoted("class", cls.name()));
}

void Generation::addEnumDefinition(const schemaview::EnumView& enumView) {
  const auto& record = enumView.inner();
  std::vector<ExampleSingleValue> values;
  values.reserve(record.permissibleValues().size());
  for (const auto& [text, value] : record.permissibleValues()) values.push_back({text});
  Schema schema{
      .title = inLanguage(record.title(), options_.metadataLanguage).value_or(enumView.name()),
      .description = inLanguage(record.description(), options_.metadataLanguage),
      .type = std::vector<SchemaType>{SchemaType::String},
      .enumValues = std::move(values),
  };
  define(enumView.name(), SchemaLike(std::move(schema)), quoted("enum", enumView.name()));
}

void Generation::addExtraDefinitions() {
  const auto extraOf = [](const std::string& cls) { return quoted("extra definition of class", cls); };
  for (const auto& [cls, property] : identifierOptional_.inOrder()) {
    Schema copy = classSchema(cls);
    std::erase(copy.required, property);
    define(cls + "__identifier_optional", SchemaLike(std::move(copy)), extraOf(cls));
  }
  for (const auto& [cls, property] : simpleDictValue_.inOrder()) {
    const SchemaLike* value = classSchema(cls).properties.find(property);
    if (value == nullptr)
      throw runtime::NoSuchElement("no property '" + property + "' in JSON Schema definition '" + cls + "'");
    define(cls + "__simple_dict_value", *value, extraOf(cls));
  }
}

}  // namespace zareva::generator::jsonschema
