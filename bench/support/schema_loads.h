// The two schemas the schema-view benchmarks load: the metamodel (zareva:meta) and a generated
// 6000-class schema that looks up many names.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "schemaview/file_system_importer.h"
#include "schemaview/loader.h"
#include "support/generated_schema.h"

namespace zareva::bench {

// The view of a load that must succeed.
inline std::shared_ptr<const schemaview::SchemaView> viewOf(schemaview::LoadResult r) {
  if (r.index() != 1) std::abort();
  return std::get<1>(std::move(r));
}

inline const std::string& generatedText() {
  static const std::string text = generatedSchema(6000, {.references = true});
  return text;
}

inline schemaview::LoadResult loadMeta() {
  return schemaview::loadSchemaViewFromUri("zareva:meta", schemaview::FileSystemImporter::instance());
}

inline schemaview::LoadResult loadGenerated() {
  return schemaview::loadSchemaViewFromString(schemaview::FileSystemImporter::instance(), generatedText());
}

// One whole load per iteration.
template <class Load>
void BM_Load(benchmark::State& state, Load load) {
  for (auto _ : state) benchmark::DoNotOptimize(viewOf(load()));
}

}  // namespace zareva::bench
