/*
 * Pairs each option record with one codec, which lists the record's JSON keys and the member each
 * key fills. An operation such as `shacl` passes its text and codec to the shared `decode`, which
 * lets the codec read the object and then requires the end of the input. The enumeration and
 * pruning-mode codecs serve the record codecs, which refer to them rather than copy them. Every
 * codec is a function-local static, so the first use of a record codec also builds the value
 * codecs it needs.
 */
#include "nativelib/options/options.h"

#include <string>
#include <utility>
#include <vector>

#include "nativelib/options/record_codec.h"
#include "runtime/never_destroyed.h"

namespace zareva::nativelib {

namespace {
using options_detail::booleanField;
using options_detail::intField;
using options_detail::optionalTextField;
using options_detail::RecordCodec;
using options_detail::textField;
using options_detail::valueField;

// Named, since a braced list does not pass through NeverDestroyed's constructor.
template <class R>
using Fields = std::vector<options_detail::FieldCodec<R>>;
// Several names may stand for one value. The names are views, so their characters must live as
// long as the codec; string literals do.
template <class T>
using Names = std::vector<std::pair<std::string_view, T>>;

// A string naming one case of a two-case enumeration.
template <class T>
class EnumCodec final : public ValueCodec<T> {
 public:
  EnumCodec(Names<T> names, std::string_view what, std::string_view expected)
      : names_(std::move(names)), what_(what), expected_(expected) {}

  // Names match exactly, case included, so "YAML" is refused where "yaml" is listed. In the output
  // format codec "xml" gives "unknown output format 'xml', expected yaml or json", placed at the
  // closing quote.
  T decode(JsonReader& in) const override {
    std::size_t closingQuote = 0;
    const std::string_view text = in.readString(&closingQuote);
    for (const auto& [name, value] : names_) {
      if (name == text) return value;
    }
    std::string message = "unknown ";
    message.append(what_).append(" '").append(text).append("', expected ").append(expected_);
    in.fail(message, closingQuote);
  }

 private:
  Names<T> names_;
  std::string_view what_;
  std::string_view expected_;
};

// A string naming a mode, or the object {"treeRoot": "<class name>"}.
class PruningModeCodec final : public ValueCodec<PruningMode> {
 public:
  // The first character decides the form: a brace starts the object, a quote the plain name, and
  // anything else is an error at that character. It is already consumed by then, so the position
  // reported is one back.
  PruningMode decode(JsonReader& in) const override {
    const char first = in.nextToken();
    if (first == '{') {
      const std::string_view key = in.readString();
      in.expectToken(':');
      // Tested once the colon is consumed, so {"schema": "A"} fails at the colon, before its value
      // is looked at.
      if (key != "treeRoot") {
        in.fail("the only pruning mode taking a value is 'treeRoot'", in.position() - 1);
      }
      std::string overrideClassName(in.readString());
      // A second field is refused here: in {"treeRoot": "A", "x": 1} the error lies at the comma.
      if (in.nextToken() != '}') in.fail("expected a single-field object", in.position() - 1);
      return PruningMode::treeRoot(std::move(overrideClassName));
    }
    if (first != '"') in.tokenError('"', in.position() - 1);
    std::size_t closingQuote = 0;
    const std::string_view text = in.readStringBody(&closingQuote);
    if (auto mode = PruningMode::named(text)) return *std::move(mode);
    std::string message = "unknown pruning mode '";
    message.append(text).append("', expected treeRoot, schema or skip");
    in.fail(message, closingQuote);
  }
};

}  // namespace

const ValueCodec<PruningMode>& Options::pruningModeCodec() {
  static const runtime::NeverDestroyed<PruningModeCodec> codec;
  return *codec;
}

const ValueCodec<OutputFormat>& Options::outputFormatCodec() {
  // "yml" is a second name for yaml; the error message offers only the main names.
  static const runtime::NeverDestroyed<EnumCodec<OutputFormat>> codec(
      Names<OutputFormat>{{"yaml", OutputFormat::yaml}, {"yml", OutputFormat::yaml}, {"json", OutputFormat::json}},
      "output format", "yaml or json");
  return *codec;
}

const ValueCodec<RdfFormat>& Options::rdfFormatCodec() {
  static const runtime::NeverDestroyed<EnumCodec<RdfFormat>> codec(
      Names<RdfFormat>{{"nt", RdfFormat::nt},
                       {"ntriples", RdfFormat::nt},
                       {"ttl", RdfFormat::ttl},
                       {"turtle", RdfFormat::ttl}},
      "RDF format", "nt or ttl");
  return *codec;
}

const ValueCodec<LoadOptions>& Options::loadOptions() {
  using R = LoadOptions;
  // With this one field, {"inferMessages": false} turns inference off, while {} leaves it on.
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(
      Fields<R>{booleanField("inferMessages", &R::inferMessages)});
  return *codec;
}

const ValueCodec<JsonSchemaGeneratorOptions>& Options::jsonSchemaOptions() {
  using R = JsonSchemaGeneratorOptions;
  // A field's place in this list is also its bit in the decoder's 64-bit mask of keys seen, so a
  // list must not exceed 64 fields. Null differs by kind: it clears treeRoot and
  // treeRootInlineType, but leaves metadataLanguage at the record's default.
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      booleanField("open", &R::open),
      optionalTextField("treeRoot", &R::treeRoot),
      optionalTextField("treeRootInlineType", &R::treeRootInlineType),
      intField("indentationStep", &R::indentationStep),
      textField("metadataLanguage", &R::metadataLanguage),
  });
  return *codec;
}

const ValueCodec<ShaclGeneratorOptions>& Options::shaclOptions() {
  using R = ShaclGeneratorOptions;
  // The format field keeps a reference to the shared codec, so that codec must outlive this one; a
  // temporary codec here would dangle.
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      booleanField("open", &R::open),
      booleanField("onlyClassesFromRootSchema", &R::onlyClassesFromRootSchema),
      valueField("format", &R::format, rdfFormatCodec()),
  });
  return *codec;
}

const ValueCodec<RdfsGeneratorOptions>& Options::rdfsOptions() {
  using R = RdfsGeneratorOptions;
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      booleanField("onlyClassesFromRootSchema", &R::onlyClassesFromRootSchema),
      valueField("format", &R::format, rdfFormatCodec()),
  });
  return *codec;
}

const ValueCodec<ZareVaGeneratorOptions>& Options::zarevaOptions() {
  using R = ZareVaGeneratorOptions;
  // The pruning mode may itself be an object: in {"pruningMode": {"treeRoot": "A"},
  // "outputFormat": "json"} its codec stops behind the inner brace, and the record goes on at the
  // comma.
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      valueField("pruningMode", &R::pruningMode, pruningModeCodec()),
      booleanField("skipClassDerivation", &R::skipClassDerivation),
      valueField("outputFormat", &R::outputFormat, outputFormatCodec()),
  });
  return *codec;
}

const ValueCodec<FrictionlessGeneratorOptions>& Options::frictionlessOptions() {
  using R = FrictionlessGeneratorOptions;
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      valueField("pruningMode", &R::pruningMode, pruningModeCodec()),
      booleanField("skipClassesWithoutIdentifier", &R::skipClassesWithoutIdentifier),
      textField("metadataLanguage", &R::metadataLanguage),
  });
  return *codec;
}

const ValueCodec<GraphQlGeneratorOptions>& Options::graphQlOptions() {
  using R = GraphQlGeneratorOptions;
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      valueField("pruningMode", &R::pruningMode, pruningModeCodec()),
      textField("metadataLanguage", &R::metadataLanguage),
  });
  return *codec;
}

const ValueCodec<ErDiagramGeneratorOptions>& Options::erDiagramOptions() {
  using R = ErDiagramGeneratorOptions;
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      valueField("pruningMode", &R::pruningMode, pruningModeCodec()),
      booleanField("optionalMarker", &R::optionalMarker),
  });
  return *codec;
}

const ValueCodec<ScalaGeneratorOptions>& Options::scalaOptions() {
  using R = ScalaGeneratorOptions;
  // An empty string replaces the default of package or metadataLanguage; null keeps it.
  static const runtime::NeverDestroyed<RecordCodec<R>> codec(Fields<R>{
      textField("package", &R::package),
      booleanField("generateEmitPrefixes", &R::generateEmitPrefixes),
      textField("metadataLanguage", &R::metadataLanguage),
  });
  return *codec;
}

// The codec is fetched before `decode` looks at the text, so even an absent text builds it on
// first use.
LoadOptions Options::load(Text text) { return decode(text, loadOptions()); }
JsonSchemaGeneratorOptions Options::jsonSchema(Text text) {
  return decode(text, jsonSchemaOptions());
}
ShaclGeneratorOptions Options::shacl(Text text) { return decode(text, shaclOptions()); }
RdfsGeneratorOptions Options::rdfs(Text text) { return decode(text, rdfsOptions()); }
ZareVaGeneratorOptions Options::zareva(Text text) { return decode(text, zarevaOptions()); }
FrictionlessGeneratorOptions Options::frictionless(Text text) {
  return decode(text, frictionlessOptions());
}
GraphQlGeneratorOptions Options::graphQl(Text text) { return decode(text, graphQlOptions()); }
ErDiagramGeneratorOptions Options::erDiagram(Text text) {
  return decode(text, erDiagramOptions());
}
ScalaGeneratorOptions Options::scala(Text text) { return decode(text, scalaOptions()); }

}  // namespace zareva::nativelib
