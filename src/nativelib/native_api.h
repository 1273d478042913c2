#pragma once
// The request service behind the exports of one isolate. Its only state is the handle table.
//
//   Loaded l = api.loadFile("schema.yaml", std::nullopt);   // l.handle 0 when it did not load
//   auto view = api.view(l.handle);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nativelib/handle_table.h"
#include "nativelib/reports.h"

namespace zareva::nativelib {

// The result of a load: the new handle (0 when the schema did not load) and the report.
struct Loaded {
  std::int64_t handle = 0;
  std::string reportJson;
};

class NativeApi {
 public:
  using Text = std::optional<std::string>;

  // Loads the file at `path` with its imports (unexpected failures of the load become one
  // UnexpectedError issue), then decodes the options; the run id is the path as given.
  // Throws BadRequest for malformed options, and what the report throws.
  Loaded loadFile(const Text& path, const Text& options);
  // Builds the import map (an absent name throws NullReference), decodes the options, then
  // loads the map's document under `path` (run id `path`) or else `text` (no run id).
  // Throws BadRequest "the import map has {N} names but {M} bodies",
  // "loading needs either a path or the schema text", or for malformed options.
  Loaded loadString(const Text& path, const Text& text, const std::vector<Text>& names,
                    const std::vector<Text>& bodies, const Text& options);
  // The view open under `handle`; throws BadRequest
  // "schema handle {handle} is unknown or already closed" otherwise.
  SchemaHandleTable::ViewPtr view(std::int64_t handle) const;
  // Forgets `handle`; an unknown one is ignored.
  void close(std::int64_t handle) noexcept { table_.remove(handle); }

  SchemaHandleTable& table() { return table_; }

 private:
  SchemaHandleTable table_;
};

}  // namespace zareva::nativelib
