#include "metamodel/encode/record_encoders.h"

#include <string>

#include "metamodel/encode/record_encoding.h"
#include "yaml/resolve.h"

namespace zareva::metamodel {

namespace encoding {

const NodePtr& trueScalar() {
  static const NodePtr kTrue = keyNode("true");
  return kTrue;
}

NodePtr keyNode(std::string_view key) {
  return Node::scalar(std::string(key), yaml::resolvePlainScalar(key));
}

NodePtr stringScalar(std::string text) { return Node::scalar(std::move(text), yaml::tags::kStr); }

NodePtr encodeAs(Int v) {
  std::string text = std::to_string(v);
  const std::string_view tag = yaml::resolvePlainScalar(text);
  return Node::scalar(std::move(text), tag);
}

}  // namespace encoding

template <Record R>
yaml::NodePtr encodeRecord(const R& record, bool inMap) {
  if (inMap) return encoding::encodeKeyedValue<R>(record);
  return encoding::encodeRecordNode<R>(record, false);
}

template <Record R>
yaml::NodePtr encodeKeyedMap(const KeyedMap<R>& map) {
  return encoding::encodeAs(map);
}

#define ZAREVA_INSTANTIATE_ENCODERS(R, FIELDS)                  \
  template yaml::NodePtr encodeRecord<R>(const R&, bool);       \
  template yaml::NodePtr encodeKeyedMap<R>(const KeyedMap<R>&);

ZAREVA_RECORD_TYPES(ZAREVA_INSTANTIATE_ENCODERS)

#undef ZAREVA_INSTANTIATE_ENCODERS

}  // namespace zareva::metamodel
