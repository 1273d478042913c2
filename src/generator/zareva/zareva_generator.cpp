#include "generator/zareva/zareva_generator.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generator/util/pruning.h"
#include "metamodel/encode/record_encoders.h"
#include "metamodel/encode/schema_encoder.h"
#include "metamodel/records.h"
#include "schemaview/schema_view.h"
#include "text/json_writer.h"
#include "text/utf8_byte_sink.h"
#include "yaml/emit.h"
#include "yaml/json.h"
#include "yaml/supplementary.h"

namespace zareva::generator::zareva {
namespace {

using metamodel::KeyedMap;
using schemaview::SchemaReachabilityQuery;

// Every definition of `index` that `query` reaches, in index order, as `fill` makes it.
template <class View, class Fill>
auto kept(const schemaview::NameIndex<View>& index, const SchemaReachabilityQuery& query, Fill fill) {
  typename KeyedMap<typename View::Record>::Builder out(index.size());
  for (const auto& [name, view] : index)
    if (query.reachable(view->inner())) out.insertOrAssign(name, fill(*view));
  return std::move(out).build();
}

template <class View>
runtime::Uri definingId(const View& view) {
  return view.definingSchema().id();
}

// A kept element as the document holds it: stamped with its URI and its schema's id; a class
// materialised unless it is kept as declared.
metamodel::ClassDefinitionImpl filled(const schemaview::ClassView& c, bool declared) {
  if (!declared) return c.materialize();
  return c.inner().with([&](auto& v) {
    v.classUri = c.uriOrCurie();
    v.fromSchema = definingId(c);
  });
}

// A type, enum or slot with the URI field `uri` set.
template <class View, class Field>
auto stamped(const View& view, Field uri) {
  return view.inner().with([&](auto& v) {
    v.*uri = view.uriOrCurie();
    v.fromSchema = definingId(view);
  });
}

metamodel::TypeDefinitionImpl filled(const schemaview::TypeView& t) {
  return stamped(t, &metamodel::TypeDefinitionImpl::Values::typeUri);
}
metamodel::EnumDefinitionImpl filled(const schemaview::EnumView& e) {
  return stamped(e, &metamodel::EnumDefinitionImpl::Values::enumUri);
}
metamodel::SlotDefinitionImpl filled(const schemaview::SlotView& s) {
  return stamped(s, &metamodel::SlotDefinitionImpl::Values::slotUri);
}

// Which elements the document keeps; an unknown tree-root override fails here, first.
std::unique_ptr<const SchemaReachabilityQuery> queryOf(const schemaview::SchemaView& view,
                                                       const ZareVaGeneratorOptions& options) {
  return options.skipClassDerivation ? util::underivedQuery(options.pruningMode, view)
                                     : util::derivedQuery(options.pruningMode, false, view);
}

}  // namespace

metamodel::SchemaDefinitionImpl ZareVaGenerator::generate(const ZareVaGeneratorOptions& options) const {
  const schemaview::SchemaView& view = *view_;
  const bool declared = options.skipClassDerivation;
  const std::unique_ptr<const SchemaReachabilityQuery> query = queryOf(view, options);

  auto classes = kept(view.classes(), *query, [&](const schemaview::ClassView& c) { return filled(c, declared); });
  auto types = kept(view.types(), *query, [](const schemaview::TypeView& t) { return filled(t); });
  auto enums = kept(view.enums(), *query, [](const schemaview::EnumView& e) { return filled(e); });
  KeyedMap<metamodel::SlotDefinitionImpl> slots;
  if (declared) slots = kept(view.slotDefinitions(), *query, [](const schemaview::SlotView& s) { return filled(s); });

  return view.root().with([&](auto& v) {
    v.classes = std::move(classes);
    v.slotDefinitions = std::move(slots);
    v.enums = std::move(enums);
    v.types = std::move(types);
    v.imports = {};
  });
}

namespace {

// Whether any text of a loaded schema may hold a character that only the YAML codec's first pass
// over the whole document can place: one beyond the Basic Multilingual Plane, or one of private
// use (both begin with a byte from 0xEE on). Every text of the document comes from these records
// or is made of ASCII.
bool mayNeedCodec(const schemaview::SchemaView& view) {
  std::string text;
  for (const auto& schema : view.schemas()) {
    text.clear();
    metamodel::appendText(text, schema);
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xEE; }))
      return true;
  }
  return false;
}

}  // namespace

void ZareVaGenerator::stream(yaml::NodeStream& out, const ZareVaGeneratorOptions& options) const {
  const schemaview::SchemaView& view = *view_;
  const bool declared = options.skipClassDerivation;
  const std::unique_ptr<const SchemaReachabilityQuery> query = queryOf(view, options);

  // The entries of one element map, each made only when it is written.
  const auto elements = [&](const auto& index, const yaml::Node& key, auto fill) {
    bool opened = false;
    for (const auto& [name, element] : index) {
      if (!query->reachable(element->inner())) continue;
      if (!opened) {
        out.node(key);
        out.beginMapping();
        opened = true;
      }
      out.node(*yaml::Node::scalar(name, yaml::tags::kStr));
      out.node(*metamodel::encodeRecord(fill(*element), true));
    }
    if (opened) out.endMapping();
  };
  const auto stampedOnly = [](const auto& element) { return filled(element); };
  const metamodel::FieldInPlace inPlace[] = {
      {"classes",
       [&](const yaml::Node& key) {
         elements(view.classes(), key, [&](const schemaview::ClassView& c) { return filled(c, declared); });
       }},
      // Materialised classes carry the schema-level slots as their attributes.
      {"slots", [&](const yaml::Node& key) { if (declared) elements(view.slotDefinitions(), key, stampedOnly); }},
      {"enums", [&](const yaml::Node& key) { elements(view.enums(), key, stampedOnly); }},
      {"types", [&](const yaml::Node& key) { elements(view.types(), key, stampedOnly); }},
  };
  const auto root = view.root().with([](auto& v) { v.imports = {}; });
  out.beginMapping();
  metamodel::encodeSchemaEntries(root, inPlace, [&](const yaml::Node& key, const yaml::Node& value) {
    out.node(key);
    out.node(value);
  });
  out.endMapping();
}

void ZareVaGenerator::writeTo(text::ByteOutput& out, const ZareVaGeneratorOptions& options) const {
  if (options.outputFormat == OutputFormat::json) {
    const text::JsonWriterConfig config = text::JsonWriterConfig{}.withIndentionStep(2);
    text::withThreadWriter(out, config, [&](text::JsonWriter& writer) {
      yaml::JsonNodeStream json(writer);
      stream(json, options);
    });
    return;
  }
  std::optional<yaml::SupplementaryCodec> codec;
  if (mayNeedCodec(*view_)) {
    // The codec must know every character of the document before its first byte is written.
    yaml::SupplementaryCodec::Scanner scanner;
    stream(scanner, options);
    codec = scanner.codec();
  }
  text::Utf8ByteSink sink(out);
  yaml::YamlStream yaml([&sink](std::string_view piece) { sink.append(piece); }, std::move(codec));
  stream(yaml, options);
  yaml.finish();
  sink.flush();
}

}  // namespace zareva::generator::zareva
