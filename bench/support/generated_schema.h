// A generated schema of a chosen number of classes, each with a description, a parent and three
// attributes, the two types they use defined in the document itself: one text with no imports,
// so that a load reads exactly the text that the bare parse reads.
//
// With `references`, each class also lists three schema-level slots and mixes in one of ten
// mixin classes, and the parents form is_a chains ten classes deep: a schema whose walk looks up
// many names.
#pragma once

#include <string>

namespace zareva::bench {

// The schema's header and its two types, up to the classes.
inline std::string generatedSchemaHeader() {
  return "id: https://example.org/generated\nname: generated\n"
         "prefixes:\n  ex: https://example.org/generated/\n  xsd: http://www.w3.org/2001/XMLSchema#\n"
         "default_prefix: ex\ndefault_range: string\n"
         "types:\n  string:\n    uri: xsd:string\n    base: str\n"
         "  integer:\n    uri: xsd:integer\n    base: int\n"
         "classes:\n";
}

struct GeneratedShape {
  bool references = false;
};

inline std::string generatedSchema(int classes, GeneratedShape shape = {}) {
  std::string s = generatedSchemaHeader();
  s.reserve(static_cast<std::size_t>(classes) * (shape.references ? 420 : 330) + s.size());
  if (shape.references)
    for (int m = 0; m < 10; ++m) s += "  Mixin" + std::to_string(m) + ":\n    mixin: true\n";
  for (int c = 0; c < classes; ++c) {
    const std::string n = std::to_string(c);
    s += "  Class" + n + ":\n    description: Class number " + n + " of the generated schema.\n";
    if (shape.references) {
      if (c % 10 != 0) s += "    is_a: Class" + std::to_string(c - 1) + "\n";
      s += "    mixins: [Mixin" + std::to_string(c % 10) + "]\n    slots: [label, count, related]\n";
    } else if (c > 0) {
      s += "    is_a: Class" + std::to_string(c / 2) + "\n";
    }
    s += "    attributes:\n";
    s += "      name" + n + ":\n        range: string\n        required: true\n";
    s += "      size" + n + ":\n        range: integer\n        description: How many there are.\n";
    s += "      part" + n + ":\n        range: Class" + std::to_string((c + 1) % classes) +
         "\n        multivalued: true\n";
  }
  if (shape.references)
    s += "slots:\n  label:\n    range: string\n  count:\n    range: integer\n"
         "  related:\n    range: Class0\n    multivalued: true\n";
  return s;
}

// The generated schema with `enums` enums of five values each, every fourth class holding one
// more attribute ranged over one of them: the input of the generator benchmarks.
inline std::string generatedSchemaWithEnums(int classes, int enums) {
  std::string s = generatedSchema(classes);
  const std::string marker = "    attributes:\n";
  // Walks the classes in order, adding the enum attribute after each fourth "attributes:" line.
  std::string out;
  out.reserve(s.size() + static_cast<std::size_t>(classes) * 30 + static_cast<std::size_t>(enums) * 120);
  std::size_t from = 0;
  int c = 0;
  for (std::size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, from), ++c) {
    out.append(s, from, at + marker.size() - from);
    from = at + marker.size();
    if (c % 4 == 0 && enums > 0)
      out += "      kind" + std::to_string(c) + ":\n        range: Kind" + std::to_string(c % enums) + "\n";
  }
  out.append(s, from, std::string::npos);
  if (enums > 0) out += "enums:\n";
  for (int e = 0; e < enums; ++e) {
    out += "  Kind" + std::to_string(e) + ":\n    permissible_values:\n";
    for (int v = 0; v < 5; ++v) out += "      v" + std::to_string(v) + ": {}\n";
  }
  return out;
}

}  // namespace zareva::bench
