# cmake -DMODE=record|check -DBUILD_DIR=<build> -DABI_DIR=<abi/qt5 or abi/qt6> -DSUFFIX=<"" or -qt6>
#       [-DREPORT_DIR=<dir>] -P cmake/abi.cmake
# The binary interface of each shared library as abidw (abigail-tools) reads it from the
# installed library and its installed headers (types a host cannot name are left out).
# record: writes ABI_DIR/<library>.abi. check: compares the build with what ABI_DIR records and
# fails on any removed or changed function, variable or type; added ones are what a minor
# release may bring. A library whose SONAME moved is reported, not failed: its new interface is
# recorded afresh (targets abi-record and abi-check, docs/builds.md).
foreach(var MODE BUILD_DIR ABI_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "abi.cmake needs -D${var}=")
    endif()
endforeach()
find_program(ABIDW abidw)
find_program(ABIDIFF abidiff)
if(NOT ABIDW OR NOT ABIDIFF)
    message(FATAL_ERROR "abidw and abidiff not found: install abigail-tools")
endif()
set(prefix ${BUILD_DIR}/abi-install)
file(REMOVE_RECURSE ${prefix})
# The libraries and the headers as a host gets them: the runtime and development packages.
foreach(component runtime development)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
            --component ${component}
        RESULT_VARIABLE rc OUTPUT_QUIET)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cmake --install ${BUILD_DIR} --component ${component} failed")
    endif()
endforeach()
file(GLOB headers_dir LIST_DIRECTORIES true ${prefix}/include/quelvo*)
set(failed "")
foreach(name quelvo_core quelvo_common quelvo_gstz)
    file(GLOB_RECURSE library ${prefix}/lib*/lib${name}${SUFFIX}.so)
    if(NOT library)
        message(FATAL_ERROR "lib${name}${SUFFIX}.so is not installed by ${BUILD_DIR}")
    endif()
    get_filename_component(library ${library} REALPATH)
    set(recorded ${ABI_DIR}/lib${name}${SUFFIX}.abi)
    set(options --headers-dir ${headers_dir} --drop-private-types)
    if(MODE STREQUAL "record")
        file(MAKE_DIRECTORY ${ABI_DIR})
        execute_process(COMMAND ${ABIDW} ${options} --no-corpus-path --no-comp-dir-path --no-show-locs
                --out-file ${recorded} ${library}
            RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "abidw ${library} failed (${rc})")
        endif()
        message(STATUS "recorded ${recorded}")
        continue()
    endif()
    if(NOT EXISTS ${recorded})
        message(FATAL_ERROR "no recorded ABI ${recorded}: record it with the target abi-record")
    endif()
    file(STRINGS ${recorded} corpus REGEX "<abi-corpus " LIMIT_COUNT 1)
    string(REGEX MATCH "soname='([^']*)'" _ "${corpus}")
    set(old_soname "${CMAKE_MATCH_1}")
    execute_process(COMMAND readelf -d ${library} OUTPUT_VARIABLE dynamic)
    string(REGEX MATCH "Library soname: \\[([^]]*)\\]" _ "${dynamic}")
    set(new_soname "${CMAKE_MATCH_1}")
    if(NOT old_soname STREQUAL new_soname)
        message(STATUS "lib${name}${SUFFIX}: the SONAME moved from ${old_soname} to "
            "${new_soname}; record the new interface with the target abi-record")
        continue()
    endif()
    execute_process(COMMAND ${ABIDIFF} --no-added-syms --hd2 ${headers_dir} --drop-private-types
            ${recorded} ${library}
        RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(rc EQUAL 0)
        message(STATUS "lib${name}${SUFFIX}: nothing removed or changed against ${recorded}")
    else()
        message("lib${name}${SUFFIX} (${new_soname}) differs from ${recorded} (abidiff ${rc}):\n${report}")
        list(APPEND failed lib${name}${SUFFIX})
    endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
if(failed)
    message(FATAL_ERROR "removed or changed without a new SONAME: ${failed}. Keep what a host "
        "built against the recorded release calls (docs/compatibility.md), or move the SONAME; "
        "an intended change is recorded with the target abi-record.")
endif()
