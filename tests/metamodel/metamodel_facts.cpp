// Reading the metamodel documents into plain facts (see metamodel_layout.h).
#include <cctype>
#include <string>
#include <string_view>

#include "metamodel_layout.h"

namespace zareva::metamodel::testsupport {
namespace {

using yaml::Node;

// A linear scan in entry order: the first matching key wins and keys that are not scalars are
// skipped. The result points to a node of the document, so it is used only while that document
// exists.
const Node* child(const Node& map, std::string_view key) {
  for (const auto& [k, v] : map.entries())
    if (k->isScalar() && k->text() == key) return v;
  return nullptr;
}

// Treats a missing key and an explicit null alike, so callers need a single test before they
// dereference.
bool isNull(const Node* n) {
  return n == nullptr || (n->isScalar() && n->tag() == yaml::tags::kNull);
}

std::optional<std::string> textOf(const Node& map, std::string_view key) {
  const Node* n = child(map, key);
  // A list or a mapping under the key counts as not given. The tag is not looked at, so a number
  // is returned as its text.
  if (isNull(n) || !n->isScalar()) return std::nullopt;
  return std::string(n->text());
}

std::optional<bool> flagOf(const Node& map, std::string_view key) {
  const Node* n = child(map, key);
  // Going by the tag keeps a quoted "true", which is a string in YAML, from counting as a flag. An
  // absent result means "not stated", which slot merging tells apart from false.
  if (isNull(n) || !n->isScalar() || n->tag() != yaml::tags::kBool) return std::nullopt;
  std::string t(n->text());
  // Lower-casing lets True and TRUE match as well. The cast to unsigned char is needed because
  // std::tolower is undefined for negative values.
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t == "true";
}

std::optional<int> integerOf(const Node& map, std::string_view key) {
  const Node* n = child(map, key);
  if (isNull(n) || !n->isScalar() || n->tag() != yaml::tags::kInt) return std::nullopt;
  // std::stoi throws std::out_of_range for a number that does not fit an int.
  return std::stoi(std::string(n->text()));
}

// A sequence of scalars, or a lone scalar standing for a one-element list.
std::vector<std::string> namesOf(const Node& map, std::string_view key) {
  const Node* n = child(map, key);
  std::vector<std::string> out;
  if (isNull(n)) return out;
  if (n->isScalar()) {
    out.emplace_back(n->text());
  } else {
    // Items that are themselves lists or mappings are left out of the result.
    for (const auto& item : n->items())
      if (item->isScalar()) out.emplace_back(item->text());
  }
  return out;
}

// The entries of a keyed collection, each value possibly null.
std::vector<std::pair<std::string, const Node*>> entriesOf(const Node& map, std::string_view key) {
  std::vector<std::pair<std::string, const Node*>> out;
  const Node* n = child(map, key);
  if (n == nullptr) return out;
  // Keeps document order and repeated keys, which a std::map would lose; the order of attributes
  // and permissible values matters to later comparisons.
  for (const auto& [k, v] : n->entries()) out.emplace_back(k->text(), v);
  return out;
}

SlotFacts readSlot(const Node* n) {
  SlotFacts s;
  // A slot may be declared by name alone; its facts then all stay unset.
  if (isNull(n)) return s;
  s.range = textOf(*n, "range");
  s.alias = textOf(*n, "alias");
  s.isA = textOf(*n, "is_a");
  s.domain = textOf(*n, "domain");
  s.multivalued = flagOf(*n, "multivalued");
  s.inlined = flagOf(*n, "inlined");
  s.required = flagOf(*n, "required");
  s.identifier = flagOf(*n, "identifier");
  s.key = flagOf(*n, "key");
  s.rank = integerOf(*n, "rank");
  // These two belong to the slot's own definition and take no part in merging, so "not stated" can
  // collapse to false here, unlike the optional flags above.
  s.inherited = flagOf(*n, "inherited").value_or(false);
  s.abstract = flagOf(*n, "abstract").value_or(false);
  return s;
}

std::vector<std::pair<std::string, SlotFacts>> readSlotMap(const Node& map, std::string_view key) {
  std::vector<std::pair<std::string, SlotFacts>> out;
  for (const auto& [name, body] : entriesOf(map, key)) out.emplace_back(name, readSlot(body));
  return out;
}

ClassFacts readClass(const Node* n) {
  ClassFacts c;
  if (isNull(n)) return c;
  c.isA = textOf(*n, "is_a");
  c.classUri = textOf(*n, "class_uri");
  c.mixins = namesOf(*n, "mixins");
  c.slots = namesOf(*n, "slots");
  c.attributes = readSlotMap(*n, "attributes");
  c.slotUsage = readSlotMap(*n, "slot_usage");
  c.mixin = flagOf(*n, "mixin").value_or(false);
  c.abstract = flagOf(*n, "abstract").value_or(false);
  return c;
}

EnumFacts readEnum(const Node* n) {
  EnumFacts e;
  if (isNull(n)) return e;
  // Only the text and the aliases are kept; a value with a null body gets an empty alias list.
  for (const auto& [text, body] : entriesOf(*n, "permissible_values"))
    e.values.emplace_back(text,
                          isNull(body) ? std::vector<std::string>{} : namesOf(*body, "aliases"));
  return e;
}

}  // namespace

bool Metamodel::defines(const std::string& name) const {
  // All five kinds share one name space here, so a type and a class of the same name count as a
  // duplicate.
  return classes.contains(name) || slots.contains(name) || enums.contains(name) ||
         types.contains(name) || subsets.contains(name);
}

void Metamodel::add(const Node& document) {
  // The first document that states a default range decides it; later ones are ignored for this
  // purpose, which makes the order of add() calls matter.
  if (defaultRange.empty()) defaultRange = textOf(document, "default_range").value_or("");
  // Must run before the name is stored, or each definition would be reported as a duplicate of
  // itself.
  auto note = [&](const std::string& name) {
    if (defines(name)) duplicates.push_back(name);
  };
  auto refer = [&](const std::optional<std::string>& name, const std::string& place) {
    if (name) references.emplace_back(*name, place);
  };
  auto referAll = [&](const Node* body, std::string_view key, const std::string& place) {
    if (isNull(body)) return;
    for (const auto& name : namesOf(*body, key)) references.emplace_back(name, place);
  };
  // The place text says where a failing name stands, for example "class c attribute a range".
  // Ranges are also collected separately because they must name a definition of the right kind,
  // not just any definition.
  auto slotReferences = [&](const SlotFacts& s, const std::string& place) {
    refer(s.range, place + " range");
    refer(s.isA, place + " is_a");
    refer(s.domain, place + " domain");
    if (s.range) ranges.push_back(*s.range);
  };
  // Recorded for each document, even when an earlier one has already set defaultRange.
  refer(textOf(document, "default_range"), "default_range");
  for (const auto& [name, body] : entriesOf(document, "subsets")) {
    note(name);
    subsets.insert(name);
    referAll(body, "in_subset", "subset " + name);
  }
  for (const auto& [name, body] : entriesOf(document, "types")) {
    note(name);
    types.insert(name);
    if (!isNull(body)) refer(textOf(*body, "typeof"), "type " + name + " typeof");
    referAll(body, "in_subset", "type " + name);
  }
  for (const auto& [name, body] : entriesOf(document, "enums")) {
    note(name);
    // On a repeated name the later definition replaces the earlier one; the duplicates list is
    // what remains of the clash.
    enums[name] = readEnum(body);
    referAll(body, "in_subset", "enum " + name);
  }
  for (const auto& [name, body] : entriesOf(document, "slots")) {
    note(name);
    slots[name] = readSlot(body);
    slotReferences(slots[name], "slot " + name);
    referAll(body, "in_subset", "slot " + name);
  }
  for (const auto& [name, body] : entriesOf(document, "classes")) {
    note(name);
    // References to std::map elements stay valid while other classes are added, so this one can be
    // used through the rest of the step.
    const ClassFacts& c = classes[name] = readClass(body);
    const std::string place = "class " + name;
    refer(c.isA, place + " is_a");
    for (const auto& m : c.mixins) references.emplace_back(m, place + " mixins");
    for (const auto& s : c.slots) references.emplace_back(s, place + " slots");
    // Attributes are local to their class: they go neither into slots nor through note, so two
    // classes may have attributes of the same name without a duplicate.
    for (const auto& [slot, facts] : c.attributes)
      slotReferences(facts, place + " attribute " + slot);
    for (const auto& [slot, facts] : c.slotUsage)
      slotReferences(facts, place + " slot_usage " + slot);
    referAll(body, "in_subset", place);
  }
}

}  // namespace zareva::metamodel::testsupport
