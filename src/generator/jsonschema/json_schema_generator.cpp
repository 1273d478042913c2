// The document: which classes become definitions, the root value's shape, and the root texts.
#include "generator/jsonschema/json_schema_generator.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

// How the root value holds the tree-root class; `request` takes the one extra definition it may
// ask for, and whether that is a simple-dict value (else identifier-optional).
Schema rootShape(const ClassView& root, const JsonSchemaGeneratorOptions& options,
                 std::optional<std::pair<bool, Request>>& request) {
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
    request.emplace(true, Request{name, property(*form.value())});
    return dictOf(refTo(name + "__simple_dict_value"));
  }
  request.emplace(false, Request{name, property(form.key())});
  return dictOf(refTo(name + "__identifier_optional"));
}

// The id as written, without a fragment, which the dialect refuses in "$id".
std::string rootId(const std::string& id) {
  const auto hash = id.find('#');
  return hash == std::string::npos || hash + 1 == id.size() ? id : id.substr(0, hash);
}

// Everything of one document but its definitions, settled before the first of them is made.
struct Frame {
  std::unique_ptr<const schemaview::SchemaReachabilityQuery> query;
  // The root object without "$defs".
  Schema document;
  std::optional<std::pair<bool, Request>> rootRequest;
  // The root shape's failure, raised where the shape is due: after the class definitions.
  std::exception_ptr rootFailure;
};

Frame frameOf(const schemaview::SchemaView& view, const JsonSchemaGeneratorOptions& options) {
  const ClassView* root = treeRootOf(view, options.treeRoot);
  Frame frame;
  if (root != nullptr) {
    frame.query = std::make_unique<schemaview::DerivedReachabilityQuery>(
        view, std::vector<const schemaview::ElementView*>{root}, true, false);
    try {
      frame.document = rootShape(*root, options, frame.rootRequest);
    } catch (...) {
      frame.rootFailure = std::current_exception();
    }
  } else {
    frame.query = std::make_unique<schemaview::IncludeAllReachabilityQuery>(view);
  }
  const auto& schema = view.root();
  frame.document.schema = "https://json-schema.org/draft/2020-12/schema";
  frame.document.id = rootId(schema.id().original());
  frame.document.title = inLanguage(schema.title(), options.metadataLanguage).value_or(schema.name());
  frame.document.description = inLanguage(schema.description(), options.metadataLanguage);
  return frame;
}

std::size_t expectedDefinitions(const schemaview::SchemaView& view) {
  return 2 * (view.classes().size() + view.enums().size());
}

// The definitions in document order: classes, the extras they and the root ask for, enums.
void define(const schemaview::SchemaView& view, const Frame& frame, Generation& run) {
  for (const auto& [name, cls] : view.classes())
    if (frame.query->reachable(cls->inner())) run.addClassDefinition(*cls);
  if (frame.rootFailure) std::rethrow_exception(frame.rootFailure);
  if (frame.rootRequest) {
    const auto& [simple, request] = *frame.rootRequest;
    (simple ? run.simpleDictValueRequests() : run.identifierOptionalRequests()).add(request);
  }
  run.addExtraDefinitions();
  for (const auto& [name, enumView] : view.enums()) run.addEnumDefinition(*enumView);
}

}  // namespace

Schema JsonSchemaGenerator::generate(const JsonSchemaGeneratorOptions& options) const {
  Frame frame = frameOf(*view_, options);
  SchemaMap definitions(expectedDefinitions(*view_));
  Generation run(options, expectedDefinitions(*view_),
                 [&](const std::string& name, const SchemaLike& schema) { definitions.insertOrAssign(name, schema); });
  define(*view_, frame, run);
  frame.document.defs = std::move(definitions);
  return std::move(frame.document);
}

// Class by class into the writer: no definition outlives its writing.
void JsonSchemaGenerator::writeTo(text::ByteOutput& out, const JsonSchemaGeneratorOptions& options) const {
  const Frame frame = frameOf(*view_, options);
  text::JsonWriterConfig config;
  try {
    config = writerConfig(options);
  } catch (...) {
    // Settings are read once the document is made: its own failures come first.
    Generation run(options, expectedDefinitions(*view_), [](const std::string&, const SchemaLike&) {});
    define(*view_, frame, run);
    throw;
  }
  text::withThreadWriter(out, config, [&](text::JsonWriter& writer) {
    encodeDocument(frame.document, writer, [&] {
      Generation run(options, expectedDefinitions(*view_), writer);
      define(*view_, frame, run);
    });
  });
}

void JsonSchemaGenerator::encode(const Schema& document, text::JsonWriter& writer) const {
  encodeSchema(document, writer);
}

text::JsonWriterConfig JsonSchemaGenerator::writerConfig(const JsonSchemaGeneratorOptions& options) const {
  return schemaWriterConfig(options.indentationStep);
}

}  // namespace zareva::generator::jsonschema
