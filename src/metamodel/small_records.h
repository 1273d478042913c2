/*
 * Defines six small records, each as a field table passed to ZAREVA_RECORD. Those with a Key row,
 * such as extensions and local names, can be held in a KeyedMap under that field; examples and
 * extra-slot expressions have none. An extension may hold further extensions, so its own type is
 * named in its table before it is complete.
 */
#pragma once
// Examples, extensions, extra-slot expressions, local names, prefixes and settings.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

// The two strings of a row may differ, as in value_description and description, so changing one
// does not call for changing the other. With no Key row, examples are kept in a List.
#define ZAREVA_EXAMPLE_FIELDS(F)                                              \
  F(Optional, 10000, value, Opt<Text>, "value", "value")                      \
  F(Optional, 10000, valueDescription, Opt<Text>, "value_description", "description") \
  F(Optional, 10000, valueObject, Opt<ZarevaAny>, "value_object", "object")
// Slot merging does not look inside an example: other's examples are appended whole after self's,
// unless both lists are equal.
ZAREVA_RECORD(ExampleImpl, ZAREVA_EXAMPLE_FIELDS)

#define ZAREVA_EXTENSION_FIELDS(F)                                              \
  F(Key, -2, extensionTag, UriOrCurie, "extension_tag", "tag")                  \
  F(Required, -1, extensionValue, ZarevaAny, "extension_value", "value")        \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")
ZAREVA_RECORD(ExtensionImpl, ZAREVA_EXTENSION_FIELDS)

#define ZAREVA_EXTRA_SLOTS_EXPRESSION_FIELDS(F)                                                    \
  F(Optional, 10000, allowed, bool, "allowed", "allowed")                                          \
  F(Optional, 10000, rangeExpression, Nested<AnonymousSlotExpressionImpl>,                         \
    "range_expression", "range_expression")
ZAREVA_RECORD(ExtraSlotsExpressionImpl, ZAREVA_EXTRA_SLOTS_EXPRESSION_FIELDS)

#define ZAREVA_LOCAL_NAME_FIELDS(F)                                                   \
  F(Key, -2, localNameSource, Text, "local_name_source", "local_name_source")         \
  F(Required, -1, localNameValue, Text, "local_name_value", "local_name_value")
ZAREVA_RECORD(LocalNameImpl, ZAREVA_LOCAL_NAME_FIELDS)

#define ZAREVA_PREFIX_FIELDS(F)                                                 \
  F(Key, -2, prefixPrefix, Text, "prefix_prefix", "prefix_prefix")              \
  F(Required, -1, prefixReference, Uri, "prefix_reference", "prefix_reference")
ZAREVA_RECORD(PrefixImpl, ZAREVA_PREFIX_FIELDS)

#define ZAREVA_SETTING_FIELDS(F)                                          \
  F(Key, -2, settingKey, Text, "setting_key", "setting_key")              \
  F(Required, -1, settingValue, Text, "setting_value", "setting_value")
ZAREVA_RECORD(SettingImpl, ZAREVA_SETTING_FIELDS)

}  // namespace zareva::metamodel
