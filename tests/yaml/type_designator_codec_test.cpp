/*
 * Checks how typeDesignatorCodec() builds one codec for a base type out of entries that pair a
 * designator text with a codec for a concrete type. Small stand-alone issue types and codecs that
 * write only the type's name take the place of real records, so the output tells which codec ran.
 * failureOf() and encodeFailure() turn the exceptions of the two phases, construction and
 * encoding, into strings. Duplicates must be reported at construction, unknown types only when a
 * value is encoded.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/failure.h"
#include "yaml/type_designator_codec.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

using yaml::Node;
using yaml::NodePtr;
using runtime::InvalidArgument;

// The union codec sees values through this base, so the name of the actual type is available to it
// only through the virtual call.
struct Issue {
  virtual ~Issue() = default;
  virtual std::string_view qualifiedName() const = 0;
};
struct RangeIssue : Issue {
  // The constant serves code that has the type but no object, such as WritesName below; the
  // override returns the same text for code that holds only an Issue.
  static constexpr std::string_view kQualifiedName = "zantrel.zareva.validation.RangeIssueImpl";
  std::string_view qualifiedName() const override { return kQualifiedName; }
};
struct NameIssue : Issue {
  static constexpr std::string_view kQualifiedName = "zantrel.zareva.validation.NameIssueImpl";
  std::string_view qualifiedName() const override { return kQualifiedName; }
};
// Derives from a registered type without being registered itself.
struct SpecialRangeIssue : RangeIssue {
  // Hides the inherited constant. Together with the override it lets a failure name this type and
  // not RangeIssue.
  static constexpr std::string_view kQualifiedName = "zantrel.zareva.validation.SpecialRangeIssueImpl";
  std::string_view qualifiedName() const override { return kQualifiedName; }
};

// Ignores the value and writes a mapping with the single key issue_type, whose value is the name
// of R. Two codecs for different types therefore never give equal nodes in these tests.
template <class R>
struct WritesName : yaml::ZarevaYamlCodec<R> {
  NodePtr encode(const R&) const override {
    return Node::mapping({{Node::scalar("issue_type"), Node::scalar(std::string(R::kQualifiedName))}});
  }
};

const WritesName<RangeIssue> kRangeCodec;
const WritesName<NameIssue> kNameCodec;
// Same type and same output as kRangeCodec but another object, so a comparison by identity can be
// told from one by type or behaviour.
const WritesName<RangeIssue> kOtherRangeCodec;

using Entry = TypeDesignatorEntry<Issue>;

std::string failureOf(const std::vector<Entry>& entries) {
  try {
    typeDesignatorCodec<Issue>("issue_type", entries);
  } catch (const InvalidArgument& e) {
    return e.message().value_or("<none>");
  }
  return "<built>";
}

struct DuplicateCase {
  const char* name;
  std::vector<Entry> entries;
  // Holds "<built>" where the entries must be accepted.
  std::string message;
};

void PrintTo(const DuplicateCase& c, std::ostream* os) { *os << c.name; }

class UnionCodecConstruction : public testing::TestWithParam<DuplicateCase> {};

TEST_P(UnionCodecConstruction, ReportsTheFirstDuplicate) {
  EXPECT_EQ(failureOf(GetParam().entries), GetParam().message);
}

// Additional values share one set with the main texts: "Range" as an extra of Name clashes with
// the entry Range. Types clash even through different codec objects, as kRangeCodec and
// kOtherRangeCodec do under the distinct texts Range and Range2. The case names become test names,
// so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, UnionCodecConstruction,
    testing::Values(
        DuplicateCase{"SameText",
                      {Entry::of("Range", kRangeCodec), Entry::of("Range", kNameCodec)},
                      "requirement failed: Duplicate type designator value 'Range'"},
        DuplicateCase{"AdditionalValueClashes",
                      {Entry::of("Range", kRangeCodec), Entry::of("Name", kNameCodec, {"N", "Range"})},
                      "requirement failed: Duplicate type designator value 'Range'"},
        DuplicateCase{"SameType",
                      {Entry::of("Range", kRangeCodec), Entry::of("Name", kNameCodec),
                       Entry::of("Range2", kOtherRangeCodec)},
                      "requirement failed: Duplicate type designator class "
                      "'class zantrel.zareva.validation.RangeIssueImpl'"},
        // The type repeats first in list order, but texts are all checked before types.
        DuplicateCase{"TextBeforeType",
                      {Entry::of("Range", kRangeCodec), Entry::of("Other", kRangeCodec),
                       Entry::of("Name", kNameCodec), Entry::of("Name", kNameCodec)},
                      "requirement failed: Duplicate type designator value 'Name'"},
        DuplicateCase{"Distinct",
                      {Entry::of("Range", kRangeCodec, {"R"}), Entry::of("Name", kNameCodec)},
                      "<built>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of failureOf() for encoding: the node is discarded, and "<encoded>" means that
// nothing was thrown.
std::string encodeFailure(const yaml::ZarevaYamlCodec<Issue>& codec, const Issue& value) {
  try {
    codec.encode(value);
  } catch (const InvalidArgument& e) {
    return e.message().value_or("<none>");
  }
  return "<encoded>";
}

TEST(UnionCodec, EncodesByExactTypeThroughTheRecordCodec) {
  auto codec = typeDesignatorCodec<Issue>(
      "issue_type", {Entry::of("Range", kRangeCodec), Entry::of("Name", kNameCodec)});
  EXPECT_EQ(codec->designatorField(), "issue_type");
  RangeIssue range;
  NameIssue name;
  // Comparing with the record codec called directly shows that the union codec adds nothing of its
  // own to the node.
  EXPECT_TRUE(yaml::sameContent(*codec->encode(range), *kRangeCodec.encode(range)));
  EXPECT_TRUE(yaml::sameContent(*codec->encode(name), *kNameCodec.encode(name)));
  // A SpecialRangeIssue is also a RangeIssue, so a lookup that accepted base types would encode it
  // as one and lose its real type. The lookup goes by exact type and refuses it.
  EXPECT_EQ(encodeFailure(*codec, SpecialRangeIssue()),
            "No codec registered for class 'zantrel.zareva.validation.SpecialRangeIssueImpl'. "
            "Add a TypeDesignatorEntry for it.");
}

// An empty list is accepted at construction; the failure comes with the first value.
TEST(UnionCodec, EmptyCodecEncodesNothing) {
  auto codec = typeDesignatorCodec<Issue>("issue_type", {});
  EXPECT_EQ(encodeFailure(*codec, NameIssue()),
            "No codec registered for class 'zantrel.zareva.validation.NameIssueImpl'. "
            "Add a TypeDesignatorEntry for it.");
}

// Equality takes in the text, the codec object and the additional values. The entries are built
// separately, so equal ones must also agree in hashCode().
TEST(TypeDesignatorEntry, ComparesCodecsByIdentity) {
  EXPECT_TRUE(Entry::of("Range", kRangeCodec, {"R"}) == Entry::of("Range", kRangeCodec, {"R"}));
  EXPECT_EQ(Entry::of("Range", kRangeCodec).hashCode(), Entry::of("Range", kRangeCodec).hashCode());
  EXPECT_FALSE(Entry::of("Range", kRangeCodec) == Entry::of("Range", kOtherRangeCodec));
  EXPECT_FALSE(Entry::of("Range", kRangeCodec) == Entry::of("Range", kRangeCodec, {"R"}));
}

}  // namespace
}  // namespace zareva::yaml
