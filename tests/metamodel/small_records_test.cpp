/*
 * Checks the text form, element access and equality of a two-field record that holds a flag and a
 * shared pointer to a nested expression.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

static_assert(productArity<ExtraSlotsExpressionImpl>() == 2);

TEST(ExtraSlotsExpression, AllowedAndRangeBothCount) {
  const ExtraSlotsExpressionImpl none{};
  EXPECT_EQ(toString(none), "ExtraSlotsExpressionImpl(false,None)");
  EXPECT_EQ(std::any_cast<bool>(productElement(none, 0)), false);
  EXPECT_EQ(none, (ExtraSlotsExpressionImpl({.allowed = false, .rangeExpression = nullptr})));
  EXPECT_NE(none, ExtraSlotsExpressionImpl({.allowed = true}));

  const auto range = [](const char* name) {
    return std::make_shared<const AnonymousSlotExpressionImpl>(
        AnonymousSlotExpressionImpl({.range = Ref<ref::Element>(name)}));
  };
  // Each call of range allocates a new object, so strings and same hold different pointers. Their
  // equality shows that the nested expressions are compared by content, not by address.
  const ExtraSlotsExpressionImpl strings({.allowed = true, .rangeExpression = range("string")});
  const ExtraSlotsExpressionImpl same({.allowed = true, .rangeExpression = range("string")});
  const ExtraSlotsExpressionImpl ints({.allowed = true, .rangeExpression = range("int")});
  EXPECT_EQ(strings, same);
  EXPECT_NE(strings, ints);
}

}  // namespace
}  // namespace zareva::metamodel
