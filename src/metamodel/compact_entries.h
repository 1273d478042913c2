#pragma once
// The keyed records that a keyed map may hold as the bare scalar of their one required field
// besides the key (prefixes, settings, alternative descriptions, local names, annotations,
// extensions), as in `prefixes: {ex: https://example.org/}`. The decoder reads that form, the
// encoder writes it when nothing else is set.
#include "metamodel/records_fwd.h"

namespace zareva::metamodel {

template <class R>
inline constexpr bool kScalarEntry = false;
template <>
inline constexpr bool kScalarEntry<AltDescriptionImpl> = true;
template <>
inline constexpr bool kScalarEntry<LocalNameImpl> = true;
template <>
inline constexpr bool kScalarEntry<PrefixImpl> = true;
template <>
inline constexpr bool kScalarEntry<SettingImpl> = true;
template <>
inline constexpr bool kScalarEntry<AnnotationImpl> = true;
template <>
inline constexpr bool kScalarEntry<ExtensionImpl> = true;

}  // namespace zareva::metamodel
