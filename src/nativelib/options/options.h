#pragma once
// Option texts into option records. An option text is absent, or one JSON object whose keys
// name options; the absent and the empty text give every option its default and are not read.
// Anything else is read once, left to right, straight into the record: the first problem ends
// the decoding with `BadRequest` "malformed options: " followed by the reader's message, which
// ends in the byte offset of the problem. Failures of the runtime itself (std::bad_alloc and
// the like) pass unchanged.
//
// Threads: every operation may run on any thread, also concurrently. The codecs are built once,
// on first use, and never change; each decoding uses the calling thread's reader.
//
//   LoadOptions load = Options::load(text);  // text: std::optional<std::string_view>
#include <optional>
#include <string>
#include <string_view>

#include "generator/erdiagram/er_diagram_generator.h"
#include "generator/frictionless/frictionless_generator.h"
#include "generator/graphql/graphql_generator.h"
#include "generator/jsonschema/json_schema_generator.h"
#include "generator/rdfs/rdfs_generator.h"
#include "generator/scala/scala_generator.h"
#include "generator/shacl/shacl_generator.h"
#include "generator/util/pruning_mode.h"
#include "generator/zareva/zareva_generator.h"
#include "nativelib/bad_request.h"
#include "nativelib/options/load_options.h"
#include "text/json_reader.h"

namespace zareva::nativelib {

using generator::erdiagram::ErDiagramGeneratorOptions;
using generator::frictionless::FrictionlessGeneratorOptions;
using generator::graphql::GraphQlGeneratorOptions;
using generator::jsonschema::JsonSchemaGeneratorOptions;
using generator::rdf::RdfFormat;
using generator::rdfs::RdfsGeneratorOptions;
using generator::scala::ScalaGeneratorOptions;
using generator::shacl::ShaclGeneratorOptions;
using generator::util::PruningMode;
using generator::zareva::OutputFormat;
using generator::zareva::ZareVaGeneratorOptions;
using text::JsonReader;
using text::JsonReadError;
using text::withThreadReader;

// Reads one JSON value at the reader's position and leaves the reader behind it. None accepts
// null in place of its value. Failures are `JsonReadError`s.
template <class T>
class ValueCodec {
 public:
  virtual ~ValueCodec() = default;
  virtual T decode(JsonReader& in) const = 0;
};

struct Options {
  using Text = std::optional<std::string_view>;

  static LoadOptions load(Text text);
  static JsonSchemaGeneratorOptions jsonSchema(Text text);
  static ShaclGeneratorOptions shacl(Text text);
  static RdfsGeneratorOptions rdfs(Text text);
  static ZareVaGeneratorOptions zareva(Text text);
  static FrictionlessGeneratorOptions frictionless(Text text);
  static GraphQlGeneratorOptions graphQl(Text text);
  static ErDiagramGeneratorOptions erDiagram(Text text);
  static ScalaGeneratorOptions scala(Text text);

  // The rule every operation above follows, here with any codec.
  template <class R>
  static R decode(Text text, const ValueCodec<R>& codec);

  // The shared codecs.
  static const ValueCodec<PruningMode>& pruningModeCodec();
  static const ValueCodec<OutputFormat>& outputFormatCodec();
  static const ValueCodec<RdfFormat>& rdfFormatCodec();
  static const ValueCodec<LoadOptions>& loadOptions();
  static const ValueCodec<JsonSchemaGeneratorOptions>& jsonSchemaOptions();
  static const ValueCodec<ShaclGeneratorOptions>& shaclOptions();
  static const ValueCodec<RdfsGeneratorOptions>& rdfsOptions();
  static const ValueCodec<ZareVaGeneratorOptions>& zarevaOptions();
  static const ValueCodec<FrictionlessGeneratorOptions>& frictionlessOptions();
  static const ValueCodec<GraphQlGeneratorOptions>& graphQlOptions();
  static const ValueCodec<ErDiagramGeneratorOptions>& erDiagramOptions();
  static const ValueCodec<ScalaGeneratorOptions>& scalaOptions();
};

template <class R>
R Options::decode(Text text, const ValueCodec<R>& codec) {
  if (!text || text->empty()) return R{};
  try {
    return withThreadReader(*text, [&](JsonReader& in) {
      R record = codec.decode(in);
      if (!in.atEndAfterWhitespace()) in.fail("expected end of input", in.position());
      return record;
    });
  } catch (const runtime::Failure& failure) {
    const auto& message = failure.message();
    throw BadRequest("malformed options: " + (message ? *message : std::string("null")));
  }
}

}  // namespace zareva::nativelib
