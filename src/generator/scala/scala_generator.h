#pragma once
// The Scala code generator: the sources of typed records for a schema, one file per class
// (a trait or abstract class, with a final case class unless abstract), per enumeration with
// values of its own, per type outside the built-in types, and "Prefixes.scala" for the root
// schema's emit_prefixes. Names become Scala identifiers (quoted in backquotes where they must
// be) and every quoted text a Scala string literal, so each file parses as Scala 3.
//
// Threads: a generator over one schema view may run on any thread, also with others over the
// same view; it keeps nothing between calls.
//
//   auto files = ScalaGenerator(*view).generate({.package = "my.model"});
//   for (const auto& [name, text] : files) ...   // "Person.scala", "package my.model\n..."
#include <string>
#include <utility>
#include <vector>

#include "generator/util/file_sink.h"

namespace zareva::schemaview {
class SchemaView;
}

namespace zareva::generator::scala {

struct ScalaGeneratorOptions {
  std::string package = "zantrel.zareva.metamodel";
  // Also write "Prefixes.scala".
  bool generateEmitPrefixes = true;
  // The language picked from multilingual descriptions.
  std::string metadataLanguage = "en";

  friend bool operator==(const ScalaGeneratorOptions&, const ScalaGeneratorOptions&) = default;
};

class ScalaGenerator {
 public:
  using File = std::pair<std::string, std::string>;

  explicit ScalaGenerator(const schemaview::SchemaView& view) : view_(view) {}

  // Class files, then enumerations, then type aliases, then "Prefixes.scala". Fails (plain
  // runtime failure) on a package that is not a Scala package name, a name that no identifier
  // or file can carry, two files, top-level types, cases or fields of one name, an unknown
  // prefix to emit and a broken equals_expression; failures of the views pass unchanged.
  std::vector<File> generate(const ScalaGeneratorOptions& options) const;
  // The same files, each handed to `sink` as soon as it is complete; a failure comes after the
  // files before it went over.
  void generate(const ScalaGeneratorOptions& options, util::FileSink& sink) const;

 private:
  const schemaview::SchemaView& view_;
};

}  // namespace zareva::generator::scala
