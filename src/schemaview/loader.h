#pragma once
// Loading a root schema and everything it imports into a schema view, or into its problems.
//
// A load walks the documents depth first in declared import order, each key (normalizeUri of a
// reference) once per load; the first problem ends it. Built-in documents ("zareva:" or the
// ZareVA namespace) come from the library's own texts and are parsed by the importer in use;
// every other document is read through the importer. Nothing is kept between loads. Loads run
// on the calling thread and may run concurrently when the importer allows it.
//
//   LoadResult r = loadSchemaViewFromUri("schemas/root.yaml", FileSystemImporter::instance());
//   if (auto* view = std::get_if<std::shared_ptr<const SchemaView>>(&r)) { ... }
//   else for (const validation::SchemaIssue& issue : std::get<0>(r)) { ... }
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "metamodel/schema_definition.h"
#include "schemaview/failures.h"
#include "schemaview/importer.h"
#include "schemaview/schema_view.h"
#include "validation/issues.h"

namespace zareva::schemaview {

// A non-empty list of problems, or the view.
using LoadResult =
    std::variant<std::vector<validation::SchemaIssue>, std::shared_ptr<const SchemaView>>;
// Exactly one problem, or the loaded records in walk order.
using WalkResult = std::variant<validation::SchemaIssue, std::vector<metamodel::SchemaDefinitionImpl>>;
// The keys whose documents one load has begun to read.
using VisitedSet = std::unordered_set<std::string>;

// The root named by `reference` (read through the importer, or built in) with its imports. An
// absent reference is an unexpected error.
LoadResult loadSchemaViewFromUri(const std::optional<std::string>& reference, const Importer& importer);

// The root given as text (parsed with the empty source URI, never a key of the load) with its
// imports, which are taken as written: the root has no directory.
LoadResult loadSchemaViewFromString(const Importer& importer, const std::optional<std::string>& text);

// One UnexpectedError problem for a caught failure: its message as reason, or its type name
// when it has no message.
validation::UnexpectedErrorImpl unexpectedError(const std::exception_ptr& failure);

// The action's result; any failure of it but the fatal ones (see failures.h) becomes one
// UnexpectedError problem.
template <class Action>
LoadResult guarded(Action&& action) {
  try {
    return std::forward<Action>(action)();
  } catch (...) {
    rethrowIfFatal();
    return std::vector<validation::SchemaIssue>{unexpectedError(std::current_exception())};
  }
}

// The walk from a root reference, with a visited set of its own.
WalkResult loadSchemas(const std::string& reference, const Importer& importer);

// The document under `reference` and, after it, the documents its imports reach; empty when the
// key was visited before.
WalkResult loadSchemasInternal(const std::string& reference, const Importer& importer,
                               VisitedSet& visited);

// The documents that the schema's imports reach, the schema itself not included. Imports are
// expanded with the schema's own prefixes and joined to `base` unless they are URIs.
WalkResult loadImportsInternal(const metamodel::SchemaDefinitionImpl& schema, const std::string& base,
                               const Importer& importer, VisitedSet& visited);

// The built-in document at `path` ("/types.yaml"), parsed by the importer with `key` as source
// URI; a path the library lacks is the import problem of the key.
SourceResult builtIn(const std::string& key, const std::string& path, const Importer& importer);

// The view over the records, or the fatal problems that refuse it.
LoadResult viewOf(std::vector<metamodel::SchemaDefinitionImpl> schemas);

}  // namespace zareva::schemaview
