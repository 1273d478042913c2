/*
 * Turns YAML nodes into the runtime values that schema records hold, and back. The decoders check
 * the node's kind before reading its text and report a mismatch through yaml::decodeError. The
 * encoders write string scalars, mappings or recomposed YAML, and each accessor at the end builds
 * its codec on first use and returns that same object from then on.
 */
#include "runtime/value_codecs.h"

#include "yaml/compose.h"

namespace zareva::runtime {

using yaml::Node;
using yaml::NodePtr;

const NodePtr& AnythingCodec::nullScalar() {
  static const NodePtr kNull = Node::scalar("", yaml::tags::kNull);
  return kNull;
}

NodePtr AnythingCodec::encode(const ZarevaAny& value) const {
  try {
    return yaml::compose(value.yaml());
  } catch (const Failure&) {
    return nullScalar();
  }
}

UriOrCurie UriOrCurieCodec::decode(const Node& node) const {
  if (!node.isStringScalar()) yaml::decodeError("URI or CURIE string value", node);
  return UriOrCurie::apply(node.text());
}

NodePtr UriOrCurieCodec::encode(const UriOrCurie& value) const {
  return Node::scalar(value.original(), yaml::tags::kStr);
}

namespace {

MultilingualText decodeLanguageMapping(const Node& mapping) {
  if (mapping.entries().empty())
    yaml::decodeError("At least one language entry in the language mapping", mapping);
  MultilingualText::Texts texts(mapping.entries().size());
  // Entries are checked in order and the first bad key or value ends the decode, so no partial
  // text is returned.
  for (const auto& [key, value] : mapping.entries()) {
    if (!key->isStringScalar())
      yaml::decodeError("A langauge tag string (key of multilingual string mapping)", *key);
    if (!value->isStringScalar())
      yaml::decodeError("A string in a language specified by the lang tag", *value);
    // With en: a, de: b, en: c the result is en: c, de: b.
    texts.insertOrAssign(key->text(), value->text());
  }
  return MultilingualText(std::move(texts));
}

}  // namespace

LocalizedText LocalizedTextCodec::decode(const Node& node) const {
  if (node.isMapping()) return decodeLanguageMapping(node);
  if (node.isStringScalar()) return PlainText(node.text());
  // Reached by sequences and by scalars without the string tag, such as a number. It must not
  // return, as no value follows.
  yaml::decodeError("Localized string (plain string or language to string mapping)", node);
}

NodePtr LocalizedTextCodec::encode(const LocalizedText& value) const {
  if (const PlainText* plain = value.asPlainText()) return Node::scalar(plain->text(), yaml::tags::kStr);
  // Dereferenced without a test: a value that is not plain has to be multilingual. Empty texts
  // would give an empty mapping, which decode refuses.
  const auto& texts = value.asMultilingualText()->texts();
  std::vector<yaml::Entry> entries;
  entries.reserve(texts.size());
  for (const auto& [tag, text] : texts)
    entries.emplace_back(Node::scalar(tag, yaml::tags::kStr), Node::scalar(text, yaml::tags::kStr));
  return Node::mapping(std::move(entries), yaml::tags::kMap);
}

const AnythingCodec& anythingCodec() {
  static const AnythingCodec kCodec;
  return kCodec;
}

const UriOrCurieCodec& uriOrCurieCodec() {
  static const UriOrCurieCodec kCodec;
  return kCodec;
}

const LocalizedTextCodec& localizedTextCodec() {
  static const LocalizedTextCodec kCodec;
  return kCodec;
}

}  // namespace zareva::runtime
