#pragma once
// A class of a loaded schema set with its URIs, parents and ancestors. Made only by the schema
// view's class index, so one class name gives one view object per schema view.
//
//   const ClassView& c = sv->classes().at("Person");
//   for (const ClassView* a : c.ancestorsWithSelf()) ...   // c first, then mixins and is_a chain
#include <string>
#include <vector>

#include "schemaview/element_view.h"

namespace zareva::schemaview {

class ClassView final : public DefinitionView<metamodel::ClassDefinitionImpl> {
 public:
  ClassView(metamodel::ClassDefinitionImpl inner,
            const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : DefinitionView(std::move(inner), definingSchema, sv) {}

  std::string_view elementType() const override { return "class"; }
  std::string_view typeName() const override { return "ClassView"; }
  // class_uri as declared, else the default prefix followed by the Pascal-case name.
  runtime::UriOrCurie uriOrCurie() const override;

  // The alias as written, else the escaped name in Pascal case; fails for an empty name.
  std::string aliasedName() const;
  // Whether the class URI is the ZareVA "Any" class.
  bool isAny() const;
  // The mixins in order, then the is_a parent, as the class index holds them; unknown names are
  // skipped, duplicates kept.
  const std::vector<const ClassView*>& parents() const;
  // This view, then every ancestor once, in the closure's discovery order (keyed by name): the
  // is_a chain is expanded before the mixins, which enter the result earlier.
  const std::vector<const ClassView*>& ancestorsWithSelf() const;

 private:
  runtime::Lazy<std::vector<const ClassView*>> parents_;
  runtime::Lazy<std::vector<const ClassView*>> ancestorsWithSelf_;
};

}  // namespace zareva::schemaview
