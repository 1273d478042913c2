#pragma once
// The Scala code generator's public face: its options. The package name and the language tag
// are kept as given.
#include <string>

namespace zareva::generator::scala {

struct ScalaGeneratorOptions {
  std::string package = "zantrel.zareva.metamodel";
  // Also write "Prefixes.scala".
  bool generateEmitPrefixes = true;
  std::string metadataLanguage = "en";

  friend bool operator==(const ScalaGeneratorOptions&, const ScalaGeneratorOptions&) = default;
};

}  // namespace zareva::generator::scala
