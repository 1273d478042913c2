#pragma once
// Enum constructor expressions, the way a schema names one permissible value of an enum in an
// `ifabsent` default: the enum's name and the value's key in parentheses, Color(red).
//
//   const EnumView& color = sv->enums().at("Color");
//   ConstructorExpression::evaluateEnum("Color(red)", color);   // the record of red
//   ConstructorExpression::evaluateEnum("Shade(red)", color);   // EvaluationException
//
// Stateless; any thread may evaluate at any time.
#include <string_view>

#include "metamodel/records.h"
#include "runtime/failure.h"

namespace zareva::schemaview {

class EnumView;

struct ConstructorExpression {
  ZAREVA_FAILURE_KIND(EvaluationException, runtime::RuntimeFailure, "EvaluationException")

  // The permissible value that `expression` names in `expected`, found by its key. The whole
  // text must be a name of ASCII letters, digits and "_" (not starting with a digit), "(", a
  // value without line terminators and ")"; one line terminator may end the text. Fails with
  // EvaluationException when the text has another form, names another enum (exact case), or
  // names a value the enum lacks (exact text).
  static metamodel::PermissibleValueImpl evaluateEnum(std::string_view expression,
                                                       const EnumView& expected);
};

}  // namespace zareva::schemaview
