#pragma once
// The importer of schema files: a reference is a path, absolute or relative to the process's
// current directory. One shared, stateless instance; safe from any thread.
//
//   SourceResult r = FileSystemImporter::instance().readSchema("schemas/core.yaml");
#include <optional>
#include <string>

#include "runtime/never_destroyed.h"
#include "schemaview/importer.h"

namespace zareva::schemaview {

class FileSystemImporter final : public StringImporter {
 public:
  static const FileSystemImporter& instance();

  // PlatformSpecificUtils::readFile of the reference; a file that cannot be read raises
  // FileReadError, whose message (the path itself for a missing file) becomes the reason of the
  // import problem.
  std::optional<std::string> read(const std::string& reference) const override;

 private:
  FileSystemImporter() = default;
  friend class runtime::NeverDestroyed<FileSystemImporter>;
};

}  // namespace zareva::schemaview
