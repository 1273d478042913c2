#pragma once
// The case rules of Scala output: how the texts of a schema stand in Scala source (identifiers,
// string literals, doc-comment text, the package name). Every name and every quoted text that the
// Scala generator writes passes through one of these, so that whatever a schema holds, the output
// parses. Pure functions; any thread.
//
//   scalaIdentifier("Person", "class", "person");   // "Person"
//   scalaIdentifier("type", "field", "type");       // "`type`"
//   scalaStringLiteral("a\"b");                     // "\"a\\\"b\""
#include <string>
#include <string_view>

namespace zareva::generator::util {

// The 41 words that the field names of the generated records avoid, then the other words that
// Scala's parser refuses as identifiers.
bool isReservedWord(std::string_view word);

// A letter or "_" first, then letters, digits or "_"; not "_" alone and not a reserved word.
bool isPlainIdentifier(std::string_view text);

// `text` as it stands in code: unchanged when plain, else between backquotes. Fails with the
// plain runtime failure "cannot name <kind> '<name>' in Scala" when no backquoted form exists
// (empty, or holding a backquote, a line break or U+001A); `name` is the schema's own name that
// `text` came from.
std::string scalaIdentifier(std::string_view text, std::string_view kind, std::string_view name);

// A dotted name ("java.time.LocalDate") as a path, each segment as `scalaIdentifier` writes it;
// fails as it does, also for an empty segment.
std::string typePath(std::string_view text, std::string_view kind, std::string_view name);

// The Pascal-case name of a class, enum or type as it stands in code (`suffix`, "Impl" say,
// is appended before quoting).
std::string typeIdentifier(std::string_view name, std::string_view kind, std::string_view suffix = "");
// The camel-case field name of a slot as it stands in code.
std::string slotName(std::string_view name);

// The file that holds a top-level type: the identifier without backquotes, then ".scala". Fails
// as `scalaIdentifier` does when the name holds "/", "\" or a control character.
std::string fileName(std::string_view identifier, std::string_view kind, std::string_view name);

// A double-quoted literal: backslash, double quote, line feed, carriage return and tab escaped,
// and U+001A as a unicode escape.
std::string scalaStringLiteral(std::string_view text);

// Text for a doc comment: "*/" and "/*" would close or open one (Scala comments nest) and U+001A
// ends the source, so their second character, or U+001A, is written as an HTML character
// reference ("*&#47;", "/&#42;", "&#26;"), which Scaladoc reads back as the character.
std::string commentText(std::string_view text);

// The package name unchanged when it is dot-separated plain identifiers; fails with the plain
// runtime failure "package '<text>' is not a Scala package name" otherwise.
const std::string& checkedPackage(const std::string& text);

}  // namespace zareva::generator::util
