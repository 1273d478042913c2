#pragma once
// Decoding small documents in tests: a record from YAML text, a field's text form, the error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "metamodel/decode/record_decoders.h"
#include "metamodel/field_ops.h"
#include "metamodel/records.h"
#include "yaml/codec.h"
#include "yaml/compose.h"

namespace zareva::metamodel::testsupport {

template <Record R>
R decodeYaml(std::string_view text, const std::optional<std::string>& idHint = std::nullopt) {
  const yaml::NodePtr root = yaml::compose(text);
  return decodeRecord<R>(*root, idHint);
}

// The text form of the field under document key `key`.
template <Record R>
std::string fieldText(const R& record, std::string_view key) {
  std::string out;
  bool found = false;
  forEachField(record, [&](const FieldMeta& meta, const auto& value) {
    if (meta.key != key) return;
    found = true;
    appendFieldText(out, value);
  });
  EXPECT_TRUE(found) << "no key " << key;
  return out;
}

// The field's text form, or the decode error's message.
template <Record R>
std::string fieldOrError(std::string_view text, std::string_view key,
                         const std::optional<std::string>& idHint = std::nullopt) {
  try {
    return fieldText(decodeYaml<R>(text, idHint), key);
  } catch (const yaml::DecodeError& e) {
    return *e.message();
  }
}

template <Record R>
yaml::DecodeError decodeFailure(std::string_view text,
                                const std::optional<std::string>& idHint = std::nullopt) {
  try {
    decodeYaml<R>(text, idHint);
  } catch (const yaml::DecodeError& e) {
    return e;
  }
  ADD_FAILURE() << "decoded without error: " << text;
  return yaml::DecodeError("", std::nullopt);
}

}  // namespace zareva::metamodel::testsupport
