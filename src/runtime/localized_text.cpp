/*
 * Implements the hashing, lookup and text forms of the two text kinds. The multilingual kind
 * checks its map once, then holds it as shared and const, so the other methods rely on it having
 * an entry.
 */
#include "runtime/localized_text.h"

#include "runtime/hash.h"
#include "runtime/requirement.h"
#include "runtime/utf16.h"

namespace zareva::runtime {

std::int32_t PlainText::hashCode() const {
  return ProductHash("PlainText").mix(textHash(text_)).finish(1);
}

std::string PlainText::toString() const { return "PlainText(" + text_ + ")"; }

MultilingualText::MultilingualText(Texts texts) {
  // Must hold before the map is stored: plain() dereferences begin() without a check.
  require(!texts.empty(), "a multilingual text needs at least one language entry");
  texts_ = std::make_shared<const Texts>(std::move(texts));
}

std::optional<std::string> MultilingualText::inLanguage(std::string_view tag) const {
  if (const std::string* text = texts_->find(std::string(tag))) return *text;
  return std::nullopt;
}

const std::string& MultilingualText::plain() const {
  if (const std::string* en = texts_->find("en")) return *en;
  // Without "en", a linear scan finds the smallest tag, so the result does not depend on insertion
  // order: "fr" then "de" gives the "de" text.
  const auto* choice = &*texts_->begin();
  for (const auto& entry : *texts_)
    if (compareUtf16(entry.first, choice->first) < 0) choice = &entry;
  return choice->second;
}

std::int32_t MultilingualText::hashCode() const {
  // A sum of entry hashes does not depend on the entries' order.
  std::uint32_t entries = 0;
  // Each entry is hashed as a two-field record, tying a text to its tag.
  for (const auto& [tag, text] : *texts_)
    entries += static_cast<std::uint32_t>(
        ProductHash("Tuple2").mix(textHash(tag)).mix(textHash(text)).finish(2));
  return ProductHash("MultilingualText").mix(static_cast<std::int32_t>(entries)).finish(1);
}

std::string MultilingualText::toString() const {
  std::string out = "MultilingualText(";
  bool first = true;
  // Follows insertion order, so equal values can print differently.
  for (const auto& [tag, text] : *texts_) {
    if (!first) out += ", ";
    first = false;
    out += tag;
    out += " -> ";
    out += text;
  }
  out += ')';
  return out;
}

}  // namespace zareva::runtime
