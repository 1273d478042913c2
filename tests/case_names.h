#pragma once
// Names for the cases of parameterised suites, so that a failure says which case broke: "case",
// the case's index, then the words of a text that shows the case (ASCII letters and digits,
// every other run of bytes as one "_"), at most 60 characters in all.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, JsonNumber, testing::ValuesIn(kNumbers),
//                            namedBy([](const NumberCase& c) { return c.bytes; }));   // case3_1_5e2
//   INSTANTIATE_TEST_SUITE_P(Cases, CombineSeq, testing::Values(...), printedName);  // by PrintTo
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace zareva::test {

inline std::string caseName(std::size_t index, std::string_view text) {
  constexpr std::size_t kMaxLength = 60;
  std::string name = "case" + std::to_string(index);
  bool gap = true;
  for (const char c : text) {
    if (name.size() >= kMaxLength) break;
    const bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!word) {
      gap = true;
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  return name;
}

// Names each case by the text `show` gives for its parameter.
template <class Show>
auto namedBy(Show show) {
  return [show = std::move(show)](const auto& info) {
    const std::string text(show(info.param));
    return caseName(info.index, text);
  };
}

// Names each case by its printed form (its PrintTo, or the value itself for texts).
struct PrintedName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return caseName(info.index, ::testing::PrintToString(info.param));
  }
};
inline constexpr PrintedName printedName{};

}  // namespace zareva::test
