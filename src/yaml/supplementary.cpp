#include "yaml/supplementary.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>

#include "runtime/utf16.h"

namespace zareva::yaml {
namespace {

constexpr char32_t kPrivateFirst = SupplementaryCodec::kPrivateFirst;
constexpr char32_t kPrivateLast = SupplementaryCodec::kPrivateLast;
constexpr std::size_t kPrivateCount = kPrivateLast - kPrivateFirst + 1;
constexpr char32_t kHalfBits = 10;
constexpr char32_t kHalfMask = (1u << kHalfBits) - 1;

bool isPrivateUse(char32_t c) { return c >= kPrivateFirst && c <= kPrivateLast; }

// Decodes a four-byte sequence at `i` only when it is valid; advances `i` past it then.
std::optional<char32_t> supplementaryAt(std::string_view s, std::size_t& i) {
  // Valid four-byte sequences start at 0xF0 or above, so other bytes are turned away before
  // decoding. On failure i stays put and the caller handles the single byte itself.
  if (static_cast<unsigned char>(s[i]) < 0xF0) return std::nullopt;
  std::size_t j = i;
  const char32_t c = runtime::decodeUtf8(s, j);
  if (c < 0x10000) return std::nullopt;
  i = j;
  return c;
}

// One half of a marked character at `i`, advancing `i` past it.
std::optional<char32_t> half(std::string_view s, std::size_t& i) {
  if (i >= s.size()) return std::nullopt;
  const char32_t c = runtime::decodeUtf8(s, i);
  // Halves are 10-bit values, so they use only U+E000 to U+E3FF; a higher private-use character is
  // not one.
  if (c < kPrivateFirst || c > kPrivateFirst + kHalfMask) return std::nullopt;
  return c - kPrivateFirst;
}

}  // namespace

void SupplementaryCodec::Scanner::text(std::string_view s, bool scalar) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Continuation bytes pass here too, one at a time; they are all below 0xC0.
    if (b < 0xEE) {
      ++i;
    } else if (b < 0xF0) {  // a private-use character needs a lead of 0xEE or 0xEF
      const char32_t c = runtime::decodeUtf8(s, i);
      if (isPrivateUse(c)) privateUse_.set(c - kPrivateFirst);
    } else if (const auto c = supplementaryAt(s, i)) {
      if (scalar) supplementary_.insert(*c);
    } else {
      ++i;
    }
  }
}

void SupplementaryCodec::Scanner::walk(const Node& n) {
  text(n.tag(), false);
  switch (n.kind()) {
    case NodeKind::Scalar:
      text(n.text(), true);
      return;
    case NodeKind::Sequence:
      for (const auto& item : n.items()) walk(*item);
      return;
    case NodeKind::Mapping:
      for (const auto& [key, value] : n.entries()) {
        walk(*key);
        walk(*value);
      }
      return;
  }
}

std::optional<SupplementaryCodec> SupplementaryCodec::Scanner::codec() const {
  if (supplementary_.empty()) return std::nullopt;
  std::vector<char32_t> free;
  for (std::size_t i = 0; i < kPrivateCount; ++i)
    if (!privateUse_.test(i)) free.push_back(kPrivateFirst + static_cast<char32_t>(i));
  if (free.empty()) return std::nullopt;
  std::vector<char32_t> chars(supplementary_.begin(), supplementary_.end());
  std::sort(chars.begin(), chars.end());  // the same stand-ins on every run
  SupplementaryCodec codec;
  if (chars.size() > free.size()) {
    // The marker may be a half as well: the output is read left to right and the marker occurs
    // nowhere but at the start of a triple.
    codec.marker_ = free.back();
    free.pop_back();
    chars.resize(free.size());
  }
  codec.originals_.assign(kPrivateCount, 0);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    codec.standIns_.emplace(chars[i], free[i]);
    codec.originals_[free[i] - kPrivateFirst] = chars[i];
  }
  return codec;
}

bool SupplementaryCodec::Screen::holds(std::string_view text) {
  // Errs towards true: other characters led by 0xEF, such as fullwidth letters, also match and
  // merely cost a Scanner pass.
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xEE; });
}

void SupplementaryCodec::Screen::node(const NodePtr& node) { walk(*node); }

void SupplementaryCodec::Screen::walk(const Node& n) {
  found_ = found_ || holds(n.tag()) || holds(n.text());
  for (const auto& item : n.items()) walk(*item);
  for (const auto& [key, value] : n.entries()) {
    walk(*key);
    walk(*value);
  }
}

std::optional<SupplementaryCodec> SupplementaryCodec::forTree(const Node& root) {
  Scanner scanner;
  scanner.walk(root);
  return scanner.codec();
}

bool SupplementaryCodec::applies(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The copy takes the advance, so the scan itself moves by single bytes and gets past malformed
    // ones.
    std::size_t j = i;
    if (supplementaryAt(text, j)) return true;
  }
  return false;
}

std::string SupplementaryCodec::encode(std::string_view text) const {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t i = 0; i < text.size();) {
    const auto c = supplementaryAt(text, i);
    if (!c) {
      out += text[i++];
    } else if (const auto it = standIns_.find(*c); it != standIns_.end()) {
      runtime::appendUtf8(out, it->second);
    } else {
      // Subtracting 0x10000 leaves 20 bits. U+1F600 gives 0xF600, whose halves are 0x3D and 0x200,
      // so the output is the marker, U+E03D and U+E200. Only characters cut from the list in
      // codec() get here, so marker_ is set.
      const char32_t bits = *c - 0x10000;
      runtime::appendUtf8(out, marker_);
      runtime::appendUtf8(out, kPrivateFirst + (bits >> kHalfBits));
      runtime::appendUtf8(out, kPrivateFirst + (bits & kHalfMask));
    }
  }
  return out;
}

std::string SupplementaryCodec::decode(std::string_view emitted) const {
  std::string out;
  out.reserve(emitted.size());
  decode(emitted, true, out);
  return out;
}

std::size_t SupplementaryCodec::decode(std::string_view emitted, bool last, std::string& out) const {
  std::size_t i = 0;
  while (i < emitted.size()) {
    const auto b = static_cast<unsigned char>(emitted[i]);
    if (b != 0xEE && b != 0xEF) {
      out += emitted[i++];
      continue;
    }
    // A character cut off at the end of this piece waits for the next.
    if (!last && i + 3 > emitted.size()) break;
    const std::size_t at = i;
    const char32_t c = runtime::decodeUtf8(emitted, i);
    if (isPrivateUse(c) && originals_[c - kPrivateFirst] != 0) {
      runtime::appendUtf8(out, originals_[c - kPrivateFirst]);
      continue;
    }
    if (c == marker_ && marker_ != 0) {
      // The two halves take six bytes after the marker. If they have not all arrived, i returns to
      // the marker so that the next call sees the triple whole.
      if (!last && i + 6 > emitted.size()) {
        i = at;
        break;
      }
      std::size_t j = i;
      const auto high = half(emitted, j);
      const auto low = high ? half(emitted, j) : std::nullopt;
      // Always both, as encode() wrote them: libyaml keeps a text's characters together.
      if (high && low) {
        // Reverses the split in encode(): 0x3D shifted by 10 and joined with 0x200 is 0xF600, and
        // adding 0x10000 restores U+1F600.
        runtime::appendUtf8(out, 0x10000 + ((*high << kHalfBits) | *low));
        i = j;
        continue;
      }
    }
    // Anything else led by 0xEE or 0xEF, including the document's own private-use characters, is
    // copied byte for byte.
    out.append(emitted, at, i - at);
  }
  return i;
}

}  // namespace zareva::yaml
