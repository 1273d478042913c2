#pragma once
// The value types that record fields hold, under the names the field lists use.
#include <cstdint>
#include <optional>
#include <string>

#include "metamodel/containers.h"
#include "metamodel/enums.h"
#include "runtime/any_value.h"
#include "runtime/localized_text.h"
#include "runtime/reference.h"
#include "runtime/uri.h"

namespace zareva::metamodel {

using Text = std::string;
using Int = std::int32_t;
using runtime::LocalizedText;
using runtime::Uri;
using runtime::UriOrCurie;
using runtime::ZarevaAny;
using runtime::ZarevaDateTime;
template <class T>
using Opt = std::optional<T>;
template <class Kind>
using Ref = runtime::Reference<Kind>;
namespace ref = runtime::ref;

}  // namespace zareva::metamodel
