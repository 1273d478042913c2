#pragma once
// Alternative descriptions and annotations: the small records that hang off most elements as
// entries of keyed maps. An annotation has the fields of an extension and its own annotations.
#include "metamodel/record.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

#define ZAREVA_ALT_DESCRIPTION_FIELDS(F)                                                           \
  F(Key, -2, altDescriptionSource, Text, "alt_description_source", "source")                       \
  F(Required, -1, altDescriptionText, Text, "alt_description_text", "description")
ZAREVA_RECORD(AltDescriptionImpl, ZAREVA_ALT_DESCRIPTION_FIELDS)

#define ZAREVA_ANNOTATION_FIELDS(F)                                                                \
  F(Key, -2, extensionTag, UriOrCurie, "extension_tag", "tag")                                     \
  F(Required, -1, extensionValue, ZarevaAny, "extension_value", "value")                           \
  F(Optional, 10000, annotations, KeyedMap<AnnotationImpl>, "annotations", "annotations")          \
  F(Optional, 10000, extensions, KeyedMap<ExtensionImpl>, "extensions", "extensions")
ZAREVA_RECORD(AnnotationImpl, ZAREVA_ANNOTATION_FIELDS)

}  // namespace zareva::metamodel
