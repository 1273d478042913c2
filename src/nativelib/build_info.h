#pragma once
// Which build of the library a host has loaded.
//
//   UnmanagedOutputStream out;
//   writeBuildInfo(out);   // {"abi_version": 2, "keplith_version": "0.15.0", ...}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/byte_output.h"
#include "yaml/node.h"

namespace zareva::nativelib {

// The version of the C interface: what zareva_abi_version returns.
inline constexpr std::int32_t kAbiVersion = 2;

// The kinds of runtime the code base runs on; this library is always Native.
enum class Platform { Native, VirtualMachine, ScriptEngine };
// "NATIVE", "VM" or "SCRIPT".
std::string_view platformText(Platform platform);

struct BuildInfoImpl {
  std::optional<std::int32_t> abiVersion;
  std::string keplithVersion;
  std::string metamodelVersion;
  Platform platform = Platform::Native;
  std::optional<std::string> runtime;
  // The version of a second runtime the code base can run on; never set by this library.
  std::optional<std::string> secondRuntimeVersion;
  std::string compilerVersion;
  friend bool operator==(const BuildInfoImpl&, const BuildInfoImpl&) = default;
};
// "BuildInfoImpl(" the field values in order, separated by commas ")".
std::string toString(const BuildInfoImpl& info);

struct PlatformBuild {
  static Platform platform() { return Platform::Native; }
  // The C library's name and version, read at run time; absent when neither is known.
  static std::optional<std::string> runtime();
  // Name and version joined by one blank, either alone when the other is missing.
  static std::optional<std::string> runtimeText(const std::optional<std::string>& name,
                                                const std::optional<std::string>& version);
};

struct CurrentBuild {
  // A new record on each call; its ABI version is absent.
  static BuildInfoImpl info();
};

// A mapping in field order; absent fields have no entry, texts carry the str tag.
yaml::NodePtr encodeBuildInfo(const BuildInfoImpl& info);

// The current build information with ABI version 2, as JSON (indentation 2) into `out`.
void writeBuildInfo(text::ByteOutput& out);

}  // namespace zareva::nativelib
