#pragma once
// Generators through the exported functions: an isolate, schemas loaded from the test data with
// an import map, the document of one call (or its error text), and the goldens beside them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/json_reader.h"
#include "zareva/zareva.h"

namespace zareva::testsupport {

inline std::string readTestData(const std::string& name) {
  std::ifstream in(std::string(ZAREVA_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// `text` against the golden test data file `name`; ZAREVA_UPDATE_GOLDENS=1 rewrites the file.
inline void expectGolden(const std::string& text, const std::string& name) {
  const std::string path = std::string(ZAREVA_TEST_DATA) + "/" + name;
  if (std::getenv("ZAREVA_UPDATE_GOLDENS") != nullptr) std::ofstream(path, std::ios::binary) << text;
  EXPECT_EQ(text, readTestData(name)) << name;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// The (name, text) members of a file map, in their order.
inline Files parseFileMap(std::string_view json) {
  return text::withThreadReader(json, [](text::JsonReader& in) {
    Files files;
    in.expectToken('{');
    for (char next = in.nextToken(); next != '}'; next = in.nextToken()) {
      if (next != ',') in.rollbackToken();
      std::string name(in.readString());
      in.expectToken(':');
      files.emplace_back(std::move(name), std::string(in.readString()));
    }
    return files;
  });
}

using DocumentExport = char* (*)(zareva_thread*, std::int64_t, const char*, char**);

class CApi {
 public:
  CApi() { EXPECT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  ~CApi() { zareva_isolate_tear_down(thread_); }
  CApi(const CApi&) = delete;
  CApi& operator=(const CApi&) = delete;

  // The handle of a schema text whose imports the map holds; 0 (and a test failure) otherwise.
  std::int64_t load(const std::string& text, const std::vector<std::pair<std::string, std::string>>& imports = {}) {
    std::vector<const char*> names, bodies;
    for (const auto& [name, body] : imports) {
      names.push_back(name.c_str());
      bodies.push_back(body.c_str());
    }
    char* report = nullptr;
    char* error = nullptr;
    const std::int64_t handle =
        zareva_load_string(thread_, nullptr, text.c_str(), names.data(), bodies.data(),
                           static_cast<std::int32_t>(names.size()), nullptr, &report, &error);
    EXPECT_NE(handle, 0) << (report ? report : "") << (error ? error : "");
    zareva_free(thread_, report);
    zareva_free(thread_, error);
    return handle;
  }

  zareva_isolate* isolate() const { return isolate_; }
  zareva_thread* thread() const { return thread_; }

  // The document, or "error: " followed by the error text.
  std::string call(DocumentExport document, std::int64_t handle, const char* options) {
    char* error = nullptr;
    char* text = document(thread_, handle, options, &error);
    std::string result = text != nullptr ? std::string(text) : "error: " + std::string(error);
    EXPECT_TRUE(text == nullptr || error == nullptr);
    zareva_free(thread_, text);
    zareva_free(thread_, error);
    return result;
  }

 private:
  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

}  // namespace zareva::testsupport
