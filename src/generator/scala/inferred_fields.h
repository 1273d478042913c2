#pragma once
// The fields that generated records compute from a slot's equals_expression: one per
// single-valued string slot that has one, its template rendered as a Scala concatenation.
//
//   makeInferredFields(names, cls);   // [{fullName, "full_name", false, "givenName + \" \" + familyName"}]
#include <vector>

#include "generator/scala/field_typing.h"
#include "generator/scala/scala_records.h"
#include "schemaview/class_view.h"

namespace zareva::generator::scala {

// Sorted by name. Fails with the plain runtime failure "Invalid equals_expression on 'C.s': ..."
// for a template that does not parse, and "The equals_expression on 'C.s' references slot 'p',
// which is an inlined class, which has no string representation" for a path to an inlined class.
std::vector<InferredField> makeInferredFields(NameCache& names, const schemaview::ClassView& cls);

}  // namespace zareva::generator::scala
