#pragma once
// A class's view of one of its induced slots, by what the slot's derived range names: a type,
// an enum, the Any class, or another class whose values are written inline or referred to by
// identifier. Made only by the class view (attributeViews, identifierView) and shared from there;
// they point at views of the schema view, so keep the schema view alive while they are used.
//
//   for (const auto& [name, a] : cls.attributeViews())
//     if (const auto* t = dynamic_cast<const TypeAttributeView*>(a.get())) t->pattern();
//     else if (const auto* c = dynamic_cast<const ClassAttributeView*>(a.get())) c->classView();
//
// Equality is by kind and fields: the slot view, the class view that was asked (also for an
// inherited slot), and the kind's own fields; the schema view takes no part.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "metamodel/records.h"
#include "runtime/hash.h"
#include "schemaview/inline_type.h"
#include "schemaview/string_interpolation.h"

namespace zareva::schemaview {

class ClassView;
class SlotView;
class TypeView;
class EnumView;

class AttributeView {
 public:
  virtual ~AttributeView() = default;
  AttributeView(const AttributeView&) = delete;
  AttributeView& operator=(const AttributeView&) = delete;

  // The class whose attribute views hold this one.
  const ClassView& definingClassView() const { return *definingClassView_; }
  // The induced slot, as the defining class's derivedAttributes holds it.
  const SlotView& slotView() const { return *slotView_; }
  // The slot's equals_expression parsed against this view, anew on every call; absent when the
  // slot has none. A template that does not parse or resolve is a failure outcome, not a throw.
  std::optional<ParseOutcome> equalsExpression() const;

  // "TypeAttributeView", "ClassInlineAttributeView", ...
  virtual std::string_view typeName() const = 0;
  // The kind's name and its fields' text forms: "AnyView(SlotView(...),ClassView(...))".
  std::string toString() const;
  std::int32_t hashCode() const;
  friend bool operator==(const AttributeView& a, const AttributeView& b);

 protected:
  AttributeView(const SlotView& slot, const ClassView& definingClass)
      : slotView_(&slot), definingClassView_(&definingClass) {}
  // The fields after the first two: appended as text, mixed into the hash, compared with those
  // of a view of the same kind.
  virtual void appendFields(std::string&) const {}
  virtual std::uint32_t mixFields(runtime::ProductHash&) const { return 0; }
  virtual bool sameFields(const AttributeView&) const { return true; }

 private:
  const SlotView* slotView_;
  const ClassView* definingClassView_;
};

// The two class-ranged kinds, whose values are instances of a class.
class ClassAttributeView {
 public:
  virtual ~ClassAttributeView() = default;
  // The range class, as the schema view's element index holds it.
  virtual const ClassView& classView() const = 0;
};

// A slot ranged on the Any class: values of any shape.
class AnyView final : public AttributeView {
 public:
  AnyView(const SlotView& slot, const ClassView& definingClass) : AttributeView(slot, definingClass) {}
  std::string_view typeName() const override { return "AnyView"; }
};

class EnumAttributeView final : public AttributeView {
 public:
  EnumAttributeView(const SlotView& slot, const ClassView& definingClass, const EnumView& enumView)
      : AttributeView(slot, definingClass), enumView_(&enumView) {}
  std::string_view typeName() const override { return "EnumAttributeView"; }
  const EnumView& enumView() const { return *enumView_; }

 protected:
  void appendFields(std::string& out) const override;
  std::uint32_t mixFields(runtime::ProductHash& h) const override;
  bool sameFields(const AttributeView& other) const override;

 private:
  const EnumView* enumView_;
};

class TypeAttributeView final : public AttributeView {
 public:
  TypeAttributeView(const SlotView& slot, const ClassView& definingClass, const TypeView& typeView)
      : AttributeView(slot, definingClass), typeView_(&typeView) {}
  std::string_view typeName() const override { return "TypeAttributeView"; }
  const TypeView& typeView() const { return *typeView_; }

  // Each the slot's value when it has one, else the range type's own (nothing through typeof).
  std::optional<std::string> pattern() const;
  std::optional<std::string> implicitPrefix() const;
  std::optional<runtime::ZarevaAny> minimumValue() const;
  std::optional<runtime::ZarevaAny> maximumValue() const;

 protected:
  void appendFields(std::string& out) const override;
  std::uint32_t mixFields(runtime::ProductHash& h) const override;
  bool sameFields(const AttributeView& other) const override;

 private:
  const TypeView* typeView_;
};

class ClassInlineAttributeView final : public AttributeView, public ClassAttributeView {
 public:
  ClassInlineAttributeView(const SlotView& slot, const ClassView& definingClass,
                           const ClassView& classView, InlineType inlineType)
      : AttributeView(slot, definingClass), classView_(&classView), inlineType_(std::move(inlineType)) {}
  std::string_view typeName() const override { return "ClassInlineAttributeView"; }
  const ClassView& classView() const override { return *classView_; }
  const InlineType& inlineType() const { return inlineType_; }

 protected:
  void appendFields(std::string& out) const override;
  std::uint32_t mixFields(runtime::ProductHash& h) const override;
  bool sameFields(const AttributeView& other) const override;

 private:
  const ClassView* classView_;
  InlineType inlineType_;
};

class ClassReferenceAttributeView final : public AttributeView, public ClassAttributeView {
 public:
  ClassReferenceAttributeView(const SlotView& slot, const ClassView& definingClass,
                              const ClassView& classView, const TypeAttributeView& identifierView)
      : AttributeView(slot, definingClass), classView_(&classView), identifierView_(&identifierView) {}
  std::string_view typeName() const override { return "ClassReferenceAttributeView"; }
  const ClassView& classView() const override { return *classView_; }
  // The range class's identifier view: the type that references are written with.
  const TypeAttributeView& identifierView() const { return *identifierView_; }

 protected:
  void appendFields(std::string& out) const override;
  std::uint32_t mixFields(runtime::ProductHash& h) const override;
  bool sameFields(const AttributeView& other) const override;

 private:
  const ClassView* classView_;
  // Held by the range class, which lives as long as this view's class.
  const TypeAttributeView* identifierView_;
};

}  // namespace zareva::schemaview
