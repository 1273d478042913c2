#include "generator/scala/scala_generator.h"

#include <algorithm>
#include <map>

#include "generator/scala/field_typing.h"
#include "generator/scala/inferred_fields.h"
#include "generator/scala/scala_templates.h"
#include "generator/util/scala_names.h"
#include "runtime/failure.h"
#include "runtime/namespace.h"
#include "runtime/utf16.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::scala {

using util::checkedPackage;
using util::fileName;
using util::scalaStringLiteral;
using util::slotName;
using util::typeIdentifier;
namespace {

using schemaview::ClassView;
using File = ScalaGenerator::File;

[[noreturn]] void fail(std::string message) { throw runtime::RuntimeFailure(std::move(message)); }

// The top-level names met so far, with what they came from.
class TopLevelNames {
 public:
  void add(std::string_view identifier, std::string_view kind, std::string_view name) {
    const std::string file = fileName(identifier, kind, name);
    auto [it, fresh] = seen_.try_emplace(file, std::string(kind) + " '" + std::string(name) + "'");
    if (!fresh) {
      fail("two generated files are named " + file + ": " + it->second + " and " + std::string(kind) + " '" +
           std::string(name) + "'");
    }
  }

 private:
  std::map<std::string, std::string, std::less<>> seen_;
};

template <class T, class Key, class Describe>
void refuseRepeats(const std::vector<T>& items, Key key, Describe describe) {
  std::map<std::string_view, const T*> seen;
  for (const T& item : items) {
    auto [it, fresh] = seen.try_emplace(key(item), &item);
    if (!fresh) fail(describe(*it->second, item));
  }
}

std::string schemaId(const schemaview::ElementView& view) { return view.definingSchema().id().original(); }

class Run {
 public:
  Run(const schemaview::SchemaView& view, const ScalaGeneratorOptions& options)
      : view_(view), options_(options), package_(checkedPackage(options.package)) {}

  std::vector<File> files() {
    std::vector<File> out;
    for (const auto& [name, cls] : view_.classes()) out.push_back(classFile(*cls));
    for (const auto& [name, e] : view_.enums()) {
      if (!e->inner().permissibleValues().empty()) out.push_back(enumFile(*e));
    }
    for (const auto& [name, type] : view_.types()) {
      if (!type->isPrimitive()) out.push_back(typeFile(*type));
    }
    if (options_.generateEmitPrefixes && !view_.root().emitPrefixes().empty()) out.push_back(prefixes());
    return out;
  }

 private:
  File classFile(const ClassView& cls) {
    const auto& d = cls.inner();
    std::vector<ScalaField> fields;
    for (const auto& [name, attribute] : cls.attributeViews()) {
      fields.push_back(makeScalaField(*attribute, cls.collectionForm(), cls, options_));
    }
    const std::string name = typeIdentifier(d.name(), "class");
    names_.add(name, "class", d.name());
    const auto& resolver = cls.definingPrefixResolver();
    if (cls.isAny()) {
      return {fileName(name, "class", d.name()),
              typeDef(package_, name, "ZarevaAny", ScalaDoc::apply(d, schemaId(cls), options_, resolver))};
    }
    std::stable_sort(fields.begin(), fields.end(), [](const ScalaField& a, const ScalaField& b) {
      return a.rank != b.rank ? a.rank < b.rank : runtime::compareUtf16(a.name, b.name) < 0;
    });
    refuseRepeats(
        fields, [](const ScalaField& f) -> std::string_view { return f.name; },
        [&](const ScalaField& a, const ScalaField& b) {
          return "class '" + d.name() + "' has two fields named " + a.name + ": slots '" + a.schemaSlotName +
                 "' and '" + b.schemaSlotName + "'";
        });
    const bool isAbstract = d.abstract() || d.mixin();
    const std::string implName = typeIdentifier(d.name(), "class", "Impl");
    if (!isAbstract) names_.add(implName, "class", d.name());
    const std::string ns(runtime::kZarevaNamespace);
    ScalaClassInfo info(name, implName, package_, std::move(fields), parents(d), ownFieldNames(d), isAbstract,
                        d.mixin() || cls.uriStr() == ns + "EnumExpression", cls.uriStr() == ns + "SlotDefinition",
                        makeInferredFields(cls),
                        ScalaDoc::apply(cls.materialize(), schemaId(cls), options_, resolver));
    return {fileName(name, "class", d.name()), info.print()};
  }

  static std::vector<std::string> parents(const metamodel::ClassDefinitionImpl& d) {
    std::vector<std::string> out;
    if (d.isA()) out.push_back(typeIdentifier(d.isA()->name(), "parent"));
    for (const auto& mixin : d.mixins()) out.push_back(typeIdentifier(mixin.name(), "parent"));
    return out;
  }

  static std::set<std::string> ownFieldNames(const metamodel::ClassDefinitionImpl& d) {
    std::set<std::string> out;
    for (const auto& slot : d.slots()) out.insert(slotName(slot.name()));
    for (const auto& [name, slot] : d.attributes()) out.insert(slotName(name));
    for (const auto& [name, slot] : d.slotUsage()) out.insert(slotName(name));
    return out;
  }

  File enumFile(const schemaview::EnumView& e) {
    const auto& d = e.inner();
    const std::string name = typeIdentifier(d.name(), "enum");
    names_.add(name, "enum", d.name());
    const std::string id = schemaId(e);
    const auto& resolver = e.definingPrefixResolver();
    std::vector<ScalaEnumCase> cases;
    for (const auto& [text, value] : d.permissibleValues()) {
      cases.push_back({text, typeIdentifier(text, "case"), name, ScalaDoc::apply(value, id, options_, resolver)});
    }
    refuseRepeats(
        cases, [](const ScalaEnumCase& c) -> std::string_view { return c.name; },
        [&](const ScalaEnumCase& a, const ScalaEnumCase& b) {
          return "enum '" + d.name() + "' has two cases named " + a.name + ": '" + a.text + "' and '" + b.text + "'";
        });
    const ScalaEnumInfo info{name,          package_,  std::move(cases),
                             !d.abstract(), d.mixin(), ScalaDoc::apply(d, id, options_, resolver)};
    return {fileName(name, "enum", d.name()), info.generate()};
  }

  File typeFile(const schemaview::TypeView& type) {
    const std::string name = typeIdentifier(type.name(), "type");
    names_.add(name, "type", type.name());
    const ScalaDoc doc = ScalaDoc::apply(type.inner(), schemaId(type), options_, type.definingPrefixResolver());
    return {fileName(name, "type", type.name()), typeDef(package_, name, typeToRuntime(type), doc)};
  }

  File prefixes() {
    const auto& root = view_.root();
    const auto& resolver = view_.prefixResolver(root.id());
    std::string entries;
    for (const auto& prefix : root.emitPrefixes()) {
      const auto ns = resolver.resolvePrefix(prefix);
      if (!ns) fail("Unknown prefix to emit: " + prefix);
      entries += scalaStringLiteral(prefix) + " -> " + scalaStringLiteral(*ns) + ",\n";
    }
    names_.add("Prefixes", "prefixes", "Prefixes");
    return {"Prefixes.scala", prefixesFile(package_, entries)};
  }

  const schemaview::SchemaView& view_;
  const ScalaGeneratorOptions& options_;
  const std::string& package_;
  TopLevelNames names_;
};

}  // namespace

std::vector<File> ScalaGenerator::generate(const ScalaGeneratorOptions& options) const {
  return Run(view_, options).files();
}

}  // namespace zareva::generator::scala
