#pragma once
// The codec of an option record, described once by its fields: each field's JSON key and how its
// value is read into the record. Shared by the nine option records.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nativelib/options/options.h"
#include "text/json_reader.h"

namespace zareva::nativelib::options_detail {

template <class R>
struct FieldCodec {
  std::string_view key;
  std::function<void(JsonReader&, R&)> read;
};

// An object whose keys are the record's field names, each at most once, in any order; a field
// not given keeps the record's default.
template <class R>
class RecordCodec final : public ValueCodec<R> {
 public:
  explicit RecordCodec(std::vector<FieldCodec<R>> fields) : fields_(std::move(fields)) {}

  R decode(JsonReader& in) const override {
    R record{};
    in.expectToken('{');
    if (in.nextToken() == '}') return record;
    in.rollbackToken();
    std::uint64_t seen = 0;
    for (;;) {
      const std::string_view key = in.readString();
      in.expectToken(':');
      const std::size_t colon = in.position() - 1;
      const std::size_t index = find(key);
      if (index == fields_.size()) in.fail(quotedKey("unexpected field ", key), colon);
      if (seen & (std::uint64_t{1} << index)) in.fail(quotedKey("duplicated field ", key), colon);
      seen |= std::uint64_t{1} << index;
      fields_[index].read(in, record);
      const char next = in.nextToken();
      if (next == '}') return record;
      if (next != ',') in.fail("expected '}' or ','", in.position() - 1);
    }
  }

 private:
  std::size_t find(std::string_view key) const {
    std::size_t i = 0;
    while (i < fields_.size() && fields_[i].key != key) ++i;
    return i;
  }

  static std::string quotedKey(std::string_view what, std::string_view key) {
    std::string text(what);
    text.append(1, '"').append(key).append(1, '"');
    return text;
  }

  std::vector<FieldCodec<R>> fields_;
};

template <class R>
FieldCodec<R> booleanField(std::string_view key, bool R::*field) {
  return {key, [field](JsonReader& in, R& r) { r.*field = in.readBoolean(); }};
}

template <class R>
FieldCodec<R> intField(std::string_view key, std::int32_t R::*field) {
  return {key, [field](JsonReader& in, R& r) { r.*field = in.readInt(); }};
}

// A string; null keeps the field's default.
template <class R>
FieldCodec<R> textField(std::string_view key, std::string R::*field) {
  return {key, [field](JsonReader& in, R& r) {
            if (in.readNull("expected '\"' or null")) return;
            if (in.nextToken() != '"') in.fail("expected '\"' or null", in.position() - 1);
            r.*field = std::string(in.readStringBody());
          }};
}

// A string, or null for absent.
template <class R>
FieldCodec<R> optionalTextField(std::string_view key, std::optional<std::string> R::*field) {
  return {key, [field](JsonReader& in, R& r) {
            if (in.readNull("expected value or null")) {
              r.*field = std::nullopt;
              return;
            }
            r.*field = std::string(in.readString());
          }};
}

template <class R, class T>
FieldCodec<R> valueField(std::string_view key, T R::*field, const ValueCodec<T>& codec) {
  return {key, [field, &codec](JsonReader& in, R& r) { r.*field = codec.decode(in); }};
}

}  // namespace zareva::nativelib::options_detail
