#pragma once
// Names and labels fit for a Mermaid erDiagram: entity names bare or quoted, attribute tokens of
// the characters the lexer reads, and quoted relationship labels. Mermaid takes "direction",
// white space and TB/BT/RL/LR as a statement that swallows the rest of its line, so such runs
// become one word wherever they stand. Every function is pure and total.
//
//   ErName::entity("Person");          // Person
//   ErName::entity("class");           // "class"
//   ErName::attributeToken("pk");      // pk_
//   ErName::label("lives \"here\"");   // "lives 'here'"
#include <string>
#include <string_view>

namespace zareva::generator::erdiagram {

struct ErName {
  // The defused name bare when the lexer reads it whole as one name, else quoted.
  static std::string entity(std::string_view name);
  // In double quotes; " becomes ', % becomes _, \ becomes /, control characters blanks.
  static std::string quote(std::string_view text);
  // Characters outside the token class become "_"; a token never starts badly nor reads as a
  // key marker.
  static std::string attributeToken(std::string_view text);
  // "direction", white space and a layout keyword joined as direction_TB.
  static std::string defuseDirection(std::string_view text);
  // Defused, " as ', control characters as blanks, in double quotes.
  static std::string label(std::string_view text);
};

}  // namespace zareva::generator::erdiagram
