/*
 * Names the JSON types, compares subschemas and builds "$ref" texts for definitions. Escaping in a
 * reference has two layers, JSON Pointer and URI fragment, applied in one pass over the bytes of
 * the name.
 */
#include "generator/jsonschema/schema.h"

#include "runtime/failure.h"

namespace zareva::generator::jsonschema {

std::string_view typeText(SchemaType type) {
  switch (type) {
    case SchemaType::String: return "string";
    case SchemaType::Boolean: return "boolean";
    case SchemaType::Array: return "array";
    case SchemaType::Integer: return "integer";
    case SchemaType::Object: return "object";
    case SchemaType::Number: return "number";
    case SchemaType::Null: return "null";
  }
  return "null";
}

SchemaLike::SchemaLike(std::shared_ptr<const Schema> schema) : value_(std::move(schema)) {
  // Asks the stored value, because the argument has been moved from; `this->` is needed as the
  // parameter hides the method.
  if (this->schema() == nullptr) throw runtime::NullReference();
}

bool operator==(const SchemaLike& a, const SchemaLike& b) {
  if (a.boolean() || b.boolean()) return a.boolean() == b.boolean();
  // One shared record is equal at once; otherwise the records are compared member by member, down
  // through their subschemas.
  return a.schema() == b.schema() || *a.schema() == *b.schema();
}

namespace {

// What a URI fragment holds as it is: unreserved, sub-delims, ":", "@", "/" and "?".
bool fragmentChar(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-': case '.': case '_': case '~':
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',':
    case ';': case '=': case ':': case '@': case '/': case '?':
      return true;
    default:
      return false;
  }
}

constexpr char kHex[] = "0123456789ABCDEF";

}  // namespace

std::string definitionRef(std::string_view name) {
  std::string ref = "#/$defs/";
  ref.reserve(ref.size() + name.size());
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // "~" and "/" come before `fragmentChar`, which would let both through unescaped. "a b/c%"
    // becomes "#/$defs/a%20b~1c%25".
    if (c == '~') {
      ref += "~0";
    } else if (c == '/') {
      ref += "~1";
    } else if (c >= 0x80 || fragmentChar(c)) {
      ref += ch;
    } else {
      ref += '%';
      ref += kHex[c >> 4];
      ref += kHex[c & 0xF];
    }
  }
  return ref;
}

}  // namespace zareva::generator::jsonschema
