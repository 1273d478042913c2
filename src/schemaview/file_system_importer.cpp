/*
 * Passes each reference unchanged to the platform file reader, through one instance that is built
 * on first use and then shared.
 */
#include "schemaview/file_system_importer.h"

#include "schemaview/platform_specific_utils.h"

namespace zareva::schemaview {

const FileSystemImporter& FileSystemImporter::instance() {
  static const runtime::NeverDestroyed<FileSystemImporter> importer;
  return *importer;
}

std::optional<std::string> FileSystemImporter::read(const std::string& reference) const {
  return PlatformSpecificUtils::readFile(reference);
}

}  // namespace zareva::schemaview
