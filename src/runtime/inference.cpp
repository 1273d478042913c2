/*
 * Builds the error texts for the inference templates and throws them as InferenceException. Values
 * arrive already in text form, so one non-template function serves every slot type.
 */
#include "runtime/inference.h"

namespace zareva::runtime {

// Declared "a" against inferred "b" for slot x reads: Slot 'x' is set to 'a', but its expression
// infers 'b'.
void throwInferenceMismatch(std::string_view slotName, const std::string& declared,
                            const std::string& inferred) {
  std::string message = "Slot '";
  message += slotName;
  message += "' is set to '" + declared + "', but its expression infers '" + inferred + "'";
  throw InferenceException(std::move(message));
}

void throwMissingInferenceInput(std::string_view slotName) {
  std::string message = "Slot '";
  message += slotName;
  message += "' is referenced by an expression, but has no value";
  throw InferenceException(std::move(message));
}

}  // namespace zareva::runtime
