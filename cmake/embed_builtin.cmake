# Writes OUTPUT, a C++ source that holds each built-in schema document as one raw string
# literal, keyed by its path ("/" and the file name). Runs in script mode at build time, so it
# works the same when cross-compiling.
#   cmake -DOUTPUT=<file.cpp> -DSOURCE_DIR=<dir> -DFILES=<a.yaml;b.yaml;...> -P embed_builtin.cmake
cmake_minimum_required(VERSION 3.25)

set(delimiter "zareva_builtin")
set(body "")
list(LENGTH FILES count)
foreach(name IN LISTS FILES)
  file(READ "${SOURCE_DIR}/${name}" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} contains the raw-string delimiter ${delimiter}")
  endif()
  string(APPEND body "    {\"/${name}\", R\"${delimiter}(${text})${delimiter}\"},\n")
endforeach()

set(content "// Generated from src/metamodel/builtin by cmake/embed_builtin.cmake; do not edit.
#include \"metamodel/builtin_documents.h\"

#include <array>

// The metamodel text is longer than the string length that compilers must support; ours take it.
#pragma GCC diagnostic ignored \"-Woverlength-strings\"

namespace zareva::metamodel {

std::span<const BuiltinDocument> builtinDocuments() {
  // Constant-initialised: no code runs for it when the library is loaded.
  static constexpr std::array<BuiltinDocument, ${count}> kDocuments{{
${body}  }};
  return kDocuments;
}

}  // namespace zareva::metamodel
")

# Rewrite only on change, so that an unchanged document set does not trigger a recompile.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
