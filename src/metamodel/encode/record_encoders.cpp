/*
 * Wraps the encoding rule of record_encoding.h for callers outside the encoder. The forms that
 * return a node run the rule into a yaml::TreeBuilder and take out its root, while the stream
 * forms pass the caller's stream straight on. The template bodies live here and not in the header,
 * so callers link against the instances made at the end.
 */
#include "metamodel/encode/record_encoders.h"

#include <utility>

#include "metamodel/encode/record_encoding.h"

namespace zareva::metamodel {

template <Record R>
yaml::NodePtr encodeRecord(const R& record, bool inMap) {
  yaml::TreeBuilder tree;
  // The empty span means no field is placed by the caller, which leaves the bare scalar form open
  // to small records when inMap is true.
  encoding::encodeTo<R>(tree, record, inMap, {});
  // The builder is given up as an rvalue, so nothing may be written to it after this.
  return std::move(tree).root();
}

template <Record R>
yaml::NodePtr encodeKeyedMap(const KeyedMap<R>& map) {
  yaml::TreeBuilder tree;
  encoding::writeValue(tree, map);
  return std::move(tree).root();
}

template <Record R>
void encodeRecord(yaml::NodeStream& out, const R& record, bool inMap, std::span<const FieldInPlace<R>> inPlace) {
  encoding::encodeTo<R>(out, record, inMap, inPlace);
}

void encodeValue(yaml::NodeStream& out, const runtime::Uri& value) { encoding::writeValue(out, value); }
void encodeValue(yaml::NodeStream& out, const runtime::UriOrCurie& value) { encoding::writeValue(out, value); }

// FIELDS goes unused; it is there because the record list passes two arguments for each type.
#define ZAREVA_INSTANTIATE_ENCODERS(R, FIELDS)                  \
  template yaml::NodePtr encodeRecord<R>(const R&, bool);       \
  template yaml::NodePtr encodeKeyedMap<R>(const KeyedMap<R>&); \
  template void encodeRecord<R>(yaml::NodeStream&, const R&, bool, std::span<const FieldInPlace<R>>);

// Must follow the template definitions above. A record type absent from this list would compile in
// a caller but fail to link.
ZAREVA_RECORD_TYPES(ZAREVA_INSTANTIATE_ENCODERS)

#undef ZAREVA_INSTANTIATE_ENCODERS

}  // namespace zareva::metamodel
