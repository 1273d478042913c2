/*
 * Turns one YAML node into one typed value, checking the node's kind and tag before its text is
 * read. Text, URIs and date-times pass through decodeText and so share its test and its error,
 * while integers and booleans demand their own tag and read the characters here. URI-or-CURIE,
 * localized and any-values are handed to the codecs of the yaml library. The functions share no
 * state, and each failed check here raises its error at the node being decoded.
 */
#include "metamodel/decode/value_decoders.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "yaml/value_codecs.h"

namespace zareva::metamodel {

using yaml::Node;
namespace tags = yaml::tags;

bool isTextScalar(const Node& node) {
  if (!node.isScalar()) return false;
  // An unquoted 1.0 or true is therefore usable as text: a node tagged float with the text 1.0
  // decodes to "1.0". The null tag is left out, so a null under a text key is an error and not a
  // string.
  const std::string& tag = node.tag();
  return tag == tags::kStr || tag == tags::kInt || tag == tags::kFloat || tag == tags::kBool;
}

bool isNullTagged(const Node& node) { return node.tag() == tags::kNull; }

// Narrower than isNullTagged: a mapping or sequence that carries the null tag is refused here.
bool isNullScalar(const Node& node) { return node.isScalar() && node.tag() == tags::kNull; }

Text decodeText(const Node& node) {
  if (!isTextScalar(node)) yaml::decodeError("string value", node);
  return Text(node.text());
}

Uri decodeUri(const Node& node) { return Uri(decodeText(node)); }

ZarevaDateTime decodeDateTime(const Node& node) { return ZarevaDateTime(decodeText(node)); }

namespace {

// A plain range test, so the result does not depend on the locale and a negative char is simply
// not a digit.
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Accepts an optional sign and decimal digits only. The int tag alone is not enough: 0x1F is a
// core-schema integer too, but fails at the x.
Int decodeInteger(const Node& node) {
  constexpr std::string_view kExpected = "32-bit signed integer number value";
  if (!node.isScalar() || node.tag() != tags::kInt) yaml::decodeError(kExpected, node);
  std::string_view text = node.text();
  bool negative = false;
  // The sign is taken off by hand because std::from_chars does not accept a leading plus.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign has nothing left at this point and is refused.
  if (text.empty()) yaml::decodeError(kExpected, node);
  // Also stops a second sign: for "--5" the remaining "-5" would otherwise be read by from_chars
  // as a negative number.
  for (char c : text)
    if (!isAsciiDigit(c)) yaml::decodeError(kExpected, node);
  // Leading zeros do not count against the range.
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  // The magnitude is read in 64 bits so that -2147483648 works: 2147483648 does not fit in 32
  // signed bits until it is negated.
  std::int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // A run of digits too long even for 64 bits, such as 99999999999999999999, ends here with the
  // same message as any other bad integer.
  if (ec != std::errc() || end != text.data() + text.size()) yaml::decodeError(kExpected, node);
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Catches what fits in 64 bits but not in Int: 2147483648 without a minus gets this far and
  // fails.
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
    yaml::decodeError(kExpected, node);
  return static_cast<Int>(value);
}

// The tag decides whether the node is a boolean at all; the text then only separates true from
// everything else, so no spelling raises an error once the tag is right.
bool decodeBoolean(const Node& node) {
  if (!node.isScalar() || node.tag() != tags::kBool) yaml::decodeError("boolean value", node);
  const std::string_view text = node.text();
  // "true" has four letters and "false" has five, so the length settles most false values without
  // a comparison.
  if (text.size() != 4) return false;
  constexpr std::string_view kTrue = "true";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = text[i];
    // Folds ASCII capitals so that True and TRUE read the same as true.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kTrue[i]) return false;
  }
  return true;
}

UriOrCurie decodeUriOrCurie(const Node& node) { return yaml::uriOrCurieCodec().decode(node); }

LocalizedText decodeLocalizedText(const Node& node) {
  return yaml::localizedTextCodec().decode(node);
}

ZarevaAny decodeAny(const Node& node) { return yaml::anythingCodec().decode(node); }

}  // namespace zareva::metamodel
