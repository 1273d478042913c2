/*
 * Checks how build information is collected, joined and written. The record is encoded as a node
 * tree and then as JSON, where absent values are left out, while its text form keeps a place for
 * them.
 */
#include "nativelib/build_info.h"

#include <gtest/gtest.h>

#include "yaml/json.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

TEST(BuildInfo, CurrentRecordHasNoAbiVersion) {
  const BuildInfoImpl info = CurrentBuild::info();
  EXPECT_EQ(info, CurrentBuild::info());
  const auto node = encodeBuildInfo(info);
  // The fatal check stops the test before front() is called on an empty list.
  ASSERT_FALSE(node->entries().empty());
  // A record with an ABI version writes abi_version first, so keplith_version in front means that
  // it is absent.
  EXPECT_EQ(node->entries().front().first->text(), "keplith_version");
}

TEST(BuildInfo, RuntimeTextJoinsWhatIsKnown) {
  EXPECT_EQ(PlatformBuild::runtimeText("glibc", "2.36"), "glibc 2.36");
  // The space is written only between two known parts.
  EXPECT_EQ(PlatformBuild::runtimeText("glibc", std::nullopt), "glibc");
  EXPECT_EQ(PlatformBuild::runtimeText(std::nullopt, "2.36"), "2.36");
  EXPECT_EQ(PlatformBuild::runtimeText(std::nullopt, std::nullopt), std::nullopt);
}

TEST(BuildInfo, WithoutRuntimeThePlatformIsFollowedByTheCompiler) {
  const BuildInfoImpl info{.abiVersion = 2,
                           .keplithVersion = "0.15.0",
                           .metamodelVersion = "1.11.0",
                           .platform = Platform::Native,
                           .runtime = std::nullopt,
                           .secondRuntimeVersion = std::nullopt,
                           .compilerVersion = "GCC 12"};
  // The two unset runtime fields leave no keys in the JSON, yet appear as None in the text form
  // below.
  EXPECT_EQ(yaml::JsonUtil::yamlToJson(*encodeBuildInfo(info)),
            "{\n  \"abi_version\": 2,\n  \"keplith_version\": \"0.15.0\",\n  \"metamodel_version\": \"1.11.0\",\n"
            "  \"platform\": \"NATIVE\",\n  \"compiler_version\": \"GCC 12\"\n}");
  EXPECT_EQ(toString(info), "BuildInfoImpl(2,0.15.0,1.11.0,NATIVE,None,None,GCC 12)");
}

}  // namespace
}  // namespace zareva::nativelib
