#pragma once
// The library's failures. Each kind has a fixed simple type name so that the C boundary can
// form its error texts without RTTI; a message may be absent, which differs from empty.
// General kinds are named as a C library words its errors ("invalid argument"); the kinds a
// host meets by name in reports (InferenceException, DecodeError) keep theirs.
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace zareva::runtime {

class Failure : public std::exception {
 public:
  const std::optional<std::string>& message() const noexcept { return message_; }
  // Simple type name, shown before the message in error texts.
  virtual const char* typeName() const noexcept = 0;
  // True only for the plain runtime failure, whose error text is its message alone.
  virtual bool isPlain() const noexcept { return false; }
  const char* what() const noexcept override { return message_ ? message_->c_str() : typeName(); }

 protected:
  Failure() = default;
  explicit Failure(std::optional<std::string> message) : message_(std::move(message)) {}

 private:
  std::optional<std::string> message_;
};

#define ZAREVA_FAILURE_KIND(Name, Base, TypeName)                                 \
  class Name : public Base {                                                      \
   public:                                                                        \
    Name() = default;                                                             \
    explicit Name(std::optional<std::string> message) : Base(std::move(message)) {} \
    const char* typeName() const noexcept override { return TypeName; }           \
    bool isPlain() const noexcept override { return false; }                      \
  };

// The plain runtime failure: its error text is the message alone.
class RuntimeFailure : public Failure {
 public:
  RuntimeFailure() = default;
  explicit RuntimeFailure(std::optional<std::string> message) : Failure(std::move(message)) {}
  const char* typeName() const noexcept override { return "runtime error"; }
  bool isPlain() const noexcept override { return true; }
};

// A computed slot value disagrees with the declared one, or an input is missing.
ZAREVA_FAILURE_KIND(InferenceException, RuntimeFailure, "InferenceException")
// Not a URI reference by the generic URI syntax.
ZAREVA_FAILURE_KIND(UriSyntaxError, Failure, "invalid URI")
// A broken precondition; messages start with "requirement failed: " where a requirement failed.
ZAREVA_FAILURE_KIND(InvalidArgument, Failure, "invalid argument")
// A call made out of order.
ZAREVA_FAILURE_KIND(IllegalState, Failure, "invalid state")
// Positional access outside a record's fields.
ZAREVA_FAILURE_KIND(IndexOutOfRange, Failure, "index out of range")
// A lookup by key or path that has no entry.
ZAREVA_FAILURE_KIND(NoSuchElement, Failure, "no such element")
// A value of another kind than the one asked for (a slot's parent naming a class, say).
ZAREVA_FAILURE_KIND(TypeMismatch, Failure, "type mismatch")
// A required value that is absent (a NULL text from the host, say); mostly without a message.
ZAREVA_FAILURE_KIND(NullReference, Failure, "missing value")

}  // namespace zareva::runtime
