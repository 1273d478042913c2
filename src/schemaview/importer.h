#pragma once
// Sources of schema documents. An importer turns a normalised reference into a schema record or
// into exactly one problem; it never raises for a document it cannot read or parse. Importers
// are immutable and may be used by any number of threads and loads at once.
//
// A text source implements StringImporter and supplies only `read`:
//
//   class Texts final : public StringImporter {
//     std::optional<std::string> read(const std::string& reference) const override {
//       if (reference == "core.yaml") return "id: https://example.org/core\nname: core\n";
//       throw runtime::NoSuchElement("no text for " + reference);  // an import problem
//     }
//   };
//   SourceResult r = Texts().readSchema("core.yaml");   // the record, or one SchemaIssue
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "metamodel/schema_definition.h"
#include "schemaview/import_reference.h"
#include "validation/issues.h"
#include "yaml/compose.h"
#include "yaml/node.h"

namespace zareva::schemaview {

// Exactly one problem (a SchemaImportError or a SchemaParseError) or one schema record.
using SourceResult = std::variant<validation::SchemaIssue, metamodel::SchemaDefinitionImpl>;

class Importer {
 public:
  virtual ~Importer() = default;

  // The one parse of schema text that every importer shares: YAML, then the schema decoder. A
  // YAML error or a failure of the decoder is a SchemaParseError whose source URI is
  // `sourceUri` (which takes no other part). An absent text raises runtime::NullReference;
  // memory exhaustion passes through.
  SourceResult parseSchema(std::optional<std::string_view> text, const std::string& sourceUri) const;

  // The document named by a reference that normalizeUri has made; the loader asks for each
  // reference at most once per load.
  virtual SourceResult readSchema(const std::string& reference) const = 0;

  static validation::SchemaImportErrorImpl importError(std::string importUri,
                                                       std::optional<std::string> reason);
  static validation::SchemaParseErrorImpl parseError(
      std::optional<std::string> parserMessage, std::string sourceUri,
      std::optional<validation::CodeRegionImpl> codeRegion);
  // Counted from 1; no end when the range has none.
  static validation::CodeRegionImpl codeRegion(const yaml::SourceRange& range);
  // The region of a scanner or parser error; absent for the kinds without a place.
  static std::optional<validation::CodeRegionImpl> codeRegionOf(const yaml::YamlError& error);

 protected:
  Importer() = default;
  Importer(const Importer&) = default;
  Importer& operator=(const Importer&) = default;
};

// An importer over document texts: `readSchema` is `read` followed by `parseSchema` with the
// reference as source URI.
class StringImporter : public Importer {
 public:
  // `read` failing (memory exhaustion aside) gives the import problem of the reference with the
  // failure's message as reason; an absent text fails the parse with runtime::NullReference,
  // which is not a problem of the document and leaves this function.
  SourceResult readSchema(const std::string& reference) const override;

  // The whole text of the document, or absent; raises a failure with a message when there is
  // no document under the reference.
  virtual std::optional<std::string> read(const std::string& reference) const = 0;
};

}  // namespace zareva::schemaview
