#include "generator/graphql/graphql_elements.h"

#include "schemaview/class_view.h"

namespace zareva::generator::graphql {

using util::indent;
using util::stripMargin;
using util::trimmed;

namespace {

// A field's description passes the margin stripping of the field, of the body and of the
// definition; an enum value's that of the value and of the enum. Both stand two blanks in.
constexpr DescriptionPlacement kFieldDescription{.strippings = 3, .indent = 2};
constexpr DescriptionPlacement kValueDescription{.strippings = 2, .indent = 2};

const std::string_view kStubField = "\"Empty class stub\"\n_: String";

std::string newlines(std::string_view text) {
  std::string out;
  const std::vector<std::string_view> lines = linesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

std::string implementsClause(const std::vector<std::string>& interfaces) {
  std::string out;
  for (const std::string& name : interfaces) {
    out += out.empty() ? "implements " : " & ";
    out += name;
  }
  return out;
}

// The braces with the fields two blanks in; the stub keeps a class without fields valid.
std::string bodyOf(const std::vector<GraphQlField>& fields, bool stub) {
  std::string joined;
  for (const GraphQlField& field : fields) {
    if (!joined.empty()) joined += '\n';
    joined += trimmed(field.print());
  }
  if (fields.empty() || stub) {
    if (!joined.empty()) joined += '\n';
    joined += kStubField;
  }
  std::string out = "{\n";
  bool first = true;
  for (const std::string_view line : linesOf(joined)) {
    std::string indented = "  " + std::string(line) + "\n";
    out += first ? indented : stripMargin(indented);
    first = false;
  }
  out += "}\n";
  return out;
}

std::string scalarText(const std::string& description, const std::string& name) {
  return stripMargin(indent("", description, "\n            |scalar ", name, "\n            |"));
}

}  // namespace

GraphQlField::GraphQlField(const schemaview::AttributeView& attribute, std::string rangeName,
                           const GraphQlGeneratorOptions& options)
    : GraphQlElement(options, kFieldDescription), slotView_(&attribute.slotView()) {
  const auto& slot = slotView_->inner();
  name_ = escaped(slot.alias() ? *slot.alias() : slot.name());
  if (slot.multivalued()) {
    fieldType_ = "[" + rangeName + "]!";
  } else {
    fieldType_ = std::move(rangeName);
    if (slot.required()) fieldType_ += '!';
  }
}

std::string GraphQlField::print() const {
  return stripMargin(indent("", descriptionFor(slotView_->inner()), "\n            |", name_, ": ", fieldType_,
                            "\n            |"));
}

GraphQlClassDefinition::GraphQlClassDefinition(std::string_view keyword, const schemaview::ClassView& classView,
                                               const GraphQlFields& fields,
                                               const std::vector<std::string>& interfaces, bool stub,
                                               const GraphQlGeneratorOptions& options)
    : GraphQlDefinition(options),
      keyword_(keyword),
      classView_(&classView),
      fields_(fields),
      implementsClause_(implementsClause(interfaces)),
      body_(bodyOf(*fields, stub)) {}

std::string GraphQlClassDefinition::print() const {
  std::string text = newlines(descriptionFor(classView_->inner()));
  text += '\n';
  text += keyword_;
  text += ' ';
  text += trimmed(name());
  text += ' ';
  text += trimmed(implementsClause_);
  text += ' ';
  text.append(body_, 0, body_.size() - 1);
  text += '\n';
  return stripMargin(text);
}

std::string GraphQlTypeDefinition::name() const { return escaped(classView().aliasedName()); }

GraphQlInterfaceDefinition::GraphQlInterfaceDefinition(const schemaview::ClassView& classView,
                                                       const GraphQlFields& fields,
                                                       const std::vector<std::string>& interfaces,
                                                       const std::optional<std::string>& name, bool stub,
                                                       const GraphQlGeneratorOptions& options)
    : GraphQlClassDefinition("interface", classView, fields, interfaces, stub, options),
      resolvedName_(name ? *name : escaped(classView.aliasedName())) {}

GraphQlEnumValueDefinition::GraphQlEnumValueDefinition(const metamodel::PermissibleValueImpl& value,
                                                       const GraphQlGeneratorOptions& options)
    : GraphQlElement(options, kValueDescription), value_(&value) {}

std::string GraphQlEnumValueDefinition::print() const {
  return stripMargin(
      indent("", descriptionFor(*value_), "\n            |", enumValueName(value_->text()), "\n            |"));
}

std::string GraphQlEnumDefinition::print() const {
  if (values_.empty()) return scalarText(descriptionFor(enumView_->inner()), escaped(enumView_->aliasedName()));
  std::string values;
  for (const GraphQlEnumValueDefinition& value : values_) {
    if (!values.empty()) values += '\n';
    values += trimmed(value.print());
  }
  return stripMargin(indent("", descriptionFor(enumView_->inner()), "\n            |enum ",
                            escaped(enumView_->aliasedName()), " {\n            |  ", values,
                            "\n            |}\n            |"));
}

std::string GraphQlScalarDefinition::print() const {
  return scalarText(descriptionFor(typeView_->inner()), escaped(typeView_->aliasedName()));
}

std::string GraphQlAnyScalarDefinition::print() const {
  return "\"Scalar definition for a zareva:Any class\"\nscalar Any\n";
}

}  // namespace zareva::generator::graphql
