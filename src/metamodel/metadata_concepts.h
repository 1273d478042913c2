#pragma once
// The fields that code reads on any record of a kind, without knowing its concrete type.
// Records share no bases but their handle; a template constrained by one of these concepts reads
// the fields through their getters, and a record type takes part simply by having them.
//
//   template <CommonMetadata R>
//   bool undocumented(const R& r) { return !r.description() && r.comments().empty(); }
#include <concepts>
#include <type_traits>

#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"

namespace zareva::metamodel {

namespace detail {
template <class T>
inline constexpr bool kIsOptionalReference = false;
template <class Kind>
inline constexpr bool kIsOptionalReference<Opt<Ref<Kind>>> = true;
}  // namespace detail

// The metadata that documentation is written from; every other metadata field is read on the
// concrete record.
template <class R>
concept CommonMetadata = requires(const R& r) {
  { r.aliases() } -> std::same_as<const List<Text>&>;
  { r.comments() } -> std::same_as<const List<Text>&>;
  { r.description() } -> std::same_as<const Opt<LocalizedText>&>;
  { r.examples() } -> std::same_as<const List<ExampleImpl>&>;
  { r.notes() } -> std::same_as<const List<Text>&>;
  { r.seeAlso() } -> std::same_as<const List<UriOrCurie>&>;
  { r.title() } -> std::same_as<const Opt<LocalizedText>&>;
  { r.todos() } -> std::same_as<const List<Text>&>;
};

// A slot definition or anonymous slot expression. The range may name any kind of element.
template <class R>
concept SlotExpression = requires(const R& r) {
  { r.implicitPrefix() } -> std::same_as<const Opt<Text>&>;
  requires detail::kIsOptionalReference<std::remove_cvref_t<decltype(r.range())>>;
};

// A named element: the schema and the class, slot, enum, type and subset definitions. Elements
// always carry the common metadata.
template <class R>
concept ElementRecord = CommonMetadata<R> && requires(const R& r) {
  { r.name() } -> std::same_as<const Text&>;
};

}  // namespace zareva::metamodel
