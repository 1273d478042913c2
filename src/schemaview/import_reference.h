#pragma once
// Texts that name schema documents: the key under which a load reads a reference, and the
// separator rules by which a document's relative imports are joined to its directory.
//
//   normalizeUri("schemas/core/");   // "schemas/core.yaml"
//   separatorFor("C:\\dir");         // '\\'
#include <cstdint>
#include <string>
#include <string_view>

namespace zareva::schemaview {

// One trailing "/" or "\" removed, then ".yaml" appended unless the text ends in ".yaml" or
// ".yml" (case-sensitive). Nothing else changes: no path is made canonical.
std::string normalizeUri(std::string_view reference);

// The position of the last "/" or "\", whichever comes later; -1 when there is neither.
std::int32_t lastSeparator(std::string_view path);

// The separator the path uses last; '/' when it uses none.
char separatorFor(std::string_view path);

}  // namespace zareva::schemaview
