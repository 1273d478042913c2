/*
 * Keeps the fields found in a mapping sorted by declared position, builds the error for a missing
 * one, and instantiates the public decoders. These only choose between the keyed and unkeyed rule
 * or pass a container tag to the matching decodeAs overload.
 */
#include "metamodel/decode/record_decoders.h"

#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel {

namespace decoding {

void FoundFields::add(std::size_t field, const Node* value) {
  Found* d = data();
  // Searching from the back makes keys that arrive in declared order cheap. With fields 2, 5, 9
  // held, adding 5 stops at position 1 and replaces that value.
  std::size_t at = size_;
  while (at > 0 && d[at - 1].field >= field) --at;
  if (at < size_ && d[at].field == field) {
    d[at].value = value;
    return;
  }
  // The thirteenth distinct field copies all twelve to the heap, after which `d` is stale and
  // data() reads the heap.
  if (heap_.empty() && size_ == kInline) heap_.assign(inline_, inline_ + kInline);
  if (!heap_.empty()) {
    heap_.insert(heap_.begin() + static_cast<std::ptrdiff_t>(at),
                 Found{static_cast<std::uint16_t>(field), value});
  } else {
    // Shifting from the end keeps each entry from being overwritten before it is copied.
    for (std::size_t i = size_; i > at; --i) inline_[i] = inline_[i - 1];
    inline_[at] = Found{static_cast<std::uint16_t>(field), value};
  }
  ++size_;
}

void missingRequiredField(std::string_view key, std::string_view typeName, const Node& record) {
  std::string expected = "required field '";
  expected += key;
  expected += "' of 'zantrel.zareva.metamodel.";
  expected += typeName;
  expected += '\'';
  yaml::decodeError(expected, record);
}

}  // namespace decoding

template <Record R>
R decodeRecord(const yaml::Node& node, const std::optional<std::string>& idHint) {
  // Only the keyed rule accepts compact scalars.
  if (idHint) return decoding::decodeKeyedValue<R>(node, *idHint);
  return decoding::decodeRecordNode<R>(node, nullptr);
}

template <Record R>
KeyedMap<R> decodeKeyedMap(const yaml::Node& node) {
  return decoding::decodeAs(decoding::Tag<KeyedMap<R>>{}, node);
}

template <Record R>
List<R> decodeRecordList(const yaml::Node& node) {
  return decoding::decodeAs(decoding::Tag<List<R>>{}, node);
}

#define ZAREVA_INSTANTIATE_DECODERS(R, FIELDS)                                      \
  template R decodeRecord<R>(const yaml::Node&, const std::optional<std::string>&); \
  template KeyedMap<R> decodeKeyedMap<R>(const yaml::Node&);                        \
  template List<R> decodeRecordList<R>(const yaml::Node&);

ZAREVA_RECORD_TYPES(ZAREVA_INSTANTIATE_DECODERS)

#undef ZAREVA_INSTANTIATE_DECODERS

}  // namespace zareva::metamodel
