#pragma once
// Turning schema names into identifiers. Both operations work on UTF-16 code units with ICU's
// simple case mappings, so results do not depend on the host's locale.
//
//   Case::camelOrPascalCase("person_name", true);    // "PersonName"
//   Case::camelOrPascalCase("HTMLParser", false);    // "htmlParser"
//   Case::escaped("9 lives");                        // "_9_lives"
#include <string>
#include <string_view>

namespace zareva::schemaview {

struct Case {
  // Words split at "_", "-" and " " are joined with upper-case initials; without a separator, a
  // leading run of capitals is folded and the rest keeps its case.
  static std::string camelOrPascalCase(std::string_view name, bool pascal);
  // Every code unit outside ASCII letters and digits becomes "_", and "_" goes before a leading
  // digit. Fails with NoSuchElement "head of empty String" for the empty name.
  static std::string escaped(std::string_view name);
};

}  // namespace zareva::schemaview
