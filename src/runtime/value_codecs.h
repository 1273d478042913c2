#pragma once
// The shared codecs of the runtime values that schema records hold. Each is an immutable
// singleton; nodes they build have no source range.
//
//   UriOrCurie id = uriOrCurieCodec().decode(*node);      // DecodeError on a bad node
//   NodePtr n = localizedTextCodec().encode(description);
#include "runtime/any_value.h"
#include "runtime/localized_text.h"
#include "runtime/uri.h"
#include "yaml/codec.h"

namespace zareva::runtime {

// Encode only: decoders build ZarevaAny from the node themselves.
class AnythingCodec final : public yaml::ZarevaYamlCodec<ZarevaAny> {
 public:
  // The stored text composed again; its ranges point into that text. A text that does not
  // compose gives the shared null scalar.
  yaml::NodePtr encode(const ZarevaAny& value) const override;
  // The one null scalar every failed encode returns: null tag, no text, no range.
  static const yaml::NodePtr& nullScalar();
};

class UriOrCurieCodec final : public yaml::ZarevaYamlCodec<UriOrCurie> {
 public:
  // A string-tagged scalar, classified by UriOrCurie::apply; its text is not checked.
  UriOrCurie decode(const yaml::Node& node) const;
  yaml::NodePtr encode(const UriOrCurie& value) const override;
};

class LocalizedTextCodec final : public yaml::ZarevaYamlCodec<LocalizedText> {
 public:
  // A string scalar gives a PlainText; a non-empty mapping of string tags to strings a
  // MultilingualText in document order (a repeated tag keeps its first place, its last text).
  LocalizedText decode(const yaml::Node& node) const;
  yaml::NodePtr encode(const LocalizedText& value) const override;
};

const AnythingCodec& anythingCodec();
const UriOrCurieCodec& uriOrCurieCodec();
const LocalizedTextCodec& localizedTextCodec();

}  // namespace zareva::runtime
