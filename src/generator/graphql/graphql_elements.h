#pragma once
// The GraphQL document as values: each definition and each field or enum value prints its own
// SDL text, its description block (in the options' language) on the lines above it. Printed
// texts may begin and end with white space; whoever places one trims it. Elements are
// immutable, hold the options of their call by reference, and live within that call.
//
//   GraphQlField f(attribute, "Int", options);
//   util::trimmed(f.print());   // "count: Int!"
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/graphql/graphql_generator.h"
#include "generator/graphql/graphql_names.h"
#include "generator/util/templates.h"
#include "metamodel/records.h"
#include "text/char_sink.h"

namespace zareva::schemaview {
class AttributeView;
class ClassView;
class EnumView;
class SlotView;
class TypeView;
}  // namespace zareva::schemaview

namespace zareva::generator::graphql {

class GraphQlElement : public util::Printable {
 public:
  const GraphQlGeneratorOptions& opt() const { return *opt_; }
  std::string wrapDescription(const std::optional<std::string>& text) const {
    return descriptionBlock(text, placement_);
  }
  // The block of a record's description in the metadata language: a plain text whatever the
  // language, a multilingual one only under exactly that tag.
  template <class R>
  std::string descriptionFor(const R& record) const {
    const auto& description = record.description();
    return wrapDescription(description ? description->inLanguage(opt().metadataLanguage) : std::nullopt);
  }

 protected:
  explicit GraphQlElement(const GraphQlGeneratorOptions& options, DescriptionPlacement placement = {})
      : opt_(&options), placement_(placement) {}

 private:
  const GraphQlGeneratorOptions* opt_;
  DescriptionPlacement placement_;
};

// What stands at the top level of the document.
class GraphQlDefinition : public GraphQlElement {
 public:
  // The printed text without the white space at its ends.
  virtual void writeTrimmed(text::CharSink& sink) const { sink.append(util::trimmed(print())); }

 protected:
  using GraphQlElement::GraphQlElement;
};

class GraphQlField final : public GraphQlElement {
 public:
  GraphQlField(const schemaview::AttributeView& attribute, std::string rangeName,
               const GraphQlGeneratorOptions& options);

  const std::string& name() const { return name_; }
  const std::string& fieldType() const { return fieldType_; }
  std::string print() const override;
  // The field's lines as a definition's body holds them: two blanks in, margins stripped, each
  // ended by "\n".
  std::string bodyLines() const;

 private:
  const schemaview::SlotView* slotView_;
  std::string name_;
  std::string fieldType_;
};

// What the definitions of one class are written from: the body lines of each field
// (`GraphQlField::bodyLines`) and whether the "Empty class stub" field `_` follows them, as an
// interface that the definition implements has it.
struct GraphQlBody {
  std::vector<std::string_view> fields;
  bool stub = false;
};

// The object type and the interface of a class; `name` only for an interface. Written piece by
// piece, since a deep hierarchy makes long bodies and implements lists; the body and the names
// must outlive the definition.
class GraphQlClassDefinition : public GraphQlDefinition {
 public:
  std::string print() const override;
  void writeTrimmed(text::CharSink& sink) const override;

 protected:
  GraphQlClassDefinition(std::string_view keyword, const schemaview::ClassView& classView, std::string_view name,
                         const GraphQlBody& body, std::span<const std::string_view> interfaces,
                         const GraphQlGeneratorOptions& options)
      : GraphQlDefinition(options),
        keyword_(keyword),
        classView_(&classView),
        name_(name),
        body_(&body),
        interfaces_(interfaces) {}

 private:
  std::string_view keyword_;
  const schemaview::ClassView* classView_;
  std::string_view name_;
  const GraphQlBody* body_;
  std::span<const std::string_view> interfaces_;
};

class GraphQlTypeDefinition final : public GraphQlClassDefinition {
 public:
  // `name`: the class's plain GraphQL name.
  GraphQlTypeDefinition(const schemaview::ClassView& classView, std::string_view name, const GraphQlBody& body,
                        std::span<const std::string_view> interfaces, const GraphQlGeneratorOptions& options)
      : GraphQlClassDefinition("type", classView, name, body, interfaces, options) {}
};

class GraphQlInterfaceDefinition final : public GraphQlClassDefinition {
 public:
  // `name`: the class's plain GraphQL name, or the interface name of a split class.
  GraphQlInterfaceDefinition(const schemaview::ClassView& classView, std::string_view name, const GraphQlBody& body,
                             std::span<const std::string_view> interfaces, const GraphQlGeneratorOptions& options)
      : GraphQlClassDefinition("interface", classView, name, body, interfaces, options) {}
};

class GraphQlEnumValueDefinition final : public GraphQlElement {
 public:
  GraphQlEnumValueDefinition(const metamodel::PermissibleValueImpl& value, const GraphQlGeneratorOptions& options);
  std::string print() const override;

 private:
  const metamodel::PermissibleValueImpl* value_;
};

// Without values a custom scalar of the enum's name: GraphQL has no empty enum, and such an enum
// stands for an open vocabulary.
class GraphQlEnumDefinition final : public GraphQlDefinition {
 public:
  GraphQlEnumDefinition(const schemaview::EnumView& enumView, std::vector<GraphQlEnumValueDefinition> values,
                        const GraphQlGeneratorOptions& options)
      : GraphQlDefinition(options), enumView_(&enumView), values_(std::move(values)) {}
  std::string print() const override;

 private:
  const schemaview::EnumView* enumView_;
  std::vector<GraphQlEnumValueDefinition> values_;
};

class GraphQlScalarDefinition final : public GraphQlDefinition {
 public:
  GraphQlScalarDefinition(const schemaview::TypeView& typeView, const GraphQlGeneratorOptions& options)
      : GraphQlDefinition(options), typeView_(&typeView) {}
  std::string print() const override;

 private:
  const schemaview::TypeView* typeView_;
};

// Stands for the Any class.
class GraphQlAnyScalarDefinition final : public GraphQlDefinition {
 public:
  explicit GraphQlAnyScalarDefinition(const GraphQlGeneratorOptions& options) : GraphQlDefinition(options) {}
  std::string print() const override;
};

}  // namespace zareva::generator::graphql
