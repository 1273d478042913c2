// Class and enum definitions, and the extra definitions that dictionary values need.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generator/jsonschema/generation.h"
#include "generator/jsonschema/schema_encoder.h"
#include "runtime/failure.h"

namespace zareva::generator::jsonschema {
namespace {

// The result serves as message text and as the source that file() compares, so a class and an enum
// sharing a name give different texts, "class 'a'" and "enum 'a'".
std::string quoted(std::string_view kind, const std::string& name) {
  return std::string(kind) + " '" + name + "'";
}

[[noreturn]] void duplicateProperty(const std::string& property, const schemaview::ClassView& cls,
                                    const std::string& earlierSlot, const std::string& slot) {
  throw runtime::RuntimeFailure("duplicate JSON Schema property name '" + property + "' in class '" + cls.name() +
                                "': slot '" + earlierSlot + "' and slot '" + slot + "'");
}

}  // namespace

// Keeps the order of first arrival: seen_ takes a copy and decides, and a pair already in it
// leaves requests_ unchanged.
void Requests::add(Request request) {
  if (seen_.insert(request).second) requests_.push_back(std::move(request));
}

Generation::Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions,
                       Definitions definitions)
    : options_(options), definitions_(std::move(definitions)), sources_(expectedDefinitions) {}

Generation::Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions,
                       text::JsonWriter& writer)
    : options_(options), writer_(&writer), sources_(expectedDefinitions) {}

// Filing a name again under an equal source passes; a different source fails the call and leaves
// the earlier entry in place.
void Generation::file(const std::string& name, std::string source) {
  if (const std::string* earlier = sources_.find(name); earlier != nullptr && *earlier != source)
    throw runtime::RuntimeFailure("duplicate JSON Schema definition name '" + name + "': " + *earlier +
                                  " and " + source);
  sources_.insertOrAssign(name, std::move(source));
}

void Generation::define(const std::string& name, const SchemaLike& schema, std::string source) {
  // Filed before any output, so a refused name leaves neither a key in the writer nor a call to
  // definitions_.
  file(name, std::move(source));
  if (writer_ != nullptr) {
    writer_->key(name);
    encodeSchemaLike(schema, *writer_);
  } else {
    definitions_(name, schema);
  }
}

// Builds the schema anew from the class view that addClassDefinition registered, so it works for
// the writer path too, where no whole class schema is kept. A name not registered yet throws.
Schema Generation::definedClassSchema(const std::string& name) {
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw runtime::NoSuchElement("no JSON Schema definition '" + name + "'");
  // While this is off, request() drops its pairs, so the rebuild adds nothing to the lists that
  // addExtraDefinitions works through.
  requesting_ = false;
  Schema schema = classSchema(*found->second);
  requesting_ = true;
  return schema;
}

// All of a class schema but its properties, shared by classSchema and writeClassDefinition so that
// both paths give the same title, description and additionalProperties. Without a title in the
// metadata language the class name stands in; a missing description stays unset.
Schema Generation::classFrame(const schemaview::ClassView& cls, std::vector<std::string> required) const {
  const auto& record = cls.inner();
  return Schema{
      .title = inLanguage(record.title(), options_.metadataLanguage).value_or(cls.name()),
      .description = inLanguage(record.description(), options_.metadataLanguage),
      .type = std::vector<SchemaType>{SchemaType::Object},
      .required = std::move(required),
      .additionalProperties = options_.open ? AnySchema::Anything : AnySchema::Nothing,
  };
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
    if (const auto* earlier = slots.find(property)) duplicateProperty(property, cls, **earlier, slot.name());
    slots.insertOrAssign(property, &slot.name());
    if (slot.inner().required()) required.push_back(property);
    // The name is moved here, so this has to follow the uses of it in slots and required.
    properties.insertOrAssign(std::move(property), SchemaLike(std::move(schema)));
  }
  Schema schema = classFrame(cls, std::move(required));
  schema.properties = std::move(properties);
  return schema;
}

void Generation::addClassDefinition(const schemaview::ClassView& cls) {
  std::string name = className(cls);
  if (writer_ != nullptr) {
    writeClassDefinition(cls, name);
  } else {
    define(name, SchemaLike(classSchema(cls)), quoted("class", cls.name()));
  }
  // Registered for definedClassSchema, which reads the view through this pointer later; the view
  // has to live until the extra definitions are made.
  classes_.insert_or_assign(std::move(name), &cls);
}

// As classSchema writes it, but for the properties' texts, which are made once per induced slot.
void Generation::writeClassDefinition(const schemaview::ClassView& cls, const std::string& name) {
  const auto& views = cls.attributeViews();
  classProperties_.clear();
  std::vector<std::string> required;
  // Property names that are their slots' own names are distinct already; they are compared
  // only from the first that is not.
  std::unordered_map<std::string_view, const std::string*> slots;
  for (const auto& [key, attribute] : views) {
    Property& p = property(*attribute);
    const std::string& slot = attribute->slotView().name();
    // The first name that differs from its key brings the earlier names into the map. With keys
    // "a" and "b c" and the second property named "b_c", "a" is entered here and "b_c" below; a
    // later "b_c" is then refused.
    if (slots.empty() && p.name != key)
      for (const auto& [earlier, earlierSlot] : classProperties_) slots.emplace(earlier->name, earlierSlot);
    // The second test matters when the very first property is the differing one: nothing was there
    // to enter above, so the map is still empty, yet this name must go in for later ones to be
    // compared with it.
    if ((!slots.empty() || p.name != key) && !slots.emplace(p.name, &slot).second)
      duplicateProperty(p.name, cls, *slots.at(p.name), slot);
    if (p.required) required.push_back(p.name);
    // Holds the entry's address, and the keys of slots view its name, so entries of properties_
    // must stay where they are while later slots are added.
    classProperties_.emplace_back(&p, &slot);
  }
  // Comes after the property loop and before the key, so a failing slot or a duplicate name is
  // reported before any of this definition is written.
  file(name, quoted("class", cls.name()));
  const Schema frame = classFrame(cls, std::move(required));
  writer_->key(name);
  if (classProperties_.empty()) {
    encodeSchema(frame, *writer_);
    return;
  }
  encodeSchema(frame, *writer_, [this] {
    for (const auto& [p, slot] : classProperties_) writer_->rawMember(member(*p));
  });
}

// One induced slot's attribute view is alike in every class that has the slot: the view follows
// from the slot alone.
Generation::Property& Generation::property(const schemaview::AttributeView& attribute) {
  // The cache key is the slot view's address, not its name: two slot views with one name get
  // separate entries, and the views must outlive the cache.
  const schemaview::SlotView& slot = attribute.slotView();
  if (const auto found = properties_.find(&slot); found != properties_.end()) return found->second;
  Property p{.name = slotName(slot),
             .required = slot.inner().required(),
             .member = {},
             .schema = std::make_unique<const Schema>(generateSlotSchema(attribute))};
  return properties_.emplace(&slot, std::move(p)).first->second;
}

// Made where the property is first written, so that its text fails where the class's would.
const std::string& Generation::member(Property& p) {
  // A null schema marks the text as finished.
  if (!p.schema) return p.member;
  // Written while a class schema's "properties" is open, at the depth of its members.
  if (!memberWriter_) memberWriter_ = std::make_unique<text::JsonWriter>(writer_->config(), writer_->depth());
  memberWriter_->clear();
  memberWriter_->key(p.name);
  encodeSchema(*p.schema, *memberWriter_);
  p.member = memberWriter_->text();
  // Frees the schema once its text is stored. If encoding throws, the schema is still there and
  // the next call encodes again.
  p.schema.reset();
  return p.member;
}

void Generation::addEnumDefinition(const schemaview::EnumView& enumView) {
  const auto& record = enumView.inner();
  std::vector<ExampleSingleValue> values;
  values.reserve(record.permissibleValues().size());
  // Just the texts of the permissible values go into the schema, in the record's order; their
  // other details are left out.
  for (const auto& [text, value] : record.permissibleValues()) values.push_back({text});
  Schema schema{
      .title = inLanguage(record.title(), options_.metadataLanguage).value_or(enumView.name()),
      .description = inLanguage(record.description(), options_.metadataLanguage),
      .type = std::vector<SchemaType>{SchemaType::String},
      .enumValues = std::move(values),
  };
  define(enumView.name(), SchemaLike(std::move(schema)), quoted("enum", enumView.name()));
}

// Has to run after the class definitions are added, since definedClassSchema looks each requested
// class up among them.
void Generation::addExtraDefinitions() {
  const auto extraOf = [](const std::string& cls) { return quoted("extra definition of class", cls); };
  // The property of each class's last pair, at the place of its first.
  const auto lastOf = [](const Requests& requests) {
    runtime::OrderedMap<std::string, std::string> last;
    // The pairs (A, x), (B, y), (A, z) give A with z, then B with y.
    for (const auto& [cls, property] : requests.inOrder()) last.insertOrAssign(cls, property);
    return last;
  };
  for (const auto& [cls, property] : lastOf(identifierOptional_)) {
    Schema copy = definedClassSchema(cls);
    // The property itself stays in the schema and merely stops being required: {id, name} without
    // id leaves {name}. A property that was not required changes nothing.
    std::erase(copy.required, property);
    define(cls + "__identifier_optional", SchemaLike(std::move(copy)), extraOf(cls));
  }
  for (const auto& [cls, property] : lastOf(simpleDictValue_)) {
    // Kept in a local because value points into its properties until define has used it.
    const Schema schema = definedClassSchema(cls);
    const SchemaLike* value = schema.properties.find(property);
    if (value == nullptr)
      throw runtime::NoSuchElement("no property '" + property + "' in JSON Schema definition '" + cls + "'");
    // Passes through file() as well, so a class "A" whose extra name "A__simple_dict_value" is
    // already taken by another source fails the call.
    define(cls + "__simple_dict_value", *value, extraOf(cls));
  }
}

void Generation::request(Requests& requests, Request pair) {
  if (requesting_) requests.add(std::move(pair));
}

}  // namespace zareva::generator::jsonschema
