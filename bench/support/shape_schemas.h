// The two scaling shapes, text for text as ../shared/tools/gen-schema.py writes them, with the
// number of induced slots each holds, so that a benchmark can give its costs per induced slot.
//
//   tree N   is_a links form a binary tree (class i is_a class (i-1)/2), N/10 enums of five
//            values (every fourth class has one more attribute ranged on one), slot_usage in
//            every fifth class (it refines its parent's first attribute)
//   chain N  one is_a chain: class i is_a class i-1, so class i inherits 4(i+1) slots
//
// Every class has a description and 4 attributes (string/integer, the fourth multivalued).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zareva::bench {

enum class Shape { tree, chain };

struct ShapeSchema {
  std::string text;
  std::int64_t inducedSlots = 0;
};

inline ShapeSchema shapeSchema(Shape shape, int n) {
  const bool tree = shape == Shape::tree;
  const int enums = n / 10 > 1 ? n / 10 : 1;
  ShapeSchema out;
  std::string& s = out.text;
  s.reserve(static_cast<std::size_t>(n) * 420);
  s += "id: https://example.org/big\nname: big\ndefault_range: string\nimports:\n  - zareva:types\nclasses:\n";
  // Induced slots per class: its own, then its parent's (slot_usage refines, adds none).
  std::vector<std::int64_t> own(static_cast<std::size_t>(n)), induced(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int parent = tree ? (i - 1) / 2 : i - 1;
    const std::string c = std::to_string(i);
    s += "  Class" + c + ":\n    description: A class number " + c + " with some words in it\n";
    if (i > 0)
      s += "    is_a: Class" + std::to_string(parent) + "\n";
    else if (!tree)
      s += "    tree_root: true\n";
    if (tree && i > 0 && i % 5 == 0) {
      s += "    slot_usage:\n      attr_" + std::to_string(parent) + "_0:\n        description: Refined in class " +
           c + "\n        required: true\n";
    }
    s += "    attributes:\n";
    for (int j = 0; j < 4; ++j) {
      s += "      attr_" + c + "_" + std::to_string(j) + ":\n        range: " + (j % 2 ? "integer" : "string") +
           "\n        multivalued: " + (j == 3 ? "true" : "false") + "\n";
    }
    own[i] = 4;
    if (tree && i % 4 == 0) {
      s += "      kind_" + c + ":\n        range: Kind" + std::to_string(i % enums) + "\n";
      own[i] = 5;
    }
    induced[i] = own[i] + (i > 0 ? induced[parent] : 0);
    out.inducedSlots += induced[i];
  }
  if (tree) {
    s += "enums:\n";
    for (int e = 0; e < enums; ++e) {
      s += "  Kind" + std::to_string(e) + ":\n    permissible_values:\n";
      for (int v = 0; v < 5; ++v) s += "      v" + std::to_string(v) + ":\n";
    }
  }
  return out;
}

}  // namespace zareva::bench
