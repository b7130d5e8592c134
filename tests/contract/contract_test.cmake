# Compiles record.cpp once per case and compiler and checks that the compiler stops on exactly
# one error, the record contract's line for that mistake (and that the sound records compile).
set(cases
    "0|"
    "1|QUELVO_RECORD(Rec): member 'b' is no element: its type (for a list, its item type) has no void clear()"
    "2|QUELVO_RECORD(Rec): the list leaves out a data member declared after 'a', its last member"
    "3|QUELVO_RECORD(Rec): member 'c' breaks declaration order: the list leaves out a member declared before it, or names it too early or twice"
    "4|QUELVO_RECORD(Rec): member 'list' is no element: its type (for a list, its item type) has no bool isEmptyXML() const"
    "5|QUELVO_RECORD(Rec): 'bb' is no data member of the class (misspelt?)"
    "6|QUELVO_RECORD(Rec): member 'c' breaks declaration order: the list leaves out a member declared before it, or names it too early or twice"
    "7|"
    "8|QUELVO_RECORD(Rec): more members than the macro takes, which is 32"
    "9|QUELVO_RECORD(Rec): member 'a' breaks declaration order: the list leaves out a member declared before it, or names it too early or twice")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(include_flags "")
foreach(dir ${INCLUDES})
    list(APPEND include_flags -I${dir})
endforeach()
set(failures "")
foreach(cxx ${COMPILERS})
    foreach(case ${cases})
        string(REPLACE "|" ";" parts "${case}")
        list(GET parts 0 number)
        list(LENGTH parts n)
        set(expected "")
        if(n GREATER 1)
            list(GET parts 1 expected)
        endif()
        execute_process(COMMAND ${cxx} -std=c++17 -fsyntax-only -fPIC -Wall -Wextra ${flags}
                                ${include_flags} -DCASE=${number} ${SOURCE}
                        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
        string(REGEX MATCHALL "error:[^\n]*" errors "${out}")
        list(LENGTH errors count)
        set(at 0)
        if(NOT expected STREQUAL "")
            string(FIND "${out}" "${expected}" at)
        endif()
        if(expected STREQUAL "" AND NOT status EQUAL 0)
            string(APPEND failures "${cxx}, case ${number}: the sound record does not compile:\n${out}\n")
        elseif(NOT expected STREQUAL "" AND (status EQUAL 0 OR NOT count EQUAL 1 OR at LESS 0))
            string(APPEND failures "${cxx}, case ${number}: expected one error \"${expected}\", got ${count}:\n${out}\n")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
