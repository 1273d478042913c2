/*
 * Reads decimal numbers from text and writes them back without rounding, holding a sign, a string
 * of ASCII digits and a scale. `toBigDecimalOpt` trims a YAML text for `parse`, which goes through
 * it once and sets the scale to the fraction digits less the exponent. `toString` picks plain or
 * scientific notation from those same fields.
 */
#include "generator/jsonschema/decimal.h"

#include <unicode/uchar.h>

#include <limits>

#include "runtime/utf16.h"

namespace zareva::generator::jsonschema {

Decimal::Decimal(std::int64_t unscaled, std::int32_t scale) : negative_(unscaled < 0), scale_(scale) {
  // Negated as unsigned, so that the smallest value has its magnitude too.
  const auto bits = static_cast<std::uint64_t>(unscaled);
  digits_ = std::to_string(negative_ ? 0 - bits : bits);
}

namespace {

// The value of a decimal digit of any script, or -1.
int digitValue(std::string_view text, std::size_t& pos) {
  const auto b = static_cast<unsigned char>(text[pos]);
  if (b < 0x80) {
    ++pos;
    return b >= '0' && b <= '9' ? b - '0' : -1;
  }
  const char32_t c = runtime::decodeUtf8(text, pos);
  // The category decides: an Arabic-Indic three gives 3, while a superscript two is no decimal
  // digit and gives -1.
  if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return -1;
  return u_charDigitValue(static_cast<UChar32>(c));
}

bool isSign(char c) { return c == '+' || c == '-'; }

// The exponent after "e": sign and digits, within 32 bits.
std::optional<std::int64_t> parseExponent(std::string_view text, std::size_t pos) {
  bool negative = false;
  if (pos < text.size() && isSign(text[pos])) negative = text[pos++] == '-';
  if (pos == text.size()) return std::nullopt;
  // The negative side reaches one further, to 2147483648. Checking after each digit keeps `value`
  // far from 64-bit overflow, however long the text.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t value = 0;
  while (pos < text.size()) {
    const int d = digitValue(text, pos);
    if (d < 0) return std::nullopt;
    value = value * 10 + d;
    if (value > limit) return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && isSign(text[pos])) negative = text[pos++] == '-';
  std::string digits;
  digits.reserve(text.size());
  bool point = false;
  bool anyDigit = false;
  std::int64_t fractionDigits = 0;
  std::int64_t exponent = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      ++pos;
      continue;
    }
    if (c == 'e' || c == 'E') {
      const auto e = parseExponent(text, pos + 1);
      if (!e) return std::nullopt;
      exponent = *e;
      break;
    }
    const int d = digitValue(text, pos);
    if (d < 0) return std::nullopt;
    anyDigit = true;
    if (point) ++fractionDigits;
    // Leading zeros carry no value; the scale still counts them after the point.
    if (d != 0 || !digits.empty()) digits += static_cast<char>('0' + d);
  }
  if (!anyDigit) return std::nullopt;
  // "1.50" gives 2 - 0 = 2 and "1e3" gives 0 - 3 = -3. The exponent of "1e-2147483648" is
  // accepted, but its scale, 2147483648, is one too large and is refused below.
  const std::int64_t scale = fractionDigits - exponent;
  if (scale < std::numeric_limits<std::int32_t>::min() || scale > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  // Zero drops its sign but keeps its scale, so "-0.00" is written "0.00". `digits_` must not be
  // empty, as `toString` reads its first character.
  if (digits.empty()) return Decimal(false, "0", static_cast<std::int32_t>(scale));
  return Decimal(negative, std::move(digits), static_cast<std::int32_t>(scale));
}

std::string Decimal::toString() const {
  const auto length = static_cast<std::int64_t>(digits_.size());
  const std::int64_t adjusted = length - 1 - scale_;
  std::string out;
  out.reserve(digits_.size() + 16);
  if (negative_) out += '-';
  if (scale_ >= 0 && adjusted >= -6) {
    if (scale_ == 0) {
      out += digits_;
    } else if (scale_ >= length) {
      out += "0.";
      // Digits "5" with scale 3 get two zeros: "0.005". The bound on `adjusted` allows at most
      // five here.
      out.append(static_cast<std::size_t>(scale_ - length), '0');
      out += digits_;
    } else {
      const auto whole = static_cast<std::size_t>(length - scale_);
      out.append(digits_, 0, whole);
      out += '.';
      out.append(digits_, whole);
    }
    return out;
  }
  out += digits_[0];
  if (length > 1) {
    out += '.';
    out.append(digits_, 1);
  }
  // `adjusted` is not zero here: a negative scale makes it at least 1, and otherwise it is below
  // -6. Digits "150" with scale -2 give "1.50E+4".
  out += adjusted > 0 ? "E+" : "E-";
  out += std::to_string(adjusted > 0 ? adjusted : -adjusted);
  return out;
}

std::optional<Decimal> toBigDecimalOpt(const std::optional<runtime::ZarevaAny>& value) {
  if (!value) return std::nullopt;
  // Blanks must go first, since `parse` refuses them. Bytes are compared unsigned, so those of a
  // non-ASCII digit are not trimmed as negative chars.
  std::string_view text = value->yaml();
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  return Decimal::parse(text);
}

}  // namespace zareva::generator::jsonschema
