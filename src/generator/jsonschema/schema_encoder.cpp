/*
 * Turns the schema model into JSON writer calls by walking it recursively. The entry points for a
 * schema object end in `fields`, which writes one object's members in a fixed order through
 * helpers that each handle one keyword and skip it when it is absent. Subschemas go through
 * `encodeSchemaLike`, which either comes back to `fields` or writes a boolean. A callback can take
 * over the members of "$defs" or "properties", so these can be streamed instead of being held in
 * the model.
 */
#include "generator/jsonschema/schema_encoder.h"

namespace zareva::generator::jsonschema {
namespace {

using text::JsonWriter;

void text(JsonWriter& w, std::string_view keyword, const std::optional<std::string>& value) {
  if (!value) return;
  w.key(keyword);
  w.stringValue(*value);
}

void pattern(JsonWriter& w, const std::optional<Pattern>& value) {
  if (!value) return;
  w.key("pattern");
  w.stringValue(value->regex);
}

// The bound goes out as the decimal's own text, unquoted, so its digits never pass through a
// floating-point type.
void decimal(JsonWriter& w, std::string_view keyword, const std::optional<Decimal>& value) {
  if (!value) return;
  w.key(keyword);
  w.rawValue(value->toString());
}

void schemaLike(JsonWriter& w, std::string_view keyword, const std::optional<SchemaLike>& value) {
  if (!value) return;
  w.key(keyword);
  encodeSchemaLike(*value, w);
}

// Unlike `list` and `required`, this writes the key even for no entries: a present but empty
// `defs` gives "$defs": {}. The caller decides whether the keyword appears at all.
void map(JsonWriter& w, std::string_view keyword, const SchemaMap& entries) {
  w.key(keyword);
  w.beginObject();
  for (const auto& [name, schema] : entries) {
    w.key(name);
    encodeSchemaLike(schema, w);
  }
  w.endObject();
}

void list(JsonWriter& w, std::string_view keyword, const std::vector<SchemaLike>& schemas) {
  if (schemas.empty()) return;
  w.key(keyword);
  w.beginArray();
  for (const SchemaLike& s : schemas) encodeSchemaLike(s, w);
  w.endArray();
}

void types(JsonWriter& w, const std::optional<std::vector<SchemaType>>& value) {
  if (!value) return;
  w.key("type");
  // One type becomes a bare string. An empty vector is not caught here and falls through to the
  // array form, giving [].
  if (value->size() == 1) {
    w.stringValue(typeText(value->front()));
    return;
  }
  w.beginArray();
  for (const SchemaType t : *value) w.stringValue(typeText(t));
  w.endArray();
}

// Only a missing optional leaves the keyword out; a present but empty vector is written as [].
void enumValues(JsonWriter& w, const std::optional<std::vector<ExampleSingleValue>>& value) {
  if (!value) return;
  w.key("enum");
  w.beginArray();
  for (const ExampleSingleValue& v : *value) w.stringValue(v.value);
  w.endArray();
}

void required(JsonWriter& w, const std::vector<std::string>& names) {
  if (names.empty()) return;
  w.key("required");
  w.beginArray();
  for (const std::string& name : names) w.stringValue(name);
  w.endArray();
}

// Members written in place of the schema's own: each writes the members of the open object.
struct Members {
  // Null means the schema's own members are used. The pointers are borrowed, so the functions must
  // outlive the call to `fields`.
  const std::function<void()>* definitions = nullptr;
  const std::function<void()>* properties = nullptr;
};

// The order of these statements is the key order of the output, so moving one changes the
// generated documents.
void fields(const Schema& s, JsonWriter& w, Members members = {}) {
  w.beginObject();
  text(w, "$schema", s.schema);
  text(w, "$id", s.id);
  text(w, "$ref", s.ref);
  text(w, "$comment", s.comment);
  if (members.definitions != nullptr) {
    w.key("$defs");
    w.beginObject();
    (*members.definitions)();
    w.endObject();
  } else if (s.defs) {
    map(w, "$defs", *s.defs);
  }
  text(w, "title", s.title);
  text(w, "description", s.description);
  types(w, s.type);
  enumValues(w, s.enumValues);
  text(w, "format", s.format);
  list(w, "anyOf", s.anyOf);
  list(w, "oneOf", s.oneOf);
  decimal(w, "minimum", s.minimum);
  decimal(w, "maximum", s.maximum);
  pattern(w, s.pattern);
  schemaLike(w, "items", s.items);
  required(w, s.required);
  if (members.properties != nullptr) {
    w.key("properties");
    w.beginObject();
    (*members.properties)();
    w.endObject();
  } else if (!s.properties.empty()) {
    map(w, "properties", s.properties);
  }
  schemaLike(w, "additionalProperties", s.additionalProperties);
  w.endObject();
}

}  // namespace

void encodeSchema(const Schema& s, JsonWriter& w) { fields(s, w); }

void encodeSchema(const Schema& s, JsonWriter& w, const std::function<void()>& properties) {
  fields(s, w, {.properties = &properties});
}

void encodeDocument(const Schema& root, JsonWriter& w, const std::function<void()>& definitions) {
  fields(root, w, {.definitions = &definitions});
}

void encodeSchemaLike(const SchemaLike& schema, JsonWriter& w) {
  if (const Schema* s = schema.schema()) {
    encodeSchema(*s, w);
  } else {
    // Of the boolean schemas, `Anything` gives true and any other value gives false.
    w.boolValue(schema.boolean() == AnySchema::Anything);
  }
}

text::JsonWriterConfig schemaWriterConfig(int indentationStep) {
  return text::JsonWriterConfig().withIndentionStep(indentationStep).withEscapeUnicode(false);
}

void writeSchema(const Schema& document, text::ByteOutput& out, int indentationStep) {
  // The settings are built before the writer is obtained, so a rejected step throws while `out` is
  // still untouched.
  const text::JsonWriterConfig config = schemaWriterConfig(indentationStep);
  text::withThreadWriter(out, config, [&](JsonWriter& w) { encodeSchema(document, w); });
}

}  // namespace zareva::generator::jsonschema
