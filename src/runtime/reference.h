#pragma once
// A by-name reference to a schema element. The target kind is a compile-time tag of the field
// that holds the reference; it is not stored, and it takes no part in equality or hash, so
// references of different kinds with the same name are equal. A reference never resolves
// itself: the schema view (a ReferenceResolver) looks names up.
//
//   Reference<ref::ClassDefinition> parent("Person");
//   parent == Reference<ref::Element>("Person");   // true
//   parent.toString();                              // "Reference(Person)"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "runtime/hash.h"

namespace zareva::runtime {

// Target kinds. The metamodel may use its own definition types as kinds instead; any type works.
namespace ref {
struct Element {};
struct Definition {};
struct ClassDefinition {};
struct SlotDefinition {};
struct TypeDefinition {};
struct EnumDefinition {};
struct SubsetDefinition {};
struct PermissibleValue {};
}  // namespace ref

template <class Kind>
class Reference {
 public:
  using kind_type = Kind;

  explicit Reference(std::string name) : name_(std::move(name)) {}
  // Re-targets a name to another kind; the value stays the same name.
  template <class Other>
  explicit Reference(const Reference<Other>& other) : name_(other.name()) {}

  const std::string& name() const { return name_; }

  std::int32_t hashCode() const { return ProductHash("Reference").mix(textHash(name_)).finish(1); }
  std::string toString() const { return "Reference(" + name_ + ")"; }

 private:
  std::string name_;
};

template <class A, class B>
bool operator==(const Reference<A>& a, const Reference<B>& b) {
  return a.name() == b.name();
}

// Marks the resolver of references (the schema view). It declares nothing that values call.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;

 protected:
  ReferenceResolver() = default;
  ReferenceResolver(const ReferenceResolver&) = default;
  ReferenceResolver& operator=(const ReferenceResolver&) = default;
};

}  // namespace zareva::runtime

template <class Kind>
struct std::hash<zareva::runtime::Reference<Kind>> {
  std::size_t operator()(const zareva::runtime::Reference<Kind>& r) const noexcept {
    return std::hash<std::string>()(r.name());
  }
};
