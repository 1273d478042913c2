#include "metamodel/decode/record_decoders.h"

#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel {

namespace decoding {

FieldTable::FieldTable(const Node& mapping) {
  entries_.reserve(mapping.entries().size());
  for (const auto& [key, value] : mapping.entries())
    if (key->isStringScalar()) entries_.emplace_back(key->text(), value.get());
  if (entries_.size() > kLinearEntries) {
    index_.reserve(entries_.size());
    for (const auto& [key, value] : entries_) index_.insert_or_assign(key, value);
  }
}

const Node* FieldTable::find(std::string_view key) const {
  if (entries_.size() > kLinearEntries) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
  }
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->first == key) return it->second;
  return nullptr;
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
