// A generated schema of a chosen number of classes, each with a description, a parent and three
// attributes, the two types they use defined in the document itself: one text with no imports,
// so that a load reads exactly the text that the bare parse reads.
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

inline std::string generatedSchema(int classes) {
  std::string s = generatedSchemaHeader();
  s.reserve(static_cast<std::size_t>(classes) * 330 + s.size());
  for (int c = 0; c < classes; ++c) {
    const std::string n = std::to_string(c);
    s += "  Class" + n + ":\n    description: Class number " + n + " of the generated schema.\n";
    if (c > 0) s += "    is_a: Class" + std::to_string(c / 2) + "\n";
    s += "    attributes:\n";
    s += "      name" + n + ":\n        range: string\n        required: true\n";
    s += "      size" + n + ":\n        range: integer\n        description: How many there are.\n";
    s += "      part" + n + ":\n        range: Class" + std::to_string((c + 1) % classes) +
         "\n        multivalued: true\n";
  }
  return s;
}

}  // namespace zareva::bench
