#include "generator/scala/scala_doc.h"

#include <unicode/uchar.h>

#include "generator/util/scala_names.h"
#include "runtime/utf16.h"

namespace zareva::generator::scala {

using util::commentText;
namespace {

// Only a lower-case first letter changes.
std::string capitalised(std::string_view text) {
  // Empty text returns before the decoder, which needs a first character.
  if (text.empty()) return std::string(text);
  std::size_t end = 0;
  const char32_t first = runtime::decodeUtf8(text, end);
  if (!u_islower(static_cast<UChar32>(first))) return std::string(text);
  std::string out;
  runtime::appendUtf8(out, static_cast<char32_t>(u_toupper(static_cast<UChar32>(first))));
  // The rest starts at end, the byte after the first character, since the upper-case form may take
  // a different number of bytes.
  out.append(text.substr(end));
  return out;
}

std::string joined(const metamodel::List<metamodel::Text>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

// Each entry gets a tag line of its own: the tag note with entry Text gives "  * @note", then "  *
// Text".
void appendBlocks(std::string& out, std::string_view tag, const std::vector<std::string>& entries) {
  for (const auto& entry : entries) {
    out += "  * @";
    out += tag;
    out += "\n  *   ";
    out += commentText(entry);
    out += '\n';
  }
}

}  // namespace

ScalaDoc ScalaDoc::build(const Metadata& element, std::string_view schemaId, const ScalaGeneratorOptions& options,
                         const runtime::BasicPrefixResolver& resolver) {
  std::string text;
  if (element.description) {
    if (auto inLanguage = element.description->inLanguage(options.metadataLanguage)) text = capitalised(*inLanguage);
  }
  std::vector<std::string> see;
  for (const auto& link : element.seeAlso)
    see.push_back(link.isUri() ? link.original() : resolver.expand(link.original()));
  if (!element.aliases.empty()) see.push_back("Aliases: " + joined(element.aliases, ", "));
  // Added for every element, so a doc made by build never prints as empty, even without a
  // description.
  see.push_back("From schema: " + std::string(schemaId));
  std::vector<std::string> noteTexts;
  for (const auto& note : element.notes) noteTexts.push_back(capitalised(note));
  for (const auto& comment : element.comments) noteTexts.push_back(capitalised(comment));
  std::vector<std::string> todoTexts;
  for (const auto& todo : element.todos) todoTexts.push_back(capitalised(todo));
  std::vector<std::string> exampleTexts;
  for (const auto& example : element.examples) {
    // An example that lacks its value or its description is dropped.
    if (example.value() && example.valueDescription()) {
      exampleTexts.push_back("`" + *example.value() + "`: " + *example.valueDescription());
    }
  }
  return ScalaDoc(std::move(text), std::move(see), std::move(noteTexts), std::move(todoTexts),
                  std::move(exampleTexts));
}

std::string ScalaDoc::print() const {
  // Only a doc constructed directly from empty parts can reach the empty result.
  const bool noBlocks = see_.empty() && notes_.empty() && todos_.empty() && examples_.empty();
  if (text_.empty() && noBlocks) return "";
  std::string out = "/** " + commentText(text_) + "\n";
  if (!noBlocks) {
    out += "  *\n";
    appendBlocks(out, "see", see_);
    appendBlocks(out, "note", notes_);
    appendBlocks(out, "todo", todos_);
    appendBlocks(out, "example", examples_);
  }
  out += "  */\n";
  return out;
}

}  // namespace zareva::generator::scala
