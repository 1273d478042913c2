/*
 * Writes the shapes of a schema as triples to a sink, class by class. `generate` declares the
 * namespaces, then has a single `Run` write the node shapes and finally the property groups. The
 * run keeps its label counter and group map across classes; the map fills while property shapes
 * are written, so `propertyGroups` must come after the last `nodeShape`. Members of an any_of are
 * only queued at first, and each `nodeShape` empties that queue before it returns.
 */
#include "generator/shacl/shacl_generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/rdf/generator_support.h"
#include "generator/rdf/vocabulary.h"
#include "generator/util/bounds.h"
#include "runtime/never_destroyed.h"
#include "runtime/ordered_map.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::shacl {
namespace {

using metamodel::AnonymousSlotExpressionImpl;
using rdf::BlankNode;
using rdf::InlineBlankNode;
using rdf::Iri;
using rdf::Literal;
using rdf::Node;
using rdf::RdfSink;
using rdf::Rdf;
using rdf::Rdfs;
using rdf::Resource;
using rdf::Shacl;
using rdf::XmlSchema;
using schemaview::AttributeView;
using schemaview::ClassView;
using schemaview::SchemaView;
using schemaview::SlotView;

Literal integer(std::int64_t value) { return Literal(std::to_string(value), XmlSchema::integer()); }

// The datatype of a type's bound literals; none for the kinds whose values have no order.
const Iri* boundDatatype(schemaview::RuntimeType type) {
  using schemaview::RuntimeType;
  // A null result makes `constraints` leave out both bounds; the pattern does not depend on it.
  switch (type) {
    case RuntimeType::StringType: return &XmlSchema::string();
    case RuntimeType::TimeType: return &XmlSchema::time();
    case RuntimeType::DateTimeType: return &XmlSchema::dateTime();
    case RuntimeType::DateType: return &XmlSchema::date();
    case RuntimeType::DecimalType: return &XmlSchema::decimal();
    case RuntimeType::FloatType: return &XmlSchema::float_();
    case RuntimeType::DoubleType: return &XmlSchema::double_();
    case RuntimeType::IntegerType: return &XmlSchema::integer();
    default: return nullptr;
  }
}

// The text form of an optional reference: "Some(Reference(s))" or "None".
template <class Ref>
std::string optionText(const std::optional<Ref>& ref) {
  return ref ? "Some(" + ref->toString() + ")" : "None";
}

// An sh:or member whose constraints follow the node shape.
struct Pending {
  // The slot is borrowed from the view, while the expression is a copy. The node has the label
  // already placed in the sh:or list, so triples written later attach to that list member.
  const SlotView* slot;
  AnonymousSlotExpressionImpl expression;
  BlankNode node;
};

// One call of `generate`: blank-node labels, group slots in order of first use, pending members.
class Run {
 public:
  Run(const SchemaView& view, RdfSink& sink, const ShaclGeneratorOptions& options)
      : view_(view), sink_(sink), options_(options) {}

  void nodeShape(const ClassView& c) {
    const Iri subject = Iri::over(c.uriStr());
    sink_.triple(subject, Rdf::type(), Shacl::NodeShape());
    if (c.inner().description()) rdf::langStringProperty(sink_, subject, Rdfs::comment(), *c.inner().description());
    // The value is written in both cases, so an open shape says false explicitly. An abstract
    // class or a mixin stays open even when the `open` option is off.
    const bool closed = !options_.open && !c.inner().abstract() && !c.inner().mixin();
    sink_.triple(subject, Shacl::closed(), Literal(closed ? "true" : "false", XmlSchema::boolean()));
    // A closed shape reports every property it does not declare. rdf:type and the identifier get
    // no property shape below, so they must be listed here to be accepted.
    std::vector<Node> ignored{Rdf::type()};
    if (const SlotView* id = c.identifier()) ignored.emplace_back(Iri::over(id->uriStr()));
    sink_.list(subject, Shacl::ignoredProperties(), ignored);

    // Ranked attributes take their rank, the others count on after the highest rank (in 64 bits:
    // after a rank of 2147483647 comes 2147483648).
    std::int64_t order = 0;
    // Ranks 5 and 2 with two unranked attributes make `order` start at 6, and the unranked ones
    // get 6 and 7. The identifier's rank does not count, and negative ranks leave the start at 0.
    for (const auto& [name, a] : c.attributeViews()) {
      const auto& slot = a->slotView().inner();
      if (!slot.identifier() && slot.rank() && *slot.rank() >= order) order = std::int64_t{*slot.rank()} + 1;
    }
    for (const auto& [name, a] : c.attributeViews()) {
      const auto& slot = a->slotView().inner();
      if (slot.identifier()) continue;
      propertyShape(*a, order, subject);
      // A ranked attribute ignores the `order` passed to it, so it uses up no number.
      if (!slot.rank()) ++order;
    }
    sink_.triple(subject, Shacl::targetClass(), subject);
    drain();
  }

  void propertyGroups() {
    for (const auto& [uri, g] : groups_) {
      const Iri subject = Iri::over(uri);
      const auto& slot = g->inner();
      sink_.triple(subject, Rdf::type(), Shacl::PropertyGroup());
      if (slot.title()) {
        rdf::langStringProperty(sink_, subject, Rdfs::label(), *slot.title());
      } else {
        // Without a title the slot's name becomes the label, as a plain xsd:string.
        sink_.triple(subject, Rdfs::label(), Literal(slot.name(), XmlSchema::string()));
      }
      if (slot.description()) rdf::langStringProperty(sink_, subject, Rdfs::comment(), *slot.description());
      if (slot.rank()) sink_.triple(subject, Shacl::order(), integer(*slot.rank()));
    }
  }

 private:
  // The counter runs on through all classes, for property shapes and any_of members alike.
  // Starting it again would give two nodes the same label and merge them into one.
  std::string nextLabel() { return std::to_string(++labels_); }

  void propertyShape(const AttributeView& a, std::int64_t order, const Iri& nodeShape) {
    const SlotView& sv = a.slotView();
    const auto& slot = sv.inner();
    const InlineBlankNode shape(nextLabel());
    sink_.triple(nodeShape, Shacl::property(), shape);
    if (slot.title()) rdf::langStringProperty(sink_, shape, Shacl::name(), *slot.title());
    if (slot.description()) rdf::langStringProperty(sink_, shape, Shacl::description(), *slot.description());
    // A group name that is not among the slot definitions writes no sh:group and records nothing.
    // Groups are keyed by IRI, so of several slots with the same IRI the first one used describes
    // the group.
    if (slot.slotGroup()) {
      if (const SlotView* g = view_.slotDefinitions().find(slot.slotGroup()->name())) {
        if (!groups_.contains(g->uriStr())) groups_.insertOrAssign(g->uriStr(), g);
        sink_.triple(shape, Shacl::group(), Iri::over(g->uriStr()));
      }
    }
    // The explicit bound wins, then the exact cardinality, then the flag. A minimum of 1 with an
    // exact cardinality of 3 gives sh:minCount 1 and sh:maxCount 3. A stated 0 counts as present,
    // so it is written and overrides `required`; a multivalued slot without cardinalities gets no
    // sh:maxCount.
    const auto first = [](std::optional<std::int32_t> a, std::optional<std::int32_t> b, std::optional<std::int32_t> c) {
      return a ? a : b ? b : c;
    };
    const auto one = [](bool yes) { return yes ? std::optional<std::int32_t>(1) : std::nullopt; };
    if (auto min = first(slot.minimumCardinality(), slot.exactCardinality(), one(slot.required()))) {
      sink_.triple(shape, Shacl::minCount(), integer(*min));
    }
    if (auto max = first(slot.maximumCardinality(), slot.exactCardinality(), one(!slot.multivalued()))) {
      sink_.triple(shape, Shacl::maxCount(), integer(*max));
    }
    sink_.triple(shape, Shacl::path(), Iri::over(sv.uriStr()));
    // The attribute view has looked the slot's range up already; only any_of members need it.
    const auto* typed = dynamic_cast<const schemaview::TypeAttributeView*>(&a);
    // An any_of replaces the constraints of the slot's own range. The pattern and bounds below are
    // still written for a type-valued attribute, beside the sh:or.
    if (!slot.anyOf().empty()) {
      anyOf(sv, slot, shape);
    } else if (typed != nullptr) {
      typeRange(typed->typeView(), slot.implicitPrefix().has_value(), shape);
    } else if (const auto* en = dynamic_cast<const schemaview::EnumAttributeView*>(&a)) {
      enumRange(en->enumView(), shape);
    } else if (const auto* cls = dynamic_cast<const schemaview::ClassAttributeView*>(&a)) {
      classRange(cls->classView(), shape);
    }
    if (typed != nullptr) constraints(*typed, shape);
    sink_.triple(shape, Shacl::order(), integer(slot.rank() ? std::int64_t{*slot.rank()} : order));
  }

  // An sh:or of the members, each a blank node whose constraints follow the node shape.
  template <class Expression>
  void anyOf(const SlotView& sv, const Expression& e, rdf::ResourceRef subject) {
    std::vector<Node> members;
    for (const AnonymousSlotExpressionImpl& m : e.anyOf()) {
      BlankNode node(nextLabel());
      // The node is copied into the list before it is moved into the queue; in the opposite order
      // the list would receive a moved-from node.
      members.emplace_back(node);
      pending_.push_back({&sv, m, std::move(node)});
    }
    sink_.list(subject, Shacl::or_(), members);
  }

  // The range constraints of one member of an any_of, about `subject`.
  void memberExpression(const SlotView& sv, const AnonymousSlotExpressionImpl& e, rdf::ResourceRef subject) {
    // A nested any_of takes the place of the member's own range, and its members join the end of
    // the queue.
    if (!e.anyOf().empty()) {
      anyOf(sv, e, subject);
      return;
    }
    // A member without a range takes the default range of the schema that defines the slot, and
    // failing that the view's fallback range.
    const std::string& range = e.range()                         ? e.range()->name()
                               : sv.definingSchema().defaultRange() ? sv.definingSchema().defaultRange()->name()
                                                                    : view_.fallbackRange().name();
    const schemaview::ElementView* element = view_.elements().find(range);
    if (element == nullptr) return;
    if (const auto* en = dynamic_cast<const schemaview::EnumView*>(element)) {
      enumRange(*en, subject);
    } else if (const auto* type = dynamic_cast<const schemaview::TypeView*>(element)) {
      typeRange(*type, e.implicitPrefix().has_value(), subject);
    } else if (const auto* cls = dynamic_cast<const ClassView*>(element)) {
      // The Any class adds no constraint, so its member is an empty shape that every value meets.
      if (!cls->isAny()) classRange(*cls, subject);
    } else {
      // Reached when the element is neither an enumeration, a type nor a class. The message shows
      // the member's own range, hence "None" when the name came from a default.
      throw runtime::RuntimeFailure("Couldn't map range " + optionText(e.range()));
    }
  }

  void enumRange(const schemaview::EnumView& en, rdf::ResourceRef subject) {
    std::vector<Node> values;
    // Meanings are resolved with the prefixes of the enumeration's own schema, which may differ
    // from those of the schema that uses it.
    for (const auto& v : en.derivedValues()) values.emplace_back(Iri(v.meaning.uri(en.definingPrefixResolver())));
    sink_.list(subject, Shacl::in(), values);
  }

  void typeRange(const schemaview::TypeView& type, bool implicitPrefix, rdf::ResourceRef subject) {
    // Values that are references are IRIs and have no datatype. A string slot with an implicit
    // prefix thus gets sh:nodeKind sh:IRI alone.
    if (type.subjectType().kind() != schemaview::SubjectType::Kind::base || implicitPrefix) {
      sink_.triple(subject, Shacl::nodeKind(), Shacl::IRI());
    } else {
      sink_.triple(subject, Shacl::datatype(), Iri::over(type.uriStr()));
      sink_.triple(subject, Shacl::nodeKind(), Shacl::Literal());
    }
  }

  void classRange(const ClassView& cls, rdf::ResourceRef subject) {
    sink_.triple(subject, Shacl::class_(), Iri::over(cls.uriStr()));
    sink_.triple(subject, Shacl::nodeKind(), Shacl::BlankNodeOrIRI());
  }

  // The pattern and inclusive bounds of a type-valued attribute.
  void constraints(const schemaview::TypeAttributeView& typed, const InlineBlankNode& shape) {
    if (auto pattern = typed.pattern()) sink_.triple(shape, Shacl::pattern(), Literal(*pattern, XmlSchema::string()));
    // With an implicit prefix the values are IRIs, which inclusive bounds cannot compare.
    // sh:pattern also tests the text of an IRI, so it is written before this return.
    if (typed.implicitPrefix()) return;
    const Iri* datatype = boundDatatype(typed.typeView().runtimeType());
    if (datatype == nullptr) return;
    if (auto min = typed.minimumValue()) {
      sink_.triple(shape, Shacl::minInclusive(), Literal(util::boundText(*min), *datatype));
    }
    if (auto max = typed.maximumValue()) {
      sink_.triple(shape, Shacl::maxInclusive(), Literal(util::boundText(*max), *datatype));
    }
  }

  // Members added while draining (nested any_of) run in the same loop, after those queued.
  void drain() {
    // The size is read afresh on each pass because `memberExpression` may append. With A and B
    // queued and C nested in A, the order is A, B, C.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      // This has to be a copy: an append can reallocate the vector, and a reference to the element
      // would dangle while its expression is still being read.
      const Pending p = pending_[i];
      memberExpression(*p.slot, p.expression, p.node);
    }
    // Without this the next class would write these members again.
    pending_.clear();
  }

  const SchemaView& view_;
  RdfSink& sink_;
  const ShaclGeneratorOptions& options_;
  std::int64_t labels_ = 0;
  runtime::OrderedMap<std::string, const SlotView*> groups_;
  std::vector<Pending> pending_;
};

}  // namespace

std::span<const rdf::NamespacePair> ShaclGenerator::standardNamespaces() {
  using Namespaces = std::array<rdf::NamespacePair, 4>;
  // Built once on first use and never destroyed, so the returned span stays valid even while the
  // program shuts down.
  static const runtime::NeverDestroyed<Namespaces> kNamespaces(Namespaces{{
      {std::string(Rdf::kPrefix), std::string(Rdf::kNamespace)},
      {std::string(Shacl::kPrefix), std::string(Shacl::kNamespace)},
      {std::string(XmlSchema::kPrefix), std::string(XmlSchema::kNamespace)},
      {std::string(Rdfs::kPrefix), std::string(Rdfs::kNamespace)},
  }});
  return *kNamespaces;
}

void ShaclGenerator::generate(RdfSink& sink, const ShaclGeneratorOptions& options) const {
  rdf::addNamespaces(sink, namespaces_, rdf::rootPrefixes(view_.root()));
  Run run(view_, sink, options);
  for (const auto& [name, c] : view_.classes()) {
    // A class skipped here contributes no property group either, since groups are recorded only
    // while property shapes are written.
    if (!options.onlyClassesFromRootSchema || &c->definingSchema() == &view_.root()) run.nodeShape(*c);
  }
  run.propertyGroups();
}

}  // namespace zareva::generator::shacl
