// The two hierarchy shapes that induced slots are measured on: a binary is_a tree with enums and
// slot usage, and one is_a chain. Every class has a description and four attributes (string or
// integer, the fourth multivalued); in the tree every fourth class has a fifth, ranged on one of
// N/10 enums, and every fifth refines its parent's first attribute in slot_usage. The chain's
// class i inherits 4(i+1) slots. Imports the ZareVA types.
#pragma once

#include <string>

namespace zareva::bench {

inline std::string hierarchySchema(bool tree, int classes) {
  const int enums = classes / 10 > 0 ? classes / 10 : 1;
  std::string s = "id: https://example.org/big\nname: big\ndefault_range: string\nimports:\n  - zareva:types\nclasses:\n";
  s.reserve(static_cast<std::size_t>(classes) * 400);
  for (int i = 0; i < classes; ++i) {
    const std::string n = std::to_string(i), parent = std::to_string(tree ? (i - 1) / 2 : i - 1);
    s += "  Class" + n + ":\n    description: A class number " + n + " with some words in it\n";
    if (i > 0)
      s += "    is_a: Class" + parent + "\n";
    else if (!tree)
      s += "    tree_root: true\n";
    if (tree && i > 0 && i % 5 == 0)
      s += "    slot_usage:\n      attr_" + parent + "_0:\n        description: Refined in class " + n +
           "\n        required: true\n";
    s += "    attributes:\n";
    for (int j = 0; j < 4; ++j)
      s += "      attr_" + n + "_" + std::to_string(j) + ":\n        range: " + (j % 2 ? "integer" : "string") +
           "\n        multivalued: " + (j == 3 ? "true" : "false") + "\n";
    if (tree && i % 4 == 0) s += "      kind_" + n + ":\n        range: Kind" + std::to_string(i % enums) + "\n";
  }
  if (tree) {
    s += "enums:\n";
    for (int e = 0; e < enums; ++e) {
      s += "  Kind" + std::to_string(e) + ":\n    permissible_values:\n";
      for (int v = 0; v < 5; ++v) s += "      v" + std::to_string(v) + ":\n";
    }
  }
  return s;
}

}  // namespace zareva::bench
