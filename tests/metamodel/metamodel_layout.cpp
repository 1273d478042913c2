// The field layout that the record rules give a metamodel class (see metamodel_layout.h).
#include "metamodel_layout.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zareva::metamodel::testsupport {
namespace {

// The metaslots that a slot takes over from its is_a parent when it does not give them.
void inheritFrom(SlotFacts& s, const SlotFacts& parent) {
  // Fills only what is still unset, so a stated false is kept even if the parent says true. The
  // alias is not taken over.
  if (!s.range) s.range = parent.range;
  if (!s.multivalued) s.multivalued = parent.multivalued;
  if (!s.inlined) s.inlined = parent.inlined;
  if (!s.required) s.required = parent.required;
  if (!s.identifier) s.identifier = parent.identifier;
  if (!s.key) s.key = parent.key;
  if (!s.rank) s.rank = parent.rank;
}

// What a slot usage or an attribute definition states replaces what the slot says.
void refineWith(SlotFacts& s, const SlotFacts& usage) {
  // The opposite direction to inheritFrom: a stated value wins over what is there, including false
  // over true, and an unset one leaves it alone.
  if (usage.range) s.range = usage.range;
  if (usage.multivalued) s.multivalued = usage.multivalued;
  if (usage.inlined) s.inlined = usage.inlined;
  if (usage.required) s.required = usage.required;
  if (usage.identifier) s.identifier = usage.identifier;
  if (usage.key) s.key = usage.key;
  if (usage.rank) s.rank = usage.rank;
  if (usage.alias) s.alias = usage.alias;
}

const ClassFacts& classNamed(const Metamodel& m, const std::string& name) {
  auto it = m.classes.find(name);
  if (it == m.classes.end()) throw std::runtime_error("no class " + name);
  return it->second;
}

// The class itself, then its is_a ancestors and its mixins, depth first; each class once.
void collectAncestors(const Metamodel& m, const std::string& name, std::vector<std::string>& out) {
  // The result list doubles as the visited set, which ends cycles and keeps a class reached by two
  // paths at its first position.
  if (std::find(out.begin(), out.end(), name) != out.end()) return;
  out.push_back(name);
  const ClassFacts& c = classNamed(m, name);
  // The whole is_a branch comes before the mixins. If C is_a B with mixin M, and B has mixin N,
  // the order is C, B, N, M.
  if (c.isA) collectAncestors(m, *c.isA, out);
  for (const auto& mixin : c.mixins) collectAncestors(m, mixin, out);
}

std::vector<std::string> ancestors(const Metamodel& m, const std::string& name) {
  std::vector<std::string> out;
  collectAncestors(m, name, out);
  return out;
}

const SlotFacts* findIn(const std::vector<std::pair<std::string, SlotFacts>>& list,
                        const std::string& slot) {
  for (const auto& [name, facts] : list)
    if (name == slot) return &facts;
  return nullptr;
}

// The slot along its own is_a chain; a cycle ends the chain.
SlotFacts slotAlongIsA(const Metamodel& m, const std::string& name) {
  auto it = m.slots.find(name);
  // A name defined only as a class attribute has no slot of its own; it starts with nothing set
  // and gets its facts from refineWith.
  if (it == m.slots.end()) return {};
  SlotFacts s = it->second;
  std::vector<std::string> seen{name};
  for (auto parent = s.isA; parent && m.slots.contains(*parent);) {
    if (std::find(seen.begin(), seen.end(), *parent) != seen.end()) break;
    seen.push_back(*parent);
    const SlotFacts& p = m.slots.at(*parent);
    // Parents are visited nearest first and only gaps are filled, so the closest one that states a
    // value wins: with rank 5 on the parent and 7 on the grandparent, the slot gets 5.
    inheritFrom(s, p);
    parent = p.isA;
  }
  return s;
}

// Each name in names also has an entry in facts once slotsOf returns, so the callers' at() lookups
// find it.
struct ClassSlots {
  std::vector<std::string> names;  // in the order the class and its ancestors list them
  std::map<std::string, SlotFacts> facts;
};

ClassSlots slotsOf(const Metamodel& m, const std::string& className) {
  const std::vector<std::string> line = ancestors(m, className);
  ClassSlots out;
  auto add = [&](const std::string& slot) {
    // A slot listed by several classes keeps the position of its first appearance, which is the
    // one nearest to the class itself.
    if (std::find(out.names.begin(), out.names.end(), slot) == out.names.end())
      out.names.push_back(slot);
  };
  for (const auto& a : line) {
    const ClassFacts& c = classNamed(m, a);
    for (const auto& s : c.slots) add(s);
    for (const auto& [s, facts] : c.attributes) add(s);
  }
  for (const auto& slot : out.names) {
    SlotFacts s = slotAlongIsA(m, slot);
    // Runs the ancestor list backwards so that nearer classes overwrite farther ones: for C, B, N,
    // M the refinements come from M, N, B and last C.
    for (auto a = line.rbegin(); a != line.rend(); ++a) {  // the nearest class last
      const ClassFacts& c = classNamed(m, *a);
      // Attribute before usage within one class, so the usage has the last word when both name the
      // slot.
      if (const SlotFacts* attribute = findIn(c.attributes, slot)) refineWith(s, *attribute);
      if (const SlotFacts* usage = findIn(c.slotUsage, slot)) refineWith(s, *usage);
    }
    out.facts[slot] = s;
  }
  return out;
}

enum class Identity { None, Identifier, Key };

Identity identityOf(const Metamodel& m, const std::string& className) {
  const ClassSlots slots = slotsOf(m, className);
  // The first slot in listing order that is an identifier or a key decides, and identifier is
  // asked first if a slot is both.
  for (const auto& name : slots.names) {
    const SlotFacts& s = slots.facts.at(name);
    if (s.identifier.value_or(false)) return Identity::Identifier;
    if (s.key.value_or(false)) return Identity::Key;
  }
  return Identity::None;
}

std::string typeValue(const std::string& type) {
  static const std::map<std::string, std::string> kValues = {
      {"string", "Text"},          {"ncname", "Text"},          {"integer", "Int"},
      {"boolean", "bool"},         {"uri", "Uri"},              {"uriorcurie", "UriOrCurie"},
      {"datetime", "ZarevaDateTime"}, {"langstring", "LocalizedText"}};
  auto it = kValues.find(type);
  // A type without an entry is an error rather than a guess, so a new type used as a range has to
  // be added to the table.
  if (it == kValues.end()) throw std::runtime_error("no value type for the type " + type);
  return it->second;
}

std::string fieldType(const Metamodel& m, const SlotFacts& s, bool direct) {
  const std::string range = s.range.value_or(m.defaultRange);
  const bool many = s.multivalued.value_or(false);
  // With value "Text", a multivalued slot gives List<Text> whether required or not, a single
  // required or key slot gives Text, and a single optional one gives Opt<Text>.
  auto wrap = [&](const std::string& value) {
    if (many) return "List<" + value + ">";
    return direct ? value : "Opt<" + value + ">";
  };
  if (m.types.contains(range)) {
    const std::string value = typeValue(range);
    // A single flag is a plain bool even when optional, so leaving it out reads as false.
    return value == "bool" && !many ? value : wrap(value);
  }
  if (m.enums.contains(range)) return wrap(upperCamel(range));
  if (!m.classes.contains(range)) throw std::runtime_error("unknown range " + range);
  // Has to come before the identity check, since a class without an identifier would otherwise end
  // up as a Nested record.
  if (m.classes.at(range).classUri == "zareva:Any") return wrap("ZarevaAny");
  const Identity identity = identityOf(m, range);
  const std::string record = upperCamel(range) + "Impl";
  // Only classes with an identifier are referred to by name; one with just a key is always
  // embedded. Stating inlined on the slot turns the reference into a record as well.
  if (identity == Identity::Identifier && !s.inlined.value_or(false))
    return wrap("Ref<" + upperCamel(range) + ">");
  // Embedded records with an identifier or key form a keyed map, others a list. A single one is
  // Nested whether required or not, so direct has no effect there.
  if (many) return identity == Identity::None ? "List<" + record + ">" : "KeyedMap<" + record + ">";
  return "Nested<" + record + ">";
}

std::string orderName(const std::string& slot) {
  std::string out = slot;
  // A blank sorts before '_', so without this "exact mappings" would come ahead of
  // "exact_cardinality" instead of after it.
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

}  // namespace

std::string upperCamel(std::string_view name) {
  std::string out = lowerCamel(name);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string lowerCamel(std::string_view name) {
  std::string out;
  bool upper = false;
  // Separators are dropped and raise the next character: "exact mappings" and "exact_mappings"
  // both give exactMappings. Other letters, the first included, keep their case.
  for (char c : name) {
    if (c == '_' || c == ' ') {
      upper = true;
    } else {
      out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    }
  }
  return out;
}

std::string classOfRecord(const Metamodel& m, std::string_view recordType) {
  // Builds the record name from each class name, because camel case cannot be turned back: it no
  // longer shows whether a word break was a blank or an underscore.
  for (const auto& [name, facts] : m.classes)
    if (upperCamel(name) + "Impl" == recordType) return name;
  return "";
}

std::vector<DerivedField> deriveLayout(const Metamodel& m, const std::string& className) {
  const ClassSlots slots = slotsOf(m, className);
  const SlotFacts* keySlot = nullptr;
  std::string keyName, secondName;
  std::vector<std::string> required;
  for (const auto& name : slots.names) {
    const SlotFacts& s = slots.facts.at(name);
    const bool isKey = s.identifier.value_or(false) || s.key.value_or(false);
    // Only the first identifier or key slot becomes the leading key; a later one is treated like
    // an ordinary slot.
    if (isKey && keySlot == nullptr) {
      keySlot = &s;
      keyName = name;
    }
    if (isKey || s.required.value_or(false)) required.push_back(name);
  }
  if (keySlot != nullptr) {
    // The second leading field must be unambiguous. In a class of two slots it is the one beside
    // the key, required or not; otherwise the key and exactly one more required slot are needed.
    // With a key and two required slots the pool has three names and nobody takes second place.
    const auto& pool = slots.names.size() == 2 ? slots.names : required;
    if (pool.size() == 2) secondName = pool[0] == keyName ? pool[1] : pool[0];
  }
  std::vector<DerivedField> out;
  for (const auto& name : slots.names) {
    const SlotFacts& s = slots.facts.at(name);
    DerivedField f;
    f.field = lowerCamel(name);
    f.slot = name;
    f.key = s.alias.value_or(orderName(name));
    // The key gets -2 and the second field -1, ahead of ranks from 0 up; slots without a rank
    // share 10000 and so are ordered by name. If there is no key, both names are empty and match
    // no named slot.
    f.order = name == keyName ? -2 : name == secondName ? -1 : s.rank.value_or(10000);
    f.flag = name == keyName ? FieldFlag::Key
             : name == secondName || s.required.value_or(false) ? FieldFlag::Required
                                                                : FieldFlag::Optional;
    // Uses the flag just set, so a second leading field counts as required and loses its Opt even
    // if the slot itself does not say so.
    f.type = fieldType(m, s, f.flag != FieldFlag::Optional);
    out.push_back(std::move(f));
  }
  std::stable_sort(out.begin(), out.end(), [](const DerivedField& a, const DerivedField& b) {
    // Equal order numbers fall back to the underscore form of the name; should that tie too, the
    // stable sort keeps the listing order.
    if (a.order != b.order) return a.order < b.order;
    return orderName(a.slot) < orderName(b.slot);
  });
  return out;
}

}  // namespace zareva::metamodel::testsupport
