/*
 * Turns equals_expression templates on single-valued string slots into Scala expressions that
 * compute the fields. makeInferredFields picks the slots of a class and hands each parsed template
 * to renderExpression, which joins literals and paths with +; renderPath writes one path as member
 * access. Identifiers and optionality come from the functions of field_typing.h, through the
 * caller's NameCache. A template that does not parse, or a path that ends at an inlined class,
 * throws and yields no list at all.
 */
#include "generator/scala/inferred_fields.h"

#include <algorithm>

#include "generator/scala/field_typing.h"
#include "generator/util/scala_names.h"
#include "runtime/failure.h"
#include "runtime/utf16.h"
#include "schemaview/element_view.h"
#include "schemaview/type_kinds.h"

namespace zareva::generator::scala {

using util::scalaStringLiteral;
namespace {

using schemaview::AttributeView;
using schemaview::InlineType;
using Expression = schemaview::StringInterpolationExpression;

// A single string: the only values whose text needs no stringify.
bool holdsOneString(const AttributeView& attribute) {
  // The dynamic_cast also turns away slots whose range is a class or an enum, whatever their form.
  const auto* type = dynamic_cast<const schemaview::TypeAttributeView*>(&attribute);
  if (type == nullptr || type->typeView().runtimeType() != schemaview::RuntimeType::StringType) return false;
  const auto kind = InlineType::apply(attribute.slotView()).kind();
  return kind == InlineType::Kind::Plain || kind == InlineType::Kind::Optional;
}

// Builds two strings side by side: path holds the schema's slot names, for messages, and code the
// Scala identifiers. Each optional step wraps all the code so far, so that the next step is read
// from the unwrapped value. For a.b with only a optional, code goes from a to inferenceInput("a",
// a) and then to inferenceInput("a", a).b.
std::string renderPath(NameCache& names, const Expression::Substitution& substitution) {
  std::string code;
  std::string path;
  for (const auto& step : substitution.path()) {
    const std::string& name = step->slotView().inner().name();
    path += (path.empty() ? "" : ".") + name;
    code += (code.empty() ? "" : ".") + names.field(name);
    if (isOptionField(names, *step)) code = "inferenceInput(" + scalaStringLiteral(path) + ", " + code + ")";
  }
  return holdsOneString(*substitution.path().back()) ? code : "stringify(" + code + ")";
}

std::string renderExpression(NameCache& names, const schemaview::ClassView& cls, const AttributeView& attribute,
                             const Expression& expression) {
  // An empty template still has to yield an expression, as it becomes the last argument of the
  // generated call.
  if (expression.elements().empty()) return "\"\"";
  std::string out;
  for (const auto& element : expression.elements()) {
    if (!out.empty()) out += " + ";
    if (const auto* literal = std::get_if<Expression::Literal>(&element)) {
      out += scalaStringLiteral(literal->text);
      continue;
    }
    const auto& substitution = std::get<Expression::Substitution>(element);
    // Only the last step matters here: an inlined class in the middle of a path is merely passed
    // through.
    if (dynamic_cast<const schemaview::ClassInlineAttributeView*>(substitution.path().back().get()) != nullptr) {
      throw runtime::RuntimeFailure("The equals_expression on '" + cls.name() + "." +
                                    attribute.slotView().inner().name() + "' references slot '" +
                                    substitution.pathString() +
                                    "', which is an inlined class, which has no string representation");
    }
    out += renderPath(names, substitution);
  }
  return out;
}

}  // namespace

std::vector<InferredField> makeInferredFields(NameCache& names, const schemaview::ClassView& cls) {
  std::vector<InferredField> fields;
  for (const auto& [name, attribute] : cls.attributeViews()) {
    // The cheap test first: few slots have an expression.
    if (!attribute->slotView().inner().equalsExpression() || !holdsOneString(*attribute)) continue;
    const auto outcome = attribute->equalsExpression();
    if (!outcome) continue;
    const std::string& slot = attribute->slotView().inner().name();
    if (!outcome->success()) {
      throw runtime::RuntimeFailure("Invalid equals_expression on '" + cls.name() + "." + slot +
                                    "': " + outcome->tracedMessage());
    }
    fields.push_back({names.field(slot), slot, isOptionField(names, *attribute),
                      renderExpression(names, cls, *attribute, outcome->expression())});
  }
  // Ordered by generated identifier in UTF-16 code units, not by slot name or schema order.
  std::stable_sort(fields.begin(), fields.end(), [](const InferredField& a, const InferredField& b) {
    return runtime::compareUtf16(a.name, b.name) < 0;
  });
  return fields;
}

}  // namespace zareva::generator::scala
