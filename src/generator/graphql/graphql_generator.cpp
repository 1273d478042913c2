#include "generator/graphql/graphql_generator.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "generator/graphql/graphql_elements.h"
#include "generator/util/pruning.h"
#include "runtime/failure.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::graphql {

using Definitions = std::vector<std::unique_ptr<const GraphQlDefinition>>;

namespace {

bool abstractOrMixin(const schemaview::ClassView& cls) { return cls.inner().abstract() || cls.inner().mixin(); }

// is_a first, then the mixins in their order; names the view lacks are left out.
std::vector<const schemaview::ClassView*> parentsInOrder(const schemaview::ClassView& cls,
                                                         const schemaview::SchemaView& view) {
  std::vector<const schemaview::ClassView*> out;
  const auto& d = cls.inner();
  if (d.isA()) {
    if (const auto* parent = view.classes().find(d.isA()->name())) out.push_back(parent);
  }
  for (const auto& mixin : d.mixins()) {
    if (const auto* parent = view.classes().find(mixin.name())) out.push_back(parent);
  }
  return out;
}

std::string quoted(std::string_view kind, std::string_view name) {
  return std::string(kind) + " '" + std::string(name) + "'";
}

}  // namespace

// The names declared so far in one scope (the document, a class's fields, an enum's values),
// each with what declared it.
class GraphQlGenerator::DeclaredNames {
 public:
  void declare(const std::string& name, std::string what) {
    const auto [earlier, added] = names_.try_emplace(name, std::move(what));
    if (!added) {
      throw runtime::RuntimeFailure("duplicate GraphQL name '" + name + "': " + earlier->second + " and " + what);
    }
  }

 private:
  std::unordered_map<std::string, std::string> names_;
};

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

std::string GraphQlGenerator::splitInterfaceName(const schemaview::ClassView& cls) {
  return escaped(cls.aliasedName()) + "Interface";
}

std::string GraphQlGenerator::getInterfaceName(const schemaview::ClassView& cls) const {
  return concreteInheritance().contains(cls.inner().name()) ? splitInterfaceName(cls) : escaped(cls.aliasedName());
}

// A pre-order walk with its own stack, since hierarchies come from outside: a class's parents
// enter the list together, then each parent's own list follows. The Any class has no interface;
// a class on a cycle does not name itself.
GraphQlGenerator::Reached GraphQlGenerator::interfacesOf(const schemaview::ClassView& cls) const {
  Reached out;
  std::unordered_set<std::string> named{getInterfaceName(cls)};
  std::unordered_set<const schemaview::ClassView*> entered{&cls};
  std::vector<std::pair<std::vector<const schemaview::ClassView*>, std::size_t>> stack;
  const auto enter = [&](const schemaview::ClassView& c) {
    std::vector<const schemaview::ClassView*> parents = parentsInOrder(c, view_);
    std::erase_if(parents, [](const schemaview::ClassView* p) { return p->isAny(); });
    for (const auto* parent : parents) {
      if (std::string name = getInterfaceName(*parent); named.insert(name).second) out.names.push_back(std::move(name));
      out.stub = out.stub || parent->attributeViews().empty();
    }
    stack.emplace_back(std::move(parents), 0);
  };
  enter(cls);
  while (!stack.empty()) {
    auto& [parents, next] = stack.back();
    if (next == parents.size()) {
      stack.pop_back();
      continue;
    }
    const schemaview::ClassView* parent = parents[next++];
    if (entered.insert(parent).second) enter(*parent);
  }
  return out;
}

void GraphQlGenerator::generateClass(const schemaview::ClassView& cls, const GraphQlGeneratorOptions& options,
                                     Definitions& out, DeclaredNames& types) const {
  if (cls.isAny()) return;
  auto fields = std::make_shared<std::vector<GraphQlField>>();
  DeclaredNames fieldNames;
  for (const auto& [name, attribute] : cls.attributeViews()) {
    std::string range;
    if (const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(attribute.get())) {
      range = remappedType(type->typeView());
    } else if (const auto* e = dynamic_cast<const schemaview::EnumAttributeView*>(attribute.get())) {
      range = escaped(e->enumView().aliasedName());
    } else if (const auto* c = dynamic_cast<const schemaview::ClassAttributeView*>(attribute.get())) {
      range = getInterfaceName(c->classView());
    } else {
      range = "Any";
    }
    const GraphQlField& field = fields->emplace_back(*attribute, std::move(range), options);
    fieldNames.declare(field.name(), quoted("field", name) + " of " + quoted("class", cls.name()));
  }
  Reached reached = interfacesOf(cls);
  // An interface's fields are the implementing type's fields, the stub included.
  const bool stub = reached.stub && std::none_of(fields->begin(), fields->end(),
                                                 [](const GraphQlField& f) { return f.name() == "_"; });
  const GraphQlFields shared = std::move(fields);
  const std::string what = quoted("class", cls.name());
  if (abstractOrMixin(cls)) {
    types.declare(escaped(cls.aliasedName()), what);
    out.push_back(
        std::make_unique<GraphQlInterfaceDefinition>(cls, shared, reached.names, std::nullopt, stub, options));
  } else if (concreteInheritance().contains(cls.inner().name())) {
    const std::string own = splitInterfaceName(cls);
    types.declare(own, what);
    types.declare(escaped(cls.aliasedName()), what);
    out.push_back(std::make_unique<GraphQlInterfaceDefinition>(cls, shared, reached.names, own, stub, options));
    reached.names.insert(reached.names.begin(), own);
    out.push_back(std::make_unique<GraphQlTypeDefinition>(cls, shared, reached.names, stub, options));
  } else {
    types.declare(escaped(cls.aliasedName()), what);
    out.push_back(std::make_unique<GraphQlTypeDefinition>(cls, shared, reached.names, stub, options));
  }
}

Definitions GraphQlGenerator::generate(const GraphQlGeneratorOptions& options) const {
  const auto query = util::derivedQuery(options.pruningMode, true, view_);
  Definitions out;
  DeclaredNames types;
  bool any = false;
  for (const auto& [name, cls] : view_.classes()) {
    if (!query->reachable(cls->inner())) continue;
    any = any || cls->isAny();
    generateClass(*cls, options, out, types);
  }
  if (any) {
    types.declare("Any", quoted("scalar", "Any"));
    out.push_back(std::make_unique<GraphQlAnyScalarDefinition>(options));
  }
  for (const auto& [name, e] : view_.enums()) {
    if (!query->reachable(e->inner())) continue;
    types.declare(escaped(e->aliasedName()), quoted("enum", name));
    DeclaredNames valueNames;
    std::vector<GraphQlEnumValueDefinition> values;
    for (const auto& derived : e->derivedValues()) {
      const std::string& text = derived.value.text();
      valueNames.declare(enumValueName(text), quoted("value", text) + " of " + quoted("enum", name));
      values.emplace_back(derived.value, options);
    }
    out.push_back(std::make_unique<GraphQlEnumDefinition>(*e, std::move(values), options));
  }
  for (const auto& [name, type] : view_.types()) {
    if (query->reachable(type->inner()) && !remapToBuiltin(*type)) {
      types.declare(escaped(type->aliasedName()), quoted("scalar", name));
      out.push_back(std::make_unique<GraphQlScalarDefinition>(*type, options));
    }
  }
  return out;
}

void GraphQlGenerator::writeChars(util::Utf8ByteSink& sink, const GraphQlGeneratorOptions& options) const {
  sink.append("# GENERATED FROM ZAREVA\n\n");
  const Definitions definitions = generate(options);
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (i > 0) sink.append("\n\n");
    sink.append(util::trimmed(definitions[i]->print()));
  }
  sink.append("\n");
}

}  // namespace zareva::generator::graphql
