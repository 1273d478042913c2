/*
 * Describes the schema record as a single field list, from which its declaration here and its
 * definitions in records.cpp are both generated. Each entry gives a flag, an order number, the C++
 * name, the value type, the slot name and the key, in that order. An entry's position in the list
 * becomes its field index, which selects its presence bit, its operations and its place among the
 * stored values. Editing the list therefore changes the block layout, and everything that uses an
 * index has to be rebuilt with it.
 */
#pragma once
// The root record of a schema document. Documents write slotDefinitions under "slots".
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// The 65 entries need wordsFor(65) = 2 words of bits: name is bit 0 of the first word, and
// version, at index 64, is bit 0 of the second. The two bool fields, idPrefixesAreClosed and
// slotNamesUnique, take a bit but no stored value. With name, id, slotNamesUnique and version set,
// storedValue() finds version by counting two stored fields before it, so it reads the offset at
// rank 2. Order numbers never decrease down the list and ties are alphabetical by C++ name, but
// the index comes from position, not from the order number.
#define ZAREVA_SCHEMA_DEFINITION_FIELDS(F)                                                         \
  F(Key, -2, name, Text, "name", "name")                                                           \
  F(Required, -1, id, Uri, "id", "id")                                                             \
  F(Optional, 3, classes, KeyedMap<ClassDefinitionImpl>, "classes", "classes")                     \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 4, slotDefinitions, KeyedMap<SlotDefinitionImpl>, "slot_definitions", "slots")       \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 5, enums, KeyedMap<EnumDefinitionImpl>, "enums", "enums")                            \
  F(Optional, 6, types, KeyedMap<TypeDefinitionImpl>, "types", "types")                            \
  F(Optional, 8, subsets, KeyedMap<SubsetDefinitionImpl>, "subsets", "subsets")                    \
  F(Optional, 10, prefixes, KeyedMap<PrefixImpl>, "prefixes", "prefixes")                          \
  F(Optional, 11, defaultPrefix, Opt<Text>, "default_prefix", "default_prefix")                    \
  F(Optional, 13, defaultRange, Opt<Ref<ref::TypeDefinition>>, "default_range", "default_range")   \
  F(Optional, 20, settings, KeyedMap<SettingImpl>, "settings", "settings")                         \
  F(Optional, 21, imports, List<UriOrCurie>, "imports", "imports")                                 \
  F(Optional, 31, license, Opt<Text>, "license", "license")                                        \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, bindings, List<EnumBindingImpl>, "bindings", "bindings")                      \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
  F(Optional, 10000, conformsTo, Opt<Text>, "conforms_to", "conforms_to")                          \
  F(Optional, 10000, contributors, List<UriOrCurie>, "contributors", "contributors")               \
  F(Optional, 10000, createdBy, Opt<UriOrCurie>, "created_by", "created_by")                       \
  F(Optional, 10000, createdOn, Opt<ZarevaDateTime>, "created_on", "created_on")                   \
  F(Optional, 10000, defaultCuriMaps, List<Text>, "default_curi_maps", "default_curi_maps")        \
  F(Optional, 10000, definitionUri, Opt<UriOrCurie>, "definition_uri", "definition_uri")           \
  F(Optional, 10000, deprecated, Opt<Text>, "deprecated", "deprecated")                            \
  F(Optional, 10000, deprecatedElementHasExactReplacement, Opt<UriOrCurie>,                        \
    "deprecated element has exact replacement", "deprecated_element_has_exact_replacement")        \
  F(Optional, 10000, deprecatedElementHasPossibleReplacement, Opt<UriOrCurie>,                     \
    "deprecated element has possible replacement", "deprecated_element_has_possible_replacement")  \
  F(Optional, 10000, emitPrefixes, List<Text>, "emit_prefixes", "emit_prefixes")                   \
  F(Optional, 10000, exactMappings, List<UriOrCurie>, "exact mappings", "exact_mappings")          \
  F(Optional, 10000, examples, List<ExampleImpl>, "examples", "examples")                          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")              \
  F(Optional, 10000, fromSchema, Opt<Uri>, "from_schema", "from_schema")                           \
  F(Optional, 10000, generationDate, Opt<ZarevaDateTime>, "generation_date", "generation_date")    \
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
  F(Optional, 10000, metamodelVersion, Opt<Text>, "metamodel_version", "metamodel_version")        \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, slotNamesUnique, bool, "slot_names_unique", "slot_names_unique")              \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, sourceFile, Opt<Text>, "source_file", "source_file")                          \
  F(Optional, 10000, sourceFileDate, Opt<ZarevaDateTime>, "source_file_date", "source_file_date")  \
  F(Optional, 10000, sourceFileSize, Opt<Int>, "source_file_size", "source_file_size")             \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, version, Opt<Text>, "version", "version")
// Has to follow the list it expands, and the type name must match the entry in records_fwd.h,
// since records.cpp defines the members under that name. Those are layout(), destroyBody(), the
// constructor from Values and values(), along with equality, hashing, text and element access. A
// change to the list reaches all of them without further edits. Key and Required make no
// difference to those definitions: an empty name is left out of the block like any absent field
// and reads back as empty text, so has() cannot tell an empty name from one never given.
ZAREVA_RECORD(SchemaDefinitionImpl, ZAREVA_SCHEMA_DEFINITION_FIELDS)

}  // namespace zareva::metamodel
