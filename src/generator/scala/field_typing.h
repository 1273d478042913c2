#pragma once
// The typing of one field: from a class's view of one induced slot, its Scala type, default,
// annotations and merge function (`makeScalaField`), and the shared questions behind it.
// Pure functions of the views; any thread.
//
//   for (const auto& [name, a] : cls.attributeViews())
//     fields.push_back(makeScalaField(*a, cls.collectionForm(), cls, options));
#include <optional>
#include <string>
#include <utility>

#include "generator/scala/scala_records.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/inline_type.h"

namespace zareva::generator::scala {

// The Scala type of a type's runtime type; an unknown one is the type's base, else "Unknown".
std::string typeToRuntime(const schemaview::TypeView& type);

// The element type of the slot's range, and the default that an enum range's ifabsent names.
std::pair<std::string, std::optional<std::string>> baseRange(const schemaview::AttributeView& attribute);

TypedDefault makeTypedDefault(const schemaview::AttributeView& attribute);

// Whether the field is an Option.
bool isOptionField(const schemaview::AttributeView& attribute);

// One field, its annotations and rank settled.
ScalaField makeScalaField(const schemaview::AttributeView& attribute, const schemaview::CollectionForm& form,
                          const schemaview::ClassView& cls, const ScalaGeneratorOptions& options);

}  // namespace zareva::generator::scala
