/*
 * Lists the fields of each enumeration record in a macro table and passes that table to
 * ZAREVA_RECORD, which the encoders then walk by field index. An enum definition repeats every
 * field of an enum expression beside its own naming, mapping and provenance fields, so a change to
 * the shared ones has to be made in both tables. Permissible values sit in keyed maps, the two
 * queries are nested records, and include and minus hold lists of further expressions, which is
 * how enumerations nest. Links to other definitions, as in is_a or inherits, are references by
 * name and hold no record.
 */
#pragma once
// Enumerations: named definitions, expressions written in place, their permissible values and the
// two queries that draw values from an outside vocabulary.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// One F line describes one field: its flag, a number, its C++ name, its type and two spellings of
// its name, which differ only where the first has spaces, as in "broad mappings". Lines stand in
// ascending order of the number and then alphabetically, and the encoder writes keys in that
// order. The type selects the writer and what counts as absent: an Opt holding an empty text or a
// rank of 0 is written, but a false flag or an empty list is not. A reachability query with only
// includeSelf set thus becomes a mapping with the single key include_self.
#define ZAREVA_MATCH_QUERY_FIELDS(F)                                                               \
  F(Optional, 10000, identifierPattern, Opt<Text>, "identifier_pattern", "identifier_pattern")     \
  F(Optional, 10000, sourceOntology, Opt<UriOrCurie>, "source_ontology", "source_ontology")
// The encoder uses one position per field for Id, kFields and the type list alike, so moving a
// line in a table also moves its key in written documents. Its masks hold two words of 64 bits,
// which limits a record to 128 fields. Both queries and the enum expression have no Key field and
// encode to an empty mapping when nothing is set. A permissible value in a keyed map leaves out
// text, which the entry's key carries, so one with only its text set also has an empty mapping as
// its value. Each record also needs its line in an encoder source, or linking fails.
ZAREVA_RECORD(MatchQueryImpl, ZAREVA_MATCH_QUERY_FIELDS)

#define ZAREVA_REACHABILITY_QUERY_FIELDS(F)                                                        \
  F(Optional, 10000, includeSelf, bool, "include_self", "include_self")                            \
  F(Optional, 10000, isDirect, bool, "is_direct", "is_direct")                                     \
  F(Optional, 10000, relationshipTypes, List<UriOrCurie>,                                          \
    "relationship_types", "relationship_types")                                                    \
  F(Optional, 10000, sourceNodes, List<UriOrCurie>, "source_nodes", "source_nodes")                \
  F(Optional, 10000, sourceOntology, Opt<UriOrCurie>, "source_ontology", "source_ontology")        \
  F(Optional, 10000, traverseUp, bool, "traverse_up", "traverse_up")
ZAREVA_RECORD(ReachabilityQueryImpl, ZAREVA_REACHABILITY_QUERY_FIELDS)

#define ZAREVA_PERMISSIBLE_VALUE_FIELDS(F)                                                         \
  F(Key, -2, text, Text, "text", "text")                                                           \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 11, isA, Opt<Ref<ref::PermissibleValue>>, "is_a", "is_a")                            \
  F(Optional, 13, mixins, List<Ref<ref::PermissibleValue>>, "mixins", "mixins")                    \
  F(Optional, 23, meaning, Opt<UriOrCurie>, "meaning", "meaning")                                  \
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
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, implements, List<UriOrCurie>, "implements", "implements")                     \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, instantiates, List<UriOrCurie>, "instantiates", "instantiates")               \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, unit, Nested<UnitOfMeasureImpl>, "unit", "unit")
ZAREVA_RECORD(PermissibleValueImpl, ZAREVA_PERMISSIBLE_VALUE_FIELDS)

#define ZAREVA_ENUM_EXPRESSION_FIELDS(F)                                                           \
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
ZAREVA_RECORD(EnumExpressionImpl, ZAREVA_ENUM_EXPRESSION_FIELDS)

#define ZAREVA_ENUM_DEFINITION_FIELDS(F)                                                           \
  F(Key, -2, name, Text, "name", "name")                                                           \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 11, isA, Opt<Ref<ref::Definition>>, "is_a", "is_a")                                  \
  F(Optional, 13, mixins, List<Ref<ref::Definition>>, "mixins", "mixins")                          \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 10000, abstract, bool, "abstract", "abstract")                                       \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, applyTo, List<Ref<ref::Definition>>, "apply_to", "apply_to")                  \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, codeSet, Opt<UriOrCurie>, "code_set", "code_set")                             \
  F(Optional, 10000, codeSetTag, Opt<Text>, "code_set_tag", "code_set_tag")                        \
  F(Optional, 10000, codeSetVersion, Opt<Text>, "code_set_version", "code_set_version")            \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, concepts, List<UriOrCurie>, "concepts", "concepts")                           \
  F(Optional, 10000, conformsTo, Opt<Text>, "conforms_to", "conforms_to")                          \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, definitionUri, Opt<UriOrCurie>, "definition_uri", "definition_uri")           \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, enumUri, Opt<UriOrCurie>, "enum_uri", "enum_uri")                             \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, idPrefixes, List<Text>, "id_prefixes", "id_prefixes")                         \
  F(Optional, 10000, idPrefixesAreClosed, bool,                                                    \
    "id_prefixes_are_closed", "id_prefixes_are_closed")                                            \
  F(Optional, 10000, implements, List<UriOrCurie>, "implements", "implements")                     \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, include, List<AnonymousEnumExpressionImpl>, "include", "include")             \
  F(Optional, 10000, inherits, List<Ref<ref::EnumDefinition>>, "inherits", "inherits")             \
  F(Optional, 10000, instantiates, List<UriOrCurie>, "instantiates", "instantiates")               \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, localNames, KeyedMap<LocalNameImpl>, "local_names", "local_names")            \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, matches, Nested<MatchQueryImpl>, "matches", "matches")                        \
  F(Optional, 10000, minus, List<AnonymousEnumExpressionImpl>, "minus", "minus")                   \
  F(Optional, 10000, mixin, bool, "mixin", "mixin")                                                \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, permissibleValues, KeyedMap<PermissibleValueImpl>,                            \
    "permissible_values", "permissible_values")                                                    \
  F(Optional, 10000, pvFormula, Opt<PvFormulaOptions>, "pv_formula", "pv_formula")                 \
  F(Optional, 10000, reachableFrom, Nested<ReachabilityQueryImpl>,                                 \
    "reachable_from", "reachable_from")                                                            \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, stringSerialization, Opt<Text>,                                               \
    "string_serialization", "string_serialization")                                                \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, valuesFrom, List<UriOrCurie>, "values_from", "values_from")
ZAREVA_RECORD(EnumDefinitionImpl, ZAREVA_ENUM_DEFINITION_FIELDS)

}  // namespace zareva::metamodel
