#include "generator/zareva/zareva_generator.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generator/util/pruning.h"
#include "metamodel/encode/record_encoders.h"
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
const runtime::Uri& definingId(const View& view) {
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
// use. Every text of the document comes from these records or is made of ASCII.
bool mayNeedCodec(const schemaview::SchemaView& view) {
  yaml::SupplementaryCodec::Screen screen;
  for (const auto& schema : view.schemas()) metamodel::encodeRecord(screen, schema);
  return screen.found();
}

}  // namespace

namespace {

using metamodel::FieldInPlace;
using metamodel::FieldKey;

void writeNothing(yaml::NodeStream&, const FieldKey&) {}

// Writes elements of one kind as `filled` makes them, without making them: the record as it is
// with the URI and the defining schema's id written in place.
template <class View>
class Stamped {
 public:
  using Record = typename View::Record;

  explicit Stamped(typename Record::Id uriField)
      : fields_{{uriField,
                 [this](yaml::NodeStream& out, const FieldKey& key) {
                   key.writeTo(out);
                   metamodel::encodeValue(out, current_->uriOrCurie());
                 }},
                {Record::Id::fromSchema, [this](yaml::NodeStream& out, const FieldKey& key) {
                   key.writeTo(out);
                   metamodel::encodeValue(out, definingId(*current_));
                 }}} {}
  Stamped(const Stamped&) = delete;
  Stamped& operator=(const Stamped&) = delete;

  void write(yaml::NodeStream& out, const View& view) {
    current_ = &view;
    metamodel::encodeRecord(out, view.inner(), true, std::span<const FieldInPlace<Record>>(fields_));
  }

 private:
  const View* current_ = nullptr;
  FieldInPlace<Record> fields_[2];
};

// Writes classes as ClassView::materialize makes them, without making them: the induced slots
// are the class's attributes as they are, only what links them elsewhere left out.
class Materialised {
 public:
  using ClassId = metamodel::ClassDefinitionImpl::Id;
  using SlotId = metamodel::SlotDefinitionImpl::Id;

  Materialised()
      : classFields_{{ClassId::classUri,
                      [this](yaml::NodeStream& out, const FieldKey& key) {
                        key.writeTo(out);
                        metamodel::encodeValue(out, class_->uriOrCurie());
                      }},
                     {ClassId::isA, writeNothing},
                     {ClassId::mixins, writeNothing},
                     {ClassId::slots, writeNothing},
                     {ClassId::slotUsage, writeNothing},
                     {ClassId::attributes, [this](yaml::NodeStream& out, const FieldKey& key) { attributes(out, key); }},
                     {ClassId::fromSchema,
                      [this](yaml::NodeStream& out, const FieldKey& key) {
                        key.writeTo(out);
                        metamodel::encodeValue(out, definingId(*class_));
                      }}},
        slotFields_{{SlotId::isA, writeNothing},
                    {SlotId::mixins, writeNothing},
                    {SlotId::fromSchema, [this](yaml::NodeStream& out, const FieldKey& key) {
                       key.writeTo(out);
                       metamodel::encodeValue(out, definingId(*slot_));
                     }}} {}
  Materialised(const Materialised&) = delete;
  Materialised& operator=(const Materialised&) = delete;

  void write(yaml::NodeStream& out, const schemaview::ClassView& c) {
    class_ = &c;
    metamodel::encodeRecord(out, c.inner(), true,
                            std::span<const FieldInPlace<metamodel::ClassDefinitionImpl>>(classFields_));
  }

 private:
  void attributes(yaml::NodeStream& out, const FieldKey& key) {
    const auto& induced = class_->derivedAttributes();
    if (induced.size() == 0) return;
    key.writeTo(out);
    out.beginMapping();
    for (const auto& [name, slot] : induced) {
      out.scalar(name, yaml::tags::kStr);
      slot_ = slot.get();
      metamodel::encodeRecord(out, slot_->inner(), true,
                              std::span<const FieldInPlace<metamodel::SlotDefinitionImpl>>(slotFields_));
    }
    out.endMapping();
  }

  const schemaview::ClassView* class_ = nullptr;
  const schemaview::SlotView* slot_ = nullptr;
  FieldInPlace<metamodel::ClassDefinitionImpl> classFields_[7];
  FieldInPlace<metamodel::SlotDefinitionImpl> slotFields_[3];
};

}  // namespace

void ZareVaGenerator::stream(yaml::NodeStream& out, const ZareVaGeneratorOptions& options) const {
  const schemaview::SchemaView& view = *view_;
  const bool declared = options.skipClassDerivation;
  const std::unique_ptr<const SchemaReachabilityQuery> query = queryOf(view, options);

  // The entries of one element map, each written as it is reached.
  const auto elements = [&](const auto& index, const FieldKey& key, auto& writer) {
    bool opened = false;
    for (const auto& [name, element] : index) {
      if (!query->reachable(element->inner())) continue;
      if (!opened) {
        key.writeTo(out);
        out.beginMapping();
        opened = true;
      }
      out.scalar(name, yaml::tags::kStr);
      writer.write(out, *element);
    }
    if (opened) out.endMapping();
  };
  using SchemaId = metamodel::SchemaDefinitionImpl::Id;
  Stamped<schemaview::ClassView> declaredClasses(metamodel::ClassDefinitionImpl::Id::classUri);
  Materialised materialisedClasses;
  Stamped<schemaview::SlotView> slots(metamodel::SlotDefinitionImpl::Id::slotUri);
  Stamped<schemaview::EnumView> enums(metamodel::EnumDefinitionImpl::Id::enumUri);
  Stamped<schemaview::TypeView> types(metamodel::TypeDefinitionImpl::Id::typeUri);
  const FieldInPlace<metamodel::SchemaDefinitionImpl> inPlace[] = {
      {SchemaId::classes,
       [&](yaml::NodeStream&, const FieldKey& key) {
         if (declared)
           elements(view.classes(), key, declaredClasses);
         else
           elements(view.classes(), key, materialisedClasses);
       }},
      // Materialised classes carry the schema-level slots as their attributes.
      {SchemaId::slotDefinitions,
       [&](yaml::NodeStream&, const FieldKey& key) {
         if (declared) elements(view.slotDefinitions(), key, slots);
       }},
      {SchemaId::enums, [&](yaml::NodeStream&, const FieldKey& key) { elements(view.enums(), key, enums); }},
      {SchemaId::types, [&](yaml::NodeStream&, const FieldKey& key) { elements(view.types(), key, types); }},
      {SchemaId::imports, writeNothing},
  };
  metamodel::encodeRecord(out, view.root(), false, std::span<const FieldInPlace<metamodel::SchemaDefinitionImpl>>(inPlace));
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
