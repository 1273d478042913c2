// Documents leave their writers in pieces (libyaml's emitter, the RDF writers' blocks), cut at
// whatever byte a piece ends on. A long description of 2-, 3- and 4-byte characters, shifted one
// byte at a time across the pieces' boundaries, must come out whole in every document.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "zareva/zareva.h"

namespace zareva::generator {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;
using testsupport::DocumentExport;

struct PieceCase {
  const char* name;
  DocumentExport call;
  const char* options;
  bool escaped;  // N-Triples writes characters beyond ASCII as escapes
};
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

// Ten bytes: each character's bytes fall on every offset of the period as the shift goes round.
constexpr const char* kPattern = "\u00e9\u65e5\U0001F600x";
constexpr const char* kEscapedPattern = "\\u00E9\\u65E5\\U0001F600x";
// Long enough to cross several boundaries of every writer (libyaml's pieces come about every
// 16 KB, the RDF writers' blocks every 8 KB).
constexpr int kRepeats = 5000;

std::string repeated(const char* pattern, int shift) {
  std::string s(static_cast<std::size_t>(shift), 'x');
  for (int i = 0; i < kRepeats; ++i) s += pattern;
  return s;
}

class CutCharacters : public testing::TestWithParam<PieceCase> {};

TEST_P(CutCharacters, ComeOutWholeWhereverAPieceEnds) {
  const PieceCase& c = GetParam();
  CApi api;
  for (int shift = 0; shift < 10; ++shift) {
    SCOPED_TRACE("shift " + std::to_string(shift));
    const std::int64_t handle = api.load(
        "id: https://example.org/cut\nname: cut\nprefixes: {cut: https://example.org/cut/}\n"
        "default_prefix: cut\nclasses:\n  A:\n    description: \"" +
        repeated(kPattern, shift) + "\"\n");
    const std::string document = api.call(c.call, handle, c.options);
    EXPECT_EQ(document.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_NE(document.find(repeated(c.escaped ? kEscapedPattern : kPattern, shift)), std::string::npos)
        << document.substr(0, 200);
    zareva_close(api.thread(), handle);
  }
}

INSTANTIATE_TEST_SUITE_P(Exports, CutCharacters,
                         testing::Values(PieceCase{"zareva_yaml", zareva_zareva, nullptr, false},
                                         PieceCase{"zareva_json", zareva_zareva, R"({"outputFormat": "json"})", false},
                                         PieceCase{"json_schema", zareva_json_schema, nullptr, false},
                                         PieceCase{"rdfs_ttl", zareva_rdfs, nullptr, false},
                                         PieceCase{"rdfs_nt", zareva_rdfs, R"({"format": "nt"})", true},
                                         PieceCase{"shacl_ttl", zareva_shacl, nullptr, false},
                                         PieceCase{"shacl_nt", zareva_shacl, R"({"format": "nt"})", true},
                                         PieceCase{"graphql", zareva_graphql, nullptr, false},
                                         PieceCase{"frictionless", zareva_frictionless, nullptr, false}),
                         test::namedBy([](const PieceCase& c) { return c.name; }));

}  // namespace
}  // namespace zareva::generator
