// libFuzzer target: hostile schema texts, import maps and options through the C interface.
//
// The input is split at NUL bytes (which no C text can hold) into up to four parts: the root
// text, two import-map entries and the options text. An entry's first line is its name, the
// rest its body. An empty root with an entry loads the first entry by its name, as a path.
//
// Each call must end in one of the outcomes the header promises, schema handles only grow, and
// every returned text is valid UTF-8; a broken promise aborts, which libFuzzer reports.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zareva/zareva.h"

namespace {

// Exports that return a document, called for each loaded schema with its handle and the input's
// options. Each export of the header that takes a handle and returns a text belongs here.
using DocumentExport = char* (*)(zareva_thread*, int64_t handle, const char* options, char** error);
struct Export {
  const char* name;
  DocumentExport call;
};
const Export kDocumentExports[] = {
    {"zareva_build_info", [](zareva_thread* t, int64_t, const char*, char** e) { return zareva_build_info(t, e); }},
    {"zareva_lint", zareva_lint},
    {"zareva_json_schema", zareva_json_schema},
    {"zareva_zareva", zareva_zareva},
    {"zareva_rdfs", zareva_rdfs},
    {"zareva_shacl", zareva_shacl},
    {"zareva_scala", zareva_scala},
    {"zareva_er_diagram", zareva_er_diagram},
    {"zareva_frictionless", zareva_frictionless},
    {"zareva_graphql", zareva_graphql},
};

// Held for the whole run: the main thread's record ends at exit, before the leak check, and the
// isolate must stay reachable without it.
zareva_isolate* isolate = nullptr;
zareva_thread* thread = nullptr;
int64_t lastHandle = 0;

[[noreturn]] void broken(const char* call, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", call, what.c_str());
  std::abort();
}

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b < 0x80) more = 0;
    else if (b >= 0xC2 && b <= 0xDF) more = 1;
    else if (b == 0xE0) more = 2, low = 0xA0;
    else if (b == 0xED) more = 2, high = 0x9F;
    else if (b >= 0xE1 && b <= 0xEF) more = 2;
    else if (b == 0xF0) more = 3, low = 0x90;
    else if (b >= 0xF1 && b <= 0xF3) more = 3;
    else if (b == 0xF4) more = 3, high = 0x8F;
    else return false;
    if (i + static_cast<std::size_t>(more) >= s.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += 1 + more;
  }
  return true;
}

// Checks a returned text and releases it.
void release(const char* call, char* text) {
  if (text != nullptr && !validUtf8(text)) broken(call, "returned text is not valid UTF-8");
  zareva_free(thread, text);
}

// A document, or NULL with an error text: never both, never neither.
void checkDocument(const char* call, char* document, char* error) {
  if ((document == nullptr) == (error == nullptr)) broken(call, "expected either a document or an error");
  release(call, document);
  release(call, error);
}

// A new handle with a report; or 0 with either a report or an error. Returns the handle.
int64_t checkLoad(int64_t handle, char* report, char* error) {
  const char* call = "zareva_load_string";
  if (handle < 0) broken(call, "negative handle");
  if (handle > 0) {
    if (report == nullptr || error != nullptr) broken(call, "a handle comes with a report and no error");
    if (handle <= lastHandle) broken(call, "handle " + std::to_string(handle) + " after " + std::to_string(lastHandle));
    lastHandle = handle;
  } else if ((report == nullptr) == (error == nullptr)) {
    broken(call, "a failed load has either a report or an error");
  }
  release(call, report);
  release(call, error);
  return handle;
}

struct Input {
  std::string root;
  std::vector<std::string> names, bodies;
  std::string options;
  bool hasOptions = false;
};

Input split(std::string_view data) {
  std::vector<std::string_view> parts;
  while (parts.size() < 3) {
    const std::size_t nul = data.find('\0');
    if (nul == std::string_view::npos) break;
    parts.push_back(data.substr(0, nul));
    data.remove_prefix(nul + 1);
  }
  parts.push_back(data);
  Input in;
  in.root = parts[0];
  for (std::size_t i = 1; i < parts.size() && i <= 2; ++i) {
    const std::size_t line = parts[i].find('\n');
    in.names.emplace_back(parts[i].substr(0, line));
    in.bodies.emplace_back(line == std::string_view::npos ? std::string_view() : parts[i].substr(line + 1));
  }
  if (parts.size() == 4) {
    in.options = parts[3];
    in.hasOptions = true;
  }
  return in;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input in = split(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<const char*> names, bodies;
  for (const auto& n : in.names) names.push_back(n.c_str());
  for (const auto& b : in.bodies) bodies.push_back(b.c_str());
  const bool byPath = in.root.empty() && !names.empty();
  const char* path = byPath ? names[0] : nullptr;
  const char* text = byPath ? nullptr : in.root.c_str();
  const char* options = in.hasOptions ? in.options.c_str() : nullptr;
  const auto load = [&](const char* loadOptions) {
    char* report = nullptr;
    char* error = nullptr;
    const int64_t handle = zareva_load_string(thread, path, text, names.data(), bodies.data(),
                                              static_cast<int32_t>(names.size()), loadOptions, &report, &error);
    const bool failed = handle == 0 && error != nullptr;
    return std::pair{checkLoad(handle, report, error), failed};
  };
  auto [handle, failed] = load(options);
  // Options meant for the documents may fail the load: load again with the defaults.
  if (failed && options != nullptr) handle = load(nullptr).first;
  if (handle == 0) return 0;
  for (const Export& e : kDocumentExports) {
    char* error = nullptr;
    char* document = e.call(thread, handle, options, &error);
    checkDocument(e.name, document, error);
  }
  zareva_close(thread, handle);
  zareva_close(thread, handle);
  return 0;
}
