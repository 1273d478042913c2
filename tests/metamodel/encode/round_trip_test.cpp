/*
 * Decodes schema documents and hands each decoded schema to expectRoundTrip, which encodes and
 * decodes it again both as a tree and as text. The inputs are the built-in documents, one fixture,
 * and the YAML files found under the test data and the examples. In the first two tests a document
 * that fails to decode fails the test, while the directory scan skips it and goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "metamodel/builtin_documents.h"
#include "metamodel/encode/encode_support.h"
#include "metamodel/resources.h"
#include "runtime/failure.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(RoundTrip, EveryBuiltinDocument) {
  for (const BuiltinDocument& doc : builtinDocuments()) {
    SCOPED_TRACE(std::string(doc.path));
    testsupport::expectRoundTrip(testsupport::schemaFromYaml(doc.text));
  }
}

TEST(RoundTrip, FixtureWithEveryFeature) {
  const SchemaDefinitionImpl schema =
      testsupport::schemaFromYaml(readFile(ZAREVA_TEST_DATA "/encode/every_feature.yaml"));
  ASSERT_EQ(schema.classes().size(), 2u);
  testsupport::expectRoundTrip(schema);
}

// Every schema document among the test data and the examples that decodes.
TEST(RoundTrip, SchemaDocumentsOfTheTestDataAndExamples) {
  std::vector<fs::path> paths;
  for (const fs::path& root : {fs::path(ZAREVA_TEST_DATA), fs::path(ZAREVA_TEST_DATA) / "../../examples"})
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().extension() == ".yaml") paths.push_back(entry.path());
  // Directory iteration has no specified order, so sorting keeps the order of the checks the same
  // between runs.
  std::sort(paths.begin(), paths.end());
  std::size_t decoded = 0;
  for (const fs::path& path : paths) {
    SCOPED_TRACE(path.string());
    std::optional<SchemaDefinitionImpl> schema;
    try {
      schema = testsupport::schemaFromYaml(readFile(path));
    } catch (const runtime::Failure&) {
      continue;  // not a schema document, or one made to fail
    }
    ++decoded;
    testsupport::expectRoundTrip(*schema);
  }
  // Failed decodes are skipped above, so without this floor a scan that decoded nothing would
  // pass.
  EXPECT_GE(decoded, 6u);
}

}  // namespace
}  // namespace zareva::metamodel
