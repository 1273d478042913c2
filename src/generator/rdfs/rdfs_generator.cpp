#include "generator/rdfs/rdfs_generator.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "generator/rdf/generator_support.h"
#include "generator/rdf/vocabulary.h"
#include "runtime/never_destroyed.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::rdfs {
namespace {

using rdf::Groups;
using rdf::HashCode;
using rdf::Iri;
using rdf::KeepFirst;
using rdf::RdfSink;
using rdf::Rdf;
using rdf::Rdfs;
using schemaview::ClassView;
using schemaview::EnumView;
using schemaview::SchemaView;
using schemaview::SlotView;

// What one definition says of the element written for its IRI, and the resolver its see-also
// CURIEs expand with: that of the schema that defines it.
struct MetadataSource {
  const std::optional<runtime::LocalizedText>* title;
  const std::optional<runtime::LocalizedText>* description;
  const metamodel::List<runtime::UriOrCurie>* seeAlso;
  const runtime::BasicPrefixResolver* resolver;
};

template <class R>
MetadataSource source(const R& record, const runtime::BasicPrefixResolver& resolver) {
  return {&record.title(), &record.description(), &record.seeAlso(), &resolver};
}

// Labels, then comments, then see-also links, each merged over the sources without repeats.
void emitCommonMetadata(RdfSink& sink, const Iri& subject, std::span<const MetadataSource> sources) {
  const auto texts = [&](auto field, const Iri& predicate) {
    KeepFirst<runtime::LocalizedText, HashCode> fresh;
    for (const MetadataSource& s : sources) {
      const auto& text = *(s.*field);
      if (text && fresh(*text)) rdf::langStringProperty(sink, subject, predicate, *text);
    }
  };
  texts(&MetadataSource::title, Rdfs::label());
  texts(&MetadataSource::description, Rdfs::comment());
  KeepFirst<std::string> fresh;
  for (const MetadataSource& s : sources) {
    for (const runtime::UriOrCurie& link : *s.seeAlso) {
      std::string iri = link.uri(*s.resolver);
      if (fresh(iri)) sink.triple(subject, Rdfs::seeAlso(), Iri(std::move(iri)));
    }
  }
}

template <class View>
bool fromRoot(const View& view, const SchemaView& sv) {
  return view.definingSchema().id().original() == sv.root().id().original();
}

// The views of `index` in its order, those of the root schema's id alone when `rootOnly`.
template <class View>
std::vector<const View*> select(const schemaview::NameIndex<View>& index, const SchemaView& sv, bool rootOnly) {
  std::vector<const View*> selected;
  selected.reserve(index.size());
  for (const auto& [name, view] : index) {
    if (!rootOnly || fromRoot(*view, sv)) selected.push_back(view.get());
  }
  return selected;
}

// One call of `generate`: the selection and the groups it builds before writing.
class Run {
 public:
  Run(const SchemaView& view, RdfSink& sink, bool rootOnly) : view_(view), sink_(sink), rootOnly_(rootOnly) {}

  void classes() {
    const std::vector<const ClassView*> selected = select(view_.classes(), view_, rootOnly_);
    for (const ClassView* c : selected) classGroups_.add(c->uriStr(), c);
    // Every group is complete before the first property is written. A slot view that an earlier
    // class induced (an inherited slot that no class refines) is in its group already and opens
    // none: past its first class it costs one pointer lookup, and each group holds it once.
    std::vector<SlotUse> opened;
    std::unordered_set<const SlotView*> seen;
    for (const ClassView* c : selected) {
      for (const auto& [name, slot] : c->derivedAttributes()) {
        if (!seen.insert(slot.get()).second || slot->inner().identifier()) continue;
        const std::vector<PropertyMember>& group = propertyGroups_.add(slot->uriStr(), {c, slot.get()});
        if (group.front().first == c) opened.push_back({c, slot.get(), &group});
      }
    }
    auto use = opened.begin();
    for (const ClassView* c : selected) {
      emitClass(*c);
      // A slot URI is written as a property right after the first class that induces it.
      for (; use != opened.end() && use->cls == c; ++use) emitProperty(Iri::over(use->slot->uriStr()), *use->group);
    }
  }

  void enumerations() {
    const std::vector<const EnumView*> selected = select(view_.enums(), view_, rootOnly_);
    for (const EnumView* e : selected) enumGroups_.add(e->uriStr(), e);
    for (const EnumView* e : selected) {
      for (const EnumView::DerivedValue& value : e->derivedValues()) {
        valueGroups_.add(value.meaning.uri(e->definingPrefixResolver()), {e, &value.value});
      }
    }
    for (const EnumView* e : selected) emitEnumeration(*e);
  }

 private:
  using PropertyMember = std::pair<const ClassView*, const SlotView*>;
  using ValueMember = std::pair<const EnumView*, const metamodel::PermissibleValueImpl*>;
  struct SlotUse {
    const ClassView* cls;
    const SlotView* slot;
    const std::vector<PropertyMember>* group;
  };

  // The class's own triples, when it opens its group.
  void emitClass(const ClassView& c) {
    const std::vector<const ClassView*>& group = classGroups_.of(c.uriStr());
    if (group.front() == &c) {
      const Iri subject = Iri::over(c.uriStr());
      emitClassOf(subject, group);
      KeepFirst<std::string> fresh;
      const auto parent = [&](const std::string& name) {
        const schemaview::ElementView* element = view_.elements().find(name);
        if (element != nullptr && fresh(element->uriStr())) {
          sink_.triple(subject, Rdfs::subClassOf(), Iri::over(element->uriStr()));
        }
      };
      for (const ClassView* k : group) {
        if (k->inner().isA()) parent(k->inner().isA()->name());
        for (const auto& mixin : k->inner().mixins()) parent(mixin.name());
      }
    }
  }

  // What a member gives depends on its slot view alone and every aspect drops repeats, so the
  // group holds each slot view once, with the first class that induces it.
  void emitProperty(const Iri& subject, const std::vector<PropertyMember>& group) {
    sink_.triple(subject, Rdf::type(), Rdf::Property());
    std::vector<MetadataSource> sources;
    sources.reserve(group.size());
    for (const auto& [c, v] : group) sources.push_back(source(v->inner(), v->definingPrefixResolver()));
    emitCommonMetadata(sink_, subject, sources);

    std::vector<const ClassView*> domains;
    for (const auto& [c, v] : group) {
      if (!v->inner().domain()) continue;
      if (const ClassView* d = view_.classes().find(v->inner().domain()->name())) domains.push_back(d);
    }
    emitIris(subject, Rdfs::domain(), view_.lowestCommonAncestors(domains));

    std::vector<const schemaview::ElementView*> ranges;
    for (const auto& [c, v] : group) {
      if (const auto* r = view_.elements().find(v->derivedRange().name())) ranges.push_back(r);
    }
    emitIris(subject, Rdfs::range(), ranges);

    // The is_a parent before the mixins, each a schema-level slot.
    std::vector<const SlotView*> parents;
    const auto parent = [&](const std::string& name) {
      if (const SlotView* p = view_.slotDefinitions().find(name)) parents.push_back(p);
    };
    for (const auto& [c, v] : group) {
      if (v->inner().isA()) parent(v->inner().isA()->name());
      for (const auto& mixin : v->inner().mixins()) parent(mixin.name());
    }
    emitIris(subject, Rdfs::subPropertyOf(), parents);
  }

  // The rdfs:Class that the members of `group` share, with the metadata of each.
  template <class View>
  void emitClassOf(const Iri& subject, const std::vector<const View*>& group) {
    sink_.triple(subject, Rdf::type(), Rdfs::Class());
    std::vector<MetadataSource> sources;
    for (const View* k : group) sources.push_back(source(k->inner(), k->definingPrefixResolver()));
    emitCommonMetadata(sink_, subject, sources);
  }

  // One statement per distinct IRI of `views`, in their order.
  template <class View>
  void emitIris(const Iri& subject, const Iri& predicate, const std::vector<const View*>& views) {
    KeepFirst<std::string_view> fresh;  // each view keeps its URI text
    for (const View* v : views) {
      if (fresh(v->uriStr())) sink_.triple(subject, predicate, Iri::over(v->uriStr()));
    }
  }

  void emitEnumeration(const EnumView& e) {
    const std::vector<const EnumView*>& group = enumGroups_.of(e.uriStr());
    if (group.front() == &e) emitClassOf(Iri::over(e.uriStr()), group);
    for (const EnumView::DerivedValue& value : e.derivedValues()) emitPermissibleValue(e, value);
  }

  void emitPermissibleValue(const EnumView& e, const EnumView::DerivedValue& value) {
    const Iri subject(value.meaning.uri(e.definingPrefixResolver()));
    const std::vector<ValueMember>& group = valueGroups_.of(subject.value());
    if (group.front() != ValueMember{&e, &value.value}) return;
    std::vector<const EnumView*> types;
    std::vector<MetadataSource> sources;
    for (const auto& [k, q] : group) {
      types.push_back(k);
      sources.push_back(source(*q, k->definingPrefixResolver()));
    }
    emitIris(subject, Rdf::type(), types);
    emitCommonMetadata(sink_, subject, sources);
  }

  const SchemaView& view_;
  RdfSink& sink_;
  bool rootOnly_;
  Groups<const ClassView*> classGroups_;
  Groups<PropertyMember> propertyGroups_;
  Groups<const EnumView*> enumGroups_;
  Groups<ValueMember> valueGroups_;
};

}  // namespace

void RdfsGenerator::generate(RdfSink& sink, const RdfsGeneratorOptions& options) const {
  using Namespaces = std::array<rdf::NamespacePair, 3>;
  static const runtime::NeverDestroyed<Namespaces> kNamespaces(Namespaces{{
      {std::string(Rdf::kPrefix), std::string(Rdf::kNamespace)},
      {std::string(Rdfs::kPrefix), std::string(Rdfs::kNamespace)},
      {std::string(rdf::XmlSchema::kPrefix), std::string(rdf::XmlSchema::kNamespace)},
  }});
  rdf::addNamespaces(sink, *kNamespaces, rdf::rootPrefixes(view_.root()));
  Run run(view_, sink, options.onlyClassesFromRootSchema);
  run.classes();
  run.enumerations();
}

}  // namespace zareva::generator::rdfs
