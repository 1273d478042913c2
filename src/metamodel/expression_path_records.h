/*
 * Declares two record types from field lists written as macros: a pattern with its own text and
 * flags, and a path step that can branch and chain. A list macro takes another macro F and applies
 * it to one row per field, and ZAREVA_RECORD receives that list together with the type name. Path
 * steps link through followedBy, which is Nested and so holds at most one next step, while anyOf,
 * exactlyOneOf, noneOf and allOf are Lists of steps. For example, a two-step path is an outer
 * record with its traverse set and a followedBy record holding the second traverse, whose own
 * followedBy is unset.
 */
#pragma once
// Structured patterns and path rules. A path step holds its next step and its combinations as
// records of its own type, so one rule is a finite tree of records.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// Each row passes six arguments to F: the Optional marker, a number, the C++ member, its type, and
// two strings. The strings can differ: broadMappings has "broad mappings" and then
// "broad_mappings", while createdBy has "created_by" twice, so copy both with care. Rows run by
// ascending number, then alphabetically among equal numbers. A type containing a bare comma would
// split into extra macro arguments. Each row but the last needs its trailing backslash, and a //
// comment inside the list would swallow the rows after it, because lines are joined before
// comments are removed.
#define ZAREVA_PATTERN_EXPRESSION_FIELDS(F)                                                        \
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
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, interpolated, bool, "interpolated", "interpolated")                           \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, partialMatch, bool, "partial_match", "partial_match")                         \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, syntax, Opt<Text>, "syntax", "syntax")                                        \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
// The rows above are expanded only here, so the type names in them must be declared by this point,
// not where the list is defined. Unlike the path step below, this record has no field of its own
// type, so patterns do not nest in one another. The interpolated and partialMatch flags are plain
// bool with no Opt around them, so their type has only true and false and no third value for a
// flag that was left out; rank and syntax, by contrast, use Opt and can be unset. The record has
// no link to a path step either.
ZAREVA_RECORD(PatternExpressionImpl, ZAREVA_PATTERN_EXPRESSION_FIELDS)

#define ZAREVA_PATH_EXPRESSION_FIELDS(F)                                                           \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 101, anyOf, List<PathExpressionImpl>, "any_of", "any_of")                            \
  F(Optional, 103, exactlyOneOf, List<PathExpressionImpl>, "exactly_one_of", "exactly_one_of")     \
  F(Optional, 105, noneOf, List<PathExpressionImpl>, "none_of", "none_of")                         \
  F(Optional, 107, allOf, List<PathExpressionImpl>, "all_of", "all_of")                            \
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
  F(Optional, 10000, followedBy, Nested<PathExpressionImpl>, "followed_by", "followed_by")         \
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
  F(Optional, 10000, rangeExpression, Nested<AnonymousClassExpressionImpl>,                        \
    "range_expression", "range_expression")                                                        \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, reversed, bool, "reversed", "reversed")                                       \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, traverse, Opt<Ref<ref::SlotDefinition>>, "traverse", "traverse")
ZAREVA_RECORD(PathExpressionImpl, ZAREVA_PATH_EXPRESSION_FIELDS)

}  // namespace zareva::metamodel
