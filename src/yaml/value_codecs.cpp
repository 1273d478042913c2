/*
 * Converts between YAML nodes and the runtime values of schema records. Arbitrary values are held
 * as YAML text, emitted on decode and composed again on encode; a text that does not compose ends
 * in one shared null scalar. The other codecs check a node's shape first and hand a mismatch to
 * decodeError. Their encoders tag each text as a string, the kind their decoders accept.
 */
#include "yaml/value_codecs.h"

#include "runtime/never_destroyed.h"
#include "yaml/compose.h"
#include "yaml/emit.h"

namespace zareva::yaml {

using runtime::MultilingualText;
using runtime::PlainText;

ZarevaAny AnythingCodec::decode(const Node& node) const { return ZarevaAny(emit(node)); }

const NodePtr& AnythingCodec::nullScalar() {
  // Built once, on the first call. scalarValue recognises a failed encode by this very node, so a
  // fresh null per call would break it.
  static const runtime::NeverDestroyed<NodePtr> kNull(Node::scalar("", tags::kNull));
  return *kNull;
}

NodePtr AnythingCodec::encode(const ZarevaAny& value) const {
  try {
    return compose(value.yaml());
  } catch (const runtime::Failure&) {
    return nullScalar();
  }
}

UriOrCurie UriOrCurieCodec::decode(const Node& node) const {
  if (!node.isStringScalar()) decodeError("URI or CURIE string value", node);
  return UriOrCurie::apply(node.text());
}

NodePtr UriOrCurieCodec::encode(const UriOrCurie& value) const {
  return Node::scalar(value.original(), tags::kStr);
}

namespace {

MultilingualText decodeLanguageMapping(const Node& mapping) {
  if (mapping.entries().empty())
    decodeError("At least one language entry in the language mapping", mapping);
  // The entry count is an upper bound, since repeated tags share one entry.
  MultilingualText::Texts texts(mapping.entries().size());
  for (const auto& [key, value] : mapping.entries()) {
    if (!key->isStringScalar())
      decodeError("A langauge tag string (key of multilingual string mapping)", *key);
    if (!value->isStringScalar())
      decodeError("A string in a language specified by the lang tag", *value);
    // With en: a, de: b, en: c the result is en: c, de: b.
    texts.insertOrAssign(std::string(key->text()), std::string(value->text()));
  }
  return MultilingualText(std::move(texts));
}

}  // namespace

LocalizedText LocalizedTextCodec::decode(const Node& node) const {
  if (node.isMapping()) return decodeLanguageMapping(node);
  if (node.isStringScalar()) return PlainText(std::string(node.text()));
  decodeError("Localized string (plain string or language to string mapping)", node);
}

NodePtr LocalizedTextCodec::encode(const LocalizedText& value) const {
  if (const PlainText* plain = value.asPlainText()) return Node::scalar(plain->text(), tags::kStr);
  // Not plain, so the multilingual form is the one held and the pointer can be dereferenced.
  const auto& texts = value.asMultilingualText()->texts();
  std::vector<Entry> entries;
  entries.reserve(texts.size());
  for (const auto& [tag, text] : texts)
    entries.emplace_back(Node::scalar(tag, tags::kStr), Node::scalar(text, tags::kStr));
  return Node::mapping(std::move(entries), tags::kMap);
}

const AnythingCodec& anythingCodec() {
  static const runtime::NeverDestroyed<AnythingCodec> kCodec;
  return *kCodec;
}

std::string scalarValue(const ZarevaAny& value) {
  const NodePtr node = anythingCodec().encode(value);
  // A null that was really composed, such as ~, is a different node and still gives its own text.
  return node->isScalar() && node != AnythingCodec::nullScalar() ? std::string(node->text()) : value.yaml();
}

const UriOrCurieCodec& uriOrCurieCodec() {
  static const runtime::NeverDestroyed<UriOrCurieCodec> kCodec;
  return *kCodec;
}

const LocalizedTextCodec& localizedTextCodec() {
  static const runtime::NeverDestroyed<LocalizedTextCodec> kCodec;
  return *kCodec;
}

}  // namespace zareva::yaml
