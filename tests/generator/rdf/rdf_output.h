#pragma once
// Runs writer calls into a string, and reads the RDF goldens.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "generator/rdf/rdf_generator.h"
#include "text/byte_output.h"
#include "text/utf8_byte_sink.h"
#include "runtime/failure.h"

namespace zareva::generator::rdf::rdftest {

// The document the calls make in `format`, finished and flushed.
inline std::string render(RdfFormat format, const std::function<void(RdfSink&)>& calls) {
  text::StringOutput out;
  text::Utf8ByteSink sink(out);
  writeRdf(sink, format, calls);
  sink.flush();
  return out.take();
}

// What the calls wrote before the first failure out of them, and that failure's message.
struct Failed {
  std::string text;
  std::string type;
  std::string message;
};
inline Failed renderFailing(RdfFormat format, const std::function<void(RdfSink&)>& calls) {
  text::StringOutput out;
  text::Utf8ByteSink sink(out);
  Failed failed;
  try {
    writeRdf(sink, format, calls);
    failed.message = "(no failure)";
  } catch (const runtime::Failure& e) {
    failed.type = e.typeName();
    failed.message = e.message().value_or("");
  }
  sink.flush();
  failed.text = out.take();
  return failed;
}

inline std::string readGolden(const std::string& name) {
  std::ifstream in(std::string(ZAREVA_TEST_DATA) + "/rdf/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zareva::generator::rdf::rdftest
