#pragma once
#include <string_view>

namespace zareva::runtime {

// The ZareVA namespace IRI and its prefix; built-in documents, generators and checks use these.
inline constexpr std::string_view kZarevaNamespace = "https://w3id.org/zareva/";
inline constexpr std::string_view kZarevaPrefix = "zareva";

}  // namespace zareva::runtime
