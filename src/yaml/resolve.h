#pragma once
// Tag resolution of plain scalars by the YAML 1.2 core schema. Shared by the composer (which
// resolves what it reads) and the emitter (which must know what a plain text would read back as).
#include <string_view>

namespace zareva::yaml {

// The core-schema tag of a plain scalar without explicit tag: null, bool, int, float or str.
// The result views one of the constants in `tags`.
std::string_view resolvePlainScalar(std::string_view text);

}  // namespace zareva::yaml
