/*
 * Gathers compile-time version constants and the C library's run-time version into one record, and
 * renders that record either as plain text or as a mapping written out as JSON. CurrentBuild::info
 * leaves the ABI version empty and writeBuildInfo fills it in before encoding. toString and
 * encodeBuildInfo both list the fields by hand, so a field added to the record needs a place in
 * each.
 */
#include "nativelib/build_info.h"

#include <array>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

#include "yaml/json.h"

namespace zareva::nativelib {

namespace {
constexpr const char* kKeplithVersion = "0.15.0";
constexpr const char* kMetamodelVersion = "1.11.0";
#if defined(__clang__)
// Clang also defines __GNUC__, so its test has to come first or a Clang build would be reported as
// GCC.
constexpr const char* kCompilerVersion = "Clang " __clang_version__;
#elif defined(__GNUC__)
constexpr const char* kCompilerVersion = "GCC " __VERSION__;
#else
constexpr const char* kCompilerVersion = "unknown compiler";
#endif

std::string optionalText(const std::optional<std::string>& text) { return text ? *text : "None"; }
}  // namespace

std::string_view platformText(Platform platform) {
  // Indexed by the enumerator's value, so the order must follow Platform: VirtualMachine is 1 and
  // gives "VM". An enumerator added without a text here would index past the end.
  static constexpr std::array<std::string_view, 3> kTexts{"NATIVE", "VM", "SCRIPT"};
  return kTexts[static_cast<std::size_t>(platform)];
}

std::string toString(const BuildInfoImpl& info) {
  return "BuildInfoImpl(" + (info.abiVersion ? std::to_string(*info.abiVersion) : "None") + "," +
         info.keplithVersion + "," + info.metamodelVersion + "," + std::string(platformText(info.platform)) + "," +
         optionalText(info.runtime) + "," + optionalText(info.secondRuntimeVersion) + "," +
         info.compilerVersion + ")";
}

std::optional<std::string> PlatformBuild::runtimeText(const std::optional<std::string>& name,
                                                      const std::optional<std::string>& version) {
  if (name && version) return *name + " " + *version;
  if (name) return name;
  // Covers two cases: a version without a name, and neither one, where the absent version is
  // itself the absent result.
  return version;
}

std::optional<std::string> PlatformBuild::runtime() {
#if defined(__GLIBC__)
  const char* version = gnu_get_libc_version();
  return runtimeText(std::string("glibc"), version ? std::optional<std::string>(version) : std::nullopt);
#else
  return std::nullopt;
#endif
}

BuildInfoImpl CurrentBuild::info() {
  return BuildInfoImpl{.abiVersion = std::nullopt,
                       .keplithVersion = kKeplithVersion,
                       .metamodelVersion = kMetamodelVersion,
                       .platform = PlatformBuild::platform(),
                       .runtime = PlatformBuild::runtime(),
                       .secondRuntimeVersion = std::nullopt,
                       .compilerVersion = kCompilerVersion};
}

yaml::NodePtr encodeBuildInfo(const BuildInfoImpl& info) {
  using yaml::Node;
  std::vector<yaml::Entry> entries;
  // The str tag is the default; the ABI version overrides it with the int tag so that the JSON
  // holds the number 2 and not the text "2".
  const auto put = [&](const char* key, std::string text, std::string_view tag = yaml::tags::kStr) {
    entries.emplace_back(Node::scalar(key), Node::scalar(std::move(text), tag));
  };
  if (info.abiVersion) put("abi_version", std::to_string(*info.abiVersion), yaml::tags::kInt);
  put("keplith_version", info.keplithVersion);
  put("metamodel_version", info.metamodelVersion);
  put("platform", std::string(platformText(info.platform)));
  if (info.runtime) put("runtime", *info.runtime);
  if (info.secondRuntimeVersion) put("second_runtime_version", *info.secondRuntimeVersion);
  put("compiler_version", info.compilerVersion);
  return Node::mapping(std::move(entries));
}

void writeBuildInfo(text::ByteOutput& out) {
  BuildInfoImpl info = CurrentBuild::info();
  info.abiVersion = kAbiVersion;
  yaml::JsonUtil::writeJson(*encodeBuildInfo(info), out);
}

}  // namespace zareva::nativelib
