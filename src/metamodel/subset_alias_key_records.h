#pragma once
// Subset definitions, structured aliases and the unique keys of classes.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// Every row here also stands in the slot definition's table with the same flag, number, type and
// strings, so keep the two in step when one changes. The five qualified mapping rows and the two
// replacement rows spell their first string with spaces and their second with underscores; code
// that looks a field up by string must use the spelling of the string it compares with. Rows with
// equal numbers run alphabetically by the second string: id_prefixes, then id_prefixes_are_closed,
// then implements. A // comment put between rows would swallow the rows after it, because the
// backslash joins the lines before comments are removed.
#define ZAREVA_SUBSET_DEFINITION_FIELDS(F)                                                        \
  F(Key, -2, name, Text, "name", "name")                                                          \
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
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")         \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                         \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")             \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                          \
  F(Optional, 10000, idPrefixes, List<Text>, "id_prefixes", "id_prefixes")                        \
  F(Optional, 10000, idPrefixesAreClosed, bool,                                                   \
    "id_prefixes_are_closed", "id_prefixes_are_closed")                                           \
  F(Optional, 10000, implements, List<UriOrCurie>, "implements", "implements")                    \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                   \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                         \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")        \
  F(Optional, 10000, instantiates, List<UriOrCurie>, "instantiates", "instantiates")              \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")    \
  F(Optional, 10000, localNames, KeyedMap<LocalNameImpl>, "local_names", "local_names")           \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                          \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                   \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")      \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                         \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")   \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                           \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                 \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                 \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                \
    "structured_aliases", "structured_aliases")                                                   \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
// Being in a subset is recorded by the member, through in_subset, which holds references and not
// this record; a subset can itself be listed in others that way. The two tables below follow the
// same row order but differ in their flags. In a structured alias the required literal_form has
// number 10000 and so stands among the optional rows, between last_updated_on and mappings, while
// in a unique key the required unique_key_slots has -1 and comes right after the key. Code that
// wants the required fields must therefore go by the flag and not by the number or the position.
ZAREVA_RECORD(SubsetDefinitionImpl, ZAREVA_SUBSET_DEFINITION_FIELDS)

#define ZAREVA_STRUCTURED_ALIAS_FIELDS(F)                                                         \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                     \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                   \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                 \
  F(Optional, 10000, aliasContexts, List<Uri>, "alias_contexts", "contexts")                      \
  F(Optional, 10000, aliasPredicate, Opt<AliasPredicateEnum>, "alias_predicate", "predicate")     \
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
  F(Required, 10000, literalForm, Text, "literal_form", "literal_form")                           \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                          \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                   \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")      \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                         \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")   \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                           \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                 \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                 \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                \
    "structured_aliases", "structured_aliases")                                                   \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(StructuredAliasImpl, ZAREVA_STRUCTURED_ALIAS_FIELDS)

#define ZAREVA_UNIQUE_KEY_FIELDS(F)                                                               \
  F(Key, -2, uniqueKeyName, Text, "unique_key_name", "unique_key_name")                           \
  F(Required, -1, uniqueKeySlots, List<Ref<ref::SlotDefinition>>,                                 \
    "unique_key_slots", "unique_key_slots")                                                       \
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
  F(Optional, 10000, considerNullsInequal, bool,                                                  \
    "consider_nulls_inequal", "consider_nulls_inequal")                                           \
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
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                          \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                   \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")      \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                         \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")   \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                           \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                 \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                 \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                \
    "structured_aliases", "structured_aliases")                                                   \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")
ZAREVA_RECORD(UniqueKeyImpl, ZAREVA_UNIQUE_KEY_FIELDS)

}  // namespace zareva::metamodel
