// How the Turtle writer spells one term.
#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "generator/rdf/rdf_escape.h"
#include "generator/rdf/turtle_writer.h"
#include "generator/rdf/vocabulary.h"
#include "runtime/ascii.h"

namespace zareva::generator::rdf {

namespace {

using runtime::isAsciiDigit;
using runtime::isAsciiLetter;

// Returns `i` unchanged when no sign stands there, also at the end of the text, so a caller can go
// straight on to digitRun.
std::size_t afterSign(std::string_view s, std::size_t i) {
  return i < s.size() && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
}

std::size_t digitRun(std::string_view s, std::size_t i) {
  while (i < s.size() && isAsciiDigit(s[i])) ++i;
  return i;
}

// [+-]? [0-9]+
bool isTurtleInteger(std::string_view s) {
  // A run is empty when its end equals its start, so "-" gives a == b == 1 and is refused.
  const std::size_t a = afterSign(s, 0), b = digitRun(s, a);
  return b == s.size() && b > a;
}

// [+-]? [0-9]* "." [0-9]+
bool isTurtleDecimal(std::string_view s) {
  // "-.5" gives a = 1, b = 1 and c = 3, the full length, and passes. "1." has no digit after the
  // point and is refused, because Turtle would read that point as the end of the statement.
  const std::size_t a = afterSign(s, 0), b = digitRun(s, a);
  if (b >= s.size() || s[b] != '.') return false;
  const std::size_t c = digitRun(s, b + 1);
  return c == s.size() && c > b + 1;
}

// [+-]? ([0-9]+ "."? [0-9]* | "." [0-9]+) [eE] [+-]? [0-9]+
bool isTurtleDouble(std::string_view s) {
  // "1.5E-3" gives b = 1, mantissaEnd = 3, e = 5 and f = 6, the full length.
  const std::size_t a = afterSign(s, 0), b = digitRun(s, a);
  std::size_t mantissaEnd = b, fractionDigits = 0;
  if (b < s.size() && s[b] == '.') {
    mantissaEnd = digitRun(s, b + 1);
    fractionDigits = mantissaEnd - (b + 1);
  }
  // Refuses a mantissa without digits, such as ".e1"; "1.e5" passes, its digits being before the
  // point.
  if (b == a && fractionDigits == 0) return false;
  // The exponent is what tells a double from a decimal, so "1.0" is no shorthand for a double.
  if (mantissaEnd >= s.size() || (s[mantissaEnd] != 'e' && s[mantissaEnd] != 'E')) return false;
  const std::size_t e = afterSign(s, mantissaEnd + 1), f = digitRun(s, e);
  return f == s.size() && f > e;
}

bool isLocalNameStart(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == ':'; }
bool isLocalNameChar(char c) { return isLocalNameStart(c) || c == '-' || c == '.'; }

// Turtle reads the bare lexical form back as this very literal.
bool isXsdShorthand(const Iri& datatype, std::string_view lexical) {
  if (isTerm(datatype, XmlSchema::integer())) return isTurtleInteger(lexical);
  if (isTerm(datatype, XmlSchema::decimal())) return isTurtleDecimal(lexical);
  if (isTerm(datatype, XmlSchema::double_())) return isTurtleDouble(lexical);
  if (isTerm(datatype, XmlSchema::boolean())) return lexical == "true" || lexical == "false";
  return false;
}

}  // namespace

// Longest first, so that prefixFor can stop at its first hit. The stable sort keeps namespaces of
// equal length in the order begin() added them.
void TurtleWriter::sortByNamespaceLength() {
  std::stable_sort(namespaces_.begin(), namespaces_.end(),
                   [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
}

bool TurtleWriter::fits(const std::string& iri, std::size_t index) const {
  const std::string& ns = namespaces_[index].second;
  if (!iri.starts_with(ns)) return false;
  // The local part may be empty: an IRI equal to the namespace is spelled as the prefix and a
  // colon.
  if (iri.size() == ns.size()) return true;
  // With the namespace "urn:ex:", "urn:ex:a.b" fits but "urn:ex:-a" and "urn:ex:a." do not: a
  // local name cannot start with a hyphen or end in a point. Characters outside the accepted ASCII
  // set also send the IRI to brackets instead of being escaped.
  if (!isLocalNameStart(iri[ns.size()]) || iri.back() == '.') return false;
  return std::all_of(iri.begin() + static_cast<std::ptrdiff_t>(ns.size()) + 1, iri.end(), isLocalNameChar);
}

// A longer namespace can match as text and still not fit: for "urn:a-b", "urn:a" leaves "-b", so
// the search goes on to "urn:", which leaves "a-b".
std::ptrdiff_t TurtleWriter::prefixFor(const std::string& iri) const {
  for (std::size_t i = 0; i < namespaces_.size(); ++i) {
    if (fits(iri, i)) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void TurtleWriter::writeIri(const Iri& iri) {
  const int term = iri.vocabularyTerm();
  if (term < 0 || !begun_) {
    writeIriText(iri.value());
    return;
  }
  // The namespace table is fixed from the first statement on, and with it each constant's name.
  Spelling& spelling = spellings_[static_cast<std::size_t>(term)];
  if (!spelling.known) {
    // Set before the search so that finding no prefix is remembered as well; later calls then go
    // straight to the bracketed form.
    spelling.known = true;
    if (const std::ptrdiff_t i = prefixFor(iri.value()); i >= 0) {
      const auto& [prefix, ns] = namespaces_[static_cast<std::size_t>(i)];
      spelling.prefixed = true;
      spelling.name = prefix + ":" + iri.value().substr(ns.size());
    }
  }
  if (spelling.prefixed) {
    out_.put(spelling.name);
  } else {
    writeIriRef(iri.value());
  }
}

void TurtleWriter::writeIriText(const std::string& iri) {
  // The room the spelling can take: a prefix and a colon, or brackets and six bytes a character.
  if (!begun_ || !out_.makeRoom(std::max(longestPrefix_ + 1 + iri.size(), 6 * iri.size() + 2))) {
    // Without a fixed namespace table, or when the worst case exceeds a whole block, the spelling
    // is written but not cached. With a short prefix, an IRI of 1365 bytes needs 6 * 1365 + 2 =
    // 8192 and still fits.
    spellIri(iri);
    return;
  }
  if (spelledIris_.empty()) spelledIris_.resize(kSpelledIris);
  const auto address = reinterpret_cast<std::uintptr_t>(iri.data());
  // Each IRI has one possible slot, and a collision replaces what is there. The mask reaches every
  // slot only while kSpelledIris is a power of two.
  SpelledIri& cached = spelledIris_[((address >> 4) ^ iri.size()) & (kSpelledIris - 1)];
  // The address is a cheap first test but not proof, since the same storage may by now hold
  // another text; comparing the text settles it.
  if (cached.data == iri.data() && cached.text == iri) {
    out_.put(cached.spelled);
    return;
  }
  // The mark stays valid because makeRoom has already reserved the worst case: a handover during
  // spellIri would reset the block and leave since(mark) wrong.
  const std::size_t mark = out_.mark();
  spellIri(iri);
  cached.data = iri.data();
  cached.text = iri;
  cached.spelled = out_.since(mark);
}

void TurtleWriter::spellIri(const std::string& iri) {
  const std::ptrdiff_t i = prefixFor(iri);
  if (i < 0) {
    writeIriRef(iri);
    return;
  }
  const auto& [prefix, ns] = namespaces_[static_cast<std::size_t>(i)];
  out_.put(prefix);
  out_.put(':');
  // Needs no escaping, as fits() admits only characters that may stand bare in a local name.
  out_.put(std::string_view(iri).substr(ns.size()));
}

void TurtleWriter::writeIriRef(const std::string& iri) {
  out_.put('<');
  writeIriChars(out_, iri, NonAscii::verbatim);
  out_.put('>');
}

void TurtleWriter::writeQuoted(const std::string& text) {
  // Only a line feed calls for the long form, which has its own escape table.
  if (text.find('\n') == std::string::npos) {
    out_.put('"');
    writeStringChars(out_, text, shortStringTable(), NonAscii::verbatim);
    out_.put('"');
  } else {
    out_.put(std::string_view("\"\"\""));
    writeStringChars(out_, text, longStringTable(), NonAscii::verbatim);
    out_.put(std::string_view("\"\"\""));
  }
}

// An integer "1" is written bare, while a double "1.0" is quoted with its datatype, because Turtle
// would read the bare form as a decimal.
void TurtleWriter::writeLiteral(const Literal& literal) {
  const Iri& datatype = literal.datatype();
  if (isTerm(datatype, XmlSchema::string())) {
    writeQuoted(literal.lexical());
  } else if (isXsdShorthand(datatype, literal.lexical())) {
    out_.put(literal.lexical());
  } else {
    writeQuoted(literal.lexical());
    out_.put(std::string_view("^^"));
    writeIri(datatype);
  }
}

// Turtle accepts "a" for rdf:type only as a predicate, so the shortcut is here and not in
// writeIri.
void TurtleWriter::writePredicate(const Iri& predicate) {
  if (isTerm(predicate, Rdf::type())) {
    out_.put('a');
  } else {
    writeIri(predicate);
  }
}

void TurtleWriter::writeResource(ResourceRef resource) {
  resource.visit([&](const auto& t) {
    if constexpr (std::is_same_v<std::decay_t<decltype(t)>, Iri>) {
      writeIri(t);
    } else {
      out_.put(std::string_view("_:"));
      writeVerbatim(out_, t.label());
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
      out_.put('@');
      // Can go out as it stands because triple() and list() check the tag before they write
      // anything.
      writeVerbatim(out_, t.language());
    } else {
      // An InlineBlankNode does not get here from triple() or list(), which handle it themselves;
      // it would be spelled as a label.
      writeResource(t);
    }
  });
}

}  // namespace zareva::generator::rdf
