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
    DESTINATION ${QUELVO_CMAKE_INSTALL_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QuelvoGstzConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}Config.cmake
    INSTALL_DESTINATION ${QUELVO_CMAKE_INSTALL_DIR})
# 1.x hosts keep working with any later 1.y: the SONAME changes only with the major version.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${QUELVO_PACKAGE_NAME}ConfigVersion.cmake
    DESTINATION ${QUELVO_CMAKE_INSTALL_DIR})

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
    configure_file(\"${pc_template}\" \"${pc_file}\" @ONLY)")
install(FILES ${pc_file} DESTINATION ${QUELVO_PC_INSTALL_DIR})
