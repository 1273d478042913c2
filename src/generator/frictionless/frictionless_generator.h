#pragma once
// The data-package generator: a Frictionless tabular data package of the classes the pruning
// mode selects, as files: "datapackage.json", then one table schema per table under "schemas/".
//
//   for (const auto& [name, text] : FrictionlessGenerator(*view).generateFiles({})) ...
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generator/frictionless/package_records.h"
#include "generator/util/pruning_mode.h"

namespace zareva::schemaview {
class ClassView;
class SchemaView;
}  // namespace zareva::schemaview

namespace zareva::generator::frictionless {

struct FrictionlessGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::skip();
  bool skipClassesWithoutIdentifier = false;
  // The language the table schemas take titles and descriptions in; kept as given.
  std::string metadataLanguage = "en";

  friend bool operator==(const FrictionlessGeneratorOptions&, const FrictionlessGeneratorOptions&) = default;
};

// Keeps a reference to the view: build one per request, over a view that outlives it.
class FrictionlessGenerator {
 public:
  using File = std::pair<std::string, std::string>;
  struct Table {
    const schemaview::ClassView* classView;
    // Unique among the tables of one call.
    std::string name;
    friend bool operator==(const Table&, const Table&) = default;
  };
  // Class name to table name.
  using TableNames = std::map<std::string, std::string, std::less<>>;

  explicit FrictionlessGenerator(const schemaview::SchemaView& view) : view_(view) {}

  // The selected classes sorted by their aliased names, each named by `slug` and made unique.
  std::vector<Table> tables(const FrictionlessGeneratorOptions& options) const;
  TableDescriptor tableSchema(const schemaview::ClassView& cls, const TableNames& tableNames,
                              const FrictionlessGeneratorOptions& options) const;
  // Fails (plain runtime failure) without tables.
  DataPackageDescriptor descriptor(const std::vector<Table>& tables) const;
  // "datapackage.json" first; no data files.
  std::vector<File> generateFiles(const FrictionlessGeneratorOptions& options) const;

  static std::string schemaPath(const Table& table) { return "schemas/" + table.name + ".json"; }
  static std::string dataPath(const Table& table) { return "data/" + table.name + ".csv"; }

 private:
  const schemaview::SchemaView& view_;
};

}  // namespace zareva::generator::frictionless
