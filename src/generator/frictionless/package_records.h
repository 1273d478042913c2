#pragma once
// The records of a tabular data package: the descriptor with its resources and licences, and
// the table schema of one table with its fields, constraints and foreign keys. Each encodes as
// one JSON value: keys in field order, absent fields left out, present lists always written.
//
//   JsonWriter w(JsonWriterConfig().withIndentionStep(2));
//   encode(descriptor, w);   // w.text(): {"profile": "tabular-data-package", ...}
#include <optional>
#include <string>
#include <vector>

#include "text/json_writer.h"

namespace zareva::generator::frictionless {

struct Constraints {
  std::optional<std::vector<std::string>> enumValues;  // "enum"
  std::optional<std::string> maximum;
  std::optional<std::string> minimum;
  std::optional<std::string> pattern;
  std::optional<bool> required;
  friend bool operator==(const Constraints&, const Constraints&) = default;
};

struct FieldDescriptor {
  std::string name;
  std::string type = "string";
  std::optional<std::string> description;
  std::optional<std::string> title;
  std::optional<Constraints> constraints;
  // The URI of the class, type or enum the values belong to.
  std::optional<std::string> rdfType;
  std::string format = "default";
  friend bool operator==(const FieldDescriptor&, const FieldDescriptor&) = default;
};

struct ForeignKeyReference {
  // "" for the table's own resource.
  std::string resource;
  std::string fields;
  friend bool operator==(const ForeignKeyReference&, const ForeignKeyReference&) = default;
};

struct ForeignKey {
  std::string fields;
  ForeignKeyReference reference;
  friend bool operator==(const ForeignKey&, const ForeignKey&) = default;
};

struct TableDescriptor {
  std::vector<FieldDescriptor> fields;
  std::optional<std::string> primaryKey;
  std::optional<std::vector<ForeignKey>> foreignKeys;
  friend bool operator==(const TableDescriptor&, const TableDescriptor&) = default;
};

// One of the two is present.
struct License {
  std::optional<std::string> name;
  std::optional<std::string> path;
  friend bool operator==(const License&, const License&) = default;
};

struct ResourceDescriptor {
  std::string name;
  std::string profile = "tabular-data-resource";
  std::string path;
  std::string format = "csv";
  std::string mediatype = "text/csv";
  std::string encoding = "utf-8";
  std::optional<std::string> title;
  std::optional<std::string> description;
  // The table schema file, relative to the descriptor.
  std::string schema;
  friend bool operator==(const ResourceDescriptor&, const ResourceDescriptor&) = default;
};

struct DataPackageDescriptor {
  std::string profile = "tabular-data-package";
  std::optional<std::string> name;
  std::optional<std::string> id;
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<std::string> version;
  std::optional<std::vector<std::string>> keywords;
  std::optional<std::vector<License>> licenses;
  std::vector<ResourceDescriptor> resources;
  friend bool operator==(const DataPackageDescriptor&, const DataPackageDescriptor&) = default;
};

void encode(const TableDescriptor& table, text::JsonWriter& writer);
void encode(const DataPackageDescriptor& descriptor, text::JsonWriter& writer);

// The text of one package file: indentation 2, non-ASCII as UTF-8, no line break at the end.
template <class R>
std::string packageText(const R& record) {
  text::JsonWriter writer(text::JsonWriterConfig().withIndentionStep(2));
  encode(record, writer);
  return std::string(writer.text());
}

}  // namespace zareva::generator::frictionless
