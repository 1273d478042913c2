#pragma once
// Schema records built directly for the view tests.
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "metamodel/records.h"
#include "runtime/failure.h"
#include "schemaview/loader.h"
#include "schemaview/schema_view.h"
#include "test_importer.h"

namespace zareva::schemaview::fixtures {

using namespace metamodel;

// The fields of a schema, to be filled in and made into the record.
inline SchemaDefinitionImpl::Values schema(std::string id) {
  return SchemaDefinitionImpl::Values{.name = id, .id = Uri(id)};
}

// A keyed map of named records, in the given order.
template <class R>
KeyedMap<R> byName(const std::vector<R>& records) {
  typename KeyedMap<R>::Builder entries;
  for (const auto& r : records) entries.insertOrAssign(r.name(), r);
  return std::move(entries).build();
}

inline KeyedMap<PrefixImpl> prefixes(
    std::initializer_list<std::pair<std::string, std::string>> bindings) {
  KeyedMap<PrefixImpl>::Builder entries;
  for (const auto& [p, ns] : bindings)
    entries.insertOrAssign(p, PrefixImpl({.prefixPrefix = p, .prefixReference = Uri(ns)}));
  return std::move(entries).build();
}

inline ClassDefinitionImpl cls(std::string name, std::optional<std::string> isA = std::nullopt,
                               std::vector<std::string> mixins = {}) {
  ClassDefinitionImpl::Values c{.name = std::move(name)};
  if (isA) c.isA = Ref<ref::ClassDefinition>(*isA);
  std::vector<Ref<ref::ClassDefinition>> refs;
  for (auto& m : mixins) refs.emplace_back(std::move(m));
  c.mixins = List<Ref<ref::ClassDefinition>>(std::move(refs));
  return c;
}

inline std::vector<ClassDefinitionImpl> classesNamed(std::initializer_list<const char*> names) {
  std::vector<ClassDefinitionImpl> out;
  for (const char* n : names) out.push_back(cls(n));
  return out;
}

// The view of a schema written as YAML, with imported documents by reference; an empty view
// (and a test failure) when it does not load. The fatal lint rules are not run: view tests
// examine schemas that they refuse.
inline std::shared_ptr<const SchemaView> load(const std::string& yaml, testing::Texts imports = {}) {
  testing::MapImporter importer(std::move(imports));
  SourceResult root = importer.parseSchema(yaml, "");
  if (auto* problem = std::get_if<validation::SchemaIssue>(&root)) {
    ADD_FAILURE() << problem->toString();
    throw std::logic_error("the schema does not parse");
  }
  auto& schema = std::get<SchemaDefinitionImpl>(root);
  VisitedSet visited;
  WalkResult imported = loadImportsInternal(schema, "", importer, visited);
  if (auto* problem = std::get_if<validation::SchemaIssue>(&imported)) {
    ADD_FAILURE() << problem->toString();
    throw std::logic_error("an import does not load");
  }
  std::vector<SchemaDefinitionImpl> schemas{schema};
  for (auto& s : std::get<std::vector<SchemaDefinitionImpl>>(imported)) schemas.push_back(std::move(s));
  return SchemaView::createUnchecked(std::move(schemas));
}

template <class F>
std::string failureMessage(F&& f) {
  try {
    f();
  } catch (const runtime::Failure& e) {
    return e.message().value_or("<no message>");
  }
  return "<no failure>";
}

}  // namespace zareva::schemaview::fixtures
