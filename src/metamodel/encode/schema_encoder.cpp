#include "metamodel/encode/schema_encoder.h"

#include "metamodel/encode/record_encoders.h"
#include "metamodel/encode/record_encoding.h"

namespace zareva::metamodel {

yaml::NodePtr encodeSchemaDefinition(const SchemaDefinitionImpl& schema) {
  return encodeRecord(schema);
}

void encodeSchemaEntries(const SchemaDefinitionImpl& schema, std::span<const FieldInPlace> inPlace,
                         const std::function<void(const yaml::Node& key, const yaml::Node& value)>& entry) {
  using R = SchemaDefinitionImpl;
  const auto& keys = encoding::keyNodes<R>();
  for (std::size_t i = 0; i < productArity<R>(); ++i) {
    const auto own = std::find_if(inPlace.begin(), inPlace.end(),
                                  [&](const FieldInPlace& f) { return f.key == R::kFields[i].key; });
    if (own != inPlace.end()) {
      own->write(*keys[i]);
    } else if (encoding::isWritten(schema, i, false)) {
      entry(*keys[i], *encoding::kFieldEncoders<R>[i](schema, i));
    }
  }
}

}  // namespace zareva::metamodel
