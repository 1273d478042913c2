/*
 * Writes the package records as JSON through a shared writer. The two public encoders at the end
 * open the outer object and hand nested records to the private overloads above them, each of which
 * opens and closes its own object. The order of the calls is the order of the keys in the output.
 */
#include "generator/frictionless/package_records.h"

namespace zareva::generator::frictionless {
namespace {

using text::JsonWriter;

void member(JsonWriter& w, std::string_view key, std::string_view value) {
  w.key(key);
  w.stringValue(value);
}

// An absent value writes neither key nor null, while a present empty string is still written.
void optionalMember(JsonWriter& w, std::string_view key, const std::optional<std::string>& value) {
  if (value) member(w, key, *value);
}

void texts(JsonWriter& w, std::string_view key, const std::vector<std::string>& values) {
  w.key(key);
  w.beginArray();
  for (const std::string& v : values) w.stringValue(v);
  w.endArray();
}

void encode(const Constraints& c, JsonWriter& w) {
  w.beginObject();
  if (c.enumValues) texts(w, "enum", *c.enumValues);
  optionalMember(w, "maximum", c.maximum);
  optionalMember(w, "minimum", c.minimum);
  optionalMember(w, "pattern", c.pattern);
  if (c.required) {
    w.key("required");
    w.boolValue(*c.required);
  }
  w.endObject();
}

void encode(const FieldDescriptor& f, JsonWriter& w) {
  w.beginObject();
  member(w, "name", f.name);
  member(w, "type", f.type);
  optionalMember(w, "description", f.description);
  optionalMember(w, "title", f.title);
  // Engaged constraints with nothing set inside still give an empty object; only a missing record
  // drops the key.
  if (f.constraints) {
    w.key("constraints");
    encode(*f.constraints, w);
  }
  optionalMember(w, "rdfType", f.rdfType);
  member(w, "format", f.format);
  w.endObject();
}

// The resource is written even when empty, because "" is how a key refers to its own table.
void encode(const ForeignKey& k, JsonWriter& w) {
  w.beginObject();
  member(w, "fields", k.fields);
  w.key("reference");
  w.beginObject();
  member(w, "resource", k.reference.resource);
  member(w, "fields", k.reference.fields);
  w.endObject();
  w.endObject();
}

void encode(const ResourceDescriptor& r, JsonWriter& w) {
  w.beginObject();
  member(w, "name", r.name);
  member(w, "profile", r.profile);
  member(w, "path", r.path);
  member(w, "format", r.format);
  member(w, "mediatype", r.mediatype);
  member(w, "encoding", r.encoding);
  optionalMember(w, "title", r.title);
  optionalMember(w, "description", r.description);
  member(w, "schema", r.schema);
  w.endObject();
}

void encode(const License& l, JsonWriter& w) {
  w.beginObject();
  optionalMember(w, "name", l.name);
  optionalMember(w, "path", l.path);
  w.endObject();
}

// Must stay below the private overloads: they sit in an unnamed namespace, where
// argument-dependent lookup at instantiation does not find them, so they have to be visible at
// this definition.
template <class R>
void array(JsonWriter& w, std::string_view key, const std::vector<R>& records) {
  w.key(key);
  w.beginArray();
  for (const R& r : records) encode(r, w);
  w.endArray();
}

}  // namespace

void encode(const TableDescriptor& table, JsonWriter& w) {
  w.beginObject();
  array(w, "fields", table.fields);
  optionalMember(w, "primaryKey", table.primaryKey);
  // Tests presence, not size: an engaged empty list would appear as [].
  if (table.foreignKeys) array(w, "foreignKeys", *table.foreignKeys);
  w.endObject();
}

void encode(const DataPackageDescriptor& d, JsonWriter& w) {
  w.beginObject();
  member(w, "profile", d.profile);
  optionalMember(w, "name", d.name);
  optionalMember(w, "id", d.id);
  optionalMember(w, "title", d.title);
  optionalMember(w, "description", d.description);
  optionalMember(w, "version", d.version);
  if (d.keywords) texts(w, "keywords", *d.keywords);
  if (d.licenses) array(w, "licenses", *d.licenses);
  // Has no presence test, so the key appears even for a descriptor without resources.
  array(w, "resources", d.resources);
  w.endObject();
}

}  // namespace zareva::generator::frictionless
