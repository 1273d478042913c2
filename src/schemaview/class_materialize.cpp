// The class on its own (materialised), its collection form and how it is written as tree root.
#include <unicode/uchar.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/failure.h"
#include "runtime/utf16.h"
#include "schemaview/class_view.h"
#include "schemaview/name_case.h"
#include "schemaview/schema_view.h"
#include "yaml/value_codecs.h"

namespace zareva::schemaview {
namespace {

using metamodel::ClassDefinitionImpl;
using metamodel::SlotDefinitionImpl;

// Without leading and trailing white space, the non-breaking spaces kept.
std::string stripped(std::string_view text) {
  // Both scans move by whole code points, since decodeUtf8 advances the index it is given. Text of
  // white space only leaves begin at the end and yields an empty string.
  std::size_t begin = 0, end = text.size();
  while (begin < end) {
    std::size_t next = begin;
    if (!u_isWhitespace(static_cast<UChar32>(runtime::decodeUtf8(text, next)))) break;
    begin = next;
  }
  // Scan forward, remembering where the last non-space code point ended.
  std::size_t lastKept = begin;
  // For " a b " begin is 1 and lastKept goes to 2, then 4, so the result is "a b" with its inner
  // space kept.
  for (std::size_t i = begin; i < end;) {
    const char32_t c = runtime::decodeUtf8(text, i);
    if (!u_isWhitespace(static_cast<UChar32>(c))) lastKept = i;
  }
  return std::string(text.substr(begin, lastKept - begin));
}

}  // namespace

// Starts from the declared definition and replaces the fields that tie it to others. A failure
// while deriving the induced slots passes through to the caller.
ClassDefinitionImpl ClassView::materialize() const {
  using metamodel::List;
  using metamodel::Ref;
  namespace ref = metamodel::ref;
  using ClassId = ClassDefinitionImpl::Id;
  using SlotId = SlotDefinitionImpl::Id;
  // withFields copies only what a slot holds, not each of its many fields.
  metamodel::KeyedMap<SlotDefinitionImpl>::Builder attributes(derivedAttributes().size());
  // Each slot loses its own parents too, as what they gave is already merged in, and records the
  // schema that defines it, which may differ from the class's.
  for (const auto& [name, slot] : derivedAttributes()) {
    attributes.insertOrAssign(name, metamodel::withFields<SlotId::isA, SlotId::mixins, SlotId::fromSchema>(
                                        slot->inner(), std::nullopt, List<Ref<ref::SlotDefinition>>{},
                                        slot->definingSchema().id()));
  }
  // The values follow the order of the field ids above them, so the two lists must change
  // together. The URI is written out even when it was only derived from the default prefix.
  return metamodel::withFields<ClassId::classUri, ClassId::isA, ClassId::mixins, ClassId::slots, ClassId::slotUsage,
                               ClassId::attributes, ClassId::fromSchema>(
      inner(), uriOrCurie(), std::nullopt, List<Ref<ref::ClassDefinition>>{}, List<Ref<ref::SlotDefinition>>{},
      metamodel::KeyedMap<SlotDefinitionImpl>{}, std::move(attributes).build(), definingSchema().id());
}

const CollectionForm& ClassView::collectionForm() const {
  return collectionForm_.get([&] { return CollectionForm::of(*this); });
}

InlineType ClassView::treeRootInlineType(const std::optional<std::string>& override) const {
  std::string value;
  // An override hides the extension entirely and is taken as given; only the extension's text is
  // stripped.
  if (override) {
    value = *override;
  } else {
    const auto* extension = inner().extensions().find("tree_root_as");
    if (extension == nullptr) return InlineType::plain();
    value = stripped(yaml::scalarValue(extension->extensionValue()));
  }
  // Matching uses the camel-case form, while the error messages show the value before that
  // conversion.
  const std::string kind = Case::camelOrPascalCase(value, false);
  if (kind == "plain") return InlineType::plain();
  if (kind == "optional") return InlineType::optional();
  if (kind == "list") return InlineType::list();
  // The collection form is asked for only when a dict is wanted, so the other kinds do not depend
  // on it. A null form means the class has no dict form.
  const DictForm* form = kind == "simpleDict" || kind == "compactDict" ? collectionForm().dictForm() : nullptr;
  // Builds the exception and leaves the throw to the caller.
  auto refused = [&](const char* as) {
    return runtime::InvalidArgument("Class '" + name() + "' has 'tree_root_as: " + value +
                                    "', but it cannot be inlined in " + as + " form");
  };
  if (kind == "simpleDict") {
    if (form == nullptr || !form->isSimple()) throw refused("simpleDict");
    return InlineType::dict(*form);
  }
  // Any dict form will do here, even a simple one, because only its key is used to build the
  // compact form.
  if (kind == "compactDict") {
    if (form == nullptr) throw refused("compactDict");
    return InlineType::dict(DictForm::compactDict(form->key()));
  }
  throw runtime::InvalidArgument("Class '" + name() + "' has unknown 'tree_root_as' " +
                                 (override ? "override" : "extension") + " value: '" + value + "'");
}

}  // namespace zareva::schemaview
