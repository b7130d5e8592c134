# Compiles record.cpp once per case and checks that the compiler stops on exactly one error, the
# record contract's line for that mistake (and that the sound record compiles).
set(cases
    "0|"
    "1|QUELVO_RECORD(Rec): member 'b' is no element: its type (for a list, its item type) has no void clear()"
    "2|QUELVO_RECORD(Rec): the list must name every data member of the class, once and in declaration order"
    "3|QUELVO_RECORD(Rec): the list must name every data member of the class, once and in declaration order"
    "4|QUELVO_RECORD(Rec): member 'list' is no element: its type (for a list, its item type) has no bool isEmptyXML() const")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(include_flags "")
foreach(dir ${INCLUDES})
    list(APPEND include_flags -I${dir})
endforeach()
foreach(case ${cases})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 number)
    list(LENGTH parts n)
    set(expected "")
    if(n GREATER 1)
        list(GET parts 1 expected)
    endif()
    execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only -fPIC ${flags} ${include_flags}
                            -DCASE=${number} ${SOURCE}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(REGEX MATCHALL "error:[^\n]*" errors "${out}")
    list(LENGTH errors count)
    if(expected STREQUAL "")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "case ${number}: the sound record does not compile:\n${out}")
        endif()
    elseif(status EQUAL 0)
        message(FATAL_ERROR "case ${number} compiled, expected: ${expected}")
    else()
        string(FIND "${out}" "${expected}" at)
    endif()
    if(NOT expected STREQUAL "" AND (NOT count EQUAL 1 OR at LESS 0))
        message(FATAL_ERROR "case ${number}: expected one error \"${expected}\", got ${count}:\n${out}")
    endif()
endforeach()
