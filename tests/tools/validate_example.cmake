# Run by ctest (cmake -P): converts EXAMPLE with GSTZ into OUT and validates OUT against SCHEMA.
foreach(args "xml;${EXAMPLE};-o;${OUT}" "xml;--pretty;${EXAMPLE};-o;${OUT}")
    file(REMOVE ${OUT})
    execute_process(COMMAND ${GSTZ} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
        message(FATAL_ERROR "gstz ${args} failed (${rc}): ${err}")
    endif()
    execute_process(COMMAND ${XMLLINT} --noout --schema ${SCHEMA} ${OUT}
        RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "gstz ${args}: the document does not validate:\n${err}")
    endif()
endforeach()
