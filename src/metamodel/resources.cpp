/*
 * Looks up built-in documents by path in a hash table that is filled on the first read and never
 * destroyed.
 */
#include "metamodel/resources.h"

#include <string>
#include <unordered_map>

#include "metamodel/builtin_documents.h"
#include "runtime/failure.h"
#include "runtime/never_destroyed.h"

namespace zareva::metamodel {

namespace {

using Table = std::unordered_map<std::string_view, std::string_view>;

const Table& table() {
  static const runtime::NeverDestroyed<Table> kTable([] {
    Table t;
    // Only views are stored, so the documents' characters must outlive the table. If a path
    // repeats, the first document wins.
    for (const BuiltinDocument& d : builtinDocuments()) t.emplace(d.path, d.text);
    return t;
  }());
  return *kTable;
}

}  // namespace

std::string_view Resources::read(std::string_view path) {
  const Table& t = table();
  if (auto it = t.find(path); it != t.end()) return it->second;
  throw runtime::NoSuchElement("Resource not found: " + std::string(path));
}

}  // namespace zareva::metamodel
