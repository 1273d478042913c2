#pragma once
// The GraphQL generator: one SDL document for a schema. Abstract and mixin classes become
// interfaces; a concrete class that others extend becomes an interface "<Name>Interface" and an
// object type that implements it; other classes object types. Each names every interface that
// it reaches through its parents. Then the `Any` scalar when a covered class is the Any class,
// the enums (a custom scalar for one without values), and a custom scalar for each covered type
// that has no GraphQL built-in counterpart. The pruning mode decides what is covered;
// descriptions are taken in the metadata language. A name declared twice fails the call.
//
// Threads: a generator serves one call on one thread; several may run over one view at once.
//
//   GraphQlGenerator(*view).writeTo(out, {.metadataLanguage = "de"});
#include <optional>
#include <set>
#include <string>

#include "generator/util/document_generator.h"
#include "generator/util/pruning_mode.h"

namespace zareva::schemaview {
class SchemaView;
class ClassView;
}  // namespace zareva::schemaview

namespace zareva::generator::graphql {

struct GraphQlGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::schemaRoot();
  // Kept as given; descriptions are picked by exactly this tag.
  std::string metadataLanguage = "en";

  friend bool operator==(const GraphQlGeneratorOptions&, const GraphQlGeneratorOptions&) = default;
};

class GraphQlGenerator final : public util::CharDocumentGenerator<GraphQlGeneratorOptions> {
 public:
  explicit GraphQlGenerator(const schemaview::SchemaView& view) : view_(view) {}

  // The header, then every definition trimmed, a blank line between two, and a final line feed:
  // class definitions, the Any scalar, enums, custom scalars, each kind in index order. Each
  // definition is written as soon as it is made. Fails for an unknown tree-root override, an
  // empty name or alias, an invalid range and a GraphQL name declared twice ("duplicate GraphQL
  // name 'N': class 'a' and enum 'b'"); what was written by then stays in the sink.
  void writeChars(util::Utf8ByteSink& sink, const GraphQlGeneratorOptions& options) const override;

  // How other definitions refer to a class: "<Name>Interface" for a class that is split.
  std::string getInterfaceName(const schemaview::ClassView& cls) const;
  static std::string splitInterfaceName(const schemaview::ClassView& cls);
  // Names of the concrete classes that some class names as its is_a or mixin, over every class
  // of the view; computed on first use.
  const std::set<std::string, std::less<>>& concreteInheritance() const;

 private:
  const schemaview::SchemaView& view_;
  // One call on one thread: no lock.
  mutable std::optional<std::set<std::string, std::less<>>> concreteInheritance_;
};

}  // namespace zareva::generator::graphql
