#pragma once
// The state of one JSON Schema generation and the steps that make its definitions: class schemas
// with their properties, slot schemas, enum schemas and the extra definitions of dictionary
// values. Each definition is handed on as soon as it is made, so that a document can be written
// class by class. Used by the generator only; one run per document, on its thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/jsonschema/json_schema_generator.h"
#include "generator/jsonschema/schema.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/element_view.h"
#include "text/json_writer.h"

namespace zareva::generator::jsonschema {

// A (class definition name, property name) pair asking for one extra definition of the class.
using Request = std::pair<std::string, std::string>;

// Pairs in the order they were first asked for, each once.
class Requests {
 public:
  void add(Request request);
  const std::vector<Request>& inOrder() const { return requests_; }

 private:
  struct Hash {
    std::size_t operator()(const Request& r) const noexcept {
      return std::hash<std::string>()(r.first) * 31 + std::hash<std::string>()(r.second);
    }
  };
  std::vector<Request> requests_;
  std::unordered_set<Request, Hash> seen_;
};

class Generation {
 public:
  // Receives each definition, name and schema, in document order; a name comes once.
  using Definitions = std::function<void(const std::string& name, const SchemaLike& schema)>;

  Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions,
             Definitions definitions);
  // Writes each definition into `writer` as a member of the object it has open.
  Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions, text::JsonWriter& writer);

  void addClassDefinition(const schemaview::ClassView& cls);
  void addEnumDefinition(const schemaview::EnumView& enumView);
  // The extras asked for so far: identifier-optional ones first. An extra asked for twice
  // stands where it was first asked for, made for the last pair.
  void addExtraDefinitions();
  Schema generateSlotSchema(const schemaview::AttributeView& attribute);

  Requests& identifierOptionalRequests() { return identifierOptional_; }
  Requests& simpleDictValueRequests() { return simpleDictValue_; }

 private:
  // An induced slot as a property, written once for every class that has it.
  struct Property {
    std::string name;
    bool required = false;
    // The member, name and schema, as the class schemas hold it; made when first written.
    std::string member;
    // The schema until its member is made.
    std::unique_ptr<const Schema> schema;
  };

  void request(Requests& requests, Request pair);
  // Files `name` for `source`; a name already taken by another source fails.
  void file(const std::string& name, std::string source);
  // Hands `schema` on under `name`; a name already taken by another source fails.
  void define(const std::string& name, const SchemaLike& schema, std::string source);
  Schema classSchema(const schemaview::ClassView& cls);
  // The class schema but its properties, with `required` as its required names.
  Schema classFrame(const schemaview::ClassView& cls, std::vector<std::string> required) const;
  // The class schema filed under `name`, made again: none is kept once it is handed on.
  Schema definedClassSchema(const std::string& name);
  // Into the writer: each property's text made once for all the classes that have its slot.
  void writeClassDefinition(const schemaview::ClassView& cls, const std::string& name);
  Property& property(const schemaview::AttributeView& attribute);
  const std::string& member(Property& p);

  const JsonSchemaGeneratorOptions& options_;
  Definitions definitions_;
  text::JsonWriter* writer_ = nullptr;
  // What each definition name was filed for: "class 'x'", "enum 'x'", ...
  runtime::OrderedMap<std::string, std::string> sources_;
  // The class of each class definition, by definition name.
  std::unordered_map<std::string, const schemaview::ClassView*> classes_;
  Requests identifierOptional_;
  Requests simpleDictValue_;
  // Off while a class schema is made again: its requests are in already.
  bool requesting_ = true;
  // By induced slot; with a writer only.
  std::unordered_map<const schemaview::SlotView*, Property> properties_;
  // The properties of the class being written, with their slots' names.
  std::vector<std::pair<Property*, const std::string*>> classProperties_;
  std::unique_ptr<text::JsonWriter> memberWriter_;
};

// The definition name of a class: its alias as written, else its name in Pascal case.
std::string className(const schemaview::ClassView& cls);
// The property name of a slot: its alias as written, else its escaped name.
std::string slotName(const schemaview::SlotView& slot);
// The text of `text` in `language`, when there is one.
template <class T>
std::optional<std::string> inLanguage(const std::optional<T>& text, std::string_view language) {
  return text ? text->inLanguage(language) : std::nullopt;
}
Schema arrayOf(Schema items);
Schema dictOf(Schema values);
Schema refTo(std::string_view definitionName);
// The schema of a type's values, by the type's own base.
const Schema& typeToRuntime(const schemaview::TypeView& type);

}  // namespace zareva::generator::jsonschema
