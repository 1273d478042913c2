# Fails when a source under SOURCE_DIR includes a header of a folder that its own folder may not
# use. The folders and what each may use come from LAYERS (written by src/CMakeLists.txt, which
# holds the graph). The linker catches calls across layers but not header-only includes; this
# catches both.
#   cmake -DSOURCE_DIR=<src> -DLAYERS=<build>/layers.cmake -P include_check.cmake
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})

# The layer folder that holds `path` (relative to SOURCE_DIR): the longest folder it lies in.
function(folder_of path out)
  set(best "")
  foreach(folder IN LISTS LAYER_FOLDERS)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" bestLength)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER bestLength)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(problems "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(SORT files)
foreach(file IN LISTS files)
  folder_of(${file} folder)
  if(folder STREQUAL "")
    string(APPEND problems "src/${file}: lies in no layer folder\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    if(header STREQUAL "zareva/zareva.h")
      set(used nativelib)  # the C interface is nativelib's alone
    else()
      folder_of(${header} used)
      if(used STREQUAL "" OR NOT EXISTS ${SOURCE_DIR}/${header})
        string(APPEND problems "src/${file}: includes \"${header}\", which is no header of a layer\n")
        continue()
      endif()
    endif()
    if(NOT used IN_LIST ALLOWED_${folder})
      string(APPEND problems "src/${file}: ${folder} may not use ${used} (\"${header}\")\n")
    endif()
  endforeach()
endforeach()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "Includes across layers (the graph is at the top of src/CMakeLists.txt):\n${problems}")
endif()
list(LENGTH files count)
message(STATUS "${count} sources include only what their layers may use")
