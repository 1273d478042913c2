// The baselines that reading and writing benchmarks compare against: libyaml's bare event parse,
// and its parse with every event handed straight to its emitter.
#pragma once

#include <yaml.h>

#include <cstddef>
#include <cstdlib>
#include <string>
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

// Parses `text` and emits every event again at the emitter's settings for block YAML; returns the
// length of what was written.
inline std::size_t libyamlParseAndEmit(std::string_view text) {
  yaml_parser_t parser;
  yaml_emitter_t emitter;
  std::string out;
  yaml_parser_initialize(&parser);
  yaml_parser_set_encoding(&parser, YAML_UTF8_ENCODING);
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  yaml_emitter_initialize(&emitter);
  yaml_emitter_set_output(
      &emitter,
      [](void* data, unsigned char* buffer, size_t size) {
        static_cast<std::string*>(data)->append(reinterpret_cast<const char*>(buffer), size);
        return 1;
      },
      &out);
  yaml_emitter_set_unicode(&emitter, 1);
  yaml_emitter_set_width(&emitter, -1);
  for (bool done = false; !done;) {
    yaml_event_t event;
    if (!yaml_parser_parse(&parser, &event)) std::abort();
    done = event.type == YAML_STREAM_END_EVENT;
    if (!yaml_emitter_emit(&emitter, &event)) std::abort();  // takes the event
  }
  yaml_emitter_delete(&emitter);
  yaml_parser_delete(&parser);
  return out.size();
}

}  // namespace zareva::bench
