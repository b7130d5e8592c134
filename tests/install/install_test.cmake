# Run by ctest (cmake -P): installs BUILD_DIR into WORK_DIR/prefix, builds the host in HOST_SOURCE
# against it with find_package and with pkg-config, and checks the XML the host writes.

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(expected_xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?><E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020\"><GewSt1D><Allg><Untern><E4100301>Muster Bau GmbH</E4100301></Untern></Allg></GewSt1D><GewSt1D_BS><Gemeinde>1</Gemeinde><BS><E4101002>München</E4101002></BS></GewSt1D_BS><Vorsatz><Zeitraum>2020</Zeitraum></Vorsatz></E21>")
function(check_output what)
    string(STRIP "${run_output}" written)
    if(NOT written STREQUAL expected_xml)
        message(FATAL_ERROR "${what} wrote\n${run_output}\ninstead of\n${expected_xml}")
    endif()
endfunction()

run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(file include/quelvo/gstz/v2020/E21_CType.h include/quelvo/gstz/Version.h
        ${LIBDIR}/cmake/QuelvoGstz/QuelvoGstzConfig.cmake
        ${LIBDIR}/cmake/QuelvoGstz/QuelvoGstzConfigVersion.cmake
        ${LIBDIR}/pkgconfig/quelvo_gstz.pc)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# One source that includes every installed header, as a host would name it.
file(GLOB_RECURSE headers RELATIVE ${prefix}/include/quelvo ${prefix}/include/quelvo/*.h)
set(all_headers "")
foreach(header ${headers})
    string(APPEND all_headers "#include \"${header}\"\n")
endforeach()
file(WRITE ${WORK_DIR}/all_headers.cpp "${all_headers}")

# --- find_package ---
set(configure_args -S ${HOST_SOURCE} -B ${WORK_DIR}/host -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
    -DQUELVO_ALL_HEADERS=${WORK_DIR}/all_headers.cpp)
if(BUILD_TYPE)
    list(APPEND configure_args -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
endif()
if(TOOLCHAIN)
    # A cross toolchain re-roots the prefix path into its target system: name the package itself.
    list(APPEND configure_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
        -DQuelvoGstz_DIR=${prefix}/${LIBDIR}/cmake/QuelvoGstz)
endif()
run("configuring the host" ${CMAKE_COMMAND} ${configure_args})
run("building the host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host)
run("running the host" ${WORK_DIR}/host/host)
check_output("the host built with find_package")

# --- pkg-config ---
if(TOOLCHAIN)
    message(STATUS "cross build: pkg-config would describe the build machine's Qt; skipped")
    return()
endif()
if(NOT PKG_CONFIG)
    message(FATAL_ERROR "pkg-config not found")
endif()
set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig ${PKG_CONFIG})
run("pkg-config --cflags" ${pc_env} --cflags quelvo_gstz)
separate_arguments(cflags UNIX_COMMAND "${run_output}")
run("pkg-config --libs" ${pc_env} --libs quelvo_gstz)
separate_arguments(libs UNIX_COMMAND "${run_output}")
run("pkg-config --variable=libdir" ${pc_env} --variable=libdir quelvo_gstz)
string(STRIP "${run_output}" libdir)
separate_arguments(sanitize UNIX_COMMAND "${CXX_FLAGS}")
run("compiling the host with pkg-config flags"
    ${CXX} -std=c++17 -Wall -Wextra -Werror ${sanitize} ${cflags} ${HOST_SOURCE}/main.cpp
    -o ${WORK_DIR}/host_pkgconfig ${libs} -Wl,-rpath,${libdir})
run("running the host built with pkg-config" ${WORK_DIR}/host_pkgconfig)
check_output("the host built with pkg-config")
