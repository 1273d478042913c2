/*
 * Declares three record types from tables of field rows: each table is a macro taking another
 * macro `F`, and ZAREVA_RECORD turns it into a type. The expression type comes first because rules
 * hold it in Nested fields and class definitions hold it in lists, beside their list of rules.
 * Only the class definition has a Key row, its name; the other two are held by position or as a
 * single nested value. The three tables repeat their common descriptive rows, so a change to one
 * of those must be made in each. The generator addresses class fields by the third column, as in
 * `Id::classUri` and `v.classUri`, so renaming one there breaks that code.
 */
#pragma once
// Class definitions with the records they hold inline: anonymous class expressions (conditions
// on class membership, nested to any depth) and class rules.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// Rows run in ascending order of their number, and those sharing 10000 run alphabetically by the
// last string, so `examples` stands between `exact_mappings` and `extensions`. The two strings of
// a row may differ: `broadMappings` has "broad mappings" with a space and "broad_mappings" with an
// underscore, so neither can be derived by copying the other. The preprocessor splits arguments at
// commas inside angle brackets, so a type with two template arguments needs an alias before it can
// stand in a row. Every row but the last ends in a backslash, and a `//` comment between rows
// would swallow the ones after it.
#define ZAREVA_ANONYMOUS_CLASS_EXPRESSION_FIELDS(F)                                                \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 11, isA, Opt<Ref<ref::ClassDefinition>>, "is_a", "is_a")                             \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 101, anyOf, List<AnonymousClassExpressionImpl>, "any_of", "any_of")                  \
  F(Optional, 103, exactlyOneOf, List<AnonymousClassExpressionImpl>,                               \
    "exactly_one_of", "exactly_one_of")                                                            \
  F(Optional, 105, noneOf, List<AnonymousClassExpressionImpl>, "none_of", "none_of")               \
  F(Optional, 107, allOf, List<AnonymousClassExpressionImpl>, "all_of", "all_of")                  \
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
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, slotConditions, KeyedMap<SlotDefinitionImpl>,                                 \
    "slot_conditions", "slot_conditions")                                                          \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
// The table is passed by name, without parentheses, so it is expanded only once ZAREVA_RECORD
// gives it an `F`. Its four boolean lists hold the very type being defined, so `List` has to
// accept an element type that is still incomplete here. Nesting ends where those lists are empty:
// a `none_of` with two entries, one a plain `is_a` and the other an `any_of` of two `is_a`
// entries, makes five records, counting the outer one. `isA` is a `Ref` to a class definition, not
// a class record held inline, so an expression never contains the class it names.
ZAREVA_RECORD(AnonymousClassExpressionImpl, ZAREVA_ANONYMOUS_CLASS_EXPRESSION_FIELDS)

#define ZAREVA_CLASS_RULE_FIELDS(F)                                                                \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 111, preconditions, Nested<AnonymousClassExpressionImpl>,                            \
    "preconditions", "preconditions")                                                              \
  F(Optional, 113, postconditions, Nested<AnonymousClassExpressionImpl>,                           \
    "postconditions", "postconditions")                                                            \
  F(Optional, 115, elseconditions, Nested<AnonymousClassExpressionImpl>,                           \
    "elseconditions", "elseconditions")                                                            \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, bidirectional, bool, "bidirectional", "bidirectional")                        \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, deactivated, bool, "deactivated", "deactivated")                              \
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
  F(Optional, 10000, openWorld, bool, "open_world", "open_world")                                  \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(ClassRuleImpl, ZAREVA_CLASS_RULE_FIELDS)

#define ZAREVA_CLASS_DEFINITION_FIELDS(F)                                                          \
  F(Key, -2, name, Text, "name", "name")                                                           \
  F(Optional, 2, classUri, Opt<UriOrCurie>, "class_uri", "class_uri")                              \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 6, alias, Opt<Text>, "alias", "alias")                                               \
  F(Optional, 11, isA, Opt<Ref<ref::ClassDefinition>>, "is_a", "is_a")                             \
  F(Optional, 13, mixins, List<Ref<ref::ClassDefinition>>, "mixins", "mixins")                     \
  F(Optional, 19, slots, List<Ref<ref::SlotDefinition>>, "slots", "slots")                         \
  F(Optional, 23, slotUsage, KeyedMap<SlotDefinitionImpl>, "slot_usage", "slot_usage")             \
  F(Optional, 29, attributes, KeyedMap<SlotDefinitionImpl>, "attributes", "attributes")            \
  F(Optional, 31, treeRoot, bool, "tree_root", "tree_root")                                        \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 101, anyOf, List<AnonymousClassExpressionImpl>, "any_of", "any_of")                  \
  F(Optional, 103, exactlyOneOf, List<AnonymousClassExpressionImpl>,                               \
    "exactly_one_of", "exactly_one_of")                                                            \
  F(Optional, 105, noneOf, List<AnonymousClassExpressionImpl>, "none_of", "none_of")               \
  F(Optional, 107, allOf, List<AnonymousClassExpressionImpl>, "all_of", "all_of")                  \
  F(Optional, 10000, abstract, bool, "abstract", "abstract")                                       \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, applyTo, List<Ref<ref::ClassDefinition>>, "apply_to", "apply_to")             \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, childrenAreMutuallyDisjoint, bool,                                            \
    "children_are_mutually_disjoint", "children_are_mutually_disjoint")                            \
  F(Optional, 10000, classificationRules, List<AnonymousClassExpressionImpl>,                      \
    "classification_rules", "classification_rules")                                                \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, conformsTo, Opt<Text>, "conforms_to", "conforms_to")                          \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, definingSlots, List<Ref<ref::SlotDefinition>>,                                \
    "defining_slots", "defining_slots")                                                            \
  F(Optional, 10000, definitionUri, Opt<UriOrCurie>, "definition_uri", "definition_uri")           \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, disjointWith, List<Ref<ref::ClassDefinition>>,                                \
    "disjoint_with", "disjoint_with")                                                              \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, extraSlots, Nested<ExtraSlotsExpressionImpl>, "extra_slots", "extra_slots")   \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, idPrefixes, List<Text>, "id_prefixes", "id_prefixes")                         \
  F(Optional, 10000, idPrefixesAreClosed, bool,                                                    \
    "id_prefixes_are_closed", "id_prefixes_are_closed")                                            \
  F(Optional, 10000, implements, List<UriOrCurie>, "implements", "implements")                     \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, instantiates, List<UriOrCurie>, "instantiates", "instantiates")               \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, localNames, KeyedMap<LocalNameImpl>, "local_names", "local_names")            \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, mixin, bool, "mixin", "mixin")                                                \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, representsRelationship, bool,                                                 \
    "represents_relationship", "represents_relationship")                                          \
  F(Optional, 10000, rules, List<ClassRuleImpl>, "rules", "rules")                                 \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, slotConditions, KeyedMap<SlotDefinitionImpl>,                                 \
    "slot_conditions", "slot_conditions")                                                          \
  F(Optional, 10000, slotNamesUnique, bool, "slot_names_unique", "slot_names_unique")              \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, stringSerialization, Opt<Text>,                                               \
    "string_serialization", "string_serialization")                                                \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, subclassOf, Opt<UriOrCurie>, "subclass_of", "subclass_of")                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, unionOf, List<Ref<ref::ClassDefinition>>, "union_of", "union_of")             \
  F(Optional, 10000, uniqueKeys, KeyedMap<UniqueKeyImpl>, "unique_keys", "unique_keys")            \
  F(Optional, 10000, valuesFrom, List<UriOrCurie>, "values_from", "values_from")
ZAREVA_RECORD(ClassDefinitionImpl, ZAREVA_CLASS_DEFINITION_FIELDS)

}  // namespace zareva::metamodel
