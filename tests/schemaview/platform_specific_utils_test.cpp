/*
 * Tests reading a file as text through real files in a temporary directory. Valid UTF-8 must come
 * back byte for byte, malformed bytes become replacement characters, and a failed read throws
 * FileReadError with the path and the system's reason. The expected reasons are the POSIX
 * wordings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "schemaview/platform_specific_utils.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

namespace fs = std::filesystem;

class ReadFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test name and process id together keep tests running at the same time out of each other's
    // directories.
    dir_ = fs::temp_directory_path() /
           ("zareva-read-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    // Binary mode keeps "\r\n" and malformed bytes as given. The temporary stream closes at the
    // end of this statement, so the content is on file before the path is returned.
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
  // 0xFF yields one U+FFFD, and 0xC3 without its continuation byte yields another; the "(" after
  // it is kept.
  EXPECT_EQ(PlatformSpecificUtils::readFile(write("bad.yaml", "a: \xFF\xC3(\n")),
            "a: \xEF\xBF\xBD\xEF\xBF\xBD(\n");
}

// The path, then why it could not be read, as the system words it.
TEST_F(ReadFile, FailuresNameThePathAndTheSystemError) {
  const std::string missing = (dir_ / "missing.yaml").string();
  const std::string below = write("plain.yaml", "id: x\n") + "/below.yaml";
  const struct {
    std::string path, message;
  } cases[] = {
      {missing, missing + " (No such file or directory)"},
      {below, below + " (Not a directory)"},
      {missing + std::string(1, '\0'), missing + std::string(1, '\0') + " (No such file or directory)"},
      {dir_.string(), dir_.string() + " (Is a directory)"},
  };
  for (const auto& c : cases) {
    try {
      PlatformSpecificUtils::readFile(c.path);
      // Reached only when nothing was thrown. Unlike FAIL, it does not leave the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "read " << c.path;
    } catch (const FileReadError& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

}  // namespace
}  // namespace zareva::schemaview
