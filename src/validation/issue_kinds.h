#pragma once
// The seventeen issue kinds, each described once. Everything kind-specific (the record types,
// their fields, severities, message and details templates) comes from this one table; equality,
// hash, text form, inference and encoding are written once over it.
//
// KIND(Name, Severity, OWN_FIELDS, messageTemplate, detailsTemplate)
//   OWN_FIELDS: FIELD(C++ type, member, key) for each own field, in alphabetical key order;
//   templates: {key} stands for an own field or for the location's {json_pointer} or
//   {schema_id}; an empty details template means details are not computed.
// Rows are in alphabetical order of the kind names, which is the order of the kinds in
// `IssueKind` and of the codec registrations.

// clang-format off
#define ZAREVA_ISSUE_KINDS(KIND, FIELD)                                                          \
  KIND(InvalidDefaultRange, Fatal, ,                                                             \
       "Undefined range at {json_pointer}",                                                      \
       "Undefined range at {json_pointer}, schema 'default_range' is undefined, and the fallback " \
       "'string' type is not available. Define the 'range' of the slot, add a 'default_range' to " \
       "the schema, import 'zareva:types', or define a 'string' type to fix.")                   \
  KIND(InvalidKeyOrIdSlotType, Error,                                                            \
       FIELD(Text, className, "class_name") FIELD(Text, elementName, "element_name"),            \
       "Invalid type of key / identifier slot in class '{class_name}': '{element_name}'. "       \
       "Expected a basic, scalar data type (e.g., string, integer, float, uri).",                \
       "")                                                                                       \
  KIND(InvalidRange, Fatal,                                                                      \
       FIELD(Text, actualType, "actual_type") FIELD(Text, rangeValue, "range_value"),            \
       "Invalid range '{range_value}' at {json_pointer}",                                        \
       "Invalid range '{range_value}' at {json_pointer}, which refers to {actual_type}. "        \
       "Ranges can only reference types, classes or enums.")                                     \
  KIND(InvalidSlotUsage, Warning,                                                                \
       FIELD(Text, className, "class_name") FIELD(TextList, slotNames, "slot_names"),            \
       "Invalid 'slot_usage' slots: {slot_names} in class {class_name}",                         \
       "Class '{class_name}' has declared 'slot_usage' for slots that are not defined for its "  \
       "ancestors. These slots will not be included: {slot_names}")                              \
  KIND(InvalidUriOrCurie, Error,                                                                 \
       FIELD(Text, elementName, "element_name") FIELD(Text, elementType, "element_type")         \
       FIELD(::zareva::runtime::UriOrCurie, uriOrCurie, "uri_or_curie"),                         \
       "Invalid URI or CURIE '{uri_or_curie}' in {element_type} '{element_name}' imported from " \
       "schema '{schema_id}'.",                                                                  \
       "Invalid URI or CURIE '{uri_or_curie}' in {element_type} '{element_name}' imported from " \
       "schema '{schema_id}'. A valid URI must be a valid IRI, and a valid CURIE must be of the " \
       "form 'prefix:localname' where 'prefix' is defined in the schema and 'localname' is a "   \
       "valid NCName.")                                                                          \
  KIND(MultipleKeyOrIdSlots, Error,                                                              \
       FIELD(Text, className, "class_name") FIELD(TextList, slotNames, "slot_names"),            \
       "Multiple key / identifier slots in class '{class_name}': {slot_names}",                  \
       "")                                                                                       \
  KIND(MultipleTreeRoots, Error,                                                                 \
       FIELD(TextList, classNames, "class_names"),                                               \
       "Multiple classes are defined as a 'tree_root': {class_names}",                           \
       "")                                                                                       \
  KIND(NoTreeRootClass, Warning, ,                                                               \
       "No 'tree_root' class is defined in the schema",                                          \
       "")                                                                                       \
  KIND(NonUniqueName, Error,                                                                     \
       FIELD(Text, elementName, "element_name") FIELD(Text, usedFor, "used_for"),                \
       "Non-unique name '{element_name}' used for {used_for}",                                   \
       "")                                                                                       \
  KIND(SchemaIdClash, Fatal, ,                                                                   \
       "Non-unique schema IDs detected",                                                         \
       "")                                                                                       \
  KIND(SchemaImportError, Fatal,                                                                 \
       FIELD(Text, importUri, "import_uri") FIELD(NullableText, reason, "reason"),               \
       "Cannot import schema '{import_uri}'",                                                    \
       "Cannot import schema '{import_uri}': {reason}")                                          \
  KIND(SchemaParseError, Fatal,                                                                  \
       FIELD(NullableText, parserMessage, "parser_message") FIELD(Text, sourceUri, "source_uri"), \
       "Cannot parse schema: {parser_message}",                                                  \
       "Cannot parse schema '{source_uri}': {parser_message}")                                   \
  KIND(UndefinedDefaultRange, Warning, ,                                                         \
       "No 'default_range' is defined in the schema",                                            \
       "The 'default_range' of the schema is not defined and could not find a 'string' type to " \
       "use as a fallback. This will become a fatal error if any slots in the schema omit their " \
       "'range'. Add a 'default_range' to the schema, import 'zareva:types', or define a "       \
       "'string' type to fix.")                                                                  \
  KIND(UndefinedPrefix, Error,                                                                   \
       FIELD(Text, prefix, "prefix"),                                                            \
       "Undefined prefix {prefix} at {json_pointer}",                                            \
       "")                                                                                       \
  KIND(UnexpectedError, Fatal,                                                                   \
       FIELD(NullableText, reason, "reason"),                                                    \
       "Unexpected error while loading the schema: {reason}",                                    \
       "")                                                                                       \
  KIND(UnknownReference, Fatal,                                                                  \
       FIELD(Text, referenceValue, "reference_value"),                                           \
       "Unknown reference '{reference_value}' at {json_pointer}",                                \
       "")                                                                                       \
  KIND(UnknownStringReference, Fatal, ,                                                          \
       "Unknown reference 'string' at {json_pointer}",                                           \
       "Unknown reference 'string' at {json_pointer}. Make sure you have 'zareva:types' "        \
       "imported.")
// clang-format on
