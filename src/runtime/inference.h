#pragma once
// Building blocks of slot inference: a declared value must agree with the value its expression
// computes, and an expression's input must be present. Failures are InferenceException with the
// values shown in their ordinary text form (textForm).
//
//   auto message = inferOptional("message", declared, computeMessage());
//   const auto& name = inferenceInput("location.schema_id", schemaId);
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/failure.h"

namespace zareva::runtime {

// The ordinary text form of a value: texts unchanged, Booleans as true/false, integers in
// decimal, anything else by its toString(). Add an overload for a type that needs another form.
inline std::string textForm(std::string_view text) { return std::string(text); }
inline std::string textForm(const std::string& text) { return text; }
inline std::string textForm(const char* text) { return text; }
inline std::string textForm(bool b) { return b ? "true" : "false"; }
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string textForm(T n) {
  return std::to_string(n);
}
template <class T>
  requires requires(const T& v) {
    { v.toString() } -> std::convertible_to<std::string>;
  }
std::string textForm(const T& value) {
  return value.toString();
}
template <class T>
std::string textForm(const std::shared_ptr<T>& value) {
  return textForm(*value);
}

[[noreturn]] void throwInferenceMismatch(std::string_view slotName, const std::string& declared,
                                         const std::string& inferred);
[[noreturn]] void throwMissingInferenceInput(std::string_view slotName);

// declared absent: inferred; declared equal to inferred: declared; else InferenceException.
template <class T>
std::optional<T> inferOptional(std::string_view slotName, const std::optional<T>& declared,
                               const T& inferred) {
  if (!declared) return std::optional<T>(inferred);
  if (*declared == inferred) return declared;
  throwInferenceMismatch(slotName, textForm(*declared), textForm(inferred));
}

// The value an expression reads; InferenceException when it is absent.
template <class T>
T inferenceInput(std::string_view slotName, const std::optional<T>& value) {
  if (!value) throwMissingInferenceInput(slotName);
  return *value;
}

}  // namespace zareva::runtime
