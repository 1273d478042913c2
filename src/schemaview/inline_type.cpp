/*
 * Chooses how a slot's values are laid out in a tree, and gives each choice a text and a hash.
 * InlineType::apply settles what it can from the slot itself and only then asks
 * CollectionForm::ofRange, which looks up the range class and reads its induced slots through
 * CollectionForm::of. Texts and hashes nest the same way: an inline type's builds on its
 * collection or dictionary form's.
 */
#include "schemaview/inline_type.h"

#include "runtime/hash.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

std::string DictForm::toString() const {
  if (value_) return "SimpleDict(" + key_ + "," + *value_ + ")";
  return "CompactDict(" + key_ + ")";
}

std::int32_t DictForm::hashCode() const {
  if (value_)
    return runtime::ProductHash("SimpleDict")
        .mix(runtime::textHash(key_))
        .mix(runtime::textHash(*value_))
        .finish(2);
  return runtime::ProductHash("CompactDict").mix(runtime::textHash(key_)).finish(1);
}

CollectionForm CollectionForm::of(const ClassView& cls) {
  const auto& slots = cls.derivedAttributes();
  const SlotView* keySlot = nullptr;
  for (const auto& [name, slot] : slots)
    if (slot->inner().key() || slot->inner().identifier()) {
      keySlot = slot.get();
      break;
    }
  if (keySlot == nullptr) return listOnly();
  const std::string& key = keySlot->name();
  auto firstOther = [&](bool requiredOnly) -> const std::string& {
    for (const auto& [name, slot] : slots)
      if (name != key && (!requiredOnly || slot->inner().required())) return name;
    return key;  // not reached: induced slot names are unique
  };
  if (slots.size() == 2) return DictForm::simpleDict(key, firstOther(false));
  std::size_t required = 0;
  for (const auto& [name, slot] : slots) required += slot->inner().required() ? 1 : 0;
  // Induced key and identifier slots count as required, so two means the key and one other: id
  // (identifier), name (required) and age give SimpleDict(id,name).
  if (required == 2) return DictForm::simpleDict(key, firstOther(true));
  return DictForm::compactDict(key);
}

CollectionForm CollectionForm::ofRange(const SlotView& slot) {
  const ElementView& range = slot.sv().elements().at(slot.derivedRange().name());
  if (const auto* cls = dynamic_cast<const ClassView*>(&range)) return of(*cls);
  return listOnly();
}

std::string CollectionForm::toString() const { return dict_ ? dict_->toString() : "ListOnly"; }

std::int32_t CollectionForm::hashCode() const {
  return dict_ ? dict_->hashCode() : runtime::textHash("ListOnly");
}

InlineType InlineType::apply(const SlotView& slot) {
  const auto& s = slot.inner();
  if (!s.multivalued()) return s.required() ? plain() : optional();
  // Tested before inlined, which induced slots also set when inlined as a list; the other order
  // could give a dictionary.
  if (s.inlinedAsList()) return list();
  // Only an identifier makes a reference list; a range class with just a key goes on to its
  // dictionary form. An unknown range gives null here and fails in ofRange below.
  if (!s.inlined()) {
    const ElementView* range = slot.sv().elements().find(slot.derivedRange().name());
    if (const auto* cls = dynamic_cast<const ClassView*>(range); cls && cls->hasIdentifier())
      return list();
  }
  const CollectionForm form = CollectionForm::ofRange(slot);
  if (const DictForm* d = form.dictForm()) return dict(*d);
  return list();
}

std::string InlineType::toString() const {
  switch (kind_) {
    case Kind::Plain:
      return "plain";
    case Kind::Optional:
      return "optional";
    case Kind::List:
      return "list";
    case Kind::Dict:
      break;
  }
  // Only dict() makes this kind, so form_ is set.
  return "dict(" + form_->toString() + ")";
}

std::int32_t InlineType::hashCode() const {
  if (kind_ == Kind::Dict) return runtime::ProductHash("dict").mix(form_->hashCode()).finish(1);
  return runtime::textHash(toString());
}

}  // namespace zareva::schemaview
