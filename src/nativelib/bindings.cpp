/*
 * Both overloads end in one place: the list form checks its names, then feeds its files through
 * the streaming form, which opens the JSON object, lets the producer push files into a sink and
 * closes the object. The sink writes each file at once and remembers its name to refuse a repeat.
 */
#include "nativelib/bindings.h"

#include <set>

#include "runtime/failure.h"
#include "text/json_writer.h"

namespace zareva::nativelib {
namespace {

// Writes each file as one member of the open map.
class FileMapSink final : public generator::util::FileSink {
 public:
  explicit FileMapSink(text::JsonWriter& writer) : writer_(writer) {}

  void file(std::string_view name, std::string_view text) override {
    // Checked before the key is written, so a repeat adds no second member: after "a", "b",
    // another "a" throws with two members written.
    if (!names_.emplace(name).second) {
      throw runtime::RuntimeFailure("two generated files are named " + std::string(name));
    }
    writer_.key(name);
    writer_.stringValue(text);
  }

 private:
  text::JsonWriter& writer_;
  // Owns copies of the names, because the view given to `file` may not outlive that call.
  std::set<std::string, std::less<>> names_;
};

}  // namespace

void writeFiles(const std::vector<File>& files, text::ByteOutput& out) {
  // Views suffice here, as the strings in `files` stay alive and unchanged throughout the call.
  std::set<std::string_view> names;
  for (const auto& [name, text] : files) {
    if (!names.insert(name).second) throw runtime::RuntimeFailure("two generated files are named " + name);
  }
  // The lambda converts to std::function and not to a vector, so this picks the streaming overload
  // instead of recursing.
  writeFiles(
      [&](generator::util::FileSink& sink) {
        for (const auto& [name, text] : files) sink.file(name, text);
      },
      out);
}

void writeFiles(const std::function<void(generator::util::FileSink&)>& produce, text::ByteOutput& out) {
  const text::JsonWriterConfig config = text::JsonWriterConfig{}.withIndentionStep(2);
  text::withThreadWriter(out, config, [&](text::JsonWriter& writer) {
    FileMapSink sink(writer);
    writer.beginObject();
    // If this throws, `endObject` is skipped and the object stays unclosed in the output.
    produce(sink);
    writer.endObject();
  });
}

}  // namespace zareva::nativelib
