#pragma once
// The name rules of a data package: table and package names, the trim of bounds and licence
// texts, and the licence a schema's licence text gives.
//
//   slug("My Table");          // my-table
//   license(" CC-BY-4.0\n");   // License{.name = "CC-BY-4.0"}
#include <optional>
#include <string>
#include <string_view>

#include "generator/frictionless/package_records.h"

namespace zareva::generator::frictionless {

// Lower-cased independently of the host's locale; every UTF-16 unit other than a-z, 0-9, "-",
// "." and "_" becomes "-"; "table" for the empty result.
std::string slug(std::string_view text);
// Without leading and trailing white space: Unicode space, line and paragraph separators other
// than the no-break spaces, and the controls U+0009-U+000D and U+001C-U+001F.
std::string_view trimmed(std::string_view text);
// A link gives a path, a licence identifier a name; any other text nothing.
std::optional<License> license(std::string_view text);

}  // namespace zareva::generator::frictionless
