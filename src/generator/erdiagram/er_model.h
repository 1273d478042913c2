#pragma once
// The model of a Mermaid erDiagram and its writer. Names and tokens arrive fit for Mermaid
// (ErName); the writer copies them as they stand and builds no text in memory.
//
//   ErDiagram{{ErEntity{"Person", {ErAttribute{"string", "id", {ErKey::PK}}}}}, {}}.writeTo(sink);
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8_byte_sink.h"

namespace zareva::generator::erdiagram {

enum class ErKey { PK, FK, UK };
std::string_view keyText(ErKey key);

enum class ErCardinality { zeroOrOne, exactlyOne, zeroOrMore, oneOrMore };
// The two-character crow's foot beside the left or the right entity.
std::string_view leftSymbol(ErCardinality c);
std::string_view rightSymbol(ErCardinality c);

// The lines of a diagram body, with a line feed between two of them and none before the first.
class ErBody {
 public:
  explicit ErBody(text::Utf8ByteSink& sink) : sink_(sink) {}
  void newline();
  void startLine(int indent);
  void startBlankLine() { newline(); }
  void append(std::string_view text) { sink_.append(text); }

 private:
  text::Utf8ByteSink& sink_;
  bool started_ = false;
};

struct ErAttribute {
  std::string typeName;
  std::string name;
  std::vector<ErKey> keys;
  bool multivalued = false;
  bool optional = false;

  void writeTo(ErBody& body) const;
  friend bool operator==(const ErAttribute&, const ErAttribute&) = default;
};

struct ErEntity {
  std::string name;
  std::vector<ErAttribute> attributes;

  void writeTo(ErBody& body) const;
  friend bool operator==(const ErEntity&, const ErEntity&) = default;
};

struct ErRelationship {
  std::string leftEntity;
  std::string rightEntity;
  ErCardinality leftCardinality = ErCardinality::exactlyOne;
  ErCardinality rightCardinality = ErCardinality::exactlyOne;
  // Solid connector when true, dotted otherwise.
  bool identifying = false;
  // Raw text: made safe as it is written.
  std::string label;

  void writeTo(ErBody& body) const;
  friend bool operator==(const ErRelationship&, const ErRelationship&) = default;
};

struct ErDiagram {
  std::vector<ErEntity> entities;
  std::vector<ErRelationship> relationships;

  // The whole document; neither flushes nor closes the sink.
  void writeTo(text::Utf8ByteSink& sink) const;
  friend bool operator==(const ErDiagram&, const ErDiagram&) = default;
};

}  // namespace zareva::generator::erdiagram
