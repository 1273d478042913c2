#pragma once
// The two shapes of an export's binding. Each takes three steps in this order: it looks the
// schema view up (so an unknown handle wins over malformed options), decodes the options text
// into the generator's options record, and runs the generator. `DocumentBinding` has the
// generator write one document; `FilesBinding` has it return files, written as the file map.
// A binding is a shared, stateless instance; an export is one binding file of a few lines:
//
//   const Generator& graphQlBinding() {
//     static const runtime::NeverDestroyed<DocumentBinding<GraphQlGeneratorOptions>> binding(
//         Options::graphQl, [](const SchemaView& view, const GraphQlGeneratorOptions& o, ByteOutput& out) {
//           generator::graphql::GraphQlGenerator(view).writeTo(out, o);
//         });
//     return *binding;
//   }
//
// and one line in the export table (api.cpp).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/util/file_sink.h"
#include "nativelib/document_frame.h"
#include "runtime/never_destroyed.h"
#include "text/byte_output.h"

namespace zareva::schemaview {
class SchemaView;
}

namespace zareva::nativelib {

using OptionsText = std::optional<std::string_view>;

// The options record of a binding whose generator has none; its text is not read.
struct NoOptions {};
inline NoOptions noOptions(OptionsText) { return {}; }

template <class O>
class DocumentBinding final : public Generator {
 public:
  using Decode = O (*)(OptionsText);
  // Writes the document of a loaded schema.
  using Write = void (*)(const schemaview::SchemaView& view, const O& options, text::ByteOutput& out);
  // Writes a document about the library itself: no view is looked up, the handle is not read.
  using WriteUnbound = void (*)(const O& options, text::ByteOutput& out);

  DocumentBinding(Decode decode, Write write) : decode_(decode), write_(write) {}
  DocumentBinding(Decode decode, WriteUnbound write) : decode_(decode), writeUnbound_(write) {}

  void generate(NativeApi& api, std::int64_t handle, const Text& options,
                text::ByteOutput& out) const override {
    if (writeUnbound_ != nullptr) {
      writeUnbound_(decode_(asView(options)), out);
      return;
    }
    const SchemaHandleTable::ViewPtr view = api.view(handle);
    const O record = decode_(asView(options));
    write_(*view, record, out);
  }

 private:
  Decode decode_;
  Write write_ = nullptr;
  WriteUnbound writeUnbound_ = nullptr;
};

// A generated file: its name and its text.
using File = std::pair<std::string, std::string>;

// The file map: one JSON object (indentation 2) with one member per file, in list order. A
// repeated name fails (plain runtime failure "two generated files are named <name>") before
// anything is written. Written straight into `out`; nothing follows the closing brace.
void writeFiles(const std::vector<File>& files, text::ByteOutput& out);
// The same map, each file written as `produce` hands it over; a repeated name fails when it
// comes, with what went before already in `out` (the call's frame drops it).
void writeFiles(const std::function<void(generator::util::FileSink&)>& produce, text::ByteOutput& out);

template <class O>
class FilesBinding final : public Generator {
 public:
  using Decode = O (*)(OptionsText);
  // The files of a loaded schema, in the order the generator makes them; nothing is written
  // before the generator is done.
  using Generate = std::vector<File> (*)(const schemaview::SchemaView& view, const O& options);
  // The same, each file handed over (and written) as soon as it is complete.
  using Stream = void (*)(const schemaview::SchemaView& view, const O& options, generator::util::FileSink& sink);

  FilesBinding(Decode decode, Generate generate) : decode_(decode), generate_(generate) {}
  FilesBinding(Decode decode, Stream stream) : decode_(decode), stream_(stream) {}

  void generate(NativeApi& api, std::int64_t handle, const Text& options,
                text::ByteOutput& out) const override {
    const SchemaHandleTable::ViewPtr view = api.view(handle);
    const O record = decode_(asView(options));
    if (stream_ != nullptr) {
      writeFiles([&](generator::util::FileSink& sink) { stream_(*view, record, sink); }, out);
    } else {
      writeFiles(generate_(*view, record), out);
    }
  }

 private:
  Decode decode_;
  Generate generate_ = nullptr;
  Stream stream_ = nullptr;
};

}  // namespace zareva::nativelib
