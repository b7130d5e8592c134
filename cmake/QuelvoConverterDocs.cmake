# The converter's man pages (English, and German from its translation) and its bash completion,
# written by the built program from the command table that makes its --help, so that a new
# command or option is in them without an edit here. Included by tools/CMakeLists.txt.
set(program gstz${QUELVO_QT_SUFFIX})
set(docs_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(man_page ${docs_dir}/man/man1/${program}.1)
set(man_page_de ${docs_dir}/man/de/man1/${program}.1)
set(completion ${docs_dir}/bash-completion/${program})
find_program(QUELVO_GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${man_page} ${man_page_de} ${completion} ${man_page}.gz ${man_page_de}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${docs_dir}/man/man1 ${docs_dir}/man/de/man1
        ${docs_dir}/bash-completion
    # The English page whatever the builder's language; the German one as a German user's.
    COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=C LC_ALL=C.UTF-8
        $<TARGET_FILE:gstz> --generate-man-page ${man_page}
    COMMAND ${CMAKE_COMMAND} -E env LANGUAGE=de LC_ALL=de_DE.UTF-8
        $<TARGET_FILE:gstz> --generate-man-page ${man_page_de}
    COMMAND $<TARGET_FILE:gstz> --generate-bash-completion ${completion}
    # Installed compressed, as Debian wants them; -n: the same bytes in every build.
    COMMAND ${QUELVO_GZIP_PROGRAM} -9 -n -k -f ${man_page} ${man_page_de}
    DEPENDS gstz
    COMMENT "The man pages and the bash completion of ${program}"
    VERBATIM)
add_custom_target(gstz_docs ALL DEPENDS ${man_page} ${man_page_de} ${completion})
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT converter)
install(FILES ${man_page_de}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1 COMPONENT converter)
install(FILES ${completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    COMPONENT converter)
