#include "metamodel/decode/record_decoders.h"

#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel {

namespace decoding {

const Node* lookupField(const yaml::Fields& fields, std::string_view key) {
  auto it = fields.find(std::string(key));
  return it == fields.end() ? nullptr : it->second.get();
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

#define ZAREVA_INSTANTIATE_DECODERS(R)                                              \
  template R decodeRecord<R>(const yaml::Node&, const std::optional<std::string>&); \
  template KeyedMap<R> decodeKeyedMap<R>(const yaml::Node&);                        \
  template List<R> decodeRecordList<R>(const yaml::Node&);

ZAREVA_DECODED_RECORDS(ZAREVA_INSTANTIATE_DECODERS)

#undef ZAREVA_INSTANTIATE_DECODERS

}  // namespace zareva::metamodel
