/*
 * Gives attribute views their text form, hash and equality, and lets a slot's constraints take
 * precedence over those of its range type. The base class handles the slot and the defining class,
 * then calls three virtual hooks for whatever a kind adds. The hooks of one kind have to cover the
 * same fields: a field that is hashed but not compared would let equal views have different
 * hashes.
 */
#include "schemaview/attribute_view.h"

#include <typeinfo>

#include "schemaview/class_view.h"

namespace zareva::schemaview {
namespace {

// The slot's value when it has one, else the type's: the keep-first merge of two options.
template <class T>
std::optional<T> slotElseType(const std::optional<T>& slot, const std::optional<T>& type) {
  // Presence decides, not content: an empty string on the slot still hides the type's value.
  return slot ? slot : type;
}

}  // namespace

std::optional<ParseOutcome> AttributeView::equalsExpression() const {
  const auto& text = slotView().inner().equalsExpression();
  // Returning before the parser runs keeps "no expression" distinct from a failed parse, which
  // comes back as an outcome.
  if (!text) return std::nullopt;
  return StringInterpolationExpression::parse(*text, *this);
}

std::string AttributeView::toString() const {
  std::string out(typeName());
  out += '(';
  out += slotView().toString();
  out += ',';
  out += definingClassView().toString();
  // Each hook writes its own leading comma, so a kind without further fields adds nothing.
  appendFields(out);
  return out + ")";
}

std::int32_t AttributeView::hashCode() const {
  runtime::ProductHash h(typeName());
  h.mix(slotView().hashCode()).mix(definingClassView().hashCode());
  // The argument is evaluated before finish runs, so the kind's fields are already mixed in. The
  // count is 2 for the shared fields plus what the hook reports: 3 for a type view, 4 for an
  // inline class view.
  return h.finish(2 + mixFields(h));
}

bool operator==(const AttributeView& a, const AttributeView& b) {
  if (&a == &b) return true;
  // Must come before sameFields, whose overrides cast the other view to their own kind without
  // checking.
  if (typeid(a) != typeid(b)) return false;
  return a.slotView() == b.slotView() && a.definingClassView() == b.definingClassView() &&
         a.sameFields(b);
}

void EnumAttributeView::appendFields(std::string& out) const { out += "," + enumView().toString(); }

// The returned number has to match the number of values mixed, because hashCode adds it to its
// field count.
std::uint32_t EnumAttributeView::mixFields(runtime::ProductHash& h) const {
  h.mix(enumView().hashCode());
  return 1;
}

bool EnumAttributeView::sameFields(const AttributeView& other) const {
  return enumView() == static_cast<const EnumAttributeView&>(other).enumView();
}

std::optional<std::string> TypeAttributeView::pattern() const {
  return slotElseType(slotView().inner().pattern(), typeView().inner().pattern());
}

std::optional<std::string> TypeAttributeView::implicitPrefix() const {
  return slotElseType(slotView().inner().implicitPrefix(), typeView().inner().implicitPrefix());
}

// Resolved apart from the maximum: a slot that sets only a minimum of 5 on a type ranging from 0
// to 10 ends up with 5 and 10.
std::optional<runtime::ZarevaAny> TypeAttributeView::minimumValue() const {
  return slotElseType(slotView().inner().minimumValue(), typeView().inner().minimumValue());
}

std::optional<runtime::ZarevaAny> TypeAttributeView::maximumValue() const {
  return slotElseType(slotView().inner().maximumValue(), typeView().inner().maximumValue());
}

void TypeAttributeView::appendFields(std::string& out) const { out += "," + typeView().toString(); }

std::uint32_t TypeAttributeView::mixFields(runtime::ProductHash& h) const {
  h.mix(typeView().hashCode());
  return 1;
}

bool TypeAttributeView::sameFields(const AttributeView& other) const {
  return typeView() == static_cast<const TypeAttributeView&>(other).typeView();
}

void ClassInlineAttributeView::appendFields(std::string& out) const {
  out += "," + classView().toString() + "," + inlineType().toString();
}

std::uint32_t ClassInlineAttributeView::mixFields(runtime::ProductHash& h) const {
  h.mix(classView().hashCode()).mix(inlineType().hashCode());
  return 2;
}

bool ClassInlineAttributeView::sameFields(const AttributeView& other) const {
  const auto& o = static_cast<const ClassInlineAttributeView&>(other);
  return classView() == o.classView() && inlineType() == o.inlineType();
}

void ClassReferenceAttributeView::appendFields(std::string& out) const {
  out += "," + classView().toString() + "," + identifierView().toString();
}

// The identifier view is hashed through AttributeView::hashCode in turn. The nesting stops there,
// as a type view holds no further attribute view.
std::uint32_t ClassReferenceAttributeView::mixFields(runtime::ProductHash& h) const {
  h.mix(classView().hashCode()).mix(identifierView().hashCode());
  return 2;
}

bool ClassReferenceAttributeView::sameFields(const AttributeView& other) const {
  const auto& o = static_cast<const ClassReferenceAttributeView&>(other);
  // Compares the identifier views by kind and fields, not by address, so separately built but
  // equal ones match.
  return classView() == o.classView() && identifierView() == o.identifierView();
}

}  // namespace zareva::schemaview
