#pragma once
// Character escaping shared by the N-Triples and Turtle writers. Each of the three tables says,
// per ASCII character, whether it is written as is; an escaped character becomes \t, \n, \r, \"
// or \\ in strings where it has such a form and \u00XX otherwise, and always \u00XX in IRIs.
// From U+0080 up Turtle writes UTF-8 and N-Triples \uXXXX or \U00XXXXXX. A lone surrogate
// (which only text the library builds can hold) becomes "?" in both, as the UTF-8 sink writes it.
//
//   writeIriChars(out, "urn:a b", NonAscii::escaped);   // urn:a\u0020b
//   writeStringChars(out, "x\ty", shortStringTable(), NonAscii::verbatim);   // x\ty
#include <array>
#include <string_view>

#include "generator/rdf/sink_buffer.h"

namespace zareva::generator::rdf {

// By byte; every byte from 0x80 up is false (not ASCII, so never written by the table).
using CharTable = std::array<bool, 256>;

// Written as is inside <...>: every printable ASCII character but < > " { } | ^ ` \.
const CharTable& iriTable();
// Inside "...": 0x20-0x7E but " and \.
const CharTable& shortStringTable();
// Inside """...""": as the short table, and the line feed too.
const CharTable& longStringTable();

enum class NonAscii { verbatim, escaped };

void writeIriChars(SinkBuffer& out, std::string_view text, NonAscii nonAscii);
void writeStringChars(SinkBuffer& out, std::string_view text, const CharTable& table, NonAscii nonAscii);
// Text written unchanged (blank-node labels), only a lone surrogate becoming "?".
void writeVerbatim(SinkBuffer& out, std::string_view text);

}  // namespace zareva::generator::rdf
