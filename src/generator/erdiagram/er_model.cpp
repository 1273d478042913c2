/*
 * Writes the diagram model as Mermaid text straight into a byte sink. ErDiagram::writeTo emits the
 * header, then passes one ErBody through the entities and after them the relationships, so that
 * the line state carries over from one element to the next. Elements open their own lines and
 * leave them unterminated; the next line or the final line feed ends them.
 */
#include "generator/erdiagram/er_model.h"

#include "generator/erdiagram/er_names.h"

namespace zareva::generator::erdiagram {

std::string_view keyText(ErKey key) {
  switch (key) {
    case ErKey::PK: return "PK";
    case ErKey::FK: return "FK";
    case ErKey::UK: return "UK";
  }
  return "";
}

// Mirrors rightSymbol, with the upper bound on the side of the entity: oneOrMore is }| on the left
// and |{ on the right.
std::string_view leftSymbol(ErCardinality c) {
  switch (c) {
    case ErCardinality::zeroOrOne: return "|o";
    case ErCardinality::exactlyOne: return "||";
    case ErCardinality::zeroOrMore: return "}o";
    case ErCardinality::oneOrMore: return "}|";
  }
  return "";
}

std::string_view rightSymbol(ErCardinality c) {
  switch (c) {
    case ErCardinality::zeroOrOne: return "o|";
    case ErCardinality::exactlyOne: return "||";
    case ErCardinality::zeroOrMore: return "o{";
    case ErCardinality::oneOrMore: return "|{";
  }
  return "";
}

void ErBody::newline() {
  // The feed comes before a line, not after it; the header already ends in one, so the first body
  // line must add none.
  if (started_) sink_.appendAscii('\n');
  started_ = true;
}

void ErBody::startLine(int indent) {
  newline();
  for (int i = 0; i < indent; ++i) sink_.appendAscii(' ');
}

void ErAttribute::writeTo(ErBody& body) const {
  body.append(typeName);
  if (multivalued) body.append("[]");
  if (optional) body.append("?");
  body.append(" ");
  body.append(name);
  const char* separator = " ";
  for (const ErKey key : keys) {
    body.append(separator);
    body.append(keyText(key));
    separator = ", ";
  }
}

void ErEntity::writeTo(ErBody& body) const {
  body.startLine(2);
  body.append(name);
  // An entity without attributes is its name alone, with no empty braces.
  if (attributes.empty()) return;
  body.append(" {");
  for (const ErAttribute& attribute : attributes) {
    body.startLine(4);
    attribute.writeTo(body);
  }
  body.startLine(2);
  body.append("}");
}

// An optional multivalued reference gives, for example: Person ||..o{ Address : "addresses"
void ErRelationship::writeTo(ErBody& body) const {
  body.startLine(2);
  body.append(leftEntity);
  body.append(" ");
  body.append(leftSymbol(leftCardinality));
  body.append(identifying ? "--" : "..");
  body.append(rightSymbol(rightCardinality));
  body.append(" ");
  body.append(rightEntity);
  body.append(" : ");
  body.append(ErName::label(label));
}

void ErDiagram::writeTo(text::Utf8ByteSink& sink) const {
  sink.append("%% GENERATED FROM ZAREVA\nerDiagram\n");
  ErBody body(sink);
  for (const ErEntity& entity : entities) entity.writeTo(body);
  // This ends the last entity's line; the feed from the next startLine then leaves the blank one.
  if (!entities.empty() && !relationships.empty()) body.startBlankLine();
  for (const ErRelationship& relationship : relationships) relationship.writeTo(body);
  sink.appendAscii('\n');
}

}  // namespace zareva::generator::erdiagram
