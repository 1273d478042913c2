#pragma once
// The option records of the eight generators, with their defaults. Values are kept as given:
// whether a class name, inline-type name or language tag makes sense is the generator's call.
#include <cstdint>
#include <optional>
#include <string>

#include "nativelib/options/pruning_mode.h"

namespace zareva::nativelib {

// The syntax of an RDF document: N-Triples or Turtle.
enum class RdfFormat { nt, ttl };

// The text form of the normalised ZareVA schema.
enum class OutputFormat { yaml, json };

struct JsonSchemaGeneratorOptions {
  // Class schemas admit properties they do not list.
  bool open = false;
  // The class to use as tree root instead of the one the schema marks.
  std::optional<std::string> treeRoot;
  // How the root value holds the tree-root class ("plain", "optional", "list", ...).
  std::optional<std::string> treeRootInlineType;
  // Spaces per nesting level of the written document; may be negative until it is written.
  std::int32_t indentationStep = 2;
  std::string metadataLanguage = "en";

  friend bool operator==(const JsonSchemaGeneratorOptions&, const JsonSchemaGeneratorOptions&) = default;
};

struct ShaclGeneratorOptions {
  // No node shape is closed.
  bool open = false;
  bool onlyClassesFromRootSchema = false;
  RdfFormat format = RdfFormat::ttl;

  friend bool operator==(const ShaclGeneratorOptions&, const ShaclGeneratorOptions&) = default;
};

struct RdfsGeneratorOptions {
  bool onlyClassesFromRootSchema = false;
  RdfFormat format = RdfFormat::ttl;

  friend bool operator==(const RdfsGeneratorOptions&, const RdfsGeneratorOptions&) = default;
};

struct ZareVaGeneratorOptions {
  PruningMode pruningMode = PruningMode::skip();
  // Keep classes as declared (and the schema-level slots) instead of materialising them.
  bool skipClassDerivation = false;
  OutputFormat outputFormat = OutputFormat::yaml;

  friend bool operator==(const ZareVaGeneratorOptions&, const ZareVaGeneratorOptions&) = default;
};

struct FrictionlessGeneratorOptions {
  PruningMode pruningMode = PruningMode::skip();
  bool skipClassesWithoutIdentifier = false;
  std::string metadataLanguage = "en";

  friend bool operator==(const FrictionlessGeneratorOptions&, const FrictionlessGeneratorOptions&) = default;
};

struct GraphQlGeneratorOptions {
  PruningMode pruningMode = PruningMode::schemaRoot();
  std::string metadataLanguage = "en";

  friend bool operator==(const GraphQlGeneratorOptions&, const GraphQlGeneratorOptions&) = default;
};

struct ErDiagramGeneratorOptions {
  PruningMode pruningMode = PruningMode::schemaRoot();
  // Mark the attributes of slots that are not required.
  bool optionalMarker = true;

  friend bool operator==(const ErDiagramGeneratorOptions&, const ErDiagramGeneratorOptions&) = default;
};

struct ScalaGeneratorOptions {
  std::string package = "zantrel.zareva.metamodel";
  // Also write "Prefixes.scala".
  bool generateEmitPrefixes = true;
  std::string metadataLanguage = "en";

  friend bool operator==(const ScalaGeneratorOptions&, const ScalaGeneratorOptions&) = default;
};

}  // namespace zareva::nativelib
