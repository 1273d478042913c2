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

struct LossyCase {
  const char* name;
  std::string in, out;
};

class DecodeLossy : public ::testing::TestWithParam<LossyCase> {};

TEST_P(DecodeLossy, OneReplacementPerMaximalSubpart) { EXPECT_EQ(decodeUtf8Lossy(GetParam().in), GetParam().out); }

const std::string R = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeLossy,
    ::testing::Values(LossyCase{"ascii", "plain", "plain"},
                      LossyCase{"valid", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                      LossyCase{"loneContinuation", "a\x80z", "a" + R + "z"},
                      LossyCase{"invalidLead", "\xC0\xAF\xFF", R + R + R},
                      LossyCase{"truncatedThree", "\xE2\x82z", R + "z"},
                      LossyCase{"truncatedAtEnd", "a\xF0\x9F\x98", "a" + R},
                      LossyCase{"overlongThree", "\xE0\x80\x80", R + R + R},
                      LossyCase{"surrogate", "\xED\xA0\x80", R + R + R},
                      LossyCase{"aboveMax", "\xF4\x90\x80\x80", R + R + R + R},
                      LossyCase{"leadThenLead", "\xC3\xC3\xA9", R + "\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::schemaview
