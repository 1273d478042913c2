// Which of several bad keys a record reports: the first in declared field order, whatever the
// order of the document. Every record type, every key given a failing value; then the reported
// key is removed and the record decoded again, until no key is left.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../all_records.h"
#include "decode_support.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<List<T>> = true;

struct KeyPlan {
  std::string key;
  FieldFlag flag;
  // Null for keys whose value form accepts every node (any values).
  const char* failingValue;
};

template <Record R>
std::vector<KeyPlan> keyPlans() {
  std::vector<KeyPlan> plans;
  R::forEachFieldType([&]<class T, std::size_t I>() {
    const char* failing = "[[x]]";  // no text, number, flag, record or map
    if constexpr (kIsList<T>) failing = "{x: y}";
    if constexpr (std::is_same_v<T, ZarevaAny> || std::is_same_v<T, Opt<ZarevaAny>>)
      failing = nullptr;
    plans.push_back({std::string(R::kFields[I].key), R::kFields[I].flag, failing});
  });
  return plans;
}

template <class R>
class ReadingOrderTest : public ::testing::Test {};
TYPED_TEST_SUITE(ReadingOrderTest, testsupport::AllRecords);

TYPED_TEST(ReadingOrderTest, FirstBadKeyInDeclaredOrderIsReported) {
  using R = TypeParam;
  const std::vector<KeyPlan> plans = keyPlans<R>();
  for (std::size_t removed = 0; removed <= plans.size(); ++removed) {
    // Later keys first in the document, each on its own line; keys that cannot fail stay.
    std::string text = "unknown_key: [[x]]\n";
    std::vector<std::pair<std::string, int>> lineOf;
    int line = 1;
    for (std::size_t i = plans.size(); i-- > 0;) {
      const KeyPlan& p = plans[i];
      if (p.failingValue == nullptr) {
        text += p.key + ": kept\n";
      } else if (i >= removed) {
        text += p.key + ": " + p.failingValue + "\n";
        lineOf.emplace_back(p.key, line);
      } else {
        continue;
      }
      ++line;
    }
    SCOPED_TRACE(text);
    std::string missingRequired;
    for (std::size_t i = 0; i < removed && missingRequired.empty(); ++i)
      if (plans[i].flag == FieldFlag::Required && plans[i].failingValue != nullptr)
        missingRequired = plans[i].key;
    std::string expectedKey;
    int expectedLine = 0;
    if (missingRequired.empty()) {
      for (std::size_t i = removed; i < plans.size() && expectedKey.empty(); ++i)
        if (plans[i].failingValue != nullptr) expectedKey = plans[i].key;
      for (const auto& [key, l] : lineOf)
        if (key == expectedKey) expectedLine = l;
    }
    if (missingRequired.empty() && expectedKey.empty()) {
      EXPECT_NO_THROW(testsupport::decodeYaml<R>(text, "hint"));
      continue;
    }
    const yaml::DecodeError e = testsupport::decodeFailure<R>(text, "hint");
    ASSERT_TRUE(e.sourceRange().has_value());
    if (!missingRequired.empty()) {
      const std::string expected = "Expected required field '" + missingRequired +
                                   "' of 'zantrel.zareva.metamodel." + std::string(R::kTypeName) +
                                   "' at 0:0";
      EXPECT_TRUE(e.message()->starts_with(expected)) << *e.message();
    } else {
      EXPECT_EQ(e.sourceRange()->start.line, expectedLine) << expectedKey << ": " << *e.message();
    }
  }
}

}  // namespace
}  // namespace zareva::metamodel
