#pragma once
// A definition of a loaded schema seen through the schema view that loaded it. Views are made
// by the schema view's name indexes (slot views also by class views) and live as long as it;
// they are immutable, and their derived members are computed once and shared by all threads.
// The value of a view is its definition record and its defining schema; the schema view takes
// no part in equality.
//
//   const SlotView& s = sv->slotDefinitions().at("name");
//   s.uriStr();          // slot_uri expanded, else default prefix + name
//   s.derivedRange();    // range, else the schema's default_range, else "string"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "metamodel/records.h"
#include "runtime/lazy.h"
#include "runtime/ordered_map.h"
#include "runtime/prefix_resolver.h"
#include "schemaview/name_order.h"
#include "schemaview/type_kinds.h"

namespace zareva::schemaview {

class SchemaView;
class EnumView;

class ElementView {
 public:
  virtual ~ElementView() = default;
  ElementView(const ElementView&) = delete;
  ElementView& operator=(const ElementView&) = delete;

  // The default prefix of the defining schema, computed on each call.
  std::string defaultPrefixUri() const;
  // The resolver that the schema view holds for the defining schema's id.
  const runtime::BasicPrefixResolver& definingPrefixResolver() const;
  const metamodel::SchemaDefinitionImpl& definingSchema() const { return *definingSchema_; }
  // "class", "slot", "type", "enum" or "subset".
  virtual std::string_view elementType() const = 0;
  virtual const std::string& name() const = 0;
  const SchemaView& sv() const { return *sv_; }
  // The declared URI slot as written, else a URI synthesised from the default prefix.
  virtual runtime::UriOrCurie uriOrCurie() const = 0;
  // `uriOrCurie` expanded with the defining prefix resolver; fails on an unknown prefix.
  const std::string& uriStr() const;

  // "ClassView", "SlotView", ...
  virtual std::string_view typeName() const = 0;
  virtual std::string toString() const = 0;
  virtual std::int32_t hashCode() const = 0;
  friend bool operator==(const ElementView& a, const ElementView& b) {
    return &a == &b || (a.typeName() == b.typeName() && a.sameValue(b));
  }

 protected:
  ElementView(const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : definingSchema_(&definingSchema), sv_(&sv) {}
  // Called only with a view of the same type.
  virtual bool sameValue(const ElementView& other) const = 0;

 private:
  struct Derived {
    runtime::Lazy<const runtime::BasicPrefixResolver*> definingPrefixResolver;
    runtime::Lazy<std::string> uriStr;
  };
  const metamodel::SchemaDefinitionImpl* definingSchema_;
  const SchemaView* sv_;
  // Most induced slots never have their URI asked for: a pointer until one is.
  runtime::LazyBox<Derived> derived_;
};

// The shared frame of the five views over one record type.
template <class R>
class DefinitionView : public ElementView {
 public:
  using Record = R;
  const R& inner() const { return inner_; }
  const std::string& name() const override { return inner_.name(); }

  std::string toString() const override {
    return std::string(typeName()) + "(" + metamodel::toString(inner_) + "," +
           metamodel::toString(definingSchema()) + ")";
  }
  std::int32_t hashCode() const override {
    return runtime::ProductHash(typeName())
        .mix(metamodel::hashCode(inner_))
        .mix(metamodel::hashCode(definingSchema()))
        .finish(2);
  }

 protected:
  DefinitionView(R inner, const metamodel::SchemaDefinitionImpl& schema,
                 const SchemaView& sv)
      : ElementView(schema, sv), inner_(std::move(inner)) {}

  bool sameValue(const ElementView& other) const override {
    const auto& o = static_cast<const DefinitionView&>(other);
    return inner_ == o.inner_ &&
           (&definingSchema() == &o.definingSchema() || definingSchema() == o.definingSchema());
  }

 private:
  R inner_;
};

class SlotView final : public DefinitionView<metamodel::SlotDefinitionImpl> {
 public:
  SlotView(metamodel::SlotDefinitionImpl inner,
           const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : DefinitionView(std::move(inner), definingSchema, sv), trieHash_(schemaview::trieHash(name())) {}

  std::string_view elementType() const override { return "slot"; }
  std::string_view typeName() const override { return "SlotView"; }
  runtime::UriOrCurie uriOrCurie() const override;

  // The mixins, then the is_a parent, as the schema view's slot index holds them; names that it
  // lacks are skipped, duplicates kept.
  const std::vector<const SlotView*>& parents() const;
  // This view, then every ancestor once, in the closure's discovery order (keyed by name).
  const std::vector<const SlotView*>& ancestorsWithSelf() const;
  // The slot's range, else its defining schema's default_range, else the view's fallback.
  metamodel::Ref<metamodel::ref::Element> derivedRange() const;
  // Whether values are written in place: when inlined is set, else unless the derived range
  // names a class with an identifier slot.
  bool derivedInlined() const;
  // The alias as written, else the escaped name; fails for an empty name without alias.
  std::string aliasedName() const;
  // The value of `values` that the slot's ifabsent names as an enum constructor, Color(red);
  // absent without ifabsent. Fails with ConstructorExpression::EvaluationException otherwise.
  std::optional<metamodel::PermissibleValueImpl> ifAbsent(const EnumView& values) const;
  // The URI of an induced slot: `slotUri` as given, else its owner's default prefix URI
  // followed by the form-encoded name.
  static runtime::UriOrCurie uri(const std::optional<runtime::UriOrCurie>& slotUri,
                                 std::string_view name, std::string_view ownerPrefix);
  // Of a schema-level slot: the induced slot that every class listing it has when no class
  // along its ancestry names it in slot_usage or attributes; one view shared by all of them.
  template <class Make>
  const SlotView& unrefinedInduced(Make&& make) const {
    return *derived_.get().unrefinedInduced.get(std::forward<Make>(make));
  }
  // The name's spread hash, which places the slot in the indexes of induced slots.
  std::uint32_t trieHash() const { return trieHash_; }

 private:
  // Read of schema-level slots only; an induced slot holds a pointer.
  struct Derived {
    runtime::Lazy<std::unique_ptr<const SlotView>> unrefinedInduced;
    runtime::Lazy<std::vector<const SlotView*>> parents;
    runtime::Lazy<std::vector<const SlotView*>> ancestorsWithSelf;
  };
  runtime::LazyBox<Derived> derived_;
  std::uint32_t trieHash_;
};

class TypeView final : public DefinitionView<metamodel::TypeDefinitionImpl> {
 public:
  TypeView(metamodel::TypeDefinitionImpl inner,
           const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : DefinitionView(std::move(inner), definingSchema, sv) {}

  std::string_view elementType() const override { return "type"; }
  std::string_view typeName() const override { return "TypeView"; }
  runtime::UriOrCurie uriOrCurie() const override;
  // The escaped name; fails for an empty name.
  std::string aliasedName() const;

  // From the type's own base; a type that only names a `typeof` is UnknownType.
  RuntimeType runtimeType() const;
  // uri, curie or uriOrCurie by the runtime type; else the namespace of the type's
  // implicit_prefix in the defining resolver (a plain RuntimeFailure when it lacks the prefix);
  // else base.
  SubjectType subjectType() const;
  // Whether the defining schema's id starts with the built-in types schema's id.
  bool isPrimitive() const;
};

class EnumView final : public DefinitionView<metamodel::EnumDefinitionImpl> {
 public:
  EnumView(metamodel::EnumDefinitionImpl inner,
           const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : DefinitionView(std::move(inner), definingSchema, sv) {}

  std::string_view elementType() const override { return "enum"; }
  std::string_view typeName() const override { return "EnumView"; }
  runtime::UriOrCurie uriOrCurie() const override;
  // The escaped name in Pascal case; fails for an empty name.
  std::string aliasedName() const;

  struct DerivedValue {
    metamodel::PermissibleValueImpl value;
    // The declared meaning as written, else the default prefix URI followed by the value's
    // text, form-URL-encoded.
    runtime::UriOrCurie meaning;
  };
  using Meanings = runtime::OrderedMap<std::string, runtime::UriOrCurie>;

  // One entry per permissible value, in declaration order.
  const std::vector<DerivedValue>& derivedValues() const;
  // Value text to meaning, in declaration order; a repeated text keeps its first place and
  // takes the later meaning.
  const Meanings& toMeaning() const;

 private:
  runtime::Lazy<std::vector<DerivedValue>> derivedValues_;
  runtime::Lazy<Meanings> toMeaning_;
};

class SubsetView final : public DefinitionView<metamodel::SubsetDefinitionImpl> {
 public:
  SubsetView(metamodel::SubsetDefinitionImpl inner,
             const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : DefinitionView(std::move(inner), definingSchema, sv) {}

  std::string_view elementType() const override { return "subset"; }
  std::string_view typeName() const override { return "SubsetView"; }
  // Always synthesised from the escaped name; fails for an empty name.
  runtime::UriOrCurie uriOrCurie() const override;
};

}  // namespace zareva::schemaview
