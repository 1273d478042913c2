#include "generator/graphql/graphql_names.h"

#include "schemaview/element_view.h"
#include "schemaview/name_case.h"

namespace zareva::generator::graphql {

std::string escaped(std::string_view name) {
  std::string out = schemaview::Case::escaped(name);
  const std::size_t run = out.find_first_not_of('_');
  const std::size_t underscores = run == std::string::npos ? out.size() : run;
  if (underscores > 1) out.erase(0, underscores - 1);
  return out;
}

std::optional<std::string> remapToBuiltin(const schemaview::TypeView& type) {
  using schemaview::RuntimeType;
  switch (type.runtimeType()) {
    case RuntimeType::StringType:
    case RuntimeType::NcNameType:
      return "String";
    case RuntimeType::IntegerType:
      return "Int";
    case RuntimeType::FloatType:
    case RuntimeType::DoubleType:
      return "Float";
    case RuntimeType::BooleanType:
      return "Boolean";
    default:
      return std::nullopt;
  }
}

std::string remappedType(const schemaview::TypeView& type) {
  if (auto builtin = remapToBuiltin(type)) return std::move(*builtin);
  return escaped(type.aliasedName());
}

std::string descriptionBlock(const std::optional<std::string>& text) {
  if (!text) return {};
  std::string out = "\"\"\"\n";
  out.reserve(text->size() + 8);
  std::size_t from = 0;
  for (std::size_t at; (at = text->find(R"(""")", from)) != std::string::npos; from = at + 3) {
    out.append(*text, from, at - from);
    out += R"(\""")";
  }
  out.append(*text, from);
  out += "\n\"\"\"";
  return out;
}

}  // namespace zareva::generator::graphql
