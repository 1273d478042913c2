#include "yaml/emit.h"

#include <yaml.h>

#include <array>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/utf16.h"
#include "yaml/compose.h"
#include "yaml/resolve.h"
#include "yaml/supplementary.h"

namespace zareva::yaml {
namespace {

yaml_char_t* chars(const std::string& s) {
  // libyaml takes non-const pointers but copies what it is given.
  return reinterpret_cast<yaml_char_t*>(const_cast<char*>(s.c_str()));
}

// A text with its length: libyaml refuses a null pointer, which an empty view may hold.
yaml_char_t* chars(std::string_view s) {
  static const char kEmpty[] = "";
  return reinterpret_cast<yaml_char_t*>(const_cast<char*>(s.empty() ? kEmpty : s.data()));
}

// What libyaml's emitter writes unescaped; characters beyond the Basic Multilingual Plane only
// when they reach it in disguise (`supplementary`), else as \U escapes in double quotes.
bool isPrintable(char32_t c, bool supplementary) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD && c != 0xFEFF) || (supplementary && c > 0xFFFF);
}

bool isIndicator(char c) {
  return std::string_view("-?:,[]{}#&*!|>'\"%@`").find(c) != std::string_view::npos;
}

// How plainWritable takes each byte: an ordinary character, one that depends on its neighbours,
// one never written plain, or a byte of a longer character.
enum class PlainByte : unsigned char { ordinary, neighbours, refused, wide };

constexpr std::array<PlainByte, 256> kPlainBytes = [] {
  std::array<PlainByte, 256> out{};
  for (std::size_t b = 0; b < out.size(); ++b) {
    if (b < 0x20 || b == 0x7F)
      out[b] = PlainByte::refused;
    else if (b == ':' || b == '#')
      out[b] = PlainByte::neighbours;
    else if (b >= 0x80)
      out[b] = PlainByte::wide;
  }
  return out;
}();

// Whether the text, written plain in block context, reads back as these very characters. Stricter
// than libyaml where that is simpler: a text refused here is double-quoted.
bool plainWritable(std::string_view s, bool supplementary) {
  if (s.empty() || s[0] == ' ' || s.back() == ' ') return false;
  // "-" opens a plain text unless a blank follows (a sequence entry): negative numbers stay plain.
  if (s[0] == '-' ? s.size() == 1 || s[1] == ' ' : isIndicator(s[0])) return false;
  if (s.starts_with("---") || s.starts_with("...")) return false;
  for (std::size_t i = 0; i < s.size();) {
    while (kPlainBytes[static_cast<unsigned char>(s[i])] == PlainByte::ordinary)
      if (++i == s.size()) return true;
    const char c = s[i];
    switch (kPlainBytes[static_cast<unsigned char>(c)]) {
      case PlainByte::ordinary:
        continue;
      case PlainByte::neighbours:
        if (c == ':' && (i + 1 == s.size() || s[i + 1] == ' ')) return false;
        if (c == '#' && s[i - 1] == ' ') return false;  // i > 0: '#' cannot start the text
        ++i;
        continue;
      case PlainByte::refused:
        return false;
      case PlainByte::wide:
        break;
    }
    const char32_t cp = runtime::decodeUtf8(s, i);
    // YAML 1.1 readers break lines at U+2028 and U+2029, YAML 1.2 ones do not: the escapes of
    // the double-quoted style read the same in both.
    if (!isPrintable(cp, supplementary) || cp == 0x2028 || cp == 0x2029) return false;
  }
  return true;
}

// The plain texts that the core schema reads as null, besides the empty one.
bool isNullWord(std::string_view s) { return s == "~" || s == "null" || s == "Null" || s == "NULL"; }

// Whether libyaml (0.2.5) takes the text as UTF-8 in an event: it refuses only broken sequences
// and overlong forms, so encoded surrogates and values beyond U+10FFFF pass.
bool libyamlTakes(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const std::size_t width = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (width == 0) return false;
    char32_t value = lead & (0x7F >> width);
    if (s.size() - i < width) return false;
    for (std::size_t k = 1; k < width; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      value = (value << 6) | (b & 0x3F);
    }
    // The least value that needs each width: anything less is overlong.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[width]) return false;
    i += width;
  }
  return true;
}

}  // namespace

namespace detail {

// What libyaml writes, as emit() returns it: its document markers stripped ("---" may open the
// document, "..." close a plain top-level scalar) and the codec's stand-ins turned back, piece by
// piece. The last bytes are held back until it is known whether they close the document.
class OutputFilter {
 public:
  OutputFilter(std::function<void(std::string_view)> out, const std::optional<SupplementaryCodec>& codec)
      : out_(std::move(out)), codec_(codec) {}

  void write(std::string_view raw) {
    held_.append(raw);
    if (!started_) {
      if (held_.size() < 4) return;
      stripStart();
    }
    if (held_.size() > kEnding.size()) {
      const std::size_t n = held_.size() - kEnding.size();
      pass(std::string_view(held_).substr(0, n), false);
      held_.erase(0, n);
    }
  }

  void finish() {
    if (!started_) stripStart();
    std::string_view text = held_;
    if (!passedAny_ && text == "...\n")
      text = {};
    else if (text.ends_with(kEnding))
      text.remove_suffix(4);
    pass(text, true);
    held_.clear();
  }

 private:
  static constexpr std::string_view kEnding = "\n...\n";

  void stripStart() {
    started_ = true;
    if (held_.starts_with("--- ") || held_.starts_with("---\n")) held_.erase(0, 4);
  }

  void pass(std::string_view text, bool last) {
    passedAny_ = passedAny_ || !text.empty();
    if (!codec_) {
      if (!text.empty()) out_(text);
      return;
    }
    undecoded_.append(text);
    std::string decoded;
    const std::size_t taken = codec_->decode(undecoded_, last, decoded);
    undecoded_.erase(0, taken);
    if (!decoded.empty()) out_(decoded);
  }

  std::function<void(std::string_view)> out_;
  const std::optional<SupplementaryCodec>& codec_;
  std::string held_;
  std::string undecoded_;
  bool started_ = false;
  bool passedAny_ = false;
};

class Emitter {
 public:
  Emitter(std::function<void(std::string_view)> out, std::optional<SupplementaryCodec> codec)
      : codec_(std::move(codec)), filter_(std::move(out), codec_) {
    if (!yaml_emitter_initialize(&emitter_)) throw std::bad_alloc();
    yaml_emitter_set_output(&emitter_, &Emitter::write, this);
    yaml_emitter_set_unicode(&emitter_, 1);
    yaml_emitter_set_indent(&emitter_, 2);
    yaml_emitter_set_width(&emitter_, -1);
    yaml_emitter_set_break(&emitter_, YAML_LN_BREAK);
    yaml_event_t e;
    emit(yaml_stream_start_event_initialize(&e, YAML_UTF8_ENCODING), e);
    emit(yaml_document_start_event_initialize(&e, nullptr, nullptr, nullptr, 1), e);
  }
  Emitter(const Emitter&) = delete;
  Emitter& operator=(const Emitter&) = delete;
  ~Emitter() { yaml_emitter_delete(&emitter_); }

  void node(const Node& n);
  void beginMapping(std::string_view tag) {
    const bool implicit = tag == tags::kMap;
    const std::string tagText = implicit ? std::string() : std::string(tag);
    yaml_event_t e;
    emit(yaml_mapping_start_event_initialize(&e, nullptr, implicit ? nullptr : chars(tagText), implicit,
                                             YAML_BLOCK_MAPPING_STYLE),
         e, implicit ? nullptr : &tagText);
  }
  void endMapping() {
    yaml_event_t e;
    emit(yaml_mapping_end_event_initialize(&e), e);
  }
  void beginSequence(std::string_view tag) {
    const bool implicit = tag == tags::kSeq;
    const std::string tagText = implicit ? std::string() : std::string(tag);
    yaml_event_t e;
    emit(yaml_sequence_start_event_initialize(&e, nullptr, implicit ? nullptr : chars(tagText), implicit,
                                              YAML_BLOCK_SEQUENCE_STYLE),
         e, implicit ? nullptr : &tagText);
  }
  void endSequence() {
    yaml_event_t e;
    emit(yaml_sequence_end_event_initialize(&e), e);
  }
  void scalar(std::string_view text, std::string_view tag);
  void finish() {
    yaml_event_t e;
    emit(yaml_document_end_event_initialize(&e, 1), e);
    emit(yaml_stream_end_event_initialize(&e), e);
    filter_.finish();
  }

 private:
  // A failure of the output (an outgrown block, say) must not unwind through libyaml: it is kept
  // and raised once libyaml has returned.
  static int write(void* data, unsigned char* buffer, size_t size) {
    auto* self = static_cast<Emitter*>(data);
    try {
      self->filter_.write(std::string_view(reinterpret_cast<const char*>(buffer), size));
      return 1;
    } catch (...) {
      self->outputFailure_ = std::current_exception();
      return 0;
    }
  }

  [[noreturn]] static void fail(const std::string& problem) {
    throw YamlError(YamlErrorKind::Other, "cannot write YAML: " + problem, std::nullopt);
  }

  // `made` is the result of the event's initialisation, given the tag (null for none) and the
  // value. It fails alike for a text libyaml refuses and for an allocation that failed, and
  // records neither: which it was is worked out only when it failed.
  void emit(int made, yaml_event_t& e, const std::string* tag = nullptr, std::string_view value = {}) {
    if (!made) {
      // libyaml reads the tag as a C string.
      if ((tag == nullptr || libyamlTakes(tag->c_str())) && libyamlTakes(value)) throw std::bad_alloc();
      fail("a tag or text is not valid UTF-8");
    }
    // The emitter owns the event from here on, also when it fails.
    if (yaml_emitter_emit(&emitter_, &e)) return;
    if (outputFailure_) std::rethrow_exception(std::exchange(outputFailure_, nullptr));
    if (emitter_.error == YAML_MEMORY_ERROR) throw std::bad_alloc();
    fail(emitter_.problem ? emitter_.problem : "unknown error");
  }

  yaml_emitter_t emitter_{};
  std::optional<SupplementaryCodec> codec_;
  OutputFilter filter_;
  std::exception_ptr outputFailure_;
};

void Emitter::node(const Node& n) {
  switch (n.kind()) {
    case NodeKind::Scalar:
      scalar(n.text(), n.tag());
      return;
    case NodeKind::Sequence:
      beginSequence(n.tag());
      for (const auto& item : n.items()) node(*item);
      endSequence();
      return;
    case NodeKind::Mapping:
      beginMapping(n.tag());
      for (const auto& [key, value] : n.entries()) {
        node(*key);
        node(*value);
      }
      endMapping();
      return;
  }
}

void Emitter::scalar(std::string_view text, std::string_view tag) {
  std::string_view value = text;
  std::string encoded;
  if (codec_ && SupplementaryCodec::applies(text)) {
    encoded = codec_->encode(text);
    value = encoded;
  }
  bool writeTag = true;
  yaml_scalar_style_t style = YAML_PLAIN_SCALAR_STYLE;
  const bool plain = plainWritable(text, codec_.has_value());
  if (tag == tags::kStr) {
    writeTag = false;
    if (!plain || resolvePlainScalar(text) != tags::kStr) style = YAML_DOUBLE_QUOTED_SCALAR_STYLE;
  } else if (tag == tags::kNull) {
    if (isNullWord(text))
      writeTag = false;  // plain, as written: it reads back as the same null
    else
      value = {};  // the tag alone: "!!null"
  } else {
    // Core types written as they read back; any other tag (or a text that would not resolve to
    // its core tag) explicitly.
    writeTag = !(plain && resolvePlainScalar(text) == tag);
    if (!plain) style = YAML_DOUBLE_QUOTED_SCALAR_STYLE;
  }
  // A string may take any style without its tag; a core type only the plain one.
  const bool implicitPlain = !writeTag && style == YAML_PLAIN_SCALAR_STYLE;
  const bool implicitQuoted = !writeTag && tag == tags::kStr;
  // libyaml copies the tag as a C string.
  const std::string tagText = writeTag ? std::string(tag) : std::string();
  yaml_event_t e;
  emit(yaml_scalar_event_initialize(&e, nullptr, writeTag ? chars(tagText) : nullptr, chars(value),
                                    static_cast<int>(value.size()), implicitPlain,
                                    implicitQuoted, style),
       e, writeTag ? &tagText : nullptr, value);
}

}  // namespace detail

std::string emit(const Node& node) {
  std::string out;
  detail::Emitter emitter([&out](std::string_view piece) { out.append(piece); },
                          SupplementaryCodec::forTree(node));
  emitter.node(node);
  emitter.finish();
  return out;
}

YamlStream::YamlStream(std::function<void(std::string_view)> out, std::optional<SupplementaryCodec> codec)
    : emitter_(std::make_unique<detail::Emitter>(std::move(out), std::move(codec))) {}

YamlStream::~YamlStream() = default;

void YamlStream::beginMapping() { emitter_->beginMapping(tags::kMap); }
void YamlStream::endMapping() { emitter_->endMapping(); }
void YamlStream::beginSequence() { emitter_->beginSequence(tags::kSeq); }
void YamlStream::endSequence() { emitter_->endSequence(); }
void YamlStream::scalar(std::string_view text, std::string_view tag) { emitter_->scalar(text, tag); }
void YamlStream::node(const NodePtr& node) { emitter_->node(*node); }
void YamlStream::finish() { emitter_->finish(); }

}  // namespace zareva::yaml
