#include "schemaview/loader.h"

#include <string_view>
#include <utility>

#include "metamodel/resources.h"
#include "runtime/failure.h"
#include "runtime/namespace.h"
#include "runtime/prefix_resolver.h"
#include "schemaview/import_reference.h"
#include "schemaview/prefix_tables.h"
#include "schemaview/schema_issues.h"

namespace zareva::schemaview {

namespace {

constexpr std::string_view kBuiltInPrefix = "zareva:";

// The directory part of a key: the text before its last separator when that is not the first
// character, else empty.
std::string baseOf(const std::string& key) {
  const std::int32_t i = lastSeparator(key);
  return i >= 1 ? key.substr(0, static_cast<std::size_t>(i)) : std::string();
}

// The reference under which an import is loaded: expanded, one leading "./" dropped, and joined
// to the importing document's base unless the base is empty or the import is a URI.
std::string importPath(const runtime::UriOrCurie& import, const runtime::BasicPrefixResolver& resolver,
                       const std::string& base) {
  std::string s = import.uri(resolver);
  if (s.starts_with("./")) s.erase(0, 2);
  if (base.empty() || s.find("://") != std::string::npos || s.starts_with("urn:")) return s;
  std::string path = base;
  path += separatorFor(base);
  path += s;
  return path;
}

// The depth-first walk, with its own stack rather than the thread's: an import chain comes from
// outside and may be thousands of documents long. Records are listed where the walk first
// reaches them, which is the pre-order of the import tree.
class Walk {
 public:
  Walk(const Importer& importer, VisitedSet& visited) : importer_(importer), visited_(visited) {}

  // Lists the record and resolves its imports next. The schema's prefix resolver is built now,
  // before any of its imports is read, and fails the load when a prefix is not a URI.
  void enter(metamodel::SchemaDefinitionImpl schema, std::string base) {
    runtime::BasicPrefixResolver resolver = createPrefixResolver(schema);
    Frame frame{schema.imports(), std::move(resolver), std::move(base)};
    schemas_.push_back(std::move(schema));
    stack_.push_back(std::move(frame));
  }

  // Reads the document under the reference unless its key was visited; the problem, if any.
  std::optional<validation::SchemaIssue> visit(const std::string& reference) {
    std::string key = normalizeUri(reference);
    if (!visited_.insert(key).second) return std::nullopt;
    SourceResult source = read(key);
    if (auto* problem = std::get_if<validation::SchemaIssue>(&source)) return std::move(*problem);
    std::string base = baseOf(key);
    enter(std::get<metamodel::SchemaDefinitionImpl>(std::move(source)), std::move(base));
    return std::nullopt;
  }

  // Resolves every pending import; stops at the first problem.
  std::optional<validation::SchemaIssue> run() {
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.imports.size()) {
        stack_.pop_back();
        continue;
      }
      const std::string path = importPath(top.imports[top.next++], top.resolver, top.base);
      if (auto problem = visit(path)) return problem;
    }
    return std::nullopt;
  }

  std::vector<metamodel::SchemaDefinitionImpl> take() && { return std::move(schemas_); }

 private:
  struct Frame {
    metamodel::List<runtime::UriOrCurie> imports;
    runtime::BasicPrefixResolver resolver;
    std::string base;
    std::size_t next = 0;
  };

  SourceResult read(const std::string& key) const {
    const std::string_view k = key;
    for (const std::string_view start : {runtime::kZarevaNamespace, kBuiltInPrefix}) {
      if (!k.starts_with(start)) continue;
      std::string path(1, '/');
      path.append(k.substr(start.size()));
      return builtIn(key, path, importer_);
    }
    return importer_.readSchema(key);
  }

  const Importer& importer_;
  VisitedSet& visited_;
  std::vector<metamodel::SchemaDefinitionImpl> schemas_;
  std::vector<Frame> stack_;
};

WalkResult finish(Walk& walk, std::optional<validation::SchemaIssue> problem) {
  if (!problem) problem = walk.run();
  if (problem) return std::move(*problem);
  return std::move(walk).take();
}

LoadResult problemList(validation::SchemaIssue problem) {
  return std::vector<validation::SchemaIssue>{std::move(problem)};
}

}  // namespace

validation::UnexpectedErrorImpl unexpectedError(const std::exception_ptr& failure) {
  return validation::UnexpectedErrorImpl{.reason = failureText(failure)};
}

WalkResult loadSchemas(const std::string& reference, const Importer& importer) {
  VisitedSet visited;
  return loadSchemasInternal(reference, importer, visited);
}

WalkResult loadSchemasInternal(const std::string& reference, const Importer& importer,
                               VisitedSet& visited) {
  Walk walk(importer, visited);
  auto problem = walk.visit(reference);
  return finish(walk, std::move(problem));
}

WalkResult loadImportsInternal(const metamodel::SchemaDefinitionImpl& schema, const std::string& base,
                               const Importer& importer, VisitedSet& visited) {
  Walk walk(importer, visited);
  walk.enter(schema, base);
  WalkResult result = finish(walk, std::nullopt);
  if (auto* schemas = std::get_if<std::vector<metamodel::SchemaDefinitionImpl>>(&result)) {
    schemas->erase(schemas->begin());
  }
  return result;
}

SourceResult builtIn(const std::string& key, const std::string& path, const Importer& importer) {
  std::string_view text;
  try {
    text = metamodel::Resources::read(path);
  } catch (...) {
    rethrowIfFatal();
    return Importer::importError(key, failureMessage(std::current_exception()));
  }
  return importer.parseSchema(text, key);
}

LoadResult viewOf(std::vector<metamodel::SchemaDefinitionImpl> schemas) {
  try {
    return SchemaView::create(std::move(schemas));
  } catch (const FatalSchemaException& e) {
    return e.issues();
  } catch (...) {
    rethrowIfFatal();
    return problemList(unexpectedError(std::current_exception()));
  }
}

LoadResult loadSchemaViewFromUri(const std::optional<std::string>& reference, const Importer& importer) {
  return guarded([&]() -> LoadResult {
    if (!reference) throw runtime::NullReference();
    WalkResult walk = loadSchemas(*reference, importer);
    if (auto* problem = std::get_if<validation::SchemaIssue>(&walk)) return problemList(std::move(*problem));
    return viewOf(std::get<std::vector<metamodel::SchemaDefinitionImpl>>(std::move(walk)));
  });
}

LoadResult loadSchemaViewFromString(const Importer& importer, const std::optional<std::string>& text) {
  return guarded([&]() -> LoadResult {
    SourceResult root =
        importer.parseSchema(text ? std::optional<std::string_view>(*text) : std::nullopt, "");
    if (auto* problem = std::get_if<validation::SchemaIssue>(&root)) return problemList(std::move(*problem));
    VisitedSet visited;
    Walk walk(importer, visited);
    walk.enter(std::get<metamodel::SchemaDefinitionImpl>(std::move(root)), std::string());
    WalkResult result = finish(walk, std::nullopt);
    if (auto* problem = std::get_if<validation::SchemaIssue>(&result)) return problemList(std::move(*problem));
    return viewOf(std::get<std::vector<metamodel::SchemaDefinitionImpl>>(std::move(result)));
  });
}

}  // namespace zareva::schemaview
