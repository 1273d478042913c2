// The lint rules that read the view, the element views and the records directly: identifier and
// key slots, tree roots, unique names, prefixes, URIs and slot usage.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "schemaview/schema_validator.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

using validation::SchemaIssue;

namespace {

// The name of the element a slot's range names, unless the element is a type or none at all.
std::optional<std::string> nonTypeRange(const metamodel::SlotDefinitionImpl& slot, const SchemaView& view) {
  if (!slot.range()) return std::nullopt;
  const ElementView* element = view.elements().find(slot.range()->name());
  // A range whose name the view lacks yields nothing, just as a type does, so the caller reports
  // only a range that the view holds as some other kind of element.
  if (element == nullptr || element->elementType() == "type") return std::nullopt;
  return element->name();
}

bool identifies(const metamodel::SlotDefinitionImpl& slot) { return slot.identifier() || slot.key(); }

// Whether any slot definition of the schema set sets identifier or key: induced slots merge only
// such definitions, so without one no class has an identifying slot and the induced slots of
// every class need not be computed.
bool anyIdentifyingDefinition(const SchemaView& view) {
  auto any = [](const auto& definitions) {
    for (const auto& [name, slot] : definitions)
      if (identifies(slot)) return true;
    return false;
  };
  // Scans the records of every schema rather than the view's class index. A needless true costs
  // only the full computation, while a wrong false would drop issues, so attributes, slot_usage
  // and slot_conditions are searched besides the schema-level slots.
  for (const auto& schema : view.schemas()) {
    if (any(schema.slotDefinitions())) return true;
    for (const auto& [name, cls] : schema.classes())
      if (any(cls.attributes()) || any(cls.slotUsage()) || any(cls.slotConditions())) return true;
  }
  return false;
}

// Whether the induced slots of some class fail on a slots entry that names no schema-level slot:
// an entry of its own that it does not also declare as an attribute. (An ancestor's entry can
// fail a class only when it fails that ancestor, which the index holds too.)
bool anyUnknownSlotReference(const SchemaView& view) {
  for (const auto& [name, cls] : view.classes())
    for (const auto& slot : cls->inner().slots())
      if (!view.slotDefinitions().contains(slot.name()) &&
          cls->inner().attributes().find(slot.name()) == nullptr)
        return true;
  return false;
}

}  // namespace

// Works on induced slots, not on the raw records. A class gets at most one issue: either it has
// several identifying slots, or its single one has a range that is not a type.
const Issues& SchemaValidator::identifierAndKey() const {
  return identifierAndKey_.get([&] {
    Issues out;
    // Skipped only where computing them could find nothing and fail on nothing.
    if (!anyIdentifyingDefinition(*view_) && !anyUnknownSlotReference(*view_)) return out;
    for (const auto& [name, cls] : view_->classes()) {
      std::vector<const metamodel::SlotDefinitionImpl*> identifying;
      for (const auto& [slotName, slot] : cls->derivedAttributes())
        if (identifies(slot->inner())) identifying.push_back(&slot->inner());
      const std::string& className = cls->inner().name();
      // Ranges are checked only when exactly one slot identifies. A class with identifier id and
      // key code gets one issue naming both, and neither range is looked at.
      if (identifying.size() >= 2) {
        validation::TextList names;
        for (const auto* slot : identifying) names.push_back(slot->name());
        out.push_back(validation::MultipleKeyOrIdSlotsImpl{
            .className = className, .slotNames = std::move(names), .location = classLocation(className)});
      } else if (identifying.size() == 1) {
        if (auto element = nonTypeRange(*identifying.front(), *view_))
          out.push_back(validation::InvalidKeyOrIdSlotTypeImpl{
              .className = className, .elementName = *element, .location = classLocation(className)});
      }
    }
    return out;
  });
}

// Counts only the classes that the root schema itself declares, so a tree root in an import does
// not clash with one here. All the names found go into one issue.
const Issues& SchemaValidator::multipleTreeRoots() const {
  return multipleTreeRoots_.get([&] {
    validation::TextList roots;
    for (const auto& [name, cls] : view_->root().classes())
      if (cls.treeRoot()) roots.push_back(cls.name());
    Issues out;
    if (roots.size() >= 2)
      out.push_back(validation::MultipleTreeRootsImpl{.classNames = std::move(roots), .location = rootLocation()});
    return out;
  });
}

// Counterpart of multipleTreeRoots over the same classes: none marked gives this issue, one gives
// neither, two or more give the other. A root schema without classes is reported too, because the
// loop then finds nothing.
const Issues& SchemaValidator::noTreeRoot() const {
  return noTreeRoot_.get([&] {
    for (const auto& [name, cls] : view_->root().classes())
      if (cls.treeRoot()) return Issues{};
    return Issues{validation::NoTreeRootClassImpl{.location = rootLocation()}};
  });
}

// The clash is placed at the root whichever schemas define the name; those schemas appear only in
// the usedFor text.
SchemaIssue SchemaValidator::nonUniqueName(std::string name, std::string usedFor) const {
  return validation::NonUniqueNameImpl{
      .elementName = std::move(name), .usedFor = std::move(usedFor), .location = rootLocation()};
}

namespace {

using Definers = std::unordered_map<std::string, std::string>;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// The used_for text of a class that clashes with an earlier class, an enum and a type, any of
// which may be absent (not all).
std::string classUsedFor(const std::string& current, const std::string* earlier, const std::string* enm,
                         const std::string* type) {
  // Names the current schema before the earlier one, the reverse of the enum and type passes: with
  // X in a and then in b, the text is "class from 'b' and 'a' schemas".
  const std::string classes = earlier ? "class from " + quoted(current) + " and " + quoted(*earlier) + " schemas"
                                      : "class from " + quoted(current) + " schema";
  const std::string enumPart = enm ? "enum from " + quoted(*enm) + " schema" : "";
  const std::string typePart = type ? "type from " + quoted(*type) + " schema" : "";
  // Without a type the enum must be present, or the text would end at its joining word. The
  // classes pass keeps to this by wording clashes among classes alone itself.
  if (!type) return classes + (earlier ? ", and " : " and ") + enumPart;
  if (!enm) {
    if (earlier) return "class from " + quoted(current) + " schema, class from " + quoted(*earlier) + " schema and " + typePart;
    return classes + " and " + typePart;
  }
  return classes + ", " + enumPart + ", and " + typePart;
}

// The result points at the table's own value, so it is good while the entry stays. After a full
// pass that value is the last schema to define the name.
const std::string* definer(const Definers& table, const std::string& name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

// The order of the passes matters: a clash between kinds is worded by the later pass, so types
// look back at enums, and classes at both. Slots and subsets are compared only within their own
// kind.
const Issues& SchemaValidator::nonUniqueNames() const {
  return nonUniqueNames_.get([&] {
    Issues out;
    const auto& schemas = view_->schemas();
    // One table per kind, each filled in its own pass over the schemas; the tables of earlier
    // passes are complete when a later pass reads them.
    Definers enums, types, classes, slots, subsets;
    auto pass = [&](Definers& table, auto section, auto usedFor) {
      std::size_t total = 0;
      for (const auto& schema : schemas) total += (schema.*section)().size();
      // Room for twice the largest possible number of names, so the table does not rehash while it
      // is filled.
      table.reserve(2 * total);
      for (const auto& schema : schemas) {
        for (const auto& [name, record] : (schema.*section)()) {
          std::optional<std::string> earlier;
          auto [it, fresh] = table.try_emplace(name, schema.name());
          // The entry moves on to the current schema and hands out the previous one, so a name is
          // compared with its nearest earlier definer. For X in a, b and c, schema b is reported
          // against a, and c against b.
          if (!fresh) earlier = std::exchange(it->second, schema.name());
          if (auto text = usedFor(name, schema.name(), earlier ? &*earlier : nullptr))
            out.push_back(nonUniqueName(name, std::move(*text)));
        }
      }
    };
    using Text = std::optional<std::string>;
    using metamodel::SchemaDefinitionImpl;
    pass(enums, &SchemaDefinitionImpl::enums, [&](const std::string&, const std::string& cur, const std::string* earlier) -> Text {
      if (!earlier) return std::nullopt;
      return "enum from " + quoted(*earlier) + " and " + quoted(cur) + " schemas";
    });
    pass(types, &SchemaDefinitionImpl::types, [&](const std::string& n, const std::string& cur, const std::string* earlier) -> Text {
      // An enum in a later schema is found too, since its table is already complete. Enum X in a
      // and type X in b give "enum from 'a' schema and type from 'b' schema"; one schema holding
      // both kinds is a clash as well.
      const std::string* enm = definer(enums, n);
      if (!earlier && !enm) return std::nullopt;
      if (!earlier) return "enum from " + quoted(*enm) + " schema and type from " + quoted(cur) + " schema";
      std::string text = "type from " + quoted(*earlier) + " and " + quoted(cur) + " schemas";
      return enm ? text + ", and enum from " + quoted(*enm) + " schema" : text;
    });
    pass(classes, &SchemaDefinitionImpl::classes, [&](const std::string& n, const std::string& cur, const std::string* earlier) -> Text {
      const std::string* enm = definer(enums, n);
      const std::string* type = definer(types, n);
      if (!enm && !type) {
        if (!earlier) return std::nullopt;
        return "class from " + quoted(cur) + " and " + quoted(*earlier) + " schemas";
      }
      return classUsedFor(cur, earlier, enm, type);
    });
    auto own = [](const char* kind) {
      // Captures kind by value because the returned lambda outlives the call to own.
      return [kind](const std::string&, const std::string& cur, const std::string* earlier) -> Text {
        if (!earlier) return std::nullopt;
        return std::string(kind) + " from " + quoted(cur) + " and " + quoted(*earlier) + " schemas";
      };
    };
    pass(slots, &SchemaDefinitionImpl::slotDefinitions, own("slot"));
    pass(subsets, &SchemaDefinitionImpl::subsets, own("subset"));
    return out;
  });
}

SchemaIssue SchemaValidator::undefinedPrefix(std::string prefix, std::string path) const {
  return validation::UndefinedPrefixImpl{.prefix = std::move(prefix), .location = at(std::move(path))};
}

// Emit prefixes are checked for the root schema alone, implicit prefixes for all types, slots and
// classes of the view. An implicit prefix is resolved through its owner's defining resolver, not
// through the root's.
const Issues& SchemaValidator::unknownPrefixes() const {
  return unknownPrefixes_.get([&] {
    Issues out;
    const auto& rootResolver = view_->prefixResolver(view_->root().id());
    const auto& emit = view_->root().emitPrefixes();
    // The index in the path counts from zero: an unresolved third entry is reported at
    // /emit_prefixes/2.
    for (std::size_t i = 0; i < emit.size(); ++i)
      if (!rootResolver.resolvePrefix(emit[i]))
        out.push_back(undefinedPrefix(emit[i], "/emit_prefixes/" + std::to_string(i)));
    // The definition gives the prefix and the owner the resolver. They differ for slot_usage and
    // attributes entries, where the class stands as owner. A definition without an implicit prefix
    // passes.
    auto check = [&](const auto& definition, const ElementView& owner, const std::string& path) {
      const auto& prefix = definition.implicitPrefix();
      if (prefix && !owner.definingPrefixResolver().resolvePrefix(*prefix))
        out.push_back(undefinedPrefix(*prefix, path + "/implicit_prefix"));
    };
    for (const auto& [name, type] : view_->types()) check(type->inner(), *type, "/types/" + name);
    for (const auto& [name, slot] : view_->slotDefinitions()) check(slot->inner(), *slot, "/slots/" + name);
    // An unresolved prefix on Person's usage of the slot name is located at
    // /classes/Person/slot_usage/name/implicit_prefix.
    for (const auto& [name, cls] : view_->classes()) {
      for (const auto& [entry, slot] : cls->inner().slotUsage())
        check(slot, *cls, "/classes/" + name + "/slot_usage/" + entry);
      for (const auto& [entry, slot] : cls->inner().attributes())
        check(slot, *cls, "/classes/" + name + "/attributes/" + entry);
    }
    return out;
  });
}

const Issues& SchemaValidator::invalidUris() const {
  return invalidUris_.get([&] {
    Issues out;
    for (const auto& [name, element] : view_->elements()) {
      // A local value, tested first and then moved into the issue, so it must not be read after
      // the push.
      runtime::UriOrCurie value = element->uriOrCurie();
      if (value.isValid()) continue;
      out.push_back(validation::InvalidUriOrCurieImpl{
          .elementName = element->name(),
          .elementType = std::string(element->elementType()),
          .uriOrCurie = std::move(value),
          .location = validation::IssueLocationImpl{.schemaId = element->definingSchema().id()}});
    }
    return out;
  });
}

// A usage entry counts as declared when the class or an ancestor has an attribute or a slots entry
// of that name; an ancestor's own slot_usage declares nothing. If Person declares name and its
// child Student has usage for name and gpa, Student gets one issue listing gpa.
const Issues& SchemaValidator::invalidSlotUsage() const {
  return invalidSlotUsage_.get([&] {
    Issues out;
    for (const auto& [name, cls] : view_->classes()) {
      const auto& usage = cls->inner().slotUsage();
      if (usage.empty()) continue;
      // Holds views, not copies, so the inserted names must stay alive in the ancestors' records
      // until the check below is done.
      std::unordered_set<std::string_view> declared;
      for (const ClassView* ancestor : cls->ancestorsWithSelf()) {
        for (const auto& [attribute, definition] : ancestor->inner().attributes()) declared.insert(attribute);
        for (const auto& slot : ancestor->inner().slots()) declared.insert(slot.name());
      }
      validation::TextList undeclared;
      for (const auto& [slotName, definition] : usage)
        if (!declared.contains(slotName)) undeclared.push_back(slotName);
      if (undeclared.empty()) continue;
      const std::string& className = cls->inner().name();
      out.push_back(validation::InvalidSlotUsageImpl{
          .className = className, .slotNames = std::move(undeclared), .location = classLocation(className)});
    }
    return out;
  });
}

}  // namespace zareva::schemaview
