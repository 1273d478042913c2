/*
 * Describes three record types as data: a macro per record lists its fields, one F(...) row each,
 * and ZAREVA_RECORD receives the record's name together with that macro. A row gives the field's
 * kind, a number, the member name, its value type and two strings. The field lists therefore hold
 * what sets these records apart, and adding or changing a field means editing a row. The records
 * also meet through their rows: a type definition nests a unit of measure in `unit`, and a type
 * mapping points at a type definition through the reference in `mappedType`.
 */
#pragma once
// Type definitions, the type mappings of slots, and units of measure.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// Rows run by rising number, and rows sharing 10000 follow the member name, so `typeUri` (2)
// precedes `title` (3) and `aliases` precedes `altDescriptions`. The two strings are not
// interchangeable: `typeUri` has "type_uri" and "uri", `broadMappings` has "broad mappings" and
// "broad_mappings". A value type must contain no comma outside parentheses, since the preprocessor
// would split it into two arguments. Every row but the last ends in a backslash, and a line
// comment inside the list would swallow the rows after it. `idPrefixesAreClosed` is a plain bool,
// so its value alone cannot tell an absent entry from false.
#define ZAREVA_TYPE_DEFINITION_FIELDS(F)                                                          \
  F(Key, -2, name, Text, "name", "name")                                                          \
  F(Optional, 2, typeUri, Opt<UriOrCurie>, "type_uri", "uri")                                     \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                     \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                   \
  F(Optional, 7, typeof, Opt<Ref<ref::TypeDefinition>>, "typeof", "typeof")                       \
  F(Optional, 8, base, Opt<Text>, "base", "base")                                                 \
  F(Optional, 10, repr, Opt<Text>, "repr", "repr")                                                \
  F(Optional, 35, pattern, Opt<Text>, "pattern", "pattern")                                       \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                 \
  F(Optional, 101, anyOf, List<AnonymousTypeExpressionImpl>, "any_of", "any_of")                  \
  F(Optional, 103, exactlyOneOf, List<AnonymousTypeExpressionImpl>,                               \
    "exactly_one_of", "exactly_one_of")                                                           \
  F(Optional, 105, noneOf, List<AnonymousTypeExpressionImpl>, "none_of", "none_of")               \
  F(Optional, 107, allOf, List<AnonymousTypeExpressionImpl>, "all_of", "all_of")                  \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                   \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                               \
    "alt_descriptions", "alt_descriptions")                                                       \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")         \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")         \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                    \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")         \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                \
  F(Optional, 10000, conformsTo, Opt<Text>, "conforms_to", "conforms_to")                         \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")              \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                      \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                  \
  F(Optional, 10000, definitionUri, Opt<UriOrCurie>, "definition_uri", "definition_uri")          \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                           \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                       \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")       \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                    \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement") \
  F(Optional, 10000, equalsNumber, Opt<Int>, "equals_number", "equals_number")                    \
  F(Optional, 10000, equalsString, Opt<Text>, "equals_string", "equals_string")                   \
  F(Optional, 10000, equalsStringIn, List<Text>, "equals_string_in", "equals_string_in")          \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")         \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                         \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")             \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                          \
  F(Optional, 10000, idPrefixes, List<Text>, "id_prefixes", "id_prefixes")                        \
  F(Optional, 10000, idPrefixesAreClosed, bool,                                                   \
    "id_prefixes_are_closed", "id_prefixes_are_closed")                                           \
  F(Optional, 10000, implements, List<UriOrCurie>, "implements", "implements")                    \
  F(Optional, 10000, implicitPrefix, Opt<Text>, "implicit_prefix", "implicit_prefix")             \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                   \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                         \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")        \
  F(Optional, 10000, instantiates, List<UriOrCurie>, "instantiates", "instantiates")              \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")    \
  F(Optional, 10000, localNames, KeyedMap<LocalNameImpl>, "local_names", "local_names")           \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                          \
  F(Optional, 10000, maximumValue, Opt<ZarevaAny>, "maximum_value", "maximum_value")              \
  F(Optional, 10000, minimumValue, Opt<ZarevaAny>, "minimum_value", "minimum_value")              \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                   \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")      \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                         \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")   \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                           \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                 \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                 \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                \
    "structured_aliases", "structured_aliases")                                                   \
  F(Optional, 10000, structuredPattern, Nested<PatternExpressionImpl>,                            \
    "structured_pattern", "structured_pattern")                                                   \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                         \
  F(Optional, 10000, unionOf, List<Ref<ref::TypeDefinition>>, "union_of", "union_of")             \
  F(Optional, 10000, unit, Nested<UnitOfMeasureImpl>, "unit", "unit")
// The list is passed by its bare name: a function-like macro not followed by a parenthesis stays
// unexpanded, so ZAREVA_RECORD can apply it to an F of its own. The list must be defined above
// this line, and its value types are looked up here rather than at the #define, so a misspelled
// type in a row is reported at this line. The call stands inside the namespace because the rows
// use the short names Text, Opt and Ref from value_types.h. `typeof` and `unionOf` hold references
// to type definitions, so the record does not contain values of its own type.
ZAREVA_RECORD(TypeDefinitionImpl, ZAREVA_TYPE_DEFINITION_FIELDS)

#define ZAREVA_TYPE_MAPPING_FIELDS(F)                                                             \
  F(Key, -2, frameworkKey, Text, "framework_key", "framework")                                    \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                     \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                   \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                 \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                   \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                               \
    "alt_descriptions", "alt_descriptions")                                                       \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")         \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")         \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                    \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")         \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")              \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                      \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                  \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                           \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                       \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")       \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                    \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement") \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")         \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                         \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")             \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                          \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                   \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                         \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")        \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")    \
  F(Optional, 10000, mappedType, Opt<Ref<ref::TypeDefinition>>, "mapped_type", "type")            \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                          \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                   \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")      \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                         \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")   \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                           \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                 \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                 \
  F(Optional, 10000, stringSerialization, Opt<Text>,                                              \
    "string_serialization", "string_serialization")                                               \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                \
    "structured_aliases", "structured_aliases")                                                   \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(TypeMappingImpl, ZAREVA_TYPE_MAPPING_FIELDS)

#define ZAREVA_UNIT_OF_MEASURE_FIELDS(F)                                                         \
  F(Optional, 10000, abbreviation, Opt<Text>, "abbreviation", "abbreviation")                    \
  F(Optional, 10000, derivation, Opt<Text>, "derivation", "derivation")                          \
  F(Optional, 10000, descriptiveName, Opt<Text>, "descriptive_name", "descriptive_name")         \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")        \
  F(Optional, 10000, hasQuantityKind, Opt<UriOrCurie>, "has_quantity_kind", "has_quantity_kind") \
  F(Optional, 10000, iec61360code, Opt<Text>, "iec61360code", "iec61360code")                    \
  F(Optional, 10000, symbol, Opt<Text>, "symbol", "symbol")                                      \
  F(Optional, 10000, ucumCode, Opt<Text>, "ucum_code", "ucum_code")
ZAREVA_RECORD(UnitOfMeasureImpl, ZAREVA_UNIT_OF_MEASURE_FIELDS)

}  // namespace zareva::metamodel
