// The attribute views of a class, chosen by what each induced slot's derived range names.
#include <memory>
#include <string>

#include "runtime/failure.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

const NameIndex<AttributeView>& ClassView::attributeViews() const {
  return attributeViews_.get([&] {
    return derivedAttributes().mapped<AttributeView>(
        [&](const std::shared_ptr<const SlotView>& slot) { return attributeView(slot); });
  });
}

std::shared_ptr<const AttributeView> ClassView::attributeView(
    const std::shared_ptr<const SlotView>& slot) const {
  const auto derivedRange = slot->derivedRange();
  const std::string& range = derivedRange.name();
  const ElementView& element = sv().elements().at(range);
  if (const auto* e = dynamic_cast<const EnumView*>(&element))
    return std::make_shared<const EnumAttributeView>(*slot, *this, *e);
  if (const auto* t = dynamic_cast<const TypeView*>(&element))
    return std::make_shared<const TypeAttributeView>(*slot, *this, *t);
  const auto* cls = dynamic_cast<const ClassView*>(&element);
  if (cls == nullptr)
    throw runtime::RuntimeFailure("Invalid range: " + name() + "." + slot->name() + " -> " + range);
  if (cls->isAny()) return std::make_shared<const AnyView>(*slot, *this);
  // The slot's derivedInlined, with its range class already at hand.
  if (slot->inner().inlined() || !cls->hasIdentifier())
    return std::make_shared<const ClassInlineAttributeView>(*slot, *this, *cls, InlineType::apply(*slot));
  return std::make_shared<const ClassReferenceAttributeView>(*slot, *this, *cls, cls->identifierView());
}

const std::shared_ptr<const TypeAttributeView>& ClassView::identifierView() const {
  return identifierView_.get([&]() -> std::shared_ptr<const TypeAttributeView> {
    const SlotView* id = identifier();
    if (id == nullptr) return nullptr;
    const std::string range = id->derivedRange().name();
    const ElementView& element = sv().elements().at(range);
    if (const auto* t = dynamic_cast<const TypeView*>(&element))
      return std::make_shared<const TypeAttributeView>(*id, *this, *t);
    throw runtime::RuntimeFailure("Invalid identifier slot: " + name() + "." + id->name() + " -> " +
                                  range);
  });
}

}  // namespace zareva::schemaview
