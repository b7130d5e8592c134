# Run by ctest (cmake -P): installs BUILD_DIR (built against Qt QT_MAJOR) into WORK_DIR/prefix,
# builds the host in HOST_SOURCE against it with find_package and with pkg-config, and checks the
# XML the host writes. With BESIDE_DIR, a built tree of the other Qt major, that tree is installed
# into the same prefix first and its package is consumed the same two ways: the two majors' files
# must not overwrite each other, and each host must get the libraries and the Qt of its own major.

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

# The installed names of each Qt major (cmake/Packaging.cmake): the Qt 6 build's carry "Qt6" or
# "-qt6", so that both can lie in one prefix.
function(names_of major)
    if(major STREQUAL "5")
        set(suffix "")
        set(package QuelvoGstz)
    elseif(major STREQUAL "6")
        set(suffix "-qt6")
        set(package QuelvoGstzQt6)
    else()
        message(FATAL_ERROR "unknown Qt major '${major}'")
    endif()
    set(package ${package} PARENT_SCOPE)
    set(pc quelvo_gstz${suffix} PARENT_SCOPE)
    set(include include/quelvo${suffix} PARENT_SCOPE)
    set(lib ${LIBDIR}/libquelvo_gstz${suffix}.so PARENT_SCOPE)
endfunction()

# Builds and runs the host against the installed package of Qt major `major`; `tag` names its
# build folders.
function(consume major)
    names_of(${major})
    set(tag qt${major})
    foreach(file ${include}/gstz/v2020/E21_CType.h ${include}/gstz/Version.h ${lib}
            ${LIBDIR}/cmake/${package}/${package}Config.cmake
            ${LIBDIR}/cmake/${package}/${package}ConfigVersion.cmake
            ${LIBDIR}/pkgconfig/${pc}.pc)
        if(NOT EXISTS ${prefix}/${file})
            message(FATAL_ERROR "not installed: ${file}")
        endif()
    endforeach()

    # One source that includes every installed header, as a host would name it.
    file(GLOB_RECURSE headers RELATIVE ${prefix}/${include} ${prefix}/${include}/*.h)
    set(all_headers "")
    foreach(header ${headers})
        string(APPEND all_headers "#include \"${header}\"\n")
    endforeach()
    file(WRITE ${WORK_DIR}/all_headers_${tag}.cpp "${all_headers}")

    # --- find_package ---
    set(configure_args -S ${HOST_SOURCE} -B ${WORK_DIR}/host_${tag} -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
        "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
        -DQUELVO_PACKAGE=${package} -DQUELVO_EXPECT_QT_MAJOR=${major}
        -DQUELVO_ALL_HEADERS=${WORK_DIR}/all_headers_${tag}.cpp)
    if(BUILD_TYPE)
        list(APPEND configure_args -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
    endif()
    if(TOOLCHAIN)
        # A cross toolchain re-roots the prefix path into its target system: name the package
        # itself.
        list(APPEND configure_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
            -D${package}_DIR=${prefix}/${LIBDIR}/cmake/${package})
    endif()
    run("configuring the Qt ${major} host" ${CMAKE_COMMAND} ${configure_args})
    run("building the Qt ${major} host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host_${tag})
    run("running the Qt ${major} host" ${WORK_DIR}/host_${tag}/host)
    check_output("the Qt ${major} host built with find_package")

    # --- pkg-config ---
    if(TOOLCHAIN)
        message(STATUS "cross build: pkg-config would describe the build machine's Qt; skipped")
        return()
    endif()
    if(NOT PKG_CONFIG)
        message(FATAL_ERROR "pkg-config not found")
    endif()
    set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig ${PKG_CONFIG})
    run("pkg-config --cflags ${pc}" ${pc_env} --cflags ${pc})
    separate_arguments(cflags UNIX_COMMAND "${run_output}")
    run("pkg-config --libs ${pc}" ${pc_env} --libs ${pc})
    separate_arguments(libs UNIX_COMMAND "${run_output}")
    run("pkg-config --variable=libdir ${pc}" ${pc_env} --variable=libdir ${pc})
    string(STRIP "${run_output}" libdir)
    separate_arguments(sanitize UNIX_COMMAND "${CXX_FLAGS}")
    run("compiling the Qt ${major} host with pkg-config flags"
        ${CXX} -std=c++17 -Wall -Wextra -Werror ${sanitize} ${cflags}
        -DQUELVO_EXPECT_QT_MAJOR=${major} ${HOST_SOURCE}/main.cpp
        -o ${WORK_DIR}/host_pkgconfig_${tag} ${libs} -Wl,-rpath,${libdir})
    run("running the Qt ${major} host built with pkg-config" ${WORK_DIR}/host_pkgconfig_${tag})
    check_output("the Qt ${major} host built with pkg-config")
endfunction()

set(majors ${QT_MAJOR})
if(BESIDE_DIR)
    # The other major's tree must be built: its own configuration says which major it is.
    file(STRINGS ${BESIDE_DIR}/CMakeCache.txt beside_major REGEX "^QUELVO_QT_MAJOR:")
    string(REGEX REPLACE ".*=" "" beside_major "${beside_major}")
    if(beside_major STREQUAL "" OR beside_major STREQUAL QT_MAJOR)
        message(FATAL_ERROR "${BESIDE_DIR} is no build of the other Qt major (${beside_major})")
    endif()
    run("cmake --install ${BESIDE_DIR}" ${CMAKE_COMMAND} --install ${BESIDE_DIR} --prefix ${prefix})
    list(APPEND majors ${beside_major})
endif()
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(major ${majors})
    consume(${major})
endforeach()
