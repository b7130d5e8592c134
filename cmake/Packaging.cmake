# The installed package for hosts: the exported targets as a CMake package QuelvoGstz
# (find_package(QuelvoGstz) gives Quelvo::gstz, Quelvo::common, Quelvo::core and the header-only
# Quelvo::safearray and Quelvo::record) and a
# pkg-config file quelvo_gstz.pc. The targets install themselves and their headers.
# The Qt 6 build installs the same as package QuelvoGstzQt6 and quelvo_gstz-qt6.pc, with the same
# target names, so that a host switches major by the name it finds and nothing else.
include(CMakePackageConfigHelpers)

# Installed in any prefix, each library finds its sibling libraries next to itself: a host's run
# path does not reach the dependencies of the libraries it links.
if(NOT APPLE AND NOT WIN32)
    set_target_properties(quelvo_core quelvo_common quelvo_gstz PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

set(QUELVO_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${QUELVO_PACKAGE_NAME})

# The export set keeps its name in both builds; only the installed files are named per major.
install(EXPORT QuelvoGstzTargets
    NAMESPACE Quelvo::
    FILE ${QUELVO_PACKAGE_NAME}Targets.cmake
    DESTINATION ${QUELVO_CMAKE_INSTALL_DIR}
    COMPONENT development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuelvoGstzConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}Config.cmake
    INSTALL_DESTINATION ${QUELVO_CMAKE_INSTALL_DIR})
# 1.x hosts keep working with any later 1.y: the SONAME changes only with the major version.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}ConfigVersion.cmake
    DESTINATION ${QUELVO_CMAKE_INSTALL_DIR}
    COMPONENT development)

# The .pc file names the prefix it is installed into, known only at install time
# (`cmake --install --prefix <dir>`): its libdir is then a plain path that a host can pass to
# -Wl,-rpath as it stands.
set(QUELVO_PC_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(QUELVO_PC_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(QUELVO_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
# Qt's own pkg-config module for the major built against: Qt5Core or Qt6Core.
set(QUELVO_PC_NAME quelvo_gstz${QUELVO_QT_SUFFIX})
set(QUELVO_PC_QT_CORE "Qt${QUELVO_QT_MAJOR}Core >= ${QUELVO_QT_MIN_VERSION}")
# Filled in now but for the prefix, which the install step writes in.
set(QUELVO_PC_PREFIX "@QUELVO_PC_PREFIX@")
set(pc_template ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PC_NAME}.pc.in)
set(pc_file ${CMAKE_CURRENT_BINARY_DIR}/pc/${QUELVO_PC_NAME}.pc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quelvo_gstz.pc.in ${pc_template} @ONLY)
install(CODE "set(QUELVO_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${pc_template}\" \"${pc_file}\" @ONLY)" COMPONENT development)
install(FILES ${pc_file} DESTINATION ${QUELVO_PC_INSTALL_DIR} COMPONENT development)

# --- Debian packages and the source tarball (CPack) ---
# `cpack -G DEB` in the build folder makes one package per install component, as Debian splits a
# library: runtime (the shared libraries and their translations), development (headers, CMake
# package, pkg-config file, the unversioned links), converter (gstz, its man pages and its bash
# completion). The Qt 6 build's packages and files carry "-qt6", so that both majors install side
# by side. `cpack --config CPackSourceConfig.cmake -G TXZ` makes the source tarball.
# The licence is the owner's to choose: no copyright file is shipped yet (README).
set(QUELVO_PACKAGE_MAINTAINER "quelvo_gstz maintainers <quelvo-gstz@localhost>" CACHE STRING
    "The Maintainer field of the Debian packages")
string(REPLACE "_" "-" QUELVO_DEB_BASE "libquelvo-gstz${QUELVO_QT_SUFFIX}")
# A library package is named after its SONAME: libquelvo-gstz2, libquelvo-gstz-qt6-2.
if(QUELVO_QT_SUFFIX)
    set(QUELVO_DEB_RUNTIME ${QUELVO_DEB_BASE}-${PROJECT_VERSION_MAJOR})
else()
    set(QUELVO_DEB_RUNTIME ${QUELVO_DEB_BASE}${PROJECT_VERSION_MAJOR})
endif()
set(QUELVO_DEB_DEVELOPMENT ${QUELVO_DEB_BASE}-dev)
set(QUELVO_DEB_CONVERTER gstz${QUELVO_QT_SUFFIX})

# Each package's changelog, which Debian wants in its documentation folder, compressed as
# dpkg-deb would: a native package's changelog.gz, one entry for this version.
find_program(QUELVO_GZIP gzip)
string(TIMESTAMP QUELVO_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
foreach(component runtime development converter)
    string(TOUPPER ${component} upper)
    set(package ${QUELVO_DEB_${upper}})
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/deb/${package}/changelog)
    file(WRITE ${changelog} "${package} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}: see NEWS in the sources.

 -- ${QUELVO_PACKAGE_MAINTAINER}  ${QUELVO_CHANGELOG_DATE}
")
    if(QUELVO_GZIP)
        add_custom_command(OUTPUT ${changelog}.gz
            COMMAND ${QUELVO_GZIP} -9 -n -k -f ${changelog}
            DEPENDS ${changelog} VERBATIM)
        add_custom_target(quelvo_changelog_${component} ALL DEPENDS ${changelog}.gz)
        install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
            COMPONENT ${component} EXCLUDE_FROM_ALL)
    endif()
endforeach()

set(CPACK_PACKAGE_NAME quelvo-gstz${QUELVO_QT_SUFFIX})
set(CPACK_PACKAGE_VENDOR "quelvo_gstz")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${QUELVO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development converter)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUELVO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_CONVERTER_DEPENDS runtime)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${QUELVO_DEB_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "ELSTER GewSt 1 D declaration model for Qt ${QUELVO_QT_MAJOR} (2020)
 A typed in-memory model of one ELSTER trade-tax apportionment declaration
 (form GewSt 1 D, schema version 2020, root element E21) for tax software
 built with Qt ${QUELVO_QT_MAJOR}: every node writes ELSTER XML, writes and reads its JSON
 storage form and is checked with findings that name their place.
 .
 This package holds the shared libraries and their German translations.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${QUELVO_DEB_DEVELOPMENT})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
if(QUELVO_QT_MAJOR STREQUAL "5")
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qtbase5-dev")
else()
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev")
endif()
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "ELSTER GewSt 1 D declaration model for Qt ${QUELVO_QT_MAJOR}, development files
 A typed in-memory model of one ELSTER trade-tax apportionment declaration
 (form GewSt 1 D, schema version 2020, root element E21) for tax software
 built with Qt ${QUELVO_QT_MAJOR}.
 .
 This package holds the headers, the CMake package ${QUELVO_PACKAGE_NAME} and the
 pkg-config file ${QUELVO_PC_NAME}.")
set(CPACK_DEBIAN_CONVERTER_PACKAGE_NAME ${QUELVO_DEB_CONVERTER})
set(CPACK_DEBIAN_CONVERTER_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_CONVERTER_DESCRIPTION "converter of ELSTER GewSt 1 D declarations (Qt ${QUELVO_QT_MAJOR} build)
 ${QUELVO_DEB_CONVERTER} converts a GewSt 1 D declaration (E21, version 2020) between its
 JSON storage form and ELSTER XML, checks it, compares two, and writes a
 summary, an HTML page or its municipality parts as CSV.")

# The source tarball: what git tracks, without build folders and editor files.
set(CPACK_SOURCE_PACKAGE_FILE_NAME quelvo-gstz-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/\\\\.cache/" "~$"
    "\\\\.swp$" "/_CPack_Packages/")
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_GENERATOR DEB)
include(CPack)
