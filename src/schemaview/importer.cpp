/*
 * Turns schema text into a record in two stages, composing YAML nodes and then decoding the root;
 * a YAML or decoding failure becomes one parse error. StringImporter puts a read in front, whose
 * failure becomes an import error instead. Fatal failures caught on the way are rethrown before
 * any problem is built from them.
 */
#include "schemaview/importer.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "metamodel/decode/schema_decoder.h"
#include "runtime/failure.h"
#include "schemaview/failures.h"
#include "yaml/codec.h"

namespace zareva::schemaview {

namespace {

std::int32_t fromOne(std::int32_t zeroBased) {
  // A position on the last representable line or column stays there rather than wrapping.
  return zeroBased == std::numeric_limits<std::int32_t>::max() ? zeroBased : zeroBased + 1;
}

}  // namespace

validation::SchemaImportErrorImpl Importer::importError(std::string importUri,
                                                        std::optional<std::string> reason) {
  return validation::SchemaImportErrorImpl{.importUri = std::move(importUri),
                                           .reason = std::move(reason)};
}

validation::SchemaParseErrorImpl Importer::parseError(
    std::optional<std::string> parserMessage, std::string sourceUri,
    std::optional<validation::CodeRegionImpl> codeRegion) {
  return validation::SchemaParseErrorImpl{.parserMessage = std::move(parserMessage),
                                          .sourceUri = std::move(sourceUri),
                                          .location = {.codeRegion = std::move(codeRegion)}};
}

validation::CodeRegionImpl Importer::codeRegion(const yaml::SourceRange& range) {
  validation::CodeRegionImpl region{.startColumn = fromOne(range.start.column),
                                    .startLine = fromOne(range.start.line)};
  if (range.end) {
    region.endColumn = fromOne(range.end->column);
    region.endLine = fromOne(range.end->line);
  }
  return region;
}

std::optional<validation::CodeRegionImpl> Importer::codeRegionOf(const yaml::YamlError& error) {
  // Other error kinds give no region, even if the error carries one.
  const bool placed =
      error.kind() == yaml::YamlErrorKind::Scanner || error.kind() == yaml::YamlErrorKind::Parser;
  if (!placed || !error.region()) return std::nullopt;
  return codeRegion(*error.region());
}

SourceResult Importer::parseSchema(std::optional<std::string_view> text,
                                   const std::string& sourceUri) const {
  // Thrown outside both try blocks, so it reaches the caller rather than becoming a parse error.
  if (!text) throw runtime::NullReference();
  yaml::NodePtr root;
  try {
    root = yaml::compose(*text);
  } catch (const yaml::YamlError& e) {
    return parseError(e.message(), sourceUri, codeRegionOf(e));
  }
  try {
    // A decode error is caught apart from other failures because it may carry a source range;
    // without one, the problem has no region.
    return metamodel::decodeSchemaDefinition(*root);
  } catch (const yaml::DecodeError& e) {
    std::optional<validation::CodeRegionImpl> region;
    if (e.sourceRange()) region = codeRegion(*e.sourceRange());
    return parseError(e.message(), sourceUri, std::move(region));
  } catch (...) {
    // Must precede the conversion below, since std::bad_alloc is a std::exception and would
    // otherwise be reported as a parse error.
    rethrowIfFatal();
    return parseError(failureMessage(std::current_exception()), sourceUri, std::nullopt);
  }
}

SourceResult StringImporter::readSchema(const std::string& reference) const {
  std::optional<std::string> text;
  try {
    text = read(reference);
  } catch (...) {
    rethrowIfFatal();
    return importError(reference, failureMessage(std::current_exception()));
  }
  // Parsing stays outside the try above, so that the NullReference for an absent text is not
  // turned into an import error.
  return parseSchema(text ? std::optional<std::string_view>(*text) : std::nullopt, reference);
}

}  // namespace zareva::schemaview
