/*
 * Checks the mapping between enum cases, their case names and their document texts, and the hashes
 * built on the names. A template walks the cases of each of five enums, and the other tests pin
 * refused spellings, known constants and the lack of fields.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "metamodel/enums.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

template <class E>
void expectExactRoundTrip() {
  // The cast relies on the enumerators being numbered from 0 without gaps, in step with kCases.
  for (std::size_t i = 0; i < EnumTraits<E>::kCases.size(); ++i) {
    const auto e = static_cast<E>(i);
    EXPECT_EQ(fromDocumentText<E>(documentText(e)), e) << documentText(e);
    // The case name is never a document text.
    EXPECT_FALSE(fromDocumentText<E>(caseName(e)).has_value()) << caseName(e);
    EXPECT_EQ(enumHash(e), runtime::textHash(caseName(e)));
  }
}

TEST(Enums, DocumentTextsMapExactlyBothWays) {
  expectExactRoundTrip<AliasPredicateEnum>();
  expectExactRoundTrip<ObligationLevelEnum>();
  expectExactRoundTrip<PresenceEnum>();
  expectExactRoundTrip<PvFormulaOptions>();
  expectExactRoundTrip<RelationalRoleEnum>();
}

TEST(Enums, OtherSpellingsAndAliasesAreRefused) {
  // Matching is exact: other letter case, a leading space and the empty text all give no value.
  for (std::string_view text : {"ENCOURAGED", "required", "Required", "Recommended", "", " REQUIRED"})
    EXPECT_FALSE(fromDocumentText<ObligationLevelEnum>(text).has_value()) << text;
  EXPECT_FALSE(fromDocumentText<PvFormulaOptions>("FhirCoding").has_value());
  EXPECT_FALSE(fromDocumentText<PvFormulaOptions>("fhir_coding").has_value());
}

TEST(Enums, NamesTextsAndHashesAreTheKnownConstants) {
  EXPECT_EQ(caseName(PvFormulaOptions::FhirCoding), "FhirCoding");
  EXPECT_EQ(documentText(PvFormulaOptions::FhirCoding), "FHIR_CODING");
  EXPECT_EQ(caseName(RelationalRoleEnum::OtherRole), "OtherRole");
  EXPECT_EQ(documentText(RelationalRoleEnum::OtherRole), "OTHER_ROLE");
  // Traced over the case name Uri with h = 31 * h + character: 85, then 85 * 31 + 114 = 2749, then
  // 2749 * 31 + 105 = 85324.
  EXPECT_EQ(enumHash(PvFormulaOptions::Uri), 85324);
  EXPECT_EQ(enumHash(PvFormulaOptions::Code), 2105869);
  EXPECT_EQ(enumHash(ObligationLevelEnum::Discouraged), 1134553404);
  EXPECT_NE(enumHash(ObligationLevelEnum::Required), runtime::textHash("REQUIRED"));
}

TEST(Enums, CasesHaveNoFields) {
  EXPECT_EQ(productArity(PresenceEnum::Absent), 0u);
  // With no fields even index 0 is out of range. The failure line is reached only if nothing was
  // thrown, and the message must be the index alone.
  for (std::int64_t n : {0, -1}) {
    try {
      productElement(PresenceEnum::Absent, n);
      ADD_FAILURE() << n;
    } catch (const runtime::IndexOutOfRange& e) {
      EXPECT_EQ(*e.message(), std::to_string(n));
    }
  }
}

TEST(Hash, BooleanAndTypeNameMixingStatesAreTheKnownConstants) {
  EXPECT_EQ(runtime::boolHash(true), 1231);
  EXPECT_EQ(runtime::boolHash(false), 1237);
  EXPECT_EQ(runtime::ProductHash("SchemaDefinitionImpl").state(), 0x0a6dd829u);
  EXPECT_EQ(runtime::ProductHash("SlotDefinitionImpl").state(), 0x1b1ad118u);
}

}  // namespace
}  // namespace zareva::metamodel
