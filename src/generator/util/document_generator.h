#pragma once
// How a generator is asked for its document: whole (`DocumentGenerator`), as characters through
// a UTF-8 sink (`CharDocumentGenerator`), or as a document model with its JSON encoding
// (`JsonDocumentGenerator`). O is the generator's options record, D its document model.
//
//   struct Graphql : CharDocumentGenerator<GraphqlOptions> {
//     void writeChars(Utf8ByteSink& sink, const GraphqlOptions& o) const override { ... }
//   };
//   Graphql{...}.writeTo(out, options);
#include "text/byte_output.h"
#include "text/json_writer.h"
#include "text/utf8_byte_sink.h"

namespace zareva::generator::util {

using text::ByteOutput;
using text::JsonWriter;
using text::JsonWriterConfig;
using text::Utf8ByteSink;

template <class O>
class DocumentGenerator {
 public:
  virtual ~DocumentGenerator() = default;
  // The whole document for `options` into `out`; bytes handed over before a failure stay there.
  virtual void writeTo(ByteOutput& out, const O& options) const = 0;
};

template <class O>
class CharDocumentGenerator : public DocumentGenerator<O> {
 public:
  virtual void writeChars(Utf8ByteSink& sink, const O& options) const = 0;

  void writeTo(ByteOutput& out, const O& options) const override {
    Utf8ByteSink sink(out);
    writeChars(sink, options);
    sink.flush();
  }
};

template <class O, class D>
class JsonDocumentGenerator : public DocumentGenerator<O> {
 public:
  virtual D generate(const O& options) const = 0;
  // The JSON codec of D: writes one document model as one JSON value.
  virtual void encode(const D& document, JsonWriter& writer) const = 0;
  // May throw (a negative indentation step is refused by the settings themselves).
  virtual JsonWriterConfig writerConfig(const O& options) const = 0;

  void writeTo(ByteOutput& out, const O& options) const override {
    const D document = generate(options);
    const JsonWriterConfig config = writerConfig(options);
    text::withThreadWriter(out, config, [&](JsonWriter& writer) { encode(document, writer); });
  }
};

}  // namespace zareva::generator::util
