// The attribute views of a class, chosen by what each induced slot's derived range names. A
// class's views live together in one block that its attribute-view index shares.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {
namespace {

// The kind chosen for one induced slot, and what it is made of.
struct Choice {
  enum Kind { Enum, Type, Any, Inline, Reference } kind;
  const ElementView* element = nullptr;
  std::optional<InlineType> inlineType;
  const TypeAttributeView* identifierView = nullptr;
};

std::size_t sizeOf(Choice::Kind kind) {
  switch (kind) {
    case Choice::Enum: return sizeof(EnumAttributeView);
    case Choice::Type: return sizeof(TypeAttributeView);
    case Choice::Any: return sizeof(AnyView);
    case Choice::Inline: return sizeof(ClassInlineAttributeView);
    case Choice::Reference: return sizeof(ClassReferenceAttributeView);
  }
  return 0;
}

constexpr std::size_t kAlign = std::max({alignof(EnumAttributeView), alignof(TypeAttributeView), alignof(AnyView),
                                         alignof(ClassInlineAttributeView), alignof(ClassReferenceAttributeView)});

std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

// The views of one class in one allocation, destroyed with the block. Only the inline kind holds
// anything to release (its inline type's names); the others are left to end with their storage.
class ViewBlock {
 public:
  ViewBlock(std::size_t bytes, std::size_t owning) : bytes_(new std::byte[bytes]) { owning_.reserve(owning); }
  ~ViewBlock() {
    for (const AttributeView* v : owning_) v->~AttributeView();
  }
  ViewBlock(const ViewBlock&) = delete;
  ViewBlock& operator=(const ViewBlock&) = delete;

  template <class T, class... Args>
  const T* make(Args&&... args) {
    const T* v = new (bytes_.get() + used_) T(std::forward<Args>(args)...);
    used_ += roundUp(sizeof(T));
    if constexpr (std::is_same_v<T, ClassInlineAttributeView>) owning_.push_back(v);
    return v;
  }

 private:
  std::unique_ptr<std::byte[]> bytes_;
  std::size_t used_ = 0;
  std::vector<const AttributeView*> owning_;
};

Choice attributeChoice(const ClassView& owner, const SlotView& slot) {
  const auto derivedRange = slot.derivedRange();
  const std::string& range = derivedRange.name();
  const ElementView& element = owner.sv().elements().at(range);
  // By the kind's name: cheaper than a cast through the hierarchy, for every induced slot.
  const std::string_view kind = element.elementType();
  if (kind == "enum") return Choice{Choice::Enum, &element, std::nullopt, nullptr};
  if (kind == "type") return Choice{Choice::Type, &element, std::nullopt, nullptr};
  if (kind != "class")
    throw runtime::RuntimeFailure("Invalid range: " + owner.name() + "." + slot.name() + " -> " + range);
  const auto* cls = static_cast<const ClassView*>(&element);
  if (cls->isAny()) return Choice{Choice::Any, cls, std::nullopt, nullptr};
  // The slot's derivedInlined, with its range class already at hand.
  if (slot.inner().inlined() || !cls->hasIdentifier())
    return Choice{Choice::Inline, cls, InlineType::apply(slot), nullptr};
  return Choice{Choice::Reference, cls, std::nullopt, cls->identifierView().get()};
}

}  // namespace

const InducedIndex<AttributeView>& ClassView::attributeViews() const {
  return attributeViews_.get([&] {
    const InducedIndex<SlotView>& slots = derivedAttributes();
    // Chosen first, so that the block is made once its size is known; the first failing slot
    // fails the whole map.
    std::vector<Choice> choices;
    choices.reserve(slots.size());
    std::size_t bytes = 0, inlined = 0;
    for (const auto& [name, slot] : slots) {
      choices.push_back(attributeChoice(*this, *slot));
      bytes += roundUp(sizeOf(choices.back().kind));
      inlined += choices.back().kind == Choice::Inline ? 1 : 0;
    }
    auto block = std::make_shared<ViewBlock>(bytes, inlined);
    std::size_t i = 0;
    return slots.mapped<AttributeView>([&](const SlotView* slot) {
      Choice& c = choices[i++];
      const AttributeView* view = nullptr;
      switch (c.kind) {
        case Choice::Enum:
          view = block->make<EnumAttributeView>(*slot, *this, static_cast<const EnumView&>(*c.element));
          break;
        case Choice::Type:
          view = block->make<TypeAttributeView>(*slot, *this, static_cast<const TypeView&>(*c.element));
          break;
        case Choice::Any:
          view = block->make<AnyView>(*slot, *this);
          break;
        case Choice::Inline:
          view = block->make<ClassInlineAttributeView>(*slot, *this, static_cast<const ClassView&>(*c.element),
                                                       std::move(*c.inlineType));
          break;
        case Choice::Reference:
          view = block->make<ClassReferenceAttributeView>(*slot, *this, static_cast<const ClassView&>(*c.element),
                                                          *c.identifierView);
          break;
      }
      return view;
    }, block);
  });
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
