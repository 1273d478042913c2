#pragma once
// Test support: the built-in metamodel documents read into plain facts, and the field layout that
// the record rules give a class of them: its own slots, those of its is_a ancestors and mixins,
// its attributes, slot usage applied nearest class last; the key first, then the second leading
// field, then ranks, then names; field kinds from range, cardinality and inlining.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "metamodel/record.h"
#include "yaml/node.h"

namespace zareva::metamodel::testsupport {

struct SlotFacts {
  std::optional<std::string> range, alias, isA, domain;
  std::optional<bool> multivalued, inlined, required, identifier, key;
  std::optional<int> rank;
  bool inherited = false;
  bool abstract = false;
};

struct ClassFacts {
  std::optional<std::string> isA, classUri;
  std::vector<std::string> mixins, slots;
  std::vector<std::pair<std::string, SlotFacts>> attributes, slotUsage;
  bool mixin = false;
  bool abstract = false;
};

struct EnumFacts {
  // Permissible values in document order, each with its aliases.
  std::vector<std::pair<std::string, std::vector<std::string>>> values;
};

struct Metamodel {
  std::map<std::string, ClassFacts> classes;
  std::map<std::string, SlotFacts> slots;
  std::map<std::string, EnumFacts> enums;
  std::set<std::string> types, subsets;
  // Every reference that a fatal check of a loaded schema would look up, with where it stands.
  std::vector<std::pair<std::string, std::string>> references;  // (name, place)
  std::vector<std::string> ranges;                               // range names, for kind checks
  std::vector<std::string> duplicates;                           // names defined more than once
  std::string defaultRange;

  // Adds the definitions of one schema document (its root mapping).
  void add(const yaml::Node& document);
  bool defines(const std::string& name) const;
};

struct DerivedField {
  std::string field;  // lowerCamelCase of the slot name
  std::string slot;   // as the metamodel writes it, blanks included
  std::string key;    // alias, or the slot name with underscores
  std::string type;   // "Opt<Text>", "List<Ref<SlotDefinition>>", "KeyedMap<PrefixImpl>", ...
  FieldFlag flag;
  int order;
};

// The layout of the record of `className`; fails (std::runtime_error) on a name the metamodel
// does not define or a range it cannot turn into a value type.
std::vector<DerivedField> deriveLayout(const Metamodel& m, const std::string& className);

// The class whose record type is `recordType` ("SlotDefinitionImpl" gives slot_definition), or
// the empty text.
std::string classOfRecord(const Metamodel& m, std::string_view recordType);

std::string upperCamel(std::string_view name);
std::string lowerCamel(std::string_view name);

}  // namespace zareva::metamodel::testsupport
