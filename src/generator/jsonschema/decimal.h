#pragma once
// Decimal bounds of JSON Schema ("minimum", "maximum"): an unscaled integer of any length and a
// scale, kept exactly as read. The scale is part of the value: 1.50 and 1.5 differ and are
// written differently.
//
//   Decimal::parse("1.50")->toString();   // "1.50" (unscaled 150, scale 2)
//   Decimal::parse("1e3")->toString();    // "1E+3" (unscaled 1, scale -3)
//   Decimal(1, 7).toString();             // "1E-7"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/any_value.h"

namespace zareva::generator::jsonschema {

class Decimal {
 public:
  Decimal(std::int64_t unscaled, std::int32_t scale);

  // An optional sign, digits with at most one "." among them (at least one digit), then
  // optionally "e" or "E", an optional sign and digits. Decimal digits of every script count;
  // nothing else may stand anywhere, not even blanks. The exponent and the resulting scale must
  // fit in 32 bits. Absent when the text is no such number.
  static std::optional<Decimal> parse(std::string_view text);

  bool negative() const { return negative_; }
  // The unscaled magnitude in ASCII digits, without leading zeros ("0" for zero).
  const std::string& digits() const { return digits_; }
  std::int32_t scale() const { return scale_; }

  // Plain notation when the scale is not negative and the adjusted exponent (digits - 1 - scale)
  // is at least -6 ("0.000001", "1.50", "12"), else scientific ("1E-7", "1.2E+2", "0E+3").
  // Always a JSON number.
  std::string toString() const;

  friend bool operator==(const Decimal&, const Decimal&) = default;

 private:
  Decimal(bool negative, std::string digits, std::int32_t scale)
      : negative_(negative), digits_(std::move(digits)), scale_(scale) {}

  bool negative_ = false;
  std::string digits_;
  std::int32_t scale_ = 0;
};

// A numeric bound from a schema: the value's YAML text, trimmed of characters up to U+0020 at
// both ends, read by `Decimal::parse`. Absent when there is no value or it is no number.
std::optional<Decimal> toBigDecimalOpt(const std::optional<runtime::ZarevaAny>& value);

}  // namespace zareva::generator::jsonschema
