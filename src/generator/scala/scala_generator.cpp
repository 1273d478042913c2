/*
 * Drives one generation: a Run walks the classes, enums and types of the view, turns each into one
 * file and hands it to the sink at once. Identifiers come from a NameCache and file names are
 * checked against TopLevelNames, both shared by the whole run, so a clash between a class and an
 * enum is found as well. Errors are thrown midway, after earlier files have reached the sink. The
 * overload that returns a vector is the same run with a collecting sink.
 */
#include "generator/scala/scala_generator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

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
namespace {

using schemaview::ClassView;
using File = ScalaGenerator::File;

[[noreturn]] void fail(std::string message) { throw runtime::RuntimeFailure(std::move(message)); }

// The top-level names met so far, with what they came from.
class TopLevelNames {
 public:
  // The key is the file name, not the identifier, so two names that lead to one file clash. The
  // stored text, such as class 'Person', lets the message name both origins.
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

// Fails with `describe(first, repeat)` for the first item whose key an earlier item has.
template <class T, class Key, class Describe>
void refuseRepeats(const std::vector<T>& items, Key key, Describe describe) {
  // Sorts positions instead of items, so the items stay put and repeats become neighbours. For
  // keys a, b, b, a the order is 0, 3, 1, 2; the runs have their second members at 3 and 2, and
  // the smaller one wins, so describe gets items 1 and 2.
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(items[a]) < key(items[b]); });
  // In a run of one key the positions ascend: its second is its first repeat.
  std::optional<std::pair<std::size_t, std::size_t>> found;
  for (std::size_t i = 1; i < order.size(); ++i) {
    const bool secondOfRun = key(items[order[i - 1]]) == key(items[order[i]]) &&
                             (i == 1 || key(items[order[i - 2]]) != key(items[order[i]]));
    // Runs come in key order, not item order, hence the comparison with the repeat found so far.
    if (secondOfRun && (!found || order[i] < found->second)) found.emplace(order[i - 1], order[i]);
  }
  if (found) fail(describe(items[found->first], items[found->second]));
}

std::string schemaId(const schemaview::ElementView& view) { return view.definingSchema().id().original(); }

// The state of one generation. It holds references to the view and the options, which must outlive
// it, and is meant for a single call of files: a second call would meet its own names in topLevel_
// and fail.
class Run {
 public:
  Run(const schemaview::SchemaView& view, const ScalaGeneratorOptions& options)
      : view_(view), options_(options), package_(checkedPackage(options.package)) {}

  // Enums without permissible values and primitive types get no file. The prefixes file comes last
  // and needs both the option and a non-empty emit_prefixes.
  void files(util::FileSink& sink) {
    const auto put = [&](const File& file) { sink.file(file.first, file.second); };
    for (const auto& [name, cls] : view_.classes()) classFile(*cls, sink);
    for (const auto& [name, e] : view_.enums()) {
      if (!e->inner().permissibleValues().empty()) put(enumFile(*e));
    }
    for (const auto& [name, type] : view_.types()) {
      if (!type->isPrimitive()) put(typeFile(*type));
    }
    if (options_.generateEmitPrefixes && !view_.root().emitPrefixes().empty()) put(prefixes());
  }

 private:
  // Types all attributes, inherited ones included, then checks names, then prints. The top-level
  // name is registered before the branch for Any, so that an alias takes part in the clash check
  // too.
  void classFile(const ClassView& cls, util::FileSink& sink) {
    const auto& d = cls.inner();
    const std::set<std::string> own = ownFieldNames(d);
    std::vector<ScalaField> fields;
    fields.reserve(cls.attributeViews().size());
    for (const auto& [name, attribute] : cls.attributeViews()) {
      ScalaField& field =
          fields.emplace_back(makeScalaField(names_, *attribute, cls.collectionForm(), cls, options_, false));
      // Fields were made without docs; only those the class itself declares or refines get one,
      // which spares the work for inherited slots.
      if (own.contains(field.name)) field.doc = slotDoc(attribute->slotView(), options_);
    }
    const std::string& name = names_.type(d.name(), "class");
    topLevel_.add(name, "class", d.name());
    const auto& resolver = cls.definingPrefixResolver();
    // The class that stands for any value becomes a type alias, and the fields typed above are not
    // used.
    if (cls.isAny()) {
      sink.file(fileName(name, "class", d.name()),
                typeDef(package_, name, "ZarevaAny", ScalaDoc::apply(d, schemaId(cls), options_, resolver)));
      return;
    }
    fields = sorted(std::move(fields));
    // Different slots can end up with one identifier, which Scala would refuse as a duplicate
    // member. The message gives both slot names, since the identifier alone does not tell them
    // apart.
    refuseRepeats(
        fields, [](const ScalaField& f) -> std::string_view { return f.name; },
        [&](const ScalaField& a, const ScalaField& b) {
          return "class '" + d.name() + "' has two fields named " + a.name + ": slots '" + a.schemaSlotName +
                 "' and '" + b.schemaSlotName + "'";
        });
    const bool isAbstract = d.abstract() || d.mixin();
    const std::string& implName = names_.type(d.name(), "class", true);
    // The case class shares its file with the trait, but its name is reserved as well, so no other
    // element may take it.
    if (!isAbstract) topLevel_.add(implName, "class", d.name());
    const std::string_view ns = runtime::kZarevaNamespace;
    const std::string_view uri = cls.uriStr();
    const auto isMetamodel = [&](std::string_view local) {
      // Compares with namespace plus local name without building the joined string. The size test
      // is needed: without it, a longer URI with the same start and end would match.
      return uri.size() == ns.size() + local.size() && uri.starts_with(ns) && uri.ends_with(local);
    };
    // The materialised class keeps the class's own metadata, which is all that a doc comment reads.
    const ScalaClassInfo info(name, implName, package_, std::move(fields), parents(d), own, isAbstract,
                              d.mixin() || isMetamodel("EnumExpression"), isMetamodel("SlotDefinition"),
                              makeInferredFields(names_, cls), ScalaDoc::apply(d, schemaId(cls), options_, resolver));
    // One buffer serves every class. The sink receives a view of it that the next class
    // overwrites, so a sink that keeps the text must copy it.
    text_.clear();
    info.printTo(text_);
    sink.file(fileName(name, "class", d.name()), text_);
  }

  // By rank, then by name; the keys side by side, and each field moved once.
  static std::vector<ScalaField> sorted(std::vector<ScalaField> fields) {
    // The names are views into fields, so no field may move until the sort is done; the final loop
    // reads only at. Ranks and names (1, b), (0, z), (1, a) come out as z, a, b.
    struct Key {
      std::int32_t rank;
      std::string_view name;
      std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) keys.push_back({fields[i].rank, fields[i].name, i});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      return a.rank != b.rank ? a.rank < b.rank : runtime::compareUtf16(a.name, b.name) < 0;
    });
    std::vector<ScalaField> out;
    out.reserve(fields.size());
    for (const Key& key : keys) out.push_back(std::move(fields[key.at]));
    return out;
  }

  // The is_a parent comes first, then the mixins in declared order.
  std::vector<std::string> parents(const metamodel::ClassDefinitionImpl& d) {
    std::vector<std::string> out;
    if (d.isA()) out.push_back(names_.type(d.isA()->name(), "parent"));
    for (const auto& mixin : d.mixins()) out.push_back(names_.type(mixin.name(), "parent"));
    return out;
  }

  // Holds Scala identifiers, not slot names, because classFile looks up field.name in it. A slot
  // that is inherited but refined in slot_usage counts as own.
  std::set<std::string> ownFieldNames(const metamodel::ClassDefinitionImpl& d) {
    std::set<std::string> out;
    for (const auto& slot : d.slots()) out.insert(names_.field(slot.name()));
    for (const auto& [name, slot] : d.attributes()) out.insert(names_.field(name));
    for (const auto& [name, slot] : d.slotUsage()) out.insert(names_.field(name));
    return out;
  }

  File enumFile(const schemaview::EnumView& e) {
    const auto& d = e.inner();
    const std::string& name = names_.type(d.name(), "enum");
    topLevel_.add(name, "enum", d.name());
    const std::string id = schemaId(e);
    const auto& resolver = e.definingPrefixResolver();
    std::vector<ScalaEnumCase> cases;
    for (const auto& [text, value] : d.permissibleValues()) {
      cases.push_back({text, names_.type(text, "case"), name, ScalaDoc::apply(value, id, options_, resolver)});
    }
    // Two texts may differ and still give one case identifier, so the check runs on the
    // identifiers and reports the texts.
    refuseRepeats(
        cases, [](const ScalaEnumCase& c) -> std::string_view { return c.name; },
        [&](const ScalaEnumCase& a, const ScalaEnumCase& b) {
          return "enum '" + d.name() + "' has two cases named " + a.name + ": '" + a.text + "' and '" + b.text + "'";
        });
    const ScalaEnumInfo info{name,          package_,  std::move(cases),
                             !d.abstract(), d.mixin(), ScalaDoc::apply(d, id, options_, resolver)};
    return {fileName(name, "enum", d.name()), info.generate()};
  }

  // A type is written as an alias of its runtime type, not as a class of its own.
  File typeFile(const schemaview::TypeView& type) {
    const std::string& name = names_.type(type.name(), "type");
    topLevel_.add(name, "type", type.name());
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
      // Each entry ends in a comma and a line feed, the last one included, so the template
      // receives a list with a trailing comma.
      entries += scalaStringLiteral(prefix) + " -> " + scalaStringLiteral(*ns) + ",\n";
    }
    // Reserves the fixed file name, so a class, enum or type that already produced that file makes
    // the run fail.
    topLevel_.add("Prefixes", "prefixes", "Prefixes");
    return {"Prefixes.scala", prefixesFile(package_, entries)};
  }

  const schemaview::SchemaView& view_;
  const ScalaGeneratorOptions& options_;
  const std::string& package_;
  NameCache names_;
  TopLevelNames topLevel_;
  std::string text_;  // of the class file at hand, its room kept for the next
};

}  // namespace

std::vector<File> ScalaGenerator::generate(const ScalaGeneratorOptions& options) const {
  struct Collect final : util::FileSink {
    void file(std::string_view name, std::string_view text) override { files.emplace_back(name, text); }
    std::vector<File> files;
  } collect;
  generate(options, collect);
  // A member of a local is not moved implicitly on return, so without std::move the whole list
  // would be copied.
  return std::move(collect.files);
}

void ScalaGenerator::generate(const ScalaGeneratorOptions& options, util::FileSink& sink) const {
  // A fresh Run for each call means that no names or clashes carry over from an earlier
  // generation.
  Run(view_, options).files(sink);
}

}  // namespace zareva::generator::scala
