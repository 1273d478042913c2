/*
 * Turns a schema view into the files of a data package. generateFiles drives it: tables picks the
 * classes and gives each a unique name, descriptor lists them as resources, and tableSchema builds
 * one schema per table through fieldOf, which also collects the foreign keys. The map from class
 * to table names must be complete before the first schema is built, because a foreign key may
 * point to a table that comes later.
 */
#include "generator/frictionless/frictionless_generator.h"

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "generator/frictionless/package_names.h"
#include "generator/util/bounds.h"
#include "generator/util/class_selection.h"
#include "runtime/failure.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/element_view.h"
#include "schemaview/schema_view.h"
#include "schemaview/type_kinds.h"

namespace zareva::generator::frictionless {
namespace {

using schemaview::AttributeView;
using schemaview::ClassView;
using schemaview::RuntimeType;
using schemaview::SlotView;

constexpr const char* kNoTables =
    "No classes to put in the data package - a data package needs at least one resource. Check the "
    "pruning mode, and whether every class was skipped for having no identifier.";

// Gives the field type and its format as a pair. Only UriType has a format of its own; the three
// fractional kinds share number, and runtime types without a case end as plain strings.
std::pair<const char*, const char*> remapType(RuntimeType type) {
  switch (type) {
    case RuntimeType::UriType: return {"string", "uri"};
    case RuntimeType::IntegerType: return {"integer", "default"};
    case RuntimeType::FloatType:
    case RuntimeType::DoubleType:
    case RuntimeType::DecimalType: return {"number", "default"};
    case RuntimeType::BooleanType: return {"boolean", "default"};
    case RuntimeType::DateType: return {"date", "default"};
    case RuntimeType::TimeType: return {"time", "default"};
    case RuntimeType::DateTimeType: return {"datetime", "default"};
    case RuntimeType::AnyType:
    case RuntimeType::UnknownType: return {"any", "default"};
    default: return {"string", "default"};
  }
}

// Field names, the primary key and foreign-key targets all go through here, so a key names a
// column exactly as its table schema spells it.
std::string slotName(const SlotView& slot) { return slot.aliasedName(); }

template <class Text>
std::optional<std::string> inLanguage(const std::optional<Text>& text, const std::string& language) {
  return text ? text->inLanguage(language) : std::nullopt;
}

template <class Text>
std::optional<std::string> plain(const std::optional<Text>& text) {
  return text ? std::optional<std::string>(text->plain()) : std::nullopt;
}

template <class Any>
std::optional<std::string> bound(const std::optional<Any>& value) {
  return value ? std::optional<std::string>(util::boundText(*value)) : std::nullopt;
}

void typed(FieldDescriptor& field, RuntimeType type) {
  const auto [name, format] = remapType(type);
  field.type = name;
  field.format = format;
}

// The field of one attribute; a single-valued reference to a tabled class with an identifier
// adds its foreign key.
FieldDescriptor fieldOf(const AttributeView& view, const ClassView& owner,
                        const FrictionlessGenerator::TableNames& tableNames,
                        const FrictionlessGeneratorOptions& options, std::vector<ForeignKey>& foreignKeys) {
  const SlotView& slot = view.slotView();
  const auto& def = slot.inner();
  // The type string stays for a view that matches no branch below, and Constraints{} is engaged
  // here so that the accesses through field.constraints are valid.
  FieldDescriptor field{slotName(slot), "string", inLanguage(def.description(), options.metadataLanguage),
                        inLanguage(def.title(), options.metadataLanguage), Constraints{}, std::nullopt, "default"};
  field.constraints->required = def.required();
  const bool many = def.multivalued();
  if (dynamic_cast<const schemaview::AnyView*>(&view)) {
    field.type = "any";
  } else if (const auto* inlined = dynamic_cast<const schemaview::ClassInlineAttributeView*>(&view)) {
    field.type = inlined->inlineType().kind() == schemaview::InlineType::Kind::List ? "array" : "object";
    field.rdfType = inlined->classView().uriStr();
  } else if (const auto* t = dynamic_cast<const schemaview::TypeAttributeView*>(&view)) {
    field.rdfType = t->typeView().uriStr();
    // Pattern and bounds speak of a single value, so they are left out once the field holds a
    // whole array.
    if (many) {
      field.type = "array";
    } else {
      typed(field, t->typeView().runtimeType());
      field.constraints->pattern = t->pattern();
      field.constraints->maximum = bound(t->maximumValue());
      field.constraints->minimum = bound(t->minimumValue());
    }
  } else if (const auto* r = dynamic_cast<const schemaview::ClassReferenceAttributeView*>(&view)) {
    const ClassView& range = r->classView();
    field.rdfType = range.uriStr();
    if (many) {
      field.type = "array";
    } else {
      // The column holds the target's identifier, so it takes that identifier's type: an integer
      // identifier gives an integer column.
      typed(field, r->identifierView().typeView().runtimeType());
      const auto table = tableNames.find(range.name());
      // Without a table for the range class the key would name a resource that the package lacks,
      // and the identifier is dereferenced just below.
      if (table != tableNames.end() && range.identifier() != nullptr) {
        // With Person in table person and identifier id, a field employer_contact of another class
        // refers to id in person, while a field parent of Person itself gets an empty resource.
        foreignKeys.push_back(ForeignKey{
            field.name, {range.name() == owner.name() ? "" : table->second, slotName(*range.identifier())}});
      }
    }
  } else if (const auto* e = dynamic_cast<const schemaview::EnumAttributeView*>(&view)) {
    field.rdfType = e->enumView().uriStr();
    if (many) {
      field.type = "array";
    } else {
      // Declaration order; a repeated text keeps its first place.
      std::vector<std::string> values;
      for (const auto& [text, meaning] : e->enumView().toMeaning()) values.push_back(text);
      field.constraints->enumValues = std::move(values);
    }
  }
  return field;
}

}  // namespace

std::vector<FrictionlessGenerator::Table> FrictionlessGenerator::tables(
    const FrictionlessGeneratorOptions& options) const {
  const std::vector<const ClassView*> selected = util::selectedClasses(options.pruningMode, view_);
  auto root = view_.treeRootWithOverride(options.pruningMode.overrideClassName());
  if (auto* failure = std::get_if<runtime::RuntimeFailure>(&root)) throw *failure;
  const ClassView* treeRoot = std::get<const ClassView*>(root);

  std::vector<Table> out;
  std::set<std::string> used;
  for (const ClassView* cls : selected) {
    // The tree root stays even when it is abstract, a mixin or without an identifier; for other
    // classes the last of these counts only if the option is set.
    if (cls != treeRoot && (cls->inner().abstract() || cls->inner().mixin() ||
                            (options.skipClassesWithoutIdentifier && !cls->hasIdentifier())))
      continue;
    const std::string base = slug(cls->aliasedName());
    std::string candidate = base;
    // Different names can share a slug: "My Table" and "my-table" become my-table and my-table-2.
    // Suffixed names are tested too, so the loop also steps around a class whose own slug is
    // already my-table-2.
    for (int counter = 2; used.contains(candidate); ++counter) candidate = base + "-" + std::to_string(counter);
    used.insert(candidate);
    out.push_back({cls, std::move(candidate)});
  }
  return out;
}

TableDescriptor FrictionlessGenerator::tableSchema(const ClassView& cls, const TableNames& tableNames,
                                                   const FrictionlessGeneratorOptions& options) const {
  TableDescriptor table;
  std::vector<ForeignKey> foreignKeys;
  for (const AttributeView* view : util::sortedAttributes(cls))
    table.fields.push_back(fieldOf(*view, cls, tableNames, options, foreignKeys));
  if (const SlotView* id = cls.identifier()) table.primaryKey = slotName(*id);
  // Left unset when empty, because the encoder writes a present list even without entries.
  if (!foreignKeys.empty()) table.foreignKeys = std::move(foreignKeys);
  return table;
}

// Titles and descriptions come from plain(), not from the metadata language, since the options do
// not reach this method.
DataPackageDescriptor FrictionlessGenerator::descriptor(const std::vector<Table>& tables) const {
  if (tables.empty()) throw runtime::RuntimeFailure(kNoTables);
  const auto& root = view_.root();
  DataPackageDescriptor d;
  d.name = slug(root.name());
  d.id = root.id().original();
  d.title = plain(root.title());
  d.description = plain(root.description());
  d.version = root.version();
  if (!root.keywords().empty()) d.keywords = root.keywords().items();
  if (root.license()) {
    if (auto l = license(*root.license())) d.licenses = std::vector<License>{std::move(*l)};
  }
  for (const Table& table : tables) {
    const auto& cls = table.classView->inner();
    ResourceDescriptor r;
    r.name = table.name;
    r.path = dataPath(table);
    r.title = plain(cls.title());
    r.description = plain(cls.description());
    // generateFiles names the schema file with the same function, so link and file agree.
    r.schema = schemaPath(table);
    d.resources.push_back(std::move(r));
  }
  return d;
}

std::vector<FrictionlessGenerator::File> FrictionlessGenerator::generateFiles(
    const FrictionlessGeneratorOptions& options) const {
  const std::vector<Table> all = tables(options);
  TableNames names;
  // Keyed by class name, not alias or slug, because fieldOf looks up the range class by name().
  for (const Table& t : all) names.emplace(t.classView->name(), t.name);
  std::vector<File> files;
  files.emplace_back("datapackage.json", packageText(descriptor(all)));
  for (const Table& t : all) files.emplace_back(schemaPath(t), packageText(tableSchema(*t.classView, names, options)));
  return files;
}

}  // namespace zareva::generator::frictionless
