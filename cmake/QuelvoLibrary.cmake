# quelvo_add_library(<name> EXPORT_NAME <short> FOLDER <include folder> SOURCES <files>...
#                    [PUBLIC_HEADERS <files>...])
# One shared library of the family, as each folder builds its own: the target with its
# namespaced alias (Quelvo::<short>), one export header <folder>/<name>_export.h, the build and
# install include paths, VERSION/SOVERSION, the Qt 6 build's own file name, and its install
# with the public headers (and the export header) in <prefix>/include/quelvo*/<folder>.
function(quelvo_add_library name)
    cmake_parse_arguments(arg "" "EXPORT_NAME;FOLDER" "SOURCES;PUBLIC_HEADERS" ${ARGN})
    add_library(${name} SHARED ${arg_PUBLIC_HEADERS} ${arg_SOURCES})
    add_library(Quelvo::${arg_EXPORT_NAME} ALIAS ${name})
    set(export_header ${CMAKE_CURRENT_BINARY_DIR}/include/${arg_FOLDER}/${name}_export.h)
    generate_export_header(${name} BASE_NAME ${name} EXPORT_FILE_NAME ${export_header})
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/include>
        $<INSTALL_INTERFACE:${QUELVO_INSTALL_INCLUDEDIR}>)
    # The Qt 6 build's libraries are lib<name>-qt6.so: both majors' files can lie in one libdir.
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME ${arg_EXPORT_NAME}
        OUTPUT_NAME ${name}${QUELVO_QT_SUFFIX})
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(map ${PROJECT_SOURCE_DIR}/cmake/quelvo-exports.map)
        # --no-as-needed: a library that calls the C library only through Qt and libstdc++ still
        # names it (Debian's compiler links --as-needed; lintian wants libc among the NEEDED).
        target_link_options(${name} PRIVATE "LINKER:--version-script=${map}"
                            "LINKER:--no-as-needed")
        set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
    endif()
    # The versioned file is the runtime package's, the unversioned link a host links by is the
    # development package's (cmake/Packaging.cmake).
    install(TARGETS ${name} EXPORT QuelvoGstzTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
            NAMELINK_COMPONENT development
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
    install(FILES ${arg_PUBLIC_HEADERS} ${export_header}
        DESTINATION ${QUELVO_INSTALL_INCLUDEDIR}/${arg_FOLDER} COMPONENT development)
endfunction()
