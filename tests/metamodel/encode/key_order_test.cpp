#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "metamodel/encode/encode_support.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every record kind whose keys come in an order of their own (ranks, aliases, leading fields),
// read with its keys scrambled and written in declared order.
TEST(KeyOrder, RecordsWrittenInDeclaredOrder) {
  const SchemaDefinitionImpl schema =
      testsupport::schemaFromYaml(readFile(ZAREVA_TEST_DATA "/encode/key_order.yaml"));
  EXPECT_EQ(testsupport::encodedYaml(schema),
            readFile(ZAREVA_TEST_DATA "/encode/key_order.golden.yaml"));
  testsupport::expectRoundTrip(schema);
}

}  // namespace
}  // namespace zareva::metamodel
