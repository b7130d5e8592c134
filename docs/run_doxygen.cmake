# Run by the docs target (cmake -P): installs BUILD_DIR into STAGE, runs DOXYGEN with DOXYFILE,
# and fails when Doxygen warned: an undocumented public class or operation, or a broken doc
# comment. An enumeration's entries are documented by their names; Doxygen's report of those is
# left out.
file(REMOVE_RECURSE ${STAGE} ${HTML})
file(REMOVE ${LOG})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
    OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "installing ${BUILD_DIR} into ${STAGE} failed")
endif()
execute_process(COMMAND ${DOXYGEN} ${DOXYFILE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "doxygen failed (${rc})")
endif()

set(warnings "")
if(EXISTS ${LOG})
    file(STRINGS ${LOG} lines)
    foreach(line IN LISTS lines)
        # Continuation lines of a warning start with blanks; they belong to the line before.
        if(line MATCHES "^[ \t]" OR line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "warning: Member [A-Za-z0-9_]+ \\(enumvalue\\) of (class|struct) .* is not documented\\.$")
            continue()
        endif()
        list(APPEND warnings "${line}")
    endforeach()
endif()
list(LENGTH warnings count)
if(count GREATER 0)
    list(JOIN warnings "\n" text)
    message(FATAL_ERROR "Doxygen: ${count} warning(s), each an error:\n${text}")
endif()
message(STATUS "API reference: ${HTML}/index.html")
