#include "generator/zareva/zareva_generator.h"

#include <memory>
#include <string>

#include "generator/util/pruning.h"
#include "metamodel/encode/schema_encoder.h"
#include "metamodel/records.h"
#include "schemaview/schema_view.h"
#include "yaml/emit.h"
#include "yaml/json.h"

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

}  // namespace

metamodel::SchemaDefinitionImpl ZareVaGenerator::generate(const ZareVaGeneratorOptions& options) const {
  const schemaview::SchemaView& view = *view_;
  const bool declared = options.skipClassDerivation;
  const std::unique_ptr<const SchemaReachabilityQuery> query =
      declared ? util::underivedQuery(options.pruningMode, view)
               : util::derivedQuery(options.pruningMode, false, view);

  auto classes = kept(view.classes(), *query, [&](const schemaview::ClassView& c) {
    if (!declared) return c.materialize();
    return c.inner().with([&](auto& v) {
      v.classUri = c.uriOrCurie();
      v.fromSchema = definingId(c);
    });
  });
  auto types = kept(view.types(), *query, [](const schemaview::TypeView& t) {
    return t.inner().with([&](auto& v) {
      v.typeUri = t.uriOrCurie();
      v.fromSchema = definingId(t);
    });
  });
  auto enums = kept(view.enums(), *query, [](const schemaview::EnumView& e) {
    return e.inner().with([&](auto& v) {
      v.enumUri = e.uriOrCurie();
      v.fromSchema = definingId(e);
    });
  });
  KeyedMap<metamodel::SlotDefinitionImpl> slots;
  if (declared)
    slots = kept(view.slotDefinitions(), *query, [](const schemaview::SlotView& s) {
      return s.inner().with([&](auto& v) {
        v.slotUri = s.uriOrCurie();
        v.fromSchema = definingId(s);
      });
    });

  return view.root().with([&](auto& v) {
    v.classes = std::move(classes);
    v.slotDefinitions = std::move(slots);
    v.enums = std::move(enums);
    v.types = std::move(types);
    v.imports = {};
  });
}

void ZareVaGenerator::writeTo(text::ByteOutput& out, const ZareVaGeneratorOptions& options) const {
  const yaml::NodePtr node = metamodel::encodeSchemaDefinition(generate(options));
  if (options.outputFormat == OutputFormat::json) {
    yaml::JsonUtil::writeJson(*node, out);
    return;
  }
  const std::string text = yaml::emit(*node);
  text::Utf8ByteSink sink(out);
  sink.append(text);
  sink.flush();
}

}  // namespace zareva::generator::zareva
