#pragma once
// Values the system stores without interpreting them. ZarevaAny holds arbitrary YAML content
// as the emitter's text of its node; ZarevaDateTime holds a date-time scalar's text as written,
// never parsed. Equality is by type and text: the two never equal each other.
//
//   ZarevaAny v("5\n");                          // the int scalar 5
//   ZarevaDateTime d("2021-13-01");              // held as is
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "runtime/hash.h"

namespace zareva::runtime {

class ZarevaDateTime;

class ZarevaAny {
 public:
  explicit ZarevaAny(std::string yaml) : yaml_(std::move(yaml)) {}

  const std::string& yaml() const { return yaml_; }

  std::int32_t hashCode() const { return ProductHash("ZarevaAny").mix(textHash(yaml_)).finish(1); }
  // The YAML text itself, trailing line break included.
  const std::string& toString() const { return yaml_; }

  friend bool operator==(const ZarevaAny&, const ZarevaAny&) = default;
  friend bool operator==(const ZarevaAny&, const ZarevaDateTime&) { return false; }

 private:
  std::string yaml_;
};

class ZarevaDateTime {
 public:
  explicit ZarevaDateTime(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }

  std::int32_t hashCode() const {
    return ProductHash("ZarevaDateTime").mix(textHash(text_)).finish(1);
  }
  std::string toString() const { return "ZarevaDateTime(" + text_ + ")"; }

  friend bool operator==(const ZarevaDateTime&, const ZarevaDateTime&) = default;

 private:
  std::string text_;
};

}  // namespace zareva::runtime

template <>
struct std::hash<zareva::runtime::ZarevaAny> {
  std::size_t operator()(const zareva::runtime::ZarevaAny& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
template <>
struct std::hash<zareva::runtime::ZarevaDateTime> {
  std::size_t operator()(const zareva::runtime::ZarevaDateTime& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
