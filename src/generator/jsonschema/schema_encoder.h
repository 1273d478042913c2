#pragma once
// Writes the JSON Schema document model as JSON through the JSON writer, in one pass and with no
// state of its own, so any thread may use it. Keys follow the members' declared order in
// `Schema`; absent and empty members are left out as `Schema` says; one type is written as a
// string and any other number of them as an array; boolean schemas as true and false; bounds as
// their decimal text. Subschemas are written by recursion: the depth is that of the model, which
// the generator builds a few levels deep.
//
//   StringOutput out;
//   writeSchema(document, out, 2);
#include <functional>

#include "generator/jsonschema/schema.h"
#include "text/byte_output.h"
#include "text/json_writer.h"

namespace zareva::generator::jsonschema {

// One schema object as the next value of `writer`.
void encodeSchema(const Schema& schema, text::JsonWriter& writer);
// With "properties" written by `properties`, which writes the members of the open object; the
// schema's own "properties" is not read.
void encodeSchema(const Schema& schema, text::JsonWriter& writer, const std::function<void()>& properties);
void encodeSchemaLike(const SchemaLike& schema, text::JsonWriter& writer);
// The root object with "$defs" in its place written by `definitions`, which writes the members
// (each a key and its schema) of the open object; the root's own "$defs" is not read.
void encodeDocument(const Schema& root, text::JsonWriter& writer, const std::function<void()>& definitions);

// The settings of a document write: `indentationStep` spaces per level (InvalidArgument "'indentionStep'
// should be not less than 0" when negative), non-ASCII text as UTF-8.
text::JsonWriterConfig schemaWriterConfig(int indentationStep);

// The whole document into `out` with the calling thread's JSON writer; nothing follows it.
// A negative step fails before anything is written.
void writeSchema(const Schema& document, text::ByteOutput& out, int indentationStep);

}  // namespace zareva::generator::jsonschema
