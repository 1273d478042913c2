/*
 * Works on the text of a reference alone, without consulting the file system.
 */
#include "schemaview/import_reference.h"

namespace zareva::schemaview {

std::string normalizeUri(std::string_view reference) {
  // Just one separator is dropped: "core//" becomes "core/.yaml", while "/" and the empty text
  // both become ".yaml".
  if (!reference.empty() && (reference.back() == '/' || reference.back() == '\\')) {
    reference.remove_suffix(1);
  }
  std::string key(reference);
  if (!key.ends_with(".yaml") && !key.ends_with(".yml")) key += ".yaml";
  return key;
}

std::int32_t lastSeparator(std::string_view path) {
  const auto i = path.find_last_of("/\\");
  return i == std::string_view::npos ? -1 : static_cast<std::int32_t>(i);
}

char separatorFor(std::string_view path) {
  const std::int32_t i = lastSeparator(path);
  return i < 0 ? '/' : path[static_cast<std::size_t>(i)];
}

}  // namespace zareva::schemaview
