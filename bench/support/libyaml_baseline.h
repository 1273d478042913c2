// The baseline every reading benchmark compares against: libyaml's bare event parse.
#pragma once

#include <yaml.h>

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace zareva::bench {

// Parses `text` to its last event and returns how many there were; a parse error aborts, since
// the benchmark documents are ours and well formed.
inline std::size_t libyamlEventCount(std::string_view text) {
  yaml_parser_t parser;
  yaml_parser_initialize(&parser);
  yaml_parser_set_encoding(&parser, YAML_UTF8_ENCODING);
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  std::size_t events = 0;
  for (bool done = false; !done;) {
    yaml_event_t event;
    if (!yaml_parser_parse(&parser, &event)) std::abort();
    done = event.type == YAML_STREAM_END_EVENT;
    yaml_event_delete(&event);
    ++events;
  }
  yaml_parser_delete(&parser);
  return events;
}

}  // namespace zareva::bench
