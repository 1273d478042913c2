#pragma once
// The doc comment of a generated declaration, from the common metadata of the schema element it
// comes from: the description in the chosen language, see-also links, aliases, notes and
// comments, todos, examples, and the id of the defining schema. Immutable; any thread.
//
//   ScalaDoc doc = ScalaDoc::apply(slot, schema.id().original(), options, resolver);
//   doc.print();   // "/** Name of the person\n  *\n  * @see\n  *   From schema: urn:people\n  */\n"
#include <string>
#include <string_view>
#include <vector>

#include "generator/scala/scala_generator.h"
#include "generator/util/templates.h"
#include "metamodel/metadata_concepts.h"
#include "metamodel/records.h"
#include "runtime/prefix_resolver.h"

namespace zareva::generator::scala {

class ScalaDoc final : public util::Printable {
 public:
  ScalaDoc(std::string text, std::vector<std::string> see, std::vector<std::string> notes,
           std::vector<std::string> todos, std::vector<std::string> examples)
      : text_(std::move(text)),
        see_(std::move(see)),
        notes_(std::move(notes)),
        todos_(std::move(todos)),
        examples_(std::move(examples)) {}

  // Fails as the resolver does for a see-also CURIE whose prefix it lacks.
  template <metamodel::CommonMetadata R>
  static ScalaDoc apply(const R& element, std::string_view schemaId, const ScalaGeneratorOptions& options,
                        const runtime::BasicPrefixResolver& resolver) {
    return build({element.description(), element.seeAlso(), element.aliases(), element.notes(), element.comments(),
                  element.todos(), element.examples()},
                 schemaId, options, resolver);
  }

  // The comment from column 0, ending in a line feed; empty when there is nothing to show.
  std::string print() const override;

  friend bool operator==(const ScalaDoc& a, const ScalaDoc& b) {
    return a.text_ == b.text_ && a.see_ == b.see_ && a.notes_ == b.notes_ && a.todos_ == b.todos_ &&
           a.examples_ == b.examples_;
  }

 private:
  // The fields of the element that a comment shows.
  struct Metadata {
    const metamodel::Opt<metamodel::LocalizedText>& description;
    const metamodel::List<metamodel::UriOrCurie>& seeAlso;
    const metamodel::List<metamodel::Text>& aliases;
    const metamodel::List<metamodel::Text>& notes;
    const metamodel::List<metamodel::Text>& comments;
    const metamodel::List<metamodel::Text>& todos;
    const metamodel::List<metamodel::ExampleImpl>& examples;
  };
  static ScalaDoc build(const Metadata& element, std::string_view schemaId, const ScalaGeneratorOptions& options,
                        const runtime::BasicPrefixResolver& resolver);

  std::string text_;
  std::vector<std::string> see_;
  std::vector<std::string> notes_;
  std::vector<std::string> todos_;
  std::vector<std::string> examples_;
};

}  // namespace zareva::generator::scala
