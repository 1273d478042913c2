#pragma once
// The 32 record types, for typed tests that walk all of them.
#include <gtest/gtest.h>

#include "metamodel/records.h"

namespace zareva::metamodel::testsupport {

using AllRecords = ::testing::Types<
    AltDescriptionImpl, AnnotationImpl, AnonymousClassExpressionImpl, AnonymousEnumExpressionImpl,
    AnonymousSlotExpressionImpl, AnonymousTypeExpressionImpl, ArrayExpressionImpl,
    ClassDefinitionImpl, ClassRuleImpl, DimensionExpressionImpl, EnumBindingImpl,
    EnumDefinitionImpl, EnumExpressionImpl, ExampleImpl, ExtensionImpl, ExtraSlotsExpressionImpl,
    LocalNameImpl, MatchQueryImpl, PathExpressionImpl, PatternExpressionImpl, PermissibleValueImpl,
    PrefixImpl, ReachabilityQueryImpl, SchemaDefinitionImpl, SettingImpl, SlotDefinitionImpl,
    StructuredAliasImpl, SubsetDefinitionImpl, TypeDefinitionImpl, TypeMappingImpl, UniqueKeyImpl,
    UnitOfMeasureImpl>;

}  // namespace zareva::metamodel::testsupport
