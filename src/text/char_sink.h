#pragma once
// Where text generators put their characters. Text arrives as UTF-16 code units or as UTF-8
// (in which a surrogate may stand encoded on its own, as three bytes).
#include <string_view>

namespace zareva::text {

class CharSink {
 public:
  virtual ~CharSink() = default;
  virtual void append(char16_t unit) = 0;
  virtual void append(std::u16string_view text) = 0;
  virtual void append(std::string_view utf8) = 0;
};

}  // namespace zareva::text
