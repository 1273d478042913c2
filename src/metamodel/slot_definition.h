/*
 * Lists the fields of a slot definition once, as a macro table, and hands the table to
 * ZAREVA_RECORD, which makes SlotDefinitionImpl from it. Code that works on whole records can then
 * go through the field list instead of naming members: the merge in slot_merge.cpp visits the
 * fields by index, reads flag and slot name from kFields[I] and picks a rule from them and from
 * the field's type. A row is therefore more than storage, since its flag, type and strings also
 * decide how two definitions combine. Other records are held in containers and other definitions
 * through Ref, so the includes name no other record's header.
 */
#pragma once
// The slot definition record, the largest of the metamodel. Merging two of them lives in
// slot_merge.h.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// Rows run by ascending number, and rows with the same number run alphabetically by their last
// string, so a new 10000 row goes between its neighbours by name. The preprocessor splits
// arguments at commas even inside angle brackets, so a type with two template arguments needs an
// alias. The type picks the merge rule: a bool is true if either side is, so self's false does not
// override other's true; Opt and Nested keep self's value whole when it is present; lists [a] and
// [b] give [a, b]; under a shared KeyedMap key other's record replaces self's.
#define ZAREVA_SLOT_DEFINITION_FIELDS(F)                                                           \
  F(Key, -2, name, Text, "name", "name")                                                           \
  F(Optional, 2, slotUri, Opt<UriOrCurie>, "slot_uri", "slot_uri")                                 \
  F(Optional, 3, title, Opt<LocalizedText>, "title", "title")                                      \
  F(Optional, 5, description, Opt<LocalizedText>, "description", "description")                    \
  F(Optional, 5, identifier, bool, "identifier", "identifier")                                     \
  F(Optional, 6, alias, Opt<Text>, "alias", "alias")                                               \
  F(Optional, 7, multivalued, bool, "multivalued", "multivalued")                                  \
  F(Optional, 8, required, bool, "required", "required")                                           \
  F(Optional, 9, recommended, bool, "recommended", "recommended")                                  \
  F(Optional, 11, isA, Opt<Ref<ref::SlotDefinition>>, "is_a", "is_a")                              \
  F(Optional, 13, mixins, List<Ref<ref::SlotDefinition>>, "mixins", "mixins")                      \
  F(Optional, 25, inlined, bool, "inlined", "inlined")                                             \
  F(Optional, 27, inlinedAsList, bool, "inlined_as_list", "inlined_as_list")                       \
  F(Optional, 35, pattern, Opt<Text>, "pattern", "pattern")                                        \
  F(Optional, 51, rank, Opt<Int>, "rank", "rank")                                                  \
  F(Optional, 101, anyOf, List<AnonymousSlotExpressionImpl>, "any_of", "any_of")                   \
  F(Optional, 103, exactlyOneOf, List<AnonymousSlotExpressionImpl>,                                \
    "exactly_one_of", "exactly_one_of")                                                            \
  F(Optional, 105, noneOf, List<AnonymousSlotExpressionImpl>, "none_of", "none_of")                \
  F(Optional, 107, allOf, List<AnonymousSlotExpressionImpl>, "all_of", "all_of")                   \
  F(Optional, 10000, abstract, bool, "abstract", "abstract")                                       \
  F(Optional, 10000, aliases, List<Text>, "aliases", "aliases")                                    \
  F(Optional, 10000, allMembers, Nested<AnonymousSlotExpressionImpl>,                              \
    "all_members", "all_members")                                                                  \
  F(Optional, 10000, altDescriptions, KeyedMap<AltDescriptionImpl>,                                \
    "alt_descriptions", "alt_descriptions")                                                        \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, applyTo, List<Ref<ref::SlotDefinition>>, "apply_to", "apply_to")              \
  F(Optional, 10000, array, Nested<ArrayExpressionImpl>, "array", "array")                         \
  F(Optional, 10000, asymmetric, bool, "asymmetric", "asymmetric")                                 \
  F(Optional, 10000, bindings, List<EnumBindingImpl>, "bindings", "bindings")                      \
  F(Optional, 10000, broadMappings, List<UriOrCurie>, "broad mappings", "broad_mappings")          \
  F(Optional, 10000, categories, List<UriOrCurie>, "categories", "categories")                     \
  F(Optional, 10000, childrenAreMutuallyDisjoint, bool,                                            \
    "children_are_mutually_disjoint", "children_are_mutually_disjoint")                            \
  F(Optional, 10000, closeMappings, List<UriOrCurie>, "close mappings", "close_mappings")          \
  F(Optional, 10000, comments, List<Text>, "comments", "comments")                                 \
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
  F(Optional, 10000, designatesType, bool, "designates_type", "designates_type")                   \
  F(Optional, 10000, disjointWith, List<Ref<ref::SlotDefinition>>,                                 \
    "disjoint_with", "disjoint_with")                                                              \
  F(Optional, 10000, domain, Opt<Ref<ref::ClassDefinition>>, "domain", "domain")                   \
  F(Optional, 10000, domainOf, List<Ref<ref::ClassDefinition>>, "domain_of", "domain_of")          \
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
  F(Optional, 10000, idPrefixes, List<Text>, "id_prefixes", "id_prefixes")                         \
  F(Optional, 10000, idPrefixesAreClosed, bool,                                                    \
    "id_prefixes_are_closed", "id_prefixes_are_closed")                                            \
  F(Optional, 10000, ifabsent, Opt<Text>, "ifabsent", "ifabsent")                                  \
  F(Optional, 10000, implements, List<UriOrCurie>, "implements", "implements")                     \
  F(Optional, 10000, implicitPrefix, Opt<Text>, "implicit_prefix", "implicit_prefix")              \
  F(Optional, 10000, importedFrom, Opt<Text>, "imported_from", "imported_from")                    \
  F(Optional, 10000, inLanguage, Opt<Text>, "in_language", "in_language")                          \
  F(Optional, 10000, inSubset, List<Ref<ref::SubsetDefinition>>, "in_subset", "in_subset")         \
  F(Optional, 10000, inherited, bool, "inherited", "inherited")                                    \
  F(Optional, 10000, instantiates, List<UriOrCurie>, "instantiates", "instantiates")               \
  F(Optional, 10000, inverse, Opt<Ref<ref::SlotDefinition>>, "inverse", "inverse")                 \
  F(Optional, 10000, irreflexive, bool, "irreflexive", "irreflexive")                              \
  F(Optional, 10000, isClassField, bool, "is_class_field", "is_class_field")                       \
  F(Optional, 10000, isGroupingSlot, bool, "is_grouping_slot", "is_grouping_slot")                 \
  F(Optional, 10000, isUsageSlot, bool, "is_usage_slot", "is_usage_slot")                          \
  F(Optional, 10000, key, bool, "key", "key")                                                      \
  F(Optional, 10000, keywords, List<Text>, "keywords", "keywords")                                 \
  F(Optional, 10000, lastUpdatedOn, Opt<ZarevaDateTime>, "last_updated_on", "last_updated_on")     \
  F(Optional, 10000, listElementsOrdered, bool, "list_elements_ordered", "list_elements_ordered")  \
  F(Optional, 10000, listElementsUnique, bool, "list_elements_unique", "list_elements_unique")     \
  F(Optional, 10000, localNames, KeyedMap<LocalNameImpl>, "local_names", "local_names")            \
  F(Optional, 10000, locallyReflexive, bool, "locally_reflexive", "locally_reflexive")             \
  F(Optional, 10000, mappings, List<UriOrCurie>, "mappings", "mappings")                           \
  F(Optional, 10000, maximumCardinality, Opt<Int>, "maximum_cardinality", "maximum_cardinality")   \
  F(Optional, 10000, maximumValue, Opt<ZarevaAny>, "maximum_value", "maximum_value")               \
  F(Optional, 10000, minimumCardinality, Opt<Int>, "minimum_cardinality", "minimum_cardinality")   \
  F(Optional, 10000, minimumValue, Opt<ZarevaAny>, "minimum_value", "minimum_value")               \
  F(Optional, 10000, mixin, bool, "mixin", "mixin")                                                \
  F(Optional, 10000, modifiedBy, Opt<UriOrCurie>, "modified_by", "modified_by")                    \
  F(Optional, 10000, narrowMappings, List<UriOrCurie>, "narrow mappings", "narrow_mappings")       \
  F(Optional, 10000, notes, List<Text>, "notes", "notes")                                          \
  F(Optional, 10000, owner, Opt<Ref<ref::Definition>>, "owner", "owner")                           \
  F(Optional, 10000, pathRule, Nested<PathExpressionImpl>, "path_rule", "path_rule")               \
  F(Optional, 10000, range, Opt<Ref<ref::Element>>, "range", "range")                              \
  F(Optional, 10000, rangeExpression, Nested<AnonymousClassExpressionImpl>,                        \
    "range_expression", "range_expression")                                                        \
  F(Optional, 10000, readonly, Opt<Text>, "readonly", "readonly")                                  \
  F(Optional, 10000, reflexive, bool, "reflexive", "reflexive")                                    \
  F(Optional, 10000, reflexiveTransitiveFormOf, Opt<Ref<ref::SlotDefinition>>,                     \
    "reflexive_transitive_form_of", "reflexive_transitive_form_of")                                \
  F(Optional, 10000, relatedMappings, List<UriOrCurie>, "related mappings", "related_mappings")    \
  F(Optional, 10000, relationalRole, Opt<RelationalRoleEnum>,                                      \
    "relational_role", "relational_role")                                                          \
  F(Optional, 10000, role, Opt<Text>, "role", "role")                                              \
  F(Optional, 10000, seeAlso, List<UriOrCurie>, "see_also", "see_also")                            \
  F(Optional, 10000, shared, bool, "shared", "shared")                                             \
  F(Optional, 10000, singularName, Opt<Text>, "singular_name", "singular_name")                    \
  F(Optional, 10000, slotGroup, Opt<Ref<ref::SlotDefinition>>, "slot_group", "slot_group")         \
  F(Optional, 10000, source, Opt<UriOrCurie>, "source", "source")                                  \
  F(Optional, 10000, status, Opt<UriOrCurie>, "status", "status")                                  \
  F(Optional, 10000, stringSerialization, Opt<Text>,                                               \
    "string_serialization", "string_serialization")                                                \
  F(Optional, 10000, structuredAliases, List<StructuredAliasImpl>,                                 \
    "structured_aliases", "structured_aliases")                                                    \
  F(Optional, 10000, structuredPattern, Nested<PatternExpressionImpl>,                             \
    "structured_pattern", "structured_pattern")                                                    \
  F(Optional, 10000, subpropertyOf, Opt<Ref<ref::SlotDefinition>>,                                 \
    "subproperty_of", "subproperty_of")                                                            \
  F(Optional, 10000, symmetric, bool, "symmetric", "symmetric")                                    \
  F(Optional, 10000, todos, List<Text>, "todos", "todos")                                          \
  F(Optional, 10000, transitive, bool, "transitive", "transitive")                                 \
  F(Optional, 10000, transitiveFormOf, Opt<Ref<ref::SlotDefinition>>,                              \
    "transitive_form_of", "transitive_form_of")                                                    \
  F(Optional, 10000, typeMappings, KeyedMap<TypeMappingImpl>, "type_mappings", "type_mappings")    \
  F(Optional, 10000, unionOf, List<Ref<ref::SlotDefinition>>, "union_of", "union_of")              \
  F(Optional, 10000, unit, Nested<UnitOfMeasureImpl>, "unit", "unit")                              \
  F(Optional, 10000, usageSlotName, Opt<Text>, "usage_slot_name", "usage_slot_name")               \
  F(Optional, 10000, valuePresence, Opt<PresenceEnum>, "value_presence", "value_presence")         \
  F(Optional, 10000, valuesFrom, List<UriOrCurie>, "values_from", "values_from")
// slot_merge.cpp asserts at compile time that the fields with an inherited slot name are as many
// as the 32 entries of kInheritedSlots, so dropping or renaming one of those rows, such as
// required, stops the build. Slots not listed there, such as is_a, mixins and any_of, stay self's
// in combineInherited but are merged in combineWith. The name is flagged Key and kept by both, so
// it can be a bare Text although mergeByKind has overloads only for bool, Opt, Nested, List and
// KeyedMap. The range row must stay Opt<Ref<ref::Element>>, the type mergeRange takes.
ZAREVA_RECORD(SlotDefinitionImpl, ZAREVA_SLOT_DEFINITION_FIELDS)

}  // namespace zareva::metamodel
