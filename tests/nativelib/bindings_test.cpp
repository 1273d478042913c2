/*
 * Runs generator bindings through the shared call frame and checks the text or error that a caller
 * receives. A schema-bound call looks up the view by its handle, decodes the options and then
 * generates, while a binding without a schema goes straight to its generator. The sample bindings
 * echo the decoded language or return fixed files, which makes the decoded options and the file
 * order visible in the result.
 */
#include "nativelib/bindings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nativelib/options/options.h"
#include "schemaview/schema_view.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

// The frame's result: the document, or "error: " and the error text.
std::string run(NativeApi& api, std::int64_t handle, const char* options, const Generator& binding) {
  // Starting at null lets both pointers be freed without a check, since free ignores null.
  char* error = nullptr;
  char* text = document(api, handle, options, &error, binding);
  // A std::string must not be built from a null pointer, so a null text has to come with an error
  // text.
  const std::string result = text != nullptr ? std::string(text) : "error: " + std::string(error);
  std::free(text);
  std::free(error);
  return result;
}

std::int64_t loadSchema(NativeApi& api) {
  return api.loadString(std::nullopt, "id: https://example.org/s\nname: s\n", {}, {}, std::nullopt).handle;
}

// Writes the schema's name and the decoded language.
const DocumentBinding<GraphQlGeneratorOptions> kDocument(
    Options::graphQl, [](const schemaview::SchemaView& view, const GraphQlGeneratorOptions& o, text::ByteOutput& out) {
      const std::string text = view.root().name() + " " + o.metadataLanguage;
      out.write(text.data(), text.size());
    });

// Files by the decoded language: none, six, or "a" twice.
const FilesBinding<GraphQlGeneratorOptions> kFiles(
    Options::graphQl, [](const schemaview::SchemaView&, const GraphQlGeneratorOptions& o) {
      if (o.metadataLanguage == "none") return std::vector<File>{};
      if (o.metadataLanguage == "twice") return std::vector<File>{{"a", "1"}, {"b", "2"}, {"a", "3"}};
      // The names run from f down to a, so a writer that sorted them would be noticed. The
      // contents cover quotes, a newline, a tab and a non-ASCII letter.
      return std::vector<File>{{"f", "1"}, {"e", o.metadataLanguage}, {"d", "\"q\"\n"},
                               {"c", ""},  {"b", "\u00e9"},             {"a", "\t"}};
    });

const DocumentBinding<NoOptions> kUnbound(noOptions, [](const NoOptions&, text::ByteOutput& out) {
  out.write("library", 7);
});

TEST(Bindings, LookTheViewUpThenDecodeTheOptionsThenGenerate) {
  NativeApi api;
  const std::int64_t handle = loadSchema(api);
  ASSERT_NE(handle, 0);
  for (const Generator* binding : {static_cast<const Generator*>(&kDocument), static_cast<const Generator*>(&kFiles)}) {
    // Both the handle and the options are bad here. Getting the handle error shows that the lookup
    // comes before the decoding.
    EXPECT_EQ(run(api, 99, "{", *binding), "error: schema handle 99 is unknown or already closed");
    EXPECT_EQ(run(api, handle, "{", *binding).rfind("error: malformed options: ", 0), 0u);
  }
  // Null options leave the defaults in place, and the language is then en.
  EXPECT_EQ(run(api, handle, nullptr, kDocument), "s en");
  EXPECT_EQ(run(api, handle, "{\"metadataLanguage\": \"de\"}", kDocument), "s de");
  api.close(handle);
  // The first schema of a new api got handle 1. Once closed, it is reported just like a handle
  // that was never issued.
  EXPECT_EQ(run(api, handle, nullptr, kDocument), "error: schema handle 1 is unknown or already closed");
}

TEST(Bindings, FilesAreOneJsonObjectInListOrder) {
  NativeApi api;
  const std::int64_t handle = loadSchema(api);
  EXPECT_EQ(run(api, handle, "{\"metadataLanguage\": \"de\"}", kFiles),
            "{\n  \"f\": \"1\",\n  \"e\": \"de\",\n  \"d\": \"\\\"q\\\"\\n\",\n  \"c\": \"\",\n"
            "  \"b\": \"\u00e9\",\n  \"a\": \"\\t\"\n}");
  // An empty list still writes the line between the braces, so the result is not the short form
  // {}.
  EXPECT_EQ(run(api, handle, "{\"metadataLanguage\": \"none\"}", kFiles), "{\n  \n}");
  // A repeated name would hide a file.
  EXPECT_EQ(run(api, handle, "{\"metadataLanguage\": \"twice\"}", kFiles), "error: two generated files are named a");
}

TEST(Bindings, ADocumentAboutTheLibraryReadsNoHandle) {
  NativeApi api;
  EXPECT_EQ(run(api, 0, nullptr, kUnbound), "library");
  // The same broken options that fail above are accepted, because this binding decodes none.
  EXPECT_EQ(run(api, -7, "{", kUnbound), "library");
}

}  // namespace
}  // namespace zareva::nativelib
