/*
 * Takes the scalar value first and trims it second, so blanks inside quotes go too.
 */
#include "generator/util/bounds.h"

#include "generator/util/templates.h"
#include "yaml/value_codecs.h"

namespace zareva::generator::util {

std::string boundText(const runtime::ZarevaAny& bound) {
  return std::string(trimmed(yaml::scalarValue(bound)));
}

}  // namespace zareva::generator::util
