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

Generation::Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions,
                       Definitions definitions)
    : options_(options), definitions_(std::move(definitions)), sources_(expectedDefinitions) {}

void Generation::define(const std::string& name, const SchemaLike& schema, std::string source) {
  if (const std::string* earlier = sources_.find(name); earlier != nullptr && *earlier != source)
    throw runtime::RuntimeFailure("duplicate JSON Schema definition name '" + name + "': " + *earlier +
                                  " and " + source);
  sources_.insertOrAssign(name, std::move(source));
  definitions_(name, schema);
}

Schema Generation::definedClassSchema(const std::string& name) {
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw runtime::NoSuchElement("no JSON Schema definition '" + name + "'");
  requesting_ = false;
  Schema schema = classSchema(*found->second);
  requesting_ = true;
  return schema;
}

Schema Generation::classSchema(const schemaview::ClassView& cls) {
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
  return Schema{
      .title = inLanguage(record.title(), options_.metadataLanguage).value_or(cls.name()),
      .description = inLanguage(record.description(), options_.metadataLanguage),
      .type = std::vector<SchemaType>{SchemaType::Object},
      .required = std::move(required),
      .properties = std::move(properties),
      .additionalProperties = options_.open ? AnySchema::Anything : AnySchema::Nothing,
  };
}

void Generation::addClassDefinition(const schemaview::ClassView& cls) {
  std::string name = className(cls);
  define(name, SchemaLike(classSchema(cls)), quoted("class", cls.name()));
  classes_.insert_or_assign(std::move(name), &cls);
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
  // The property of each class's last pair, at the place of its first.
  const auto lastOf = [](const Requests& requests) {
    runtime::OrderedMap<std::string, std::string> last;
    for (const auto& [cls, property] : requests.inOrder()) last.insertOrAssign(cls, property);
    return last;
  };
  for (const auto& [cls, property] : lastOf(identifierOptional_)) {
    Schema copy = definedClassSchema(cls);
    std::erase(copy.required, property);
    define(cls + "__identifier_optional", SchemaLike(std::move(copy)), extraOf(cls));
  }
  for (const auto& [cls, property] : lastOf(simpleDictValue_)) {
    const Schema schema = definedClassSchema(cls);
    const SchemaLike* value = schema.properties.find(property);
    if (value == nullptr)
      throw runtime::NoSuchElement("no property '" + property + "' in JSON Schema definition '" + cls + "'");
    define(cls + "__simple_dict_value", *value, extraOf(cls));
  }
}

void Generation::request(Requests& requests, Request pair) {
  if (requesting_) requests.add(std::move(pair));
}

}  // namespace zareva::generator::jsonschema
