/*
 * Checks that built-in documents are found by exact path and that a failed lookup reports the path
 * it was given. kPaths is the expected table: one test reads each path twice, another compares the
 * table with builtinDocuments() entry by entry. A parameterized suite then runs paths that must
 * fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_names.h"
#include "metamodel/builtin_documents.h"
#include "metamodel/resources.h"
#include "runtime/failure.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

// Order matters: entry i is compared with the path of document i, so a document added or moved
// must be added or moved here at the same place.
constexpr std::string_view kPaths[] = {
    "/meta.yaml",  "/types.yaml",          "/mappings.yaml", "/extensions.yaml", "/annotations.yaml",
    "/units.yaml", "/extended_types.yaml", "/datasets.yaml", "/array.yaml",      "/validation.yaml",
};

TEST(Resources, ServesEachDocumentByItsPathWithoutCopying) {
  for (std::string_view path : kPaths) {
    SCOPED_TRACE(path);
    const std::string_view first = Resources::read(path);
    EXPECT_FALSE(first.empty());
    const std::string_view second = Resources::read(path);
    // Equal data pointers show that both reads view the same storage; equal text alone would also
    // hold for copies.
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(first.size(), second.size());
  }
}

TEST(Resources, HoldsExactlyTheTenDocumentsAndTheirTextsDiffer) {
  const auto documents = builtinDocuments();
  // Must stop the test on a mismatch, since the loop indexes kPaths by document number.
  ASSERT_EQ(documents.size(), std::size(kPaths));
  for (std::size_t i = 0; i < documents.size(); ++i) {
    EXPECT_EQ(documents[i].path, kPaths[i]);
    EXPECT_EQ(Resources::read(documents[i].path).data(), documents[i].text.data());
    // Looking back at j < i compares each pair once, 45 pairs for ten documents.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(documents[i].text, documents[j].text);
  }
}

class ResourcesMiss : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ResourcesMiss, FailsWithTheWholePathInTheMessage) {
  const std::string path(GetParam());
  try {
    Resources::read(path);
    FAIL() << "no failure for '" << path << "'";
  } catch (const runtime::NoSuchElement& e) {
    ASSERT_TRUE(e.message().has_value());
    EXPECT_EQ(*e.message(), "Resource not found: " + path);
    EXPECT_STREQ(e.typeName(), "no such element");
  }
}

// Paths are whole, case-sensitive texts: no folding, trimming, suffix or schema-name fallback;
// the empty path leaves the message prefix alone.
INSTANTIATE_TEST_SUITE_P(Table, ResourcesMiss,
                         ::testing::Values("/Types.yaml", "/TYPES.YAML", "types.yaml",
                                           "/types.yml", "/types", "/types.yaml/", "/types.yaml ",
                                           "//types.yaml", "/arrays.yaml", "/lib/arrays.yaml",
                                           "/reporting.yaml", "/builtin/meta.yaml", ""),
    zareva::test::printedName);

}  // namespace
}  // namespace zareva::metamodel
