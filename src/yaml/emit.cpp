#include "yaml/emit.h"

#include <yaml.h>

#include <optional>
#include <string>
#include <string_view>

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

// Whether the text, written plain in block context, reads back as these very characters. Stricter
// than libyaml where that is simpler: a text refused here is double-quoted.
bool plainWritable(std::string_view s, bool supplementary) {
  if (s.empty() || s[0] == ' ' || s.back() == ' ') return false;
  // "-" opens a plain text unless a blank follows (a sequence entry): negative numbers stay plain.
  if (s[0] == '-' ? s.size() == 1 || s[1] == ' ' : isIndicator(s[0])) return false;
  if (s.starts_with("---") || s.starts_with("...")) return false;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == ':' && (i + 1 == s.size() || s[i + 1] == ' ')) return false;
    if (c == '#' && s[i - 1] == ' ') return false;  // i > 0: '#' cannot start the text
    const char32_t cp = runtime::decodeUtf8(s, i);
    // YAML 1.1 readers break lines at U+2028 and U+2029, YAML 1.2 ones do not: the escapes of
    // the double-quoted style read the same in both.
    if (!isPrintable(cp, supplementary) || cp == 0x2028 || cp == 0x2029) return false;
  }
  return true;
}

// The plain texts that the core schema reads as null, besides the empty one.
bool isNullWord(std::string_view s) { return s == "~" || s == "null" || s == "Null" || s == "NULL"; }

class Emitter {
 public:
  Emitter() {
    if (!yaml_emitter_initialize(&emitter_)) fail("out of memory");
    yaml_emitter_set_output(&emitter_, &Emitter::write, &out_);
    yaml_emitter_set_unicode(&emitter_, 1);
    yaml_emitter_set_indent(&emitter_, 2);
    yaml_emitter_set_width(&emitter_, -1);
    yaml_emitter_set_break(&emitter_, YAML_LN_BREAK);
  }
  Emitter(const Emitter&) = delete;
  Emitter& operator=(const Emitter&) = delete;
  ~Emitter() { yaml_emitter_delete(&emitter_); }

  std::string document(const Node& root) {
    codec_ = SupplementaryCodec::forTree(root);
    yaml_event_t e;
    emit(yaml_stream_start_event_initialize(&e, YAML_UTF8_ENCODING), e);
    emit(yaml_document_start_event_initialize(&e, nullptr, nullptr, nullptr, 1), e);
    node(root);
    emit(yaml_document_end_event_initialize(&e, 1), e);
    emit(yaml_stream_end_event_initialize(&e), e);
    return codec_ ? codec_->decode(stripMarkers(out_)) : stripMarkers(out_);
  }

 private:
  static int write(void* data, unsigned char* buffer, size_t size) {
    static_cast<std::string*>(data)->append(reinterpret_cast<const char*>(buffer), size);
    return 1;
  }

  [[noreturn]] static void fail(const std::string& problem) {
    throw YamlError(YamlErrorKind::Other, "cannot write YAML: " + problem, std::nullopt);
  }

  // `made` is the result of the event's initialisation, which checks tags and texts.
  void emit(int made, yaml_event_t& e) {
    if (!made) fail("a tag or text is not valid UTF-8");
    // The emitter owns the event from here on, also when it fails.
    if (!yaml_emitter_emit(&emitter_, &e))
      fail(emitter_.problem ? emitter_.problem : "unknown error");
  }

  void node(const Node& n);
  void scalar(const Node& n);

  // libyaml may open the document with "---" and close a plain top-level scalar with "...".
  static std::string stripMarkers(std::string_view text) {
    if (text.starts_with("--- ") || text.starts_with("---\n")) text.remove_prefix(4);
    if (text == "...\n")
      text = {};
    else if (text.ends_with("\n...\n"))
      text.remove_suffix(4);
    return std::string(text);
  }

  yaml_emitter_t emitter_{};
  std::string out_;
  std::optional<SupplementaryCodec> codec_;
};

void Emitter::node(const Node& n) {
  yaml_event_t e;
  switch (n.kind()) {
    case NodeKind::Scalar:
      scalar(n);
      return;
    case NodeKind::Sequence: {
      const bool implicit = n.tag() == tags::kSeq;
      emit(yaml_sequence_start_event_initialize(&e, nullptr, implicit ? nullptr : chars(n.tag()),
                                           implicit, YAML_BLOCK_SEQUENCE_STYLE), e);
      for (const auto& item : n.items()) node(*item);
      emit(yaml_sequence_end_event_initialize(&e), e);
      return;
    }
    case NodeKind::Mapping: {
      const bool implicit = n.tag() == tags::kMap;
      emit(yaml_mapping_start_event_initialize(&e, nullptr, implicit ? nullptr : chars(n.tag()),
                                          implicit, YAML_BLOCK_MAPPING_STYLE), e);
      for (const auto& [key, value] : n.entries()) {
        node(*key);
        node(*value);
      }
      emit(yaml_mapping_end_event_initialize(&e), e);
      return;
    }
  }
}

void Emitter::scalar(const Node& n) {
  const std::string& tag = n.tag();
  const std::string_view text = n.text();
  std::string_view value = text;
  std::string encoded;
  if (codec_ && SupplementaryCodec::applies(text)) {
    encoded = codec_->encode(text);
    value = encoded;
  }
  bool writeTag = true;
  yaml_scalar_style_t style = YAML_PLAIN_SCALAR_STYLE;
  const bool plain = plainWritable(text, codec_.has_value());
  if (tag == tags::kNull) {
    if (isNullWord(text))
      writeTag = false;  // plain, as written: it reads back as the same null
    else
      value = {};  // the tag alone: "!!null"
  } else if (tag == tags::kStr) {
    writeTag = false;
    if (!plain || resolvePlainScalar(text) != tags::kStr) style = YAML_DOUBLE_QUOTED_SCALAR_STYLE;
  } else {
    // Core types written as they read back; any other tag (or a text that would not resolve to
    // its core tag) explicitly.
    writeTag = !(plain && resolvePlainScalar(text) == tag);
    if (!plain) style = YAML_DOUBLE_QUOTED_SCALAR_STYLE;
  }
  // A string may take any style without its tag; a core type only the plain one.
  const bool implicitPlain = !writeTag && style == YAML_PLAIN_SCALAR_STYLE;
  const bool implicitQuoted = !writeTag && tag == tags::kStr;
  yaml_event_t e;
  emit(yaml_scalar_event_initialize(&e, nullptr, writeTag ? chars(tag) : nullptr, chars(value),
                                    static_cast<int>(value.size()), implicitPlain,
                                    implicitQuoted, style),
       e);
}

}  // namespace

std::string emit(const Node& node) { return Emitter().document(node); }

}  // namespace zareva::yaml
