#pragma once
// The shared codecs of the runtime values that schema records hold. Each is an immutable
// singleton; nodes they build have no source range.
//
//   UriOrCurie id = uriOrCurieCodec().decode(*node);      // DecodeError on a bad node
//   NodePtr n = localizedTextCodec().encode(description);
//   ZarevaAny v = anythingCodec().decode(*node);          // v.yaml() == "5\n" for the int scalar 5
#include <string>

#include "runtime/any_value.h"
#include "runtime/localized_text.h"
#include "runtime/uri.h"
#include "yaml/codec.h"

namespace zareva::yaml {

using runtime::LocalizedText;
using runtime::UriOrCurie;
using runtime::ZarevaAny;

class AnythingCodec final : public ZarevaYamlCodec<ZarevaAny> {
 public:
  // The node and its subtree written as a YAML document of their own; never fails.
  ZarevaAny decode(const Node& node) const;
  // The stored text composed again; its ranges point into that text. A text that does not
  // compose gives the shared null scalar.
  NodePtr encode(const ZarevaAny& value) const override;
  // The one null scalar every failed encode returns: null tag, no text, no range.
  static const NodePtr& nullScalar();
};

class UriOrCurieCodec final : public ZarevaYamlCodec<UriOrCurie> {
 public:
  // A string-tagged scalar, classified by UriOrCurie::apply; its text is not checked.
  UriOrCurie decode(const Node& node) const;
  NodePtr encode(const UriOrCurie& value) const override;
};

class LocalizedTextCodec final : public ZarevaYamlCodec<LocalizedText> {
 public:
  // A string scalar gives a PlainText; a non-empty mapping of string tags to strings a
  // MultilingualText in document order (a repeated tag keeps its first place, its last text).
  LocalizedText decode(const Node& node) const;
  NodePtr encode(const LocalizedText& value) const override;
};

const AnythingCodec& anythingCodec();

// What a ZarevaAny says as text: a scalar's value as read (quotes and escapes gone, so "'5'" and
// "5" both give 5), any other node, and a text that does not compose, its YAML text.
std::string scalarValue(const ZarevaAny& value);

const UriOrCurieCodec& uriOrCurieCodec();
const LocalizedTextCodec& localizedTextCodec();

}  // namespace zareva::yaml
