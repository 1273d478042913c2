#pragma once
// The syntax of an RDF document.
#include <string_view>

namespace zareva::generator::rdf {

enum class RdfFormat { nt, ttl };

// "nt" or "ttl".
constexpr std::string_view formatName(RdfFormat format) { return format == RdfFormat::nt ? "nt" : "ttl"; }

}  // namespace zareva::generator::rdf
