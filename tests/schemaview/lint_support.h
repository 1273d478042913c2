#pragma once
// Schemas written as YAML for the lint rule tests, and issues as short texts:
// "UnknownReference(String) /slots/s2/range/ https://example.org/r" (own fields, then the
// location's pointer and schema id, each where present).
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "validation/issues.h"

namespace zareva::schemaview::lint {

// A document named `name`, id https://example.org/<name>, with `body` after its header.
inline std::string doc(const std::string& name, const std::string& body = "") {
  return "id: https://example.org/" + name + "\nname: " + name + "\n" + body;
}

inline std::string describe(const validation::SchemaIssue& issue) {
  std::string out(issue.issueType());
  out += "(";
  const char* sep = "";
  for (const auto& field : issue.ownFields()) {
    out += sep;
    sep = ",";
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, validation::Text>) {
            out += v;
          } else if constexpr (std::is_same_v<V, validation::NullableText>) {
            out += v.value_or("null");
          } else if constexpr (std::is_same_v<V, validation::TextList>) {
            for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "|" : "") + v[i];
          } else {
            out += v.toString();
          }
        },
        field);
  }
  out += ")";
  const auto& at = issue.location();
  if (at.jsonPointer) out += " " + *at.jsonPointer;
  if (at.schemaId) out += " " + at.schemaId->original();
  return out;
}

inline std::vector<std::string> describe(const std::vector<validation::SchemaIssue>& issues) {
  std::vector<std::string> out;
  for (const auto& issue : issues) out.push_back(describe(issue));
  return out;
}

}  // namespace zareva::schemaview::lint
