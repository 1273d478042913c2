#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "schemaview/platform_specific_utils.h"

namespace zareva::schemaview {
namespace {

namespace fs = std::filesystem;

class ReadFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zareva-read-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  fs::path dir_;
};

TEST_F(ReadFile, KeepsValidTextAndALeadingByteOrderMark) {
  const std::string text = "\xEF\xBB\xBFid: x\nname: caf\xC3\xA9 \xF0\x9F\x98\x80\r\n";
  EXPECT_EQ(PlatformSpecificUtils::readFile(write("ok.yaml", text)), text);
  EXPECT_EQ(PlatformSpecificUtils::readFile(write("empty.yaml", "")), "");
}

TEST_F(ReadFile, ReplacesMalformedSequences) {
  EXPECT_EQ(PlatformSpecificUtils::readFile(write("bad.yaml", "a: \xFF\xC3(\n")),
            "a: \xEF\xBF\xBD\xEF\xBF\xBD(\n");
}

TEST_F(ReadFile, MissingOrUnreadablePathIsTheMessage) {
  const std::string missing = (dir_ / "missing.yaml").string();
  for (const std::string& path : {missing, missing + "/below.yaml", missing + std::string(1, '\0')}) {
    try {
      PlatformSpecificUtils::readFile(path);
      FAIL() << "read " << path;
    } catch (const FileReadError& e) {
      EXPECT_EQ(e.message(), path);
    }
  }
}

TEST_F(ReadFile, OtherErrorsDescribeTheSystemError) {
  try {
    PlatformSpecificUtils::readFile(dir_.string());
    FAIL();
  } catch (const FileReadError& e) {
    EXPECT_EQ(e.message(), "Is a directory");
  }
}

}  // namespace
}  // namespace zareva::schemaview
