#pragma once
// The texts of the built-in ZareVA schema documents, by path. Immutable; safe from any thread.
//
//   std::string_view types = Resources::read("/types.yaml");
//   Resources::read("/types.yml");  // throws NoSuchElement "Resource not found: /types.yml"
#include <string_view>

namespace zareva::metamodel {

class Resources {
 public:
  // The text stored under exactly `path` (whole text, case-sensitive), not a copy: it lives as
  // long as the library. Throws runtime::NoSuchElement for any other path.
  static std::string_view read(std::string_view path);
};

}  // namespace zareva::metamodel
