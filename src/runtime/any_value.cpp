/*
 * Stores a YAML node as its emitted text, which equality and hashing then use.
 */
#include "runtime/any_value.h"

#include "yaml/emit.h"

namespace zareva::runtime {

ZarevaAny ZarevaAny::fromNode(const yaml::Node& node) { return ZarevaAny(yaml::emit(node)); }

}  // namespace zareva::runtime
