#pragma once
// The name rules of a data package: table and package names, and the licence a schema's licence
// text gives.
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
// A link gives a path, a licence identifier a name; any other text nothing. White space around
// the text does not count.
std::optional<License> license(std::string_view text);

}  // namespace zareva::generator::frictionless
