#pragma once
// Reading schema files. Stateless; safe from any thread.
//
//   std::string text = PlatformSpecificUtils::readFile("schemas/core.yaml");
#include <optional>
#include <string>

#include "runtime/failure.h"

namespace zareva::schemaview {

// A file that could not be opened or read. The message is the path itself when the file is
// missing or may not be accessed; the path and the reason in parentheses for what is not a
// regular file (a FIFO, a device) or is larger than 2147483647 bytes:
//   schemas/core.yaml (not a regular file)
// else the system's description of the error.
class FileReadError : public runtime::Failure {
 public:
  explicit FileReadError(std::string message) : Failure(std::move(message)) {}
  const char* typeName() const noexcept override { return "IOException"; }
};

class PlatformSpecificUtils {
 public:
  // The whole file as UTF-8 text; relative paths resolve against the current directory. Every
  // malformed byte sequence becomes U+FFFD (one per maximal ill-formed subpart), so the result
  // is always valid UTF-8; a leading byte-order mark stays. Throws FileReadError.
  static std::string readFile(const std::string& path);
};

}  // namespace zareva::schemaview
