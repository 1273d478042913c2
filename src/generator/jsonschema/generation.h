#pragma once
// The state of one JSON Schema generation and the steps that fill it: class schemas with their
// properties, slot schemas, enum schemas and the extra definitions of dictionary values. Used by
// the generator only; one run per `generate` call, on its thread.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/jsonschema/json_schema_generator.h"
#include "generator/jsonschema/schema.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/element_view.h"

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
  Generation(const JsonSchemaGeneratorOptions& options, std::size_t expectedDefinitions);

  void addClassDefinition(const schemaview::ClassView& cls);
  void addEnumDefinition(const schemaview::EnumView& enumView);
  // The extras asked for so far: identifier-optional ones first.
  void addExtraDefinitions();
  Schema generateSlotSchema(const schemaview::AttributeView& attribute);

  Requests& identifierOptionalRequests() { return identifierOptional_; }
  Requests& simpleDictValueRequests() { return simpleDictValue_; }
  SchemaMap takeDefinitions() { return std::move(definitions_); }

 private:
  // Files `schema` under `name`; a name already taken by another source fails.
  void define(const std::string& name, SchemaLike schema, std::string source);
  const Schema& classSchema(const std::string& name) const;

  const JsonSchemaGeneratorOptions& options_;
  SchemaMap definitions_;
  // What each definition name was filed for: "class 'x'", "enum 'x'", ...
  runtime::OrderedMap<std::string, std::string> sources_;
  Requests identifierOptional_;
  Requests simpleDictValue_;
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
