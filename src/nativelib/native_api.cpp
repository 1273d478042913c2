#include "nativelib/native_api.h"

#include <string>
#include <utility>

#include "nativelib/bad_request.h"
#include "nativelib/build_info.h"
#include "nativelib/import_map.h"
#include "nativelib/options/options.h"
#include "schemaview/file_system_importer.h"

namespace zareva::nativelib {

namespace {
LoadOptions loadOptions(const NativeApi::Text& options) {
  return Options::load(options ? std::optional<std::string_view>(*options) : std::nullopt);
}
}  // namespace

Loaded NativeApi::loadFile(const Text& path, const Text& options) {
  schemaview::LoadResult outcome = schemaview::guarded(
      [&] { return schemaview::loadSchemaViewFromUri(path, schemaview::FileSystemImporter::instance()); });
  const LoadOptions decoded = loadOptions(options);
  return loaded(std::move(outcome), RunId(std::in_place, path), decoded);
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
    return loaded(schemaview::guarded([&] { return schemaview::loadSchemaViewFromUri(path, imports); }),
                  RunId(std::in_place, path), decoded);
  }
  if (text) {
    return loaded(schemaview::guarded([&] { return schemaview::loadSchemaViewFromString(imports, text); }),
                  std::nullopt, decoded);
  }
  throw BadRequest("loading needs either a path or the schema text");
}

Loaded NativeApi::loaded(schemaview::LoadResult outcome, const RunId& runId, const LoadOptions& options) {
  if (auto* issues = std::get_if<std::vector<validation::SchemaIssue>>(&outcome)) {
    return Loaded{0, reportJson(std::move(*issues), runId, options.inferMessages)};
  }
  auto view = std::get<std::shared_ptr<const schemaview::SchemaView>>(std::move(outcome));
  const std::int64_t handle = table_.add(view);
  try {
    return Loaded{handle, reportJson(lintProblems(*view), runId, options.inferMessages)};
  } catch (...) {
    // No caller will ever learn this number: the view must not stay open under it.
    table_.remove(handle);
    throw;
  }
}

SchemaHandleTable::ViewPtr NativeApi::view(std::int64_t handle) const {
  auto found = table_.find(handle);
  if (!found) throw BadRequest("schema handle " + std::to_string(handle) + " is unknown or already closed");
  return found;
}

void NativeApi::buildInfo(generator::util::ByteOutput& out) { writeBuildInfo(out); }

}  // namespace zareva::nativelib
