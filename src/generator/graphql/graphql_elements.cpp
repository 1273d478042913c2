#include "generator/graphql/graphql_elements.h"

#include "schemaview/class_view.h"
#include "text/byte_output.h"
#include "text/utf8_byte_sink.h"

namespace zareva::generator::graphql {

using util::indent;
using util::stripMargin;
using util::trimmed;

namespace {

// A field's description passes the margin stripping of the field, of the body and of the
// definition; an enum value's that of the value and of the enum. Both stand two blanks in.
constexpr DescriptionPlacement kFieldDescription{.strippings = 3, .indent = 2};
constexpr DescriptionPlacement kValueDescription{.strippings = 2, .indent = 2};

std::string newlines(std::string_view text) {
  std::string out;
  const std::vector<std::string_view> lines = linesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

// The stub keeps a class without fields valid.
constexpr std::string_view kStubLines = "  \"Empty class stub\"\n  _: String\n";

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

std::string GraphQlField::bodyLines() const {
  if (descriptionFor(slotView_->inner()).empty()) return "  " + name_ + ": " + fieldType_ + "\n";
  std::string out;
  const std::string printed = print();
  // Whoever places the field trims it; its lines are then indented in the body, whose margins the
  // body strips, and so does the definition around the body.
  for (const std::string_view line : linesOf(trimmed(printed))) {
    out += stripMargin(stripMargin("  " + std::string(line) + "\n"));
  }
  return out;
}

// The description block on lines of their own, then "keyword name implements {", the body two
// blanks in, and "}". With an empty implements clause two blanks stand before "{".
void GraphQlClassDefinition::writeTrimmed(text::CharSink& sink) const {
  const std::string description = stripMargin(newlines(descriptionFor(classView_->inner())));
  if (!description.empty()) {
    sink.append(description);
    sink.append(std::string_view("\n"));
  }
  sink.append(keyword_);
  sink.append(std::string_view(" "));
  sink.append(name_);
  sink.append(std::string_view(" "));
  for (std::size_t i = 0; i < interfaces_.size(); ++i) {
    sink.append(std::string_view(i == 0 ? "implements " : " & "));
    sink.append(interfaces_[i]);
  }
  sink.append(std::string_view(" {\n"));
  for (const std::string_view field : body_->fields) sink.append(field);
  if (body_->fields.empty() || body_->stub) sink.append(kStubLines);
  sink.append(std::string_view("}"));
}

std::string GraphQlClassDefinition::print() const {
  text::StringOutput out;
  text::Utf8ByteSink sink(out);
  writeTrimmed(sink);
  sink.flush();
  // Without a description the text starts with the line end that trimming took.
  const bool described = out.text().front() == '"';
  return (described ? "" : "\n") + out.take() + "\n";
}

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
