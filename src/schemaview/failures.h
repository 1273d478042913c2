#pragma once
// How the loader treats failures it catches: which ones no load step may turn into a problem,
// and what text a caught failure gives. Each function is called inside a catch block.
#include <exception>
#include <optional>
#include <string>

namespace zareva::schemaview {

// Rethrows the failure being handled when it is fatal for the host: memory exhaustion and the
// unwinding of a cancelled thread. Other failures return normally.
void rethrowIfFatal();

// The failure's message: a library failure's own (absent when it has none), a standard
// exception's what(), absent for anything else.
std::optional<std::string> failureMessage(const std::exception_ptr& failure);

// The message, or the failure's type name when it has no message.
std::string failureText(const std::exception_ptr& failure);

}  // namespace zareva::schemaview
