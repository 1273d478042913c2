#pragma once
// Encoding in tests: records to YAML text and back, and the round-trip check.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "metamodel/decode/record_decoders.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/encode/record_encoders.h"
#include "metamodel/encode/schema_encoder.h"
#include "metamodel/records.h"
#include "yaml/compose.h"
#include "yaml/emit.h"

namespace zareva::metamodel::testsupport {

inline SchemaDefinitionImpl schemaFromYaml(std::string_view text) {
  return decodeSchemaDefinition(*yaml::compose(text));
}

inline std::string encodedYaml(const SchemaDefinitionImpl& schema) {
  return yaml::emit(*encodeSchemaDefinition(schema));
}

// Decoding the encoded schema gives an equal record, and encoding that one gives the same tree
// (record equality ignores keyed-map order, the tree does not); the same through the YAML text.
inline void expectRoundTrip(const SchemaDefinitionImpl& schema) {
  const yaml::NodePtr tree = encodeSchemaDefinition(schema);
  const SchemaDefinitionImpl back = decodeSchemaDefinition(*tree);
  EXPECT_TRUE(back == schema) << "decoded back: " << toString(back);
  EXPECT_TRUE(yaml::sameContent(*encodeSchemaDefinition(back), *tree));

  const std::string text = yaml::emit(*tree);
  const SchemaDefinitionImpl read = decodeSchemaDefinition(*yaml::compose(text));
  EXPECT_TRUE(read == schema) << "read from the text:\n" << text;
  EXPECT_TRUE(yaml::sameContent(*encodeSchemaDefinition(read), *tree)) << text;
}

}  // namespace zareva::metamodel::testsupport
