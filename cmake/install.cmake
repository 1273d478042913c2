# Installs libzareva with its header, a pkg-config file and a CMake package, so that a host
# finds it with `pkg-config --cflags --libs zareva` or `find_package(zareva)` and `zareva::zareva`.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS zareva EXPORT zarevaTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/zareva/zareva.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zareva)

set(ZAREVA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zareva)
install(EXPORT zarevaTargets NAMESPACE zareva:: DESTINATION ${ZAREVA_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/zarevaConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/zarevaConfig.cmake INSTALL_DESTINATION ${ZAREVA_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/zarevaConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zarevaConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/zarevaConfigVersion.cmake DESTINATION ${ZAREVA_CMAKE_DIR})

# Relative to the file itself, so that an installation can move.
file(RELATIVE_PATH ZAREVA_PC_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" ZAREVA_PC_PREFIX "${ZAREVA_PC_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/zareva.pc.in ${CMAKE_CURRENT_BINARY_DIR}/zareva.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zareva.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
