# quelvo_add_translations(<target> CATALOG <name> TS <file.ts>...)
# Builds each .ts (translations/) into a .qm with Qt's lrelease, builds the .qm files into
# <target> as resources under :/<name>/translations/, and installs them to
# <datadir>/quelvo*/translations for hosts that load translations their own way.
function(quelvo_add_translations target)
    cmake_parse_arguments(arg "" "CATALOG" "TS" ${ARGN})
    if(QUELVO_QT_MAJOR STREQUAL "5")
        qt5_add_translation(qm_files ${arg_TS})
    else()
        qt6_add_translation(qm_files ${arg_TS})
    endif()
    set(entries "")
    foreach(qm IN LISTS qm_files)
        get_filename_component(name ${qm} NAME)
        string(APPEND entries "        <file alias=\"${name}\">${qm}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${arg_CATALOG}_translations.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>
    <qresource prefix=\"/${arg_CATALOG}/translations\">
${entries}    </qresource>
</RCC>
")
    if(QUELVO_QT_MAJOR STREQUAL "5")
        qt5_add_resources(resources ${qrc})
    else()
        qt6_add_resources(resources ${qrc})
    endif()
    target_sources(${target} PRIVATE ${resources})
    # A library's catalogue goes with the library, the converter's with the converter.
    get_target_property(type ${target} TYPE)
    set(component runtime)
    if(type STREQUAL "EXECUTABLE")
        set(component converter)
    endif()
    install(FILES ${qm_files}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quelvo${QUELVO_QT_SUFFIX}/translations
        COMPONENT ${component})
endfunction()
