/*
 * Checks the string rules for import references: the key that a reference is normalized to, and
 * the last path separator together with its kind. Both are table tests whose rows are also the
 * source of the test names. The functions under test get plain strings, so no schema or file is
 * needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "case_names.h"
#include "schemaview/import_reference.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

struct NormalizeCase {
  std::string reference, key;
};

class NormalizeUri : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeUri, GivesTheKey) { EXPECT_EQ(normalizeUri(GetParam().reference), GetParam().key); }

// One trailing slash or backslash is removed, then ".yaml" is added unless the rest already ends
// in lower-case ".yaml" or ".yml". So "a//" keeps its first slash and becomes "a/.yaml", and
// "X.YAML" gets a second ending. Dot segments and prefixes stay as written.
INSTANTIATE_TEST_SUITE_P(
    Table, NormalizeUri,
    ::testing::Values(NormalizeCase{"", ".yaml"}, NormalizeCase{"/", ".yaml"},
                      NormalizeCase{"\\", ".yaml"}, NormalizeCase{"schemas/core", "schemas/core.yaml"},
                      NormalizeCase{"schemas/core/", "schemas/core.yaml"},
                      NormalizeCase{"dir\\", "dir.yaml"}, NormalizeCase{"a//", "a/.yaml"},
                      NormalizeCase{"x.yml", "x.yml"}, NormalizeCase{"x.yaml", "x.yaml"},
                      NormalizeCase{"x.yaml/", "x.yaml"}, NormalizeCase{"x.yml\\", "x.yml"},
                      NormalizeCase{"X.YAML", "X.YAML.yaml"}, NormalizeCase{"x.Yml", "x.Yml.yaml"},
                      NormalizeCase{"zareva:types", "zareva:types.yaml"},
                      NormalizeCase{"./a/../b", "./a/../b.yaml"},
                      NormalizeCase{"https://w3id.org/zareva/meta", "https://w3id.org/zareva/meta.yaml"},
                      NormalizeCase{"caf\xC3\xA9/", "caf\xC3\xA9.yaml"}),
    zareva::test::namedBy([](const NormalizeCase& c) { return c.reference; }));

// The position is a zero-based index, or -1 when the path has no separator. The kind is that of
// the last separator, so "a/b\c" gives 3 and a backslash; a path without one falls back to a
// slash.
struct SeparatorCase {
  std::string path;
  std::int32_t last;
  char separator;
};

class Separators : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(Separators, LastAndKind) {
  EXPECT_EQ(lastSeparator(GetParam().path), GetParam().last);
  EXPECT_EQ(separatorFor(GetParam().path), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Table, Separators,
                         ::testing::Values(SeparatorCase{"", -1, '/'}, SeparatorCase{"abc", -1, '/'},
                                           SeparatorCase{"/x", 0, '/'}, SeparatorCase{"\\x", 0, '\\'},
                                           SeparatorCase{"a/b\\c", 3, '\\'},
                                           SeparatorCase{"a\\b/c", 3, '/'},
                                           SeparatorCase{"C:\\schemas\\core.yaml", 10, '\\'},
                                           SeparatorCase{"dir/", 3, '/'}),
    zareva::test::namedBy([](const SeparatorCase& c) { return c.path; }));

}  // namespace
}  // namespace zareva::schemaview
