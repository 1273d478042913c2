/*
 * Declares the constraint records that are embedded in other records, each built by handing a
 * field-list macro to ZAREVA_RECORD. The slot expression is the hub: it reaches an array shape
 * through array, that shape reaches its axes through dimensions, and bindings holds the enum
 * bindings. Slot and type expressions combine through anyOf, exactlyOneOf, noneOf and allOf lists
 * of their own type, whereas enum expressions compose through include and minus. Slot, array,
 * dimension and binding records repeat a common block of descriptive fields such as title, notes
 * and mappings, so a change to that block must be made in each list; enum and type expressions do
 * not carry it.
 */
#pragma once
// The unnamed expressions that live only inside other records: slot, enum and type expressions,
// array shapes with their dimensions, and enum bindings.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// The types show how a value is held. Opt is a single value that may be unset, List holds several,
// KeyedMap holds keyed records, Nested holds one embedded record, and Ref names a definition kept
// elsewhere, as range does. The bounds minimumValue and maximumValue are ZarevaAny, while
// equalsNumber and the three cardinalities are Int, so the two groups cannot be handled by the
// same code without conversion. With valuePresence, an unset Opt is distinct from the Uncommitted
// case. The flags required, recommended, multivalued, inlined and inlinedAsList are plain bool,
// whose type cannot tell an omitted flag from false.
#define ZAREVA_ANONYMOUS_SLOT_EXPRESSION_FIELDS(F)                                                 \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 7, multivalued, bool, "multivalued", "multivalued")                                  \
  F(Optional, 8, required, bool, "required", "required")                                           \
  F(Optional, 9, recommended, bool, "recommended", "recommended")                                  \
  F(Optional, 25, inlined, bool, "inlined", "inlined")                                             \
  F(Optional, 27, inlinedAsList, bool, "inlined_as_list", "inlined_as_list")                       \
  F(Optional, 35, pattern, Opt<Text>, "pattern", "pattern")                                        \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 101, anyOf, List<AnonymousSlotExpressionImpl>, "any_of", "any_of")                   \
  F(Optional, 103, exactlyOneOf, List<AnonymousSlotExpressionImpl>,                                \
    "exactly_one_of", "exactly_one_of")                                                            \
  F(Optional, 105, noneOf, List<AnonymousSlotExpressionImpl>, "none_of", "none_of")                \
  F(Optional, 107, allOf, List<AnonymousSlotExpressionImpl>, "all_of", "all_of")                   \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, allMembers, Nested<AnonymousSlotExpressionImpl>,                              \
    "all_members", "all_members")                                                                  \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, array, Nested<ArrayExpressionImpl>, "array", "array")                         \
  F(Optional, 10000, bindings, List<EnumBindingImpl>, "bindings", "bindings")                      \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, enumRange, Nested<EnumExpressionImpl>, "enum_range", "enum_range")            \
  F(Optional, 10000, equalsExpression, Opt<Text>, "equals_expression", "equals_expression")        \
  F(Optional, 10000, equalsNumber, Opt<Int>, "equals_number", "equals_number")                     \
  F(Optional, 10000, equalsString, Opt<Text>, "equals_string", "equals_string")                    \
  F(Optional, 10000, equalsStringIn, List<Text>, "equals_string_in", "equals_string_in")           \
  F(Optional, 10000, exactCardinality, Opt<Int>, "exact_cardinality", "exact_cardinality")         \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, hasMember, Nested<AnonymousSlotExpressionImpl>, "has_member", "has_member")   \
  F(Optional, 10000, implicitPrefix, Opt<Text>, "implicit_prefix", "implicit_prefix")              \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, maximumCardinality, Opt<Int>, "maximum_cardinality", "maximum_cardinality")   \
  F(Optional, 10000, maximumValue, Opt<ZarevaAny>, "maximum_value", "maximum_value")               \
  F(Optional, 10000, minimumCardinality, Opt<Int>, "minimum_cardinality", "minimum_cardinality")   \
  F(Optional, 10000, minimumValue, Opt<ZarevaAny>, "minimum_value", "minimum_value")               \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, range, Opt<Ref<ref::Element>>, "range", "range")                              \
  F(Optional, 10000, rangeExpression, Nested<AnonymousClassExpressionImpl>,                        \
    "range_expression", "range_expression")                                                        \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, structuredPattern, Nested<PatternExpressionImpl>,                             \
    "structured_pattern", "structured_pattern")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, unit, Nested<UnitOfMeasureImpl>, "unit", "unit")                              \
  F(Optional, 10000, valuePresence, Opt<PresenceEnum>, "value_presence", "value_presence")
// This expansion comes before those of ArrayExpressionImpl and EnumBindingImpl further down, and
// the record also names itself in anyOf, allMembers and hasMember. A C++ struct cannot contain
// itself by value, so such fields must go through List or Nested, which have to accept a type that
// is declared but not yet complete. Changing one of them to a direct member would not compile. As
// an example of the nesting, a slot whose array has two axes holds one ArrayExpressionImpl in
// array, and that record's dimensions list holds two DimensionExpressionImpl records, each with
// its own cardinality fields.
ZAREVA_RECORD(AnonymousSlotExpressionImpl, ZAREVA_ANONYMOUS_SLOT_EXPRESSION_FIELDS)

#define ZAREVA_ANONYMOUS_ENUM_EXPRESSION_FIELDS(F)                                                 \
  F(Optional, 10000, codeSet, Opt<UriOrCurie>, "code_set", "code_set")                             \
  F(Optional, 10000, codeSetTag, Opt<Text>, "code_set_tag", "code_set_tag")                        \
  F(Optional, 10000, codeSetVersion, Opt<Text>, "code_set_version", "code_set_version")            \
  F(Optional, 10000, concepts, List<UriOrCurie>, "concepts", "concepts")                           \
  F(Optional, 10000, include, List<AnonymousEnumExpressionImpl>, "include", "include")             \
  F(Optional, 10000, inherits, List<Ref<ref::EnumDefinition>>, "inherits", "inherits")             \
  F(Optional, 10000, matches, Nested<MatchQueryImpl>, "matches", "matches")                        \
  F(Optional, 10000, minus, List<AnonymousEnumExpressionImpl>, "minus", "minus")                   \
  F(Optional, 10000, permissibleValues, KeyedMap<PermissibleValueImpl>,                            \
    "permissible_values", "permissible_values")                                                    \
  F(Optional, 10000, pvFormula, Opt<PvFormulaOptions>, "pv_formula", "pv_formula")                 \
  F(Optional, 10000, reachableFrom, Nested<ReachabilityQueryImpl>,                                 \
    "reachable_from", "reachable_from")
ZAREVA_RECORD(AnonymousEnumExpressionImpl, ZAREVA_ANONYMOUS_ENUM_EXPRESSION_FIELDS)

#define ZAREVA_ANONYMOUS_TYPE_EXPRESSION_FIELDS(F)                                                 \
  F(Optional, 35, pattern, Opt<Text>, "pattern", "pattern")                                        \
  F(Optional, 101, anyOf, List<AnonymousTypeExpressionImpl>, "any_of", "any_of")                   \
  F(Optional, 103, exactlyOneOf, List<AnonymousTypeExpressionImpl>,                                \
    "exactly_one_of", "exactly_one_of")                                                            \
  F(Optional, 105, noneOf, List<AnonymousTypeExpressionImpl>, "none_of", "none_of")                \
  F(Optional, 107, allOf, List<AnonymousTypeExpressionImpl>, "all_of", "all_of")                   \
  F(Optional, 10000, equalsNumber, Opt<Int>, "equals_number", "equals_number")                     \
  F(Optional, 10000, equalsString, Opt<Text>, "equals_string", "equals_string")                    \
  F(Optional, 10000, equalsStringIn, List<Text>, "equals_string_in", "equals_string_in")           \
  F(Optional, 10000, implicitPrefix, Opt<Text>, "implicit_prefix", "implicit_prefix")              \
  F(Optional, 10000, maximumValue, Opt<ZarevaAny>, "maximum_value", "maximum_value")               \
  F(Optional, 10000, minimumValue, Opt<ZarevaAny>, "minimum_value", "minimum_value")               \
  F(Optional, 10000, structuredPattern, Nested<PatternExpressionImpl>,                             \
    "structured_pattern", "structured_pattern")                                                    \
  F(Optional, 10000, unit, Nested<UnitOfMeasureImpl>, "unit", "unit")
ZAREVA_RECORD(AnonymousTypeExpressionImpl, ZAREVA_ANONYMOUS_TYPE_EXPRESSION_FIELDS)

#define ZAREVA_ARRAY_EXPRESSION_FIELDS(F)                                                          \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, dimensions, List<DimensionExpressionImpl>, "dimensions", "dimensions")        \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, exactNumberDimensions, Opt<Int>,                                              \
    "exact_number_dimensions", "exact_number_dimensions")                                          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, maximumNumberDimensions, Opt<ZarevaAny>,                                      \
    "maximum_number_dimensions", "maximum_number_dimensions")                                      \
  F(Optional, 10000, minimumNumberDimensions, Opt<Int>,                                            \
    "minimum_number_dimensions", "minimum_number_dimensions")                                      \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(ArrayExpressionImpl, ZAREVA_ARRAY_EXPRESSION_FIELDS)

#define ZAREVA_DIMENSION_EXPRESSION_FIELDS(F)                                                      \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 6, alias, Opt<Text>, "alias", "alias")                                               \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, exactCardinality, Opt<Int>, "exact_cardinality", "exact_cardinality")         \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, maximumCardinality, Opt<Int>, "maximum_cardinality", "maximum_cardinality")   \
  F(Optional, 10000, minimumCardinality, Opt<Int>, "minimum_cardinality", "minimum_cardinality")   \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(DimensionExpressionImpl, ZAREVA_DIMENSION_EXPRESSION_FIELDS)

#define ZAREVA_ENUM_BINDING_FIELDS(F)                                                              \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, bindsValueOf, Opt<Text>, "binds_value_of", "binds_value_of")                  \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, obligationLevel, Opt<ObligationLevelEnum>,                                    \
    "obligation_level", "obligation_level")                                                        \
  F(Optional, 10000, pvFormula, Opt<PvFormulaOptions>, "pv_formula", "pv_formula")                 \
  F(Optional, 10000, range, Opt<Ref<ref::EnumDefinition>>, "range", "range")                       \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(EnumBindingImpl, ZAREVA_ENUM_BINDING_FIELDS)

}  // namespace zareva::metamodel
