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

# A host that asks for the other major's package name on a prefix holding only this one learns
# the name to use (cmake/QuelvoGstzHint.cmake.in).
set(hint_dir ${CMAKE_CURRENT_BINARY_DIR}/hint)
configure_file(${CMAKE_CURRENT_LIST_DIR}/QuelvoGstzHint.cmake.in
    ${hint_dir}/${QUELVO_OTHER_PACKAGE_NAME}Config.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/QuelvoGstzHintVersion.cmake.in
    ${hint_dir}/${QUELVO_OTHER_PACKAGE_NAME}ConfigVersion.cmake @ONLY)
install(FILES ${hint_dir}/${QUELVO_OTHER_PACKAGE_NAME}Config.cmake
    ${hint_dir}/${QUELVO_OTHER_PACKAGE_NAME}ConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/${QUELVO_OTHER_PACKAGE_NAME}-hint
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
# Qt 5 is built with -reduce-relocations, and its headers refuse code that is not position
# independent or is built as -fPIE (the default of Debian's compiler): a Qt 5 host needs -fPIC,
# which Qt5Core.pc does not give. Qt 6's headers accept -fPIE, and a .pc file has no business
# setting code generation flags otherwise (lintian: pkg-config-bad-directive), so the Qt 6 file
# has none; the Qt 5 package overrides that lintian tag, saying why.
if(QUELVO_QT_MAJOR STREQUAL "5")
    set(QUELVO_PC_PIC_NOTE "# -fPIC: Qt 5 is built with -reduce-relocations, and its headers refuse code built without it\n# (-fPIE included). Qt 6's .pc file of this library has no such flag.\n")
    set(QUELVO_PC_PIC " -fPIC")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/deb/lintian-overrides "# Qt 5's headers refuse code built without -fPIC (Qt 5 is built with -reduce-relocations)
# and Qt5Core.pc does not give it: the flag is what a host needs to compile at all.
pkg-config-bad-directive -fPIC *
")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/deb/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME libquelvo-gstz-dev COMPONENT development EXCLUDE_FROM_ALL)
else()
    set(QUELVO_PC_PIC_NOTE "")
    set(QUELVO_PC_PIC "")
endif()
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
set(QUELVO_PACKAGE_MAINTAINER "quelvo_gstz maintainers <maintainers@quelvo-gstz.example>" CACHE STRING
    "The Maintainer field of the Debian packages")
# Debian names have no underscores.
set(QUELVO_DEB_BASE libquelvo-gstz${QUELVO_QT_SUFFIX})
# A library package is named after its SONAME: libquelvo-gstz2, libquelvo-gstz-qt6-2.
if(QUELVO_QT_SUFFIX)
    set(QUELVO_DEB_RUNTIME ${QUELVO_DEB_BASE}-${PROJECT_VERSION_MAJOR})
else()
    set(QUELVO_DEB_RUNTIME ${QUELVO_DEB_BASE}${PROJECT_VERSION_MAJOR})
endif()
set(QUELVO_DEB_DEVELOPMENT ${QUELVO_DEB_BASE}-dev)
set(QUELVO_DEB_CONVERTER gstz${QUELVO_QT_SUFFIX})

# Each package's changelog, which Debian wants in its documentation folder, compressed as
# dpkg-deb would: a native package's changelog.gz, one entry for this version, dated by
# SOURCE_DATE_EPOCH where it is set. Written only when it changes, so a configure makes no new
# packages' contents.
find_program(QUELVO_GZIP gzip)
string(TIMESTAMP QUELVO_CHANGELOG_DATE "%a, %d %b %Y 00:00:00 +0000" UTC)
foreach(component runtime development converter)
    string(TOUPPER ${component} upper)
    set(package ${QUELVO_DEB_${upper}})
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/deb/${package}/changelog)
    file(CONFIGURE OUTPUT ${changelog} CONTENT "${package} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}: see NEWS in the sources.

 -- ${QUELVO_PACKAGE_MAINTAINER}  ${QUELVO_CHANGELOG_DATE}
" @ONLY)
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
# gstz links the libraries of the runtime package being made beside it: dpkg-shlibdeps finds them
# in that package's staging folder; the dependency itself is the component's.
set(CPACK_PACKAGE_FILE_NAME quelvo-gstz${QUELVO_QT_SUFFIX}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${PROJECT_BINARY_DIR}/_CPack_Packages/${CMAKE_SYSTEM_NAME}/DEB/${CPACK_PACKAGE_FILE_NAME}/runtime/usr/${CMAKE_INSTALL_LIBDIR})
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_CONVERTER_DEPENDS runtime)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${QUELVO_DEB_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# CPack indents the lines after the first and makes an empty one the paragraph mark.
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "ELSTER GewSt 1 D declaration model for Qt ${QUELVO_QT_MAJOR} (2020)
A typed in-memory model of one ELSTER trade-tax apportionment declaration
(form GewSt 1 D, schema version 2020, root element E21) for tax software
built with Qt ${QUELVO_QT_MAJOR}: every node writes ELSTER XML, writes and reads its JSON
storage form and is checked with findings that name their place.

This package holds the shared libraries and their German translations.")
# The libraries are in the linker's default path: the ldconfig trigger, not maintainer scripts
# that run ldconfig (which CPack would write without these).
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/deb/triggers
    ${CMAKE_CURRENT_LIST_DIR}/deb/postinst ${CMAKE_CURRENT_LIST_DIR}/deb/postrm)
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

# --- The recorded binary interface (abi/, abigail-tools) ---
# abi-record writes abi/qt<major>/*.abi from this build; abi-check fails on a removed or changed
# symbol or type against them (CI: .ci/steps/50-abi.sh).
foreach(mode record check)
    add_custom_target(abi-${mode}
        COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DABI_DIR=${PROJECT_SOURCE_DIR}/abi/qt${QUELVO_QT_MAJOR} -DSUFFIX=${QUELVO_QT_SUFFIX}
            -P ${PROJECT_SOURCE_DIR}/cmake/abi.cmake
        USES_TERMINAL
        COMMENT "The ABI of this build against abi/qt${QUELVO_QT_MAJOR} (${mode})"
        VERBATIM)
    add_dependencies(abi-${mode} quelvo_core quelvo_common quelvo_gstz)
    if(TARGET quelvo_changelog_runtime)
        add_dependencies(abi-${mode} quelvo_changelog_runtime quelvo_changelog_development)
    endif()
endforeach()
