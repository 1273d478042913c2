#include "yaml/json.h"

#include <vector>

namespace zareva::yaml {

namespace {
using text::ByteOutput;
using text::JsonWriter;
using text::JsonWriterConfig;
using text::StringOutput;

std::string_view trimmed(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
  return s.substr(b, e - b);
}

void writeScalar(std::string_view text, std::string_view tag, JsonWriter& writer) {
  if (tag == tags::kStr) {
    writer.stringValue(text);
  } else if (tag == tags::kNull) {
    writer.nullValue();
  } else if (tag == tags::kBool) {
    const std::string_view t = trimmed(text);
    writer.boolValue(t == "true" || t == "True" || t == "TRUE");
  } else if (tag == tags::kInt || tag == tags::kFloat) {
    // A JSON number keeps its written form; anything else (0x1F, .inf, +5) stays text.
    const std::string_view t = trimmed(text);
    if (JsonUtil::isJsonNumber(t)) {
      writer.rawValue(t);
    } else {
      writer.stringValue(t);
    }
  } else {
    writer.stringValue(text);
  }
}

// A container key is named by its compact JSON text, written by a writer of its own: the
// caller's writer is in the middle of the enclosing document.
std::string compactText(const Node& key) {
  JsonWriter own;
  JsonUtil::encodeValue(key, own);
  return std::string(own.text());
}

struct Container {
  const Node* node;
  std::size_t next;
};

// Opens `node` on the writer: a scalar is written whole, a container is pushed onto `stack`.
void open(const Node& node, JsonWriter& writer, std::vector<Container>& stack) {
  if (node.isScalar()) {
    writeScalar(node.text(), node.tag(), writer);
    return;
  }
  if (node.isMapping()) {
    writer.beginObject();
  } else {
    writer.beginArray();
  }
  stack.push_back({&node, 0});
}

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isJsonDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Iterative, so that the depth of a tree never becomes depth of the call stack; only container
// keys recurse (through compactText), once per key nested inside a key.
void JsonUtil::encodeValue(const Node& node, JsonWriter& writer) {
  std::vector<Container> stack;
  open(node, writer, stack);
  while (!stack.empty()) {
    Container& top = stack.back();
    const Node& container = *top.node;
    if (container.isMapping()) {
      const auto& entries = container.entries();
      if (top.next == entries.size()) {
        writer.endObject();
        stack.pop_back();
        continue;
      }
      const auto& [key, value] = entries[top.next++];
      encodeKey(*key, writer);
      open(*value, writer, stack);
    } else {
      const auto& items = container.items();
      if (top.next == items.size()) {
        writer.endArray();
        stack.pop_back();
        continue;
      }
      open(*items[top.next++], writer, stack);
    }
  }
}

void JsonUtil::encodeKey(const Node& key, JsonWriter& writer) {
  writer.key(key.isScalar() ? key.text() : compactText(key));
}

bool JsonNodeStream::takesKey() {
  if (open_.empty()) return false;
  Next& next = open_.back();
  if (next == Next::item) return false;
  const bool key = next == Next::key;
  next = key ? Next::value : Next::key;
  return key;
}

void JsonNodeStream::beginMapping() {
  takesKey();  // a mapping is never a key here
  writer_.beginObject();
  open_.push_back(Next::key);
}

void JsonNodeStream::endMapping() {
  writer_.endObject();
  open_.pop_back();
}

void JsonNodeStream::beginSequence() {
  takesKey();
  writer_.beginArray();
  open_.push_back(Next::item);
}

void JsonNodeStream::endSequence() {
  writer_.endArray();
  open_.pop_back();
}

void JsonNodeStream::scalar(std::string_view text, std::string_view tag) {
  if (takesKey()) {
    writer_.key(text);
  } else {
    writeScalar(text, tag, writer_);
  }
}

void JsonNodeStream::node(const NodePtr& node) {
  if (takesKey()) {
    JsonUtil::encodeKey(*node, writer_);
  } else {
    JsonUtil::encodeValue(*node, writer_);
  }
}

void JsonUtil::writeJson(const Node& node, ByteOutput& out) {
  const JsonWriterConfig config = JsonWriterConfig{}.withIndentionStep(2);
  text::withThreadWriter(out, config, [&node](JsonWriter& writer) { encodeValue(node, writer); });
}

std::string JsonUtil::yamlToJson(const Node& node) {
  StringOutput out;
  writeJson(node, out);
  return out.take();
}

bool JsonUtil::isJsonNumber(std::string_view b) {
  std::size_t i = 0;
  const std::size_t n = b.size();
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < n && isJsonDigit(b[i])) ++i;
    return i > start;
  };
  while (i < n && isJsonSpace(b[i])) ++i;
  if (i < n && b[i] == '-') ++i;
  if (i < n && b[i] == '0') {
    ++i;
  } else if (i == n || b[i] < '1' || b[i] > '9' || !digits()) {
    return false;
  }
  if (i < n && b[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < n && (b[i] == 'e' || b[i] == 'E')) {
    ++i;
    if (i < n && (b[i] == '+' || b[i] == '-')) ++i;
    if (!digits()) return false;
  }
  while (i < n && isJsonSpace(b[i])) ++i;
  return i == n;
}

}  // namespace zareva::yaml
