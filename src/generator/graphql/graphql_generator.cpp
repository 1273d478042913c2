#include "generator/graphql/graphql_generator.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/graphql/graphql_elements.h"
#include "generator/util/pruning.h"
#include "generator/util/view_memo.h"
#include "runtime/failure.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::graphql {

namespace {

using schemaview::ClassView;

bool abstractOrMixin(const ClassView& cls) { return cls.inner().abstract() || cls.inner().mixin(); }

// is_a first, then the mixins in their order; names the view lacks are left out.
std::vector<const ClassView*> parentsInOrder(const ClassView& cls, const schemaview::SchemaView& view) {
  std::vector<const ClassView*> out;
  const auto& d = cls.inner();
  if (d.isA()) {
    if (const auto* parent = view.classes().find(d.isA()->name())) out.push_back(parent);
  }
  for (const auto& mixin : d.mixins()) {
    if (const auto* parent = view.classes().find(mixin.name())) out.push_back(parent);
  }
  return out;
}

// What declared a name: "class 'a'", or "field 'x' of class 'a'". Views of texts that outlive
// the call.
struct Declarer {
  std::string_view kind;
  std::string_view name;
  std::string_view ownerKind = {};
  std::string_view ownerName = {};

  std::string text() const {
    std::string out = std::string(kind) + " '" + std::string(name) + "'";
    if (!ownerKind.empty()) out += " of " + std::string(ownerKind) + " '" + std::string(ownerName) + "'";
    return out;
  }
};

[[noreturn]] void duplicate(std::string_view name, const Declarer& earlier, const Declarer& later) {
  throw runtime::RuntimeFailure("duplicate GraphQL name '" + std::string(name) + "': " + earlier.text() + " and " +
                                later.text());
}

// The names declared so far in one scope (the document, an enum's values), each with what
// declared it.
class DeclaredNames {
 public:
  void declare(std::string name, const Declarer& what) {
    const auto [earlier, added] = names_.try_emplace(std::move(name), what);
    if (!added) duplicate(earlier->first, earlier->second, what);
  }

 private:
  std::unordered_map<std::string, Declarer> names_;
};

// Texts by number, each kept once, so that lists and sets of names are lists and sets of numbers.
class NameNumbers {
 public:
  std::uint32_t number(std::string name) {
    const auto [at, added] = numbers_.try_emplace(std::move(name), static_cast<std::uint32_t>(names_.size()));
    if (added) names_.push_back(&at->first);
    return at->second;
  }
  const std::string& name(std::uint32_t number) const { return *names_[number]; }

 private:
  std::unordered_map<std::string, std::uint32_t> numbers_;
  std::vector<const std::string*> names_;
};

// A set of numbers, each with a value, emptied at once by `clear`.
class NumberMarks {
 public:
  void clear() { ++round_; }
  // Marks `number` with `value`; when it was marked already, its earlier value instead.
  std::optional<std::uint32_t> mark(std::uint32_t number, std::uint32_t value) {
    if (number >= marks_.size()) marks_.resize(number + 1);
    Mark& m = marks_[number];
    if (m.round == round_) return m.value;
    m = {round_, value};
    return std::nullopt;
  }

 private:
  struct Mark {
    std::uint64_t round = 0;
    std::uint32_t value = 0;
  };
  std::vector<Mark> marks_;
  std::uint64_t round_ = 1;
};

// One document: the definitions are written as they are made. What classes share (names,
// interfaces reached, the text of a field whose slot view several classes induce) is worked out
// once per class and slot view, so that the cost follows what is written, not the depth of the
// hierarchy times its width.
class Document {
 public:
  Document(const GraphQlGenerator& generator, const schemaview::SchemaView& view,
           const GraphQlGeneratorOptions& options, util::Utf8ByteSink& sink)
      : generator_(generator), view_(view), options_(options), sink_(sink) {}

  void write();

 private:
  enum class Reach : std::uint8_t { unknown, walking, known, cyclic };
  struct ClassEntry {
    std::optional<std::string> plainName;
    // Split into an interface and an object type, since some class extends it.
    bool split = false;
    std::uint32_t interfaceName = 0;
    Reach reach = Reach::unknown;
    // While walking the parents' interfaces, then every interface reached (its own left out).
    std::vector<std::uint32_t> reached;
    bool stub = false;
  };
  struct FieldEntry {
    std::uint32_t name = 0;
    bool underscore = false;
    // The field's body lines in `fieldLines_`.
    std::uint32_t from = 0;
    std::uint32_t size = 0;
  };

  ClassEntry& plainEntry(const ClassView& cls);
  std::uint32_t interfaceName(const ClassView& cls) { return plainEntry(cls).interfaceName; }
  const FieldEntry& field(const schemaview::AttributeView& attribute);
  FieldEntry newField(const schemaview::AttributeView& attribute);
  const ClassEntry& reached(const ClassView& cls);
  bool walkReached(const ClassView& cls);
  void finishReached(ClassEntry& entry, std::span<const ClassView* const> parents);
  ClassEntry walked(const ClassView& cls);
  void enterParents(const ClassView& cls, ClassEntry& entry, std::vector<const ClassView*>& parents);
  void writeClass(const ClassView& cls);
  void writeEnums(const schemaview::SchemaReachabilityQuery& query);
  void put(const GraphQlDefinition& definition);
  void setInterfaces(std::span<const std::uint32_t> numbers, const std::string* first);

  const GraphQlGenerator& generator_;
  const schemaview::SchemaView& view_;
  const GraphQlGeneratorOptions& options_;
  util::Utf8ByteSink& sink_;
  bool first_ = true;
  DeclaredNames types_;
  NameNumbers interfaceNames_;
  NameNumbers fieldNames_;
  util::ViewMemo<ClassView, ClassEntry> classes_;
  // The list of the last class whose ancestry has a cycle.
  ClassEntry cyclic_;
  // A slot view's derived range is its own, so its field reads the same in every class.
  util::ViewMemo<schemaview::SlotView, FieldEntry> fields_;
  std::string fieldLines_;
  NumberMarks marks_;
  // Of the class being written.
  GraphQlBody body_;
  std::vector<const std::string*> fieldSlots_;
  std::vector<const FieldEntry*> fieldEntries_;
  std::vector<std::string_view> interfaces_;
};

Document::ClassEntry& Document::plainEntry(const ClassView& cls) {
  ClassEntry& entry = classes_.get(cls, [] { return ClassEntry(); });
  if (!entry.plainName) {
    entry.split = generator_.concreteInheritance().contains(cls.inner().name());
    entry.interfaceName = interfaceNames_.number(generator_.getInterfaceName(cls));
    entry.plainName = escaped(cls.aliasedName());
  }
  return entry;
}

const Document::FieldEntry& Document::field(const schemaview::AttributeView& attribute) {
  return fields_.get(attribute.slotView(), [&] { return newField(attribute); });
}

Document::FieldEntry Document::newField(const schemaview::AttributeView& attribute) {
  std::string range;
  if (const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(&attribute)) {
    range = remappedType(type->typeView());
  } else if (const auto* e = dynamic_cast<const schemaview::EnumAttributeView*>(&attribute)) {
    range = escaped(e->enumView().aliasedName());
  } else if (const auto* c = dynamic_cast<const schemaview::ClassAttributeView*>(&attribute)) {
    range = interfaceNames_.name(interfaceName(c->classView()));
  } else {
    range = "Any";
  }
  const GraphQlField f(attribute, std::move(range), options_);
  const std::string lines = f.bodyLines();
  FieldEntry entry{fieldNames_.number(f.name()), f.name() == "_", static_cast<std::uint32_t>(fieldLines_.size()),
                   static_cast<std::uint32_t>(lines.size())};
  fieldLines_ += lines;
  return entry;
}

// A class's non-Any parents; their interface names enter the class's list in this order, and
// whether one has no fields of its own.
void Document::enterParents(const ClassView& cls, ClassEntry& entry, std::vector<const ClassView*>& parents) {
  parents = parentsInOrder(cls, view_);
  std::erase_if(parents, [](const ClassView* p) { return p->isAny(); });
  entry.reached.clear();
  for (const ClassView* parent : parents) {
    entry.reached.push_back(interfaceName(*parent));
    entry.stub = entry.stub || parent->attributeViews().empty();
  }
}

// The list of a class: its parents' interfaces, then each parent's own list in turn, every name
// once and its own left out; the class needs the stub when an interface it reaches has no fields.
void Document::finishReached(ClassEntry& entry, std::span<const ClassView* const> parents) {
  marks_.clear();
  marks_.mark(entry.interfaceName, 0);
  std::vector<std::uint32_t> out;
  for (const std::uint32_t name : entry.reached)
    if (!marks_.mark(name, 0)) out.push_back(name);
  for (const ClassView* parent : parents) {
    const ClassEntry& p = *classes_.find(*parent);
    for (const std::uint32_t name : p.reached)
      if (!marks_.mark(name, 0)) out.push_back(name);
    entry.stub = entry.stub || p.stub;
  }
  entry.reached = std::move(out);
  entry.reach = Reach::known;
}

// Depth first through the parents with a stack of our own, since hierarchies come from outside;
// false when the walk meets a cycle, which leaves every class on the way to it to `walked`.
bool Document::walkReached(const ClassView& cls) {
  struct Frame {
    const ClassView* cls;
    std::vector<const ClassView*> parents;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  const auto enter = [&](const ClassView& c) {
    ClassEntry& entry = plainEntry(c);
    entry.reach = Reach::walking;
    Frame frame{&c, {}};
    enterParents(c, entry, frame.parents);
    stack.push_back(std::move(frame));
  };
  enter(cls);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.parents.size()) {
      finishReached(*classes_.find(*top.cls), top.parents);
      stack.pop_back();
      continue;
    }
    const ClassView* parent = top.parents[top.next++];
    const Reach reach = classes_.find(*parent)->reach;
    if (reach == Reach::known) continue;
    if (reach == Reach::unknown) {
      enter(*parent);
      continue;
    }
    for (const Frame& f : stack) classes_.find(*f.cls)->reach = Reach::cyclic;
    return false;
  }
  return true;
}

// The pre-order walk for a class whose ancestry has a cycle: a class's parents enter the list
// together, then each parent's own list follows; a class on the cycle does not name itself.
Document::ClassEntry Document::walked(const ClassView& cls) {
  ClassEntry out;
  out.interfaceName = interfaceName(cls);
  std::unordered_set<const ClassView*> entered{&cls};
  std::vector<std::pair<std::vector<const ClassView*>, std::size_t>> stack;
  std::vector<std::uint32_t> names;
  marks_.clear();
  marks_.mark(out.interfaceName, 0);
  const auto enter = [&](const ClassView& c) {
    std::vector<const ClassView*> parents;
    enterParents(c, out, parents);
    for (const std::uint32_t name : out.reached)
      if (!marks_.mark(name, 0)) names.push_back(name);
    stack.emplace_back(std::move(parents), 0);
  };
  enter(cls);
  while (!stack.empty()) {
    auto& [parents, next] = stack.back();
    if (next == parents.size()) {
      stack.pop_back();
      continue;
    }
    const ClassView* parent = parents[next++];
    if (entered.insert(parent).second) enter(*parent);
  }
  out.reached = std::move(names);
  return out;
}

const Document::ClassEntry& Document::reached(const ClassView& cls) {
  ClassEntry& entry = plainEntry(cls);
  if (entry.reach == Reach::known || (entry.reach == Reach::unknown && walkReached(cls))) return entry;
  cyclic_ = walked(cls);
  return cyclic_;
}

void Document::setInterfaces(std::span<const std::uint32_t> numbers, const std::string* first) {
  interfaces_.clear();
  if (first != nullptr) interfaces_.push_back(*first);
  for (const std::uint32_t number : numbers) interfaces_.push_back(interfaceNames_.name(number));
}

void Document::put(const GraphQlDefinition& definition) {
  if (!first_) sink_.append(std::string_view("\n\n"));
  first_ = false;
  definition.writeTrimmed(sink_);
}

void Document::writeClass(const ClassView& cls) {
  if (cls.isAny()) return;
  fieldEntries_.clear();
  fieldSlots_.clear();
  marks_.clear();
  bool underscore = false;
  for (const auto& [name, attribute] : cls.attributeViews()) {
    const FieldEntry& f = field(*attribute);
    if (const auto earlier = marks_.mark(f.name, static_cast<std::uint32_t>(fieldSlots_.size()))) {
      duplicate(fieldNames_.name(f.name), {"field", *fieldSlots_[*earlier], "class", cls.name()},
                {"field", name, "class", cls.name()});
    }
    fieldSlots_.push_back(&name);
    fieldEntries_.push_back(&f);
    underscore = underscore || f.underscore;
  }
  body_.fields.clear();
  for (const FieldEntry* f : fieldEntries_) body_.fields.emplace_back(fieldLines_.data() + f->from, f->size);
  const ClassEntry& reach = reached(cls);
  const ClassEntry& entry = plainEntry(cls);
  // An interface's fields are the implementing type's fields, the stub included.
  body_.stub = reach.stub && !underscore;
  const std::string& plain = *entry.plainName;
  const Declarer what{"class", cls.name()};
  if (abstractOrMixin(cls)) {
    types_.declare(plain, what);
    setInterfaces(reach.reached, nullptr);
    put(GraphQlInterfaceDefinition(cls, plain, body_, interfaces_, options_));
  } else if (entry.split) {
    const std::string& own = interfaceNames_.name(entry.interfaceName);
    types_.declare(own, what);
    types_.declare(plain, what);
    setInterfaces(reach.reached, nullptr);
    put(GraphQlInterfaceDefinition(cls, own, body_, interfaces_, options_));
    setInterfaces(reach.reached, &own);
    put(GraphQlTypeDefinition(cls, plain, body_, interfaces_, options_));
  } else {
    types_.declare(plain, what);
    setInterfaces(reach.reached, nullptr);
    put(GraphQlTypeDefinition(cls, plain, body_, interfaces_, options_));
  }
}

void Document::writeEnums(const schemaview::SchemaReachabilityQuery& query) {
  for (const auto& [name, e] : view_.enums()) {
    if (!query.reachable(e->inner())) continue;
    types_.declare(escaped(e->aliasedName()), {"enum", name});
    DeclaredNames valueNames;
    std::vector<GraphQlEnumValueDefinition> values;
    for (const auto& derived : e->derivedValues()) {
      const std::string& text = derived.value.text();
      valueNames.declare(enumValueName(text), {"value", text, "enum", name});
      values.emplace_back(derived.value, options_);
    }
    put(GraphQlEnumDefinition(*e, std::move(values), options_));
  }
}

void Document::write() {
  const auto query = util::derivedQuery(options_.pruningMode, true, view_);
  bool any = false;
  for (const auto& [name, cls] : view_.classes()) {
    if (!query->reachable(cls->inner())) continue;
    any = any || cls->isAny();
    writeClass(*cls);
  }
  if (any) {
    types_.declare("Any", {"scalar", "Any"});
    put(GraphQlAnyScalarDefinition(options_));
  }
  writeEnums(*query);
  for (const auto& [name, type] : view_.types()) {
    if (query->reachable(type->inner()) && !remapToBuiltin(*type)) {
      types_.declare(escaped(type->aliasedName()), {"scalar", name});
      put(GraphQlScalarDefinition(*type, options_));
    }
  }
}

}  // namespace

const std::set<std::string, std::less<>>& GraphQlGenerator::concreteInheritance() const {
  if (!concreteInheritance_) {
    std::set<std::string, std::less<>> names;
    for (const auto& [name, cls] : view_.classes()) {
      for (const auto* parent : parentsInOrder(*cls, view_)) {
        if (!abstractOrMixin(*parent)) names.insert(parent->inner().name());
      }
    }
    concreteInheritance_ = std::move(names);
  }
  return *concreteInheritance_;
}

std::string GraphQlGenerator::splitInterfaceName(const ClassView& cls) {
  return escaped(cls.aliasedName()) + "Interface";
}

std::string GraphQlGenerator::getInterfaceName(const ClassView& cls) const {
  return concreteInheritance().contains(cls.inner().name()) ? splitInterfaceName(cls) : escaped(cls.aliasedName());
}

void GraphQlGenerator::writeChars(util::Utf8ByteSink& sink, const GraphQlGeneratorOptions& options) const {
  sink.append("# GENERATED FROM ZAREVA\n\n");
  Document(*this, view_, options, sink).write();
  sink.append("\n");
}

}  // namespace zareva::generator::graphql
