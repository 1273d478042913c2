/*
 * Keeps one list of record types and expands it here into forward declarations, so that field
 * lists can name records that are not yet complete. records.cpp expands the same list again to
 * define each type's out-of-line members, which is why a type missing from the list would get
 * neither. The second argument of each entry is only the name of a field-list macro; it expands
 * when X applies it to an argument.
 */
#pragma once
// The 32 record types of the metamodel, written once: each with the field list that describes it
// (the list is defined in the record's own header). Expand ZAREVA_RECORD_TYPES with a macro
// X(Type, FIELDS) wherever something is done once per record type; the declarations below let
// records nest each other.
namespace zareva::metamodel {

// Entries have no separator, so X must supply its own semicolon or end in a complete definition. A
// new record needs an entry here, a field list under the name given, and its header in records.h,
// because records.cpp expands the lists after including that.
#define ZAREVA_RECORD_TYPES(X) \
  X(AltDescriptionImpl, ZAREVA_ALT_DESCRIPTION_FIELDS)                        \
  X(AnnotationImpl, ZAREVA_ANNOTATION_FIELDS)                                 \
  X(AnonymousClassExpressionImpl, ZAREVA_ANONYMOUS_CLASS_EXPRESSION_FIELDS)   \
  X(AnonymousEnumExpressionImpl, ZAREVA_ANONYMOUS_ENUM_EXPRESSION_FIELDS)     \
  X(AnonymousSlotExpressionImpl, ZAREVA_ANONYMOUS_SLOT_EXPRESSION_FIELDS)     \
  X(AnonymousTypeExpressionImpl, ZAREVA_ANONYMOUS_TYPE_EXPRESSION_FIELDS)     \
  X(ArrayExpressionImpl, ZAREVA_ARRAY_EXPRESSION_FIELDS)                      \
  X(ClassDefinitionImpl, ZAREVA_CLASS_DEFINITION_FIELDS)                      \
  X(ClassRuleImpl, ZAREVA_CLASS_RULE_FIELDS)                                  \
  X(DimensionExpressionImpl, ZAREVA_DIMENSION_EXPRESSION_FIELDS)              \
  X(EnumBindingImpl, ZAREVA_ENUM_BINDING_FIELDS)                              \
  X(EnumDefinitionImpl, ZAREVA_ENUM_DEFINITION_FIELDS)                        \
  X(EnumExpressionImpl, ZAREVA_ENUM_EXPRESSION_FIELDS)                        \
  X(ExampleImpl, ZAREVA_EXAMPLE_FIELDS)                                       \
  X(ExtensionImpl, ZAREVA_EXTENSION_FIELDS)                                   \
  X(ExtraSlotsExpressionImpl, ZAREVA_EXTRA_SLOTS_EXPRESSION_FIELDS)           \
  X(LocalNameImpl, ZAREVA_LOCAL_NAME_FIELDS)                                  \
  X(MatchQueryImpl, ZAREVA_MATCH_QUERY_FIELDS)                                \
  X(PathExpressionImpl, ZAREVA_PATH_EXPRESSION_FIELDS)                        \
  X(PatternExpressionImpl, ZAREVA_PATTERN_EXPRESSION_FIELDS)                  \
  X(PermissibleValueImpl, ZAREVA_PERMISSIBLE_VALUE_FIELDS)                    \
  X(PrefixImpl, ZAREVA_PREFIX_FIELDS)                                         \
  X(ReachabilityQueryImpl, ZAREVA_REACHABILITY_QUERY_FIELDS)                  \
  X(SchemaDefinitionImpl, ZAREVA_SCHEMA_DEFINITION_FIELDS)                    \
  X(SettingImpl, ZAREVA_SETTING_FIELDS)                                       \
  X(SlotDefinitionImpl, ZAREVA_SLOT_DEFINITION_FIELDS)                        \
  X(StructuredAliasImpl, ZAREVA_STRUCTURED_ALIAS_FIELDS)                      \
  X(SubsetDefinitionImpl, ZAREVA_SUBSET_DEFINITION_FIELDS)                    \
  X(TypeDefinitionImpl, ZAREVA_TYPE_DEFINITION_FIELDS)                        \
  X(TypeMappingImpl, ZAREVA_TYPE_MAPPING_FIELDS)                              \
  X(UniqueKeyImpl, ZAREVA_UNIQUE_KEY_FIELDS)                                  \
  X(UnitOfMeasureImpl, ZAREVA_UNIT_OF_MEASURE_FIELDS)

// FIELDS is dropped, so no field list has to be defined yet: the PrefixImpl entry becomes just
// "struct PrefixImpl;".
#define ZAREVA_DECLARE_RECORD_TYPE(Type, FIELDS) struct Type;
ZAREVA_RECORD_TYPES(ZAREVA_DECLARE_RECORD_TYPE)
#undef ZAREVA_DECLARE_RECORD_TYPE

}  // namespace zareva::metamodel
