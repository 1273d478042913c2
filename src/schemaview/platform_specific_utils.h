#pragma once
// Reading schema files. Stateless; safe from any thread.
//
//   std::string text = PlatformSpecificUtils::readFile("schemas/core.yaml");
#include <optional>
#include <string>

#include "runtime/failure.h"

namespace zareva::schemaview {

// A file that could not be opened or read. The message is the path and, in parentheses, the
// system's description of the error, or why the file is refused (not a regular file, such as a
// FIFO or a device, or larger than 2147483647 bytes):
//   schemas/core.yaml (No such file or directory)
class FileReadError : public runtime::Failure {
 public:
  explicit FileReadError(std::string message) : Failure(std::move(message)) {}
  const char* typeName() const noexcept override { return "file read error"; }
};

class PlatformSpecificUtils {
 public:
  // The whole file as UTF-8 text; relative paths resolve against the current directory. Every
  // malformed byte sequence becomes U+FFFD (one per maximal ill-formed subpart), so the result
  // is always valid UTF-8; a leading byte-order mark stays. Throws FileReadError.
  static std::string readFile(const std::string& path);
};

}  // namespace zareva::schemaview
