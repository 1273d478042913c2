// How the Turtle writer spells one term.
#include <algorithm>
#include <type_traits>

#include "generator/rdf/rdf_escape.h"
#include "generator/rdf/turtle_writer.h"
#include "generator/rdf/vocabulary.h"
#include "runtime/ascii.h"

namespace zareva::generator::rdf {

namespace {

using runtime::isAsciiDigit;
using runtime::isAsciiLetter;

std::size_t afterSign(std::string_view s, std::size_t i) {
  return i < s.size() && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
}

std::size_t digitRun(std::string_view s, std::size_t i) {
  while (i < s.size() && isAsciiDigit(s[i])) ++i;
  return i;
}

// [+-]? [0-9]+
bool isTurtleInteger(std::string_view s) {
  const std::size_t a = afterSign(s, 0), b = digitRun(s, a);
  return b == s.size() && b > a;
}

// [+-]? [0-9]* "." [0-9]+
bool isTurtleDecimal(std::string_view s) {
  const std::size_t a = afterSign(s, 0), b = digitRun(s, a);
  if (b >= s.size() || s[b] != '.') return false;
  const std::size_t c = digitRun(s, b + 1);
  return c == s.size() && c > b + 1;
}

// [+-]? ([0-9]+ "."? [0-9]* | "." [0-9]+) [eE] [+-]? [0-9]+
bool isTurtleDouble(std::string_view s) {
  const std::size_t a = afterSign(s, 0), b = digitRun(s, a);
  std::size_t mantissaEnd = b, fractionDigits = 0;
  if (b < s.size() && s[b] == '.') {
    mantissaEnd = digitRun(s, b + 1);
    fractionDigits = mantissaEnd - (b + 1);
  }
  if (b == a && fractionDigits == 0) return false;
  if (mantissaEnd >= s.size() || (s[mantissaEnd] != 'e' && s[mantissaEnd] != 'E')) return false;
  const std::size_t e = afterSign(s, mantissaEnd + 1), f = digitRun(s, e);
  return f == s.size() && f > e;
}

bool isLocalNameStart(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == ':'; }
bool isLocalNameChar(char c) { return isLocalNameStart(c) || c == '-' || c == '.'; }

bool isXsd(const Iri& iri, std::string_view localName) {
  const std::string& text = iri.value();
  return text.size() == XmlSchema::kNamespace.size() + localName.size() && text.starts_with(XmlSchema::kNamespace) &&
         text.ends_with(localName);
}

// Turtle reads the bare lexical form back as this very literal.
bool isXsdShorthand(const Iri& datatype, std::string_view lexical) {
  if (isXsd(datatype, "integer")) return isTurtleInteger(lexical);
  if (isXsd(datatype, "decimal")) return isTurtleDecimal(lexical);
  if (isXsd(datatype, "double")) return isTurtleDouble(lexical);
  if (isXsd(datatype, "boolean")) return lexical == "true" || lexical == "false";
  return false;
}

}  // namespace

void TurtleWriter::sortByNamespaceLength() {
  std::stable_sort(namespaces_.begin(), namespaces_.end(),
                   [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
}

bool TurtleWriter::fits(const std::string& iri, std::size_t index) const {
  const std::string& ns = namespaces_[index].second;
  if (!iri.starts_with(ns)) return false;
  if (iri.size() == ns.size()) return true;
  if (!isLocalNameStart(iri[ns.size()]) || iri.back() == '.') return false;
  return std::all_of(iri.begin() + static_cast<std::ptrdiff_t>(ns.size()) + 1, iri.end(), isLocalNameChar);
}

void TurtleWriter::writeIri(const Iri& iri) {
  const std::string& text = iri.value();
  for (std::size_t i = 0; i < namespaces_.size(); ++i) {
    if (!fits(text, i)) continue;
    sink_.append(std::string_view(namespaces_[i].first));
    sink_.putByte(':');
    sink_.append(std::string_view(text).substr(namespaces_[i].second.size()));
    return;
  }
  writeIriRef(text);
}

void TurtleWriter::writeIriRef(const std::string& iri) {
  sink_.putByte('<');
  writeIriChars(sink_, iri, NonAscii::verbatim);
  sink_.putByte('>');
}

void TurtleWriter::writeQuoted(const std::string& text) {
  if (text.find('\n') == std::string::npos) {
    sink_.putByte('"');
    writeStringChars(sink_, text, shortStringTable(), NonAscii::verbatim);
    sink_.putByte('"');
  } else {
    sink_.append(std::string_view("\"\"\""));
    writeStringChars(sink_, text, longStringTable(), NonAscii::verbatim);
    sink_.append(std::string_view("\"\"\""));
  }
}

void TurtleWriter::writeLiteral(const Literal& literal) {
  const Iri& datatype = literal.datatype();
  if (&datatype == &XmlSchema::string() || isXsd(datatype, "string")) {
    writeQuoted(literal.lexical());
  } else if (isXsdShorthand(datatype, literal.lexical())) {
    sink_.append(std::string_view(literal.lexical()));
  } else {
    writeQuoted(literal.lexical());
    sink_.append(std::string_view("^^"));
    writeIri(datatype);
  }
}

void TurtleWriter::writePredicate(const Iri& predicate) {
  if (&predicate == &Rdf::type() || predicate == Rdf::type()) {
    sink_.putByte('a');
  } else {
    writeIri(predicate);
  }
}

void TurtleWriter::writeResource(ResourceRef resource) {
  resource.visit([&](const auto& t) {
    if constexpr (std::is_same_v<std::decay_t<decltype(t)>, Iri>) {
      writeIri(t);
    } else {
      sink_.append(std::string_view("_:"));
      writeVerbatim(sink_, t.label());
    }
  });
}

void TurtleWriter::writeObject(NodeRef object) {
  object.visit([&](const auto& t) {
    using T = std::decay_t<decltype(t)>;
    if constexpr (std::is_same_v<T, Literal>) {
      writeLiteral(t);
    } else if constexpr (std::is_same_v<T, LanguageLiteral>) {
      writeQuoted(t.lexical());
      sink_.putByte('@');
      writeVerbatim(sink_, t.language());
    } else {
      writeResource(t);
    }
  });
}

}  // namespace zareva::generator::rdf
