// The document: which classes become definitions, the root value's shape, and the root texts.
#include "generator/jsonschema/json_schema_generator.h"

#include <memory>
#include <string>

#include "generator/jsonschema/generation.h"
#include "generator/jsonschema/schema_encoder.h"
#include "runtime/failure.h"
#include "schemaview/reachability.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::jsonschema {
namespace {

using schemaview::ClassView;
using schemaview::InlineType;

const ClassView* treeRootOf(const schemaview::SchemaView& view, const std::optional<std::string>& name) {
  if (!name) return view.treeRoot();
  const ClassView* found = view.classes().find(*name);
  if (found == nullptr)
    throw runtime::RuntimeFailure("Could not find class '" + *name + "' defined as the tree root override");
  return found;
}

// How the root value holds the tree-root class; may ask for one extra definition.
Schema rootShape(const ClassView& root, const JsonSchemaGeneratorOptions& options, Generation& run) {
  const std::string name = className(root);
  const InlineType inlineType = root.treeRootInlineType(options.treeRootInlineType);
  switch (inlineType.kind()) {
    case InlineType::Kind::Plain:
      return refTo(name);
    case InlineType::Kind::Optional:
      return Schema{.anyOf = {refTo(name), Schema{.type = std::vector<SchemaType>{SchemaType::Null}}}};
    case InlineType::Kind::List:
      return arrayOf(refTo(name));
    case InlineType::Kind::Dict:
      break;
  }
  const schemaview::DictForm& form = *inlineType.form();
  const auto property = [&](const std::string& slot) { return slotName(root.derivedAttributes().at(slot)); };
  if (form.isSimple()) {
    run.simpleDictValueRequests().add({name, property(*form.value())});
    return dictOf(refTo(name + "__simple_dict_value"));
  }
  run.identifierOptionalRequests().add({name, property(form.key())});
  return dictOf(refTo(name + "__identifier_optional"));
}

// The id as written, without a fragment, which the dialect refuses in "$id".
std::string rootId(const std::string& id) {
  const auto hash = id.find('#');
  return hash == std::string::npos || hash + 1 == id.size() ? id : id.substr(0, hash);
}

}  // namespace

Schema JsonSchemaGenerator::generate(const JsonSchemaGeneratorOptions& options) const {
  const schemaview::SchemaView& view = *view_;
  const ClassView* root = treeRootOf(view, options.treeRoot);
  std::unique_ptr<const schemaview::SchemaReachabilityQuery> query;
  if (root != nullptr)
    query = std::make_unique<schemaview::DerivedReachabilityQuery>(
        view, std::vector<const schemaview::ElementView*>{root}, true, false);
  else
    query = std::make_unique<schemaview::IncludeAllReachabilityQuery>(view);

  Generation run(options, 2 * (view.classes().size() + view.enums().size()));
  for (const auto& [name, cls] : view.classes())
    if (query->reachable(cls->inner())) run.addClassDefinition(*cls);
  Schema document = root != nullptr ? rootShape(*root, options, run) : Schema{};
  run.addExtraDefinitions();
  for (const auto& [name, enumView] : view.enums()) run.addEnumDefinition(*enumView);

  const auto& schema = view.root();
  document.schema = "https://json-schema.org/draft/2020-12/schema";
  document.id = rootId(schema.id().original());
  document.defs = run.takeDefinitions();
  document.title = inLanguage(schema.title(), options.metadataLanguage).value_or(schema.name());
  document.description = inLanguage(schema.description(), options.metadataLanguage);
  return document;
}

void JsonSchemaGenerator::encode(const Schema& document, text::JsonWriter& writer) const {
  encodeSchema(document, writer);
}

text::JsonWriterConfig JsonSchemaGenerator::writerConfig(const JsonSchemaGeneratorOptions& options) const {
  return schemaWriterConfig(options.indentationStep);
}

}  // namespace zareva::generator::jsonschema
