#pragma once
// The structural validator: one walk over the records of loaded schemas that finds the names no
// element carries, the ranges naming anything but a class, a type or an enum, and the ranges
// left out where no default range exists (validator_result.h holds what it finds).
//
//   ValidatorContext root(/*defaultRangeAllowed=*/true, /*inRangeField=*/false);
//   ValidatorResult all = validateSchemas(*view, root);  // every schema: "/slots/s1/range/"
//   ValidatorResult one = walk(slot, *view, root);        // one record: "range/"
//   if (all.isEmpty()) ...                                 // nothing found
//
// One rule serves every record type, written over the record descriptors: a record's fields are
// checked in declared order, each by the rule of its C++ type. An absent optional value inside a
// range field is a missing range unless a default range is allowed; a reference must name an
// element of the view and, inside a range field, a class, a type or an enum (references to
// permissible values are never looked up); nested records, list elements and map entries are
// walked in turn, under the field's document key, the element's index or the entry's key. Only
// the field keyed `range` (of slot definitions, anonymous slot expressions and enum bindings) is
// checked inside a range field; every other field under the context given. Values that can never
// give a finding (flags, texts, URIs, any-values, lists of plain values, annotations, extensions,
// prefixes, settings, alternative descriptions, local names) are not visited.
//
// A walk gives what folding every field's result with `+` and `prependedPath` would give, but it
// gathers findings in one accumulator and builds each path once, so hostile input with many
// findings costs in proportion to them. Recursion follows the document's nesting, which the
// composer bounds, with a few small frames per level.
//
// Pure functions of immutable records and the view: any number of threads may walk one view at
// once. The first reference looked up in a view builds its element index (once, shared).
#include <string_view>

#include "metamodel/records.h"
#include "schemaview/schema_view.h"
#include "schemaview/validator_result.h"

namespace zareva::schemaview {

// The reference rule for one name: an UnknownReference when no element has it; inside a range
// field an InvalidRange when the element is a slot, a subset or no definition at all; otherwise
// the empty result. Paths are "".
ValidatorResult validateReference(std::string_view name, const SchemaView& view, ValidatorContext context);

// Any-values and URI-or-CURIE values hold nothing to check: whatever their text, the empty result.
inline ValidatorResult validateZarevaAny(const runtime::ZarevaAny&, const SchemaView&, ValidatorContext) {
  return ValidatorResult::empty();
}
inline ValidatorResult validateUriOrCurie(const runtime::UriOrCurie&, const SchemaView&, ValidatorContext) {
  return ValidatorResult::empty();
}

// The findings of one record, paths relative to it.
template <metamodel::Record R>
ValidatorResult walk(const R& record, const SchemaView& view, ValidatorContext context);

#define ZAREVA_DECLARE_WALK(Type, FIELDS)                                                \
  extern template ValidatorResult walk<metamodel::Type>(const metamodel::Type&, const SchemaView&, \
                                                        ValidatorContext);
ZAREVA_RECORD_TYPES(ZAREVA_DECLARE_WALK)
#undef ZAREVA_DECLARE_WALK

// The entry of a structural validation: one schema, paths relative to its document.
inline ValidatorResult walkSchemaDefinition(const metamodel::SchemaDefinitionImpl& schema,
                                            const SchemaView& view, ValidatorContext context) {
  return walk(schema, view, context);
}

// Every schema of the view, the root first, each under "/": what the fatal lint rules report,
// with JSON pointers into the document that holds each finding ("/classes/C/mixins/1/").
ValidatorResult validateSchemas(const SchemaView& view, ValidatorContext context);

}  // namespace zareva::schemaview
