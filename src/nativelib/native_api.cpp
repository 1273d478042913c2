#include "nativelib/native_api.h"

#include <string>
#include <utility>

#include "nativelib/bad_request.h"
#include "nativelib/c_conventions.h"
#include "nativelib/import_map.h"
#include "nativelib/options/options.h"
#include "schemaview/file_system_importer.h"
#include "schemaview/lint.h"
#include "schemaview/loader.h"

namespace zareva::nativelib {

namespace {
LoadOptions loadOptions(const NativeApi::Text& options) {
  return Options::load(asView(options));
}

// Reports the issues of a load that failed (handle 0), or registers the view under the next
// handle and reports its lint problems. Should the report fail after the registration, the
// view is removed again and the number stays used.
Loaded loaded(SchemaHandleTable& table, schemaview::LoadResult outcome, const RunId& runId,
              const LoadOptions& options) {
  if (auto* issues = std::get_if<std::vector<validation::SchemaIssue>>(&outcome)) {
    return Loaded{0, reportJson(std::move(*issues), runId, options.inferMessages)};
  }
  auto view = std::get<std::shared_ptr<const schemaview::SchemaView>>(std::move(outcome));
  const std::int64_t handle = table.add(view);
  try {
    return Loaded{handle, reportJson(schemaview::lintProblems(*view), runId, options.inferMessages)};
  } catch (...) {
    // No caller will ever learn this number: the view must not stay open under it.
    table.remove(handle);
    throw;
  }
}
}  // namespace

Loaded NativeApi::loadFile(const Text& path, const Text& options) {
  schemaview::LoadResult outcome = schemaview::guarded(
      [&] { return schemaview::loadSchemaViewFromUri(path, schemaview::FileSystemImporter::instance()); });
  const LoadOptions decoded = loadOptions(options);
  return loaded(table_, std::move(outcome), RunId(std::in_place, path), decoded);
}

Loaded NativeApi::loadString(const Text& path, const Text& text, const std::vector<Text>& names,
                             const std::vector<Text>& bodies, const Text& options) {
  if (names.size() != bodies.size()) {
    throw BadRequest("the import map has " + std::to_string(names.size()) + " names but " +
                     std::to_string(bodies.size()) + " bodies");
  }
  const ImportMap imports(names, bodies);
  const LoadOptions decoded = loadOptions(options);
  if (path) {
    return loaded(table_, schemaview::guarded([&] { return schemaview::loadSchemaViewFromUri(path, imports); }),
                  RunId(std::in_place, path), decoded);
  }
  if (text) {
    return loaded(table_, schemaview::guarded([&] { return schemaview::loadSchemaViewFromString(imports, text); }),
                  std::nullopt, decoded);
  }
  throw BadRequest("loading needs either a path or the schema text");
}

SchemaHandleTable::ViewPtr NativeApi::view(std::int64_t handle) const {
  auto found = table_.find(handle);
  if (!found) throw BadRequest("schema handle " + std::to_string(handle) + " is unknown or already closed");
  return found;
}

}  // namespace zareva::nativelib
