#pragma once
// The JSON Schema 2020-12 document the generator builds before anything is written: one record
// per schema object, held by `shared_ptr<const Schema>` so that a subschema can sit in several
// places (a definition and a property, say). Records are values: to change one, copy it.
// `schema_encoder.h` writes them; nothing reads JSON Schema back.
//
//   Schema s{.title = "age", .type = {{SchemaType::Integer}}, .minimum = Decimal(0, 0)};
//   Schema list{.type = {{SchemaType::Array}}, .items = SchemaLike(std::move(s))};
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "generator/jsonschema/decimal.h"
#include "runtime/ordered_map.h"

namespace zareva::generator::jsonschema {

// The seven JSON types, in the order of the keyword's description.
enum class SchemaType : std::uint8_t { String, Boolean, Array, Integer, Object, Number, Null };

// "string", "boolean", ...
std::string_view typeText(SchemaType type);

// The two boolean schemas: `Anything` (written true) and `Nothing` (written false).
enum class AnySchema : std::uint8_t { Anything, Nothing };

struct Schema;

// What a subschema position holds: a schema object or a boolean schema.
class SchemaLike {
 public:
  SchemaLike(AnySchema boolean) : value_(boolean) {}
  // Fails with NullReference for a null pointer.
  SchemaLike(std::shared_ptr<const Schema> schema);
  SchemaLike(Schema schema);

  // The schema object, or null for a boolean schema.
  const Schema* schema() const {
    const auto* p = std::get_if<std::shared_ptr<const Schema>>(&value_);
    return p != nullptr ? p->get() : nullptr;
  }
  // The shared record, to place the same schema elsewhere; null for a boolean schema.
  std::shared_ptr<const Schema> shared() const {
    const auto* p = std::get_if<std::shared_ptr<const Schema>>(&value_);
    return p != nullptr ? *p : nullptr;
  }
  std::optional<AnySchema> boolean() const {
    const auto* b = std::get_if<AnySchema>(&value_);
    return b != nullptr ? std::optional(*b) : std::nullopt;
  }

  // By content, not by identity.
  friend bool operator==(const SchemaLike& a, const SchemaLike& b);

 private:
  std::variant<std::shared_ptr<const Schema>, AnySchema> value_;
};

// One allowed value of "enum"; always a text here.
struct ExampleSingleValue {
  std::string value;
  friend bool operator==(const ExampleSingleValue&, const ExampleSingleValue&) = default;
};

// The regular expression of "pattern", as written in the schema.
struct Pattern {
  std::string regex;
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

// "$defs" and "properties": insertion order, each name once.
using SchemaMap = runtime::OrderedMap<std::string, SchemaLike>;

// One schema object. Members are written in this order, each under the keyword its comment
// gives (designated initialisers must follow it too). An absent optional is not written; the
// lists and "properties" are not written when empty; "$defs" and "enum", being optional, are
// written when present, even empty.
struct Schema {
  std::optional<std::string> schema{};                        // "$schema"
  std::optional<std::string> id{};                            // "$id"
  std::optional<std::string> ref{};                           // "$ref"
  std::optional<std::string> comment{};                       // "$comment"
  std::optional<SchemaMap> defs{};                            // "$defs"
  std::optional<std::string> title{};                         // "title"
  std::optional<std::string> description{};                   // "description"
  std::optional<std::vector<SchemaType>> type{};              // "type": one as a string, else an array
  std::optional<std::vector<ExampleSingleValue>> enumValues{};// "enum"
  std::optional<std::string> format{};                        // "format"
  std::vector<SchemaLike> anyOf{};                            // "anyOf"
  std::vector<SchemaLike> oneOf{};                            // "oneOf"
  std::optional<Decimal> minimum{};                           // "minimum"
  std::optional<Decimal> maximum{};                           // "maximum"
  std::optional<Pattern> pattern{};                           // "pattern"
  std::optional<SchemaLike> items{};                          // "items"
  std::vector<std::string> required{};                        // "required"
  SchemaMap properties{};                                     // "properties"
  std::optional<SchemaLike> additionalProperties{};           // "additionalProperties"

  friend bool operator==(const Schema&, const Schema&) = default;
};

inline SchemaLike::SchemaLike(Schema schema)
    : value_(std::make_shared<const Schema>(std::move(schema))) {}

// The "$ref" of the definition filed under `name` in the root's "$defs": "#/$defs/" and the name
// as a JSON Pointer token ("~" as "~0", "/" as "~1") with the ASCII characters that a URI
// fragment cannot hold percent-encoded; other characters, non-ASCII included, stay.
std::string definitionRef(std::string_view name);

}  // namespace zareva::generator::jsonschema
