#pragma once
// The GraphQL document of a small schema through the C interface: a preamble that imports the
// ZareVA types, and the class, enum and type definitions of each case.
#include <string>

#include "generator/c_api_support.h"

namespace zareva::generator::graphql {

inline const std::string kHeader = "# GENERATED FROM ZAREVA\n\n";
inline const std::string kStub = "{\n  \"Empty class stub\"\n  _: String\n}";

inline const std::string kPreamble =
    "id: https://example.org/t\n"
    "name: t\n"
    "prefixes:\n"
    "  zareva: https://w3id.org/zareva/\n"
    "  ex: https://example.org/t/\n"
    "default_prefix: ex\n"
    "default_range: string\n"
    "imports:\n"
    "  - zareva:types\n";

// The document of a schema made of the preamble and `body`, or "error: " and the error text.
inline std::string graphql(const std::string& body, const char* options = nullptr) {
  testsupport::CApi api;
  return api.call(zareva_graphql, api.load(kPreamble + body), options);
}

// The definitions alone: the document without its header and final line feed.
inline std::string definitions(const std::string& body, const char* options = nullptr) {
  const std::string document = graphql(body, options);
  if (document.rfind(kHeader, 0) != 0 || document.back() != '\n') return document;
  return document.substr(kHeader.size(), document.size() - kHeader.size() - 1);
}

}  // namespace zareva::generator::graphql
