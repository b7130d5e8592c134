# Run by ctest (cmake -P): installs BUILD_DIR (built against Qt QT_MAJOR) into WORK_DIR/prefix,
# builds the host in HOST_SOURCE against it with find_package and with pkg-config, and checks the
# XML the host writes. With BESIDE_DIR, a built tree of the other Qt major, that tree is installed
# into the same prefix first and its package is consumed the same two ways: the two majors' files
# must not overwrite each other, and each host must get the libraries and the Qt of its own major.
# Each major also builds the host CMakeLists.txt that README.md shows (extracted from README, so
# that the two cannot drift), and, with both majors installed, each package must refuse a host
# that has found the other major's Qt.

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

set(expected_xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?><E21 version=\"2020\" xmlns=\"http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020\"><GewSt1D><Allg><Untern><E4100301>Muster Bau GmbH</E4100301></Untern></Allg><Ang_Zerl><Abweichung><Zerl><Zerlegungsmassstab>Zerl1</Zerlegungsmassstab><E4100911>1380000</E4100911></Zerl></Abweichung></Ang_Zerl></GewSt1D><GewSt1D_BS><Gemeinde>1</Gemeinde><BS><E4101002>München</E4101002><Zerl_MS><Zerl><Zerlegungsmassstab>Zerl1</Zerlegungsmassstab><E4101003>1380000</E4101003></Zerl></Zerl_MS></BS></GewSt1D_BS><Vorsatz><Zeitraum>2020</Zeitraum></Vorsatz></E21>")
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

# The Qt package folder (Qt5_DIR, Qt6_DIR) of the build in `dir`, so that a host picks that major.
function(qt_dir_of dir major)
    file(STRINGS ${dir}/CMakeCache.txt line REGEX "^Qt${major}_DIR:")
    string(REGEX REPLACE "^[^=]*=" "" line "${line}")
    set(qt_dir "${line}" PARENT_SCOPE)
endfunction()

# The host CMakeLists.txt of README.md: the cmake block after the marker "<!-- host-cmake".
file(READ ${README} readme)
string(FIND "${readme}" "<!-- host-cmake" at)
if(at LESS 0)
    message(FATAL_ERROR "README.md has no host-cmake block")
endif()
string(SUBSTRING "${readme}" ${at} -1 readme)
string(REGEX MATCH "```cmake\n(.*)" readme "${readme}")
string(FIND "${CMAKE_MATCH_1}" "```" end)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} readme_host)
# The C++ blocks of a Markdown page as code of one source: their #include and using lines at the
# top (into <includes>), each block's other lines a block of statements (into <statements>).
# With FIRST, the first block only.
function(cpp_blocks page includes statements)
    file(READ ${page} text)
    set(top "")
    set(usings "")
    set(body "")
    # Line by line without a list: the code's semicolons would split one.
    set(in_block OFF)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        if(end LESS 0)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${text}" ${end} -1 text)
        endif()
        if(NOT in_block)
            if(line STREQUAL "```cpp")
                set(in_block ON)
                string(APPEND body "{\n")
            endif()
        elseif(line STREQUAL "```")
            set(in_block OFF)
            string(APPEND body "}\n")
            if(ARGV3 STREQUAL "FIRST")
                break()
            endif()
        elseif(line MATCHES "^#include ")
            string(APPEND top "${line}\n")
        elseif(line MATCHES "^using ")
            string(APPEND usings "${line}\n")
        else()
            string(APPEND body "${line}\n")
        endif()
    endwhile()
    set(${includes} "${top}${usings}" PARENT_SCOPE)
    set(${statements} "${body}" PARENT_SCOPE)
endfunction()
# The README's first block, the host's code; every block of the guide for hosts, which go on
# with the names the first ones declare (d, munich, a document).
cpp_blocks(${README} readme_includes readme_statements FIRST)
get_filename_component(library_md ${README} DIRECTORY)
cpp_blocks(${library_md}/docs/library.md library_includes library_statements)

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

    # One source per installed header, as a host would name it; the private folder's as a
    # declaration library's sources name them.
    file(GLOB_RECURSE headers RELATIVE ${prefix}/${include} ${prefix}/${include}/*.h)
    set(all_headers "")
    set(private_headers "")
    foreach(header ${headers})
        string(MAKE_C_IDENTIFIER "${header}" stem)
        set(source ${WORK_DIR}/headers_${tag}/${stem}.cpp)
        if(header MATCHES "^private/(.*)$")
            file(WRITE ${source} "#include \"${CMAKE_MATCH_1}\"\n")
            list(APPEND private_headers ${source})
        else()
            file(WRITE ${source} "#include \"${header}\"\n")
            list(APPEND all_headers ${source})
        endif()
    endforeach()
    # What a host never includes is not beside what it does.
    foreach(header common/ValueElement_impl.h common/LeafSupport_impl.h record/RecordEngine.h
            record/XmlReader.h record/Check.h)
        if(EXISTS ${prefix}/${include}/${header})
            message(FATAL_ERROR "installed among the host's headers: ${header}")
        endif()
    endforeach()
    # The README's code for a host, as its lines stand, in a function, under the strict string
    # settings of KDE projects.
    file(WRITE ${WORK_DIR}/readme_snippet_${tag}.cpp "${readme_includes}
#include <QDate>
#include <QXmlStreamWriter>
void readmeSnippet()
{
${readme_statements}
}
")
    file(WRITE ${WORK_DIR}/library_snippets_${tag}.cpp "${library_includes}
#include \"gstz/WarningCollector.h\"
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QJsonDocument>
#include <QMap>
#include <QXmlStreamWriter>
void librarySnippets(int argc, char **argv, const QJsonObject &document)
{
    E21_CType d;
    GewSt1D_BS_67939_CType munich;
${library_statements}
}
")
    list(APPEND all_headers ${WORK_DIR}/readme_snippet_${tag}.cpp
        ${WORK_DIR}/library_snippets_${tag}.cpp)
    # The lists go to the host's build in files: one source a line.
    string(REPLACE ";" "\n" all_headers "${all_headers}")
    string(REPLACE ";" "\n" private_headers "${private_headers}")
    file(WRITE ${WORK_DIR}/headers_${tag}.txt "${all_headers}\n")
    file(WRITE ${WORK_DIR}/private_headers_${tag}.txt "${private_headers}\n")

    # --- find_package ---
    set(configure_args -S ${HOST_SOURCE} -B ${WORK_DIR}/host_${tag} -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
        "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${CXX_FLAGS}"
        "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
        -DQUELVO_PACKAGE=${package} -DQUELVO_EXPECT_QT_MAJOR=${major}
        -DQUELVO_ALL_HEADERS=${WORK_DIR}/headers_${tag}.txt
        -DQUELVO_PRIVATE_HEADERS=${WORK_DIR}/private_headers_${tag}.txt)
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
    run("building the Qt ${major} host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host_${tag}
        --parallel 4)
    run("running the Qt ${major} host" ${WORK_DIR}/host_${tag}/host)
    check_output("the Qt ${major} host built with find_package")

    # --- the README's host, which picks the package by the Qt it finds ---
    set(readme_dir ${WORK_DIR}/readme_host_${tag})
    file(WRITE ${readme_dir}/CMakeLists.txt "${readme_host}")
    file(COPY ${HOST_SOURCE}/main.cpp DESTINATION ${readme_dir})
    list(TRANSFORM configure_args REPLACE "^${HOST_SOURCE}$" "${readme_dir}")
    list(TRANSFORM configure_args REPLACE "^${WORK_DIR}/host_${tag}$" "${readme_dir}/build")
    run("configuring the README's host with Qt ${major}" ${CMAKE_COMMAND} ${configure_args}
        -DQT_DIR=${qt_dir_${major}})
    run("building the README's host with Qt ${major}" ${CMAKE_COMMAND} --build ${readme_dir}/build)
    run("running the README's host with Qt ${major}" ${readme_dir}/build/my_host)
    check_output("the README's host with Qt ${major}")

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
    # Qt 6's headers take code built -fPIE; a .pc file that forces -fPIC is a lintian error.
    if(major STREQUAL "6" AND cflags MATCHES "-fPIC")
        message(FATAL_ERROR "${pc}.pc gives -fPIC: ${cflags}")
    endif()
    run("pkg-config --libs ${pc}" ${pc_env} --libs ${pc})
    separate_arguments(libs UNIX_COMMAND "${run_output}")
    run("pkg-config --variable=libdir ${pc}" ${pc_env} --variable=libdir ${pc})
    string(STRIP "${run_output}" libdir)
    # A plain path, as a host passes it to -Wl,-rpath.
    if(NOT libdir STREQUAL "${prefix}/${LIBDIR}")
        message(FATAL_ERROR "pkg-config's libdir is ${libdir}, not ${prefix}/${LIBDIR}")
    endif()
    separate_arguments(sanitize UNIX_COMMAND "${CXX_FLAGS}")
    run("compiling the Qt ${major} host with pkg-config flags"
        ${CXX} -std=c++17 -Wall -Wextra -Werror ${sanitize} ${cflags}
        -DQUELVO_EXPECT_QT_MAJOR=${major} ${HOST_SOURCE}/main.cpp
        -o ${WORK_DIR}/host_pkgconfig_${tag} ${libs} -Wl,-rpath,${libdir})
    run("running the Qt ${major} host built with pkg-config" ${WORK_DIR}/host_pkgconfig_${tag})
    check_output("the Qt ${major} host built with pkg-config")
endfunction()

# A host that has found Qt `qt` and then the package of the other major stops at configure, and
# the message names the package of its own major.
function(refuse package qt expected)
    set(dir ${WORK_DIR}/refuse_${package})
    file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.16)
project(wrong_major LANGUAGES CXX)
find_package(Qt${qt} REQUIRED COMPONENTS Core)
find_package(${package} REQUIRED)
")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DQt${qt}_DIR=${qt_dir_${qt}}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\n]+" " " said "${err}")
    if(rc EQUAL 0 OR NOT said MATCHES "use find_package\\(${expected}\\) instead")
        message(FATAL_ERROR "a Qt ${qt} host finding ${package} was not stopped with the name "
            "${expected} (${rc}):\n${out}\n${err}")
    endif()
endfunction()

# A host that asks for the other major's package on a prefix holding only this one is told the
# name to use.
function(hint package expected)
    set(dir ${WORK_DIR}/hint_${package})
    file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.16)
project(other_name LANGUAGES CXX)
find_package(${package} 2.0 REQUIRED)
")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\n]+" " " said "${err}")
    if(rc EQUAL 0 OR NOT said MATCHES "use find_package\\(${expected}\\)")
        message(FATAL_ERROR "a host finding ${package} where only ${expected} is installed was "
            "not told the name ${expected} (${rc}):\n${out}\n${err}")
    endif()
endfunction()

# A host that finds the package before Qt and then the other major's Qt stops at that
# find_package with the package's own message, not in Qt's files.
function(found_first package qt)
    set(dir ${WORK_DIR}/first_${package})
    file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.16)
project(package_first LANGUAGES CXX)
find_package(${package} REQUIRED)
find_package(Qt${qt} REQUIRED COMPONENTS Core)
")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR}
        -DCMAKE_PREFIX_PATH=${prefix} -DQt${qt}_DIR=${qt_dir_${qt}}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\n]+" " " said "${err}")
    if(rc EQUAL 0 OR NOT said MATCHES "was found before Qt" OR said MATCHES "Some \\(but not all\\)")
        message(FATAL_ERROR "a host finding ${package} before Qt ${qt} did not get the package's "
            "message (${rc}):\n${out}\n${err}")
    endif()
endfunction()

set(majors ${QT_MAJOR})
qt_dir_of(${BUILD_DIR} ${QT_MAJOR})
set(qt_dir_${QT_MAJOR} ${qt_dir})
if(BESIDE_DIR)
    # The other major's tree must be built: its own configuration says which major it is.
    file(STRINGS ${BESIDE_DIR}/CMakeCache.txt beside_major REGEX "^QUELVO_QT_MAJOR:")
    string(REGEX REPLACE ".*=" "" beside_major "${beside_major}")
    if(beside_major STREQUAL "" OR beside_major STREQUAL QT_MAJOR)
        message(FATAL_ERROR "${BESIDE_DIR} is no build of the other Qt major (${beside_major})")
    endif()
    run("cmake --install ${BESIDE_DIR}" ${CMAKE_COMMAND} --install ${BESIDE_DIR} --prefix ${prefix})
    list(APPEND majors ${beside_major})
    qt_dir_of(${BESIDE_DIR} ${beside_major})
    set(qt_dir_${beside_major} ${qt_dir})
endif()
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(major ${majors})
    consume(${major})
endforeach()
if(BESIDE_DIR)
    refuse(QuelvoGstz 6 QuelvoGstzQt6)
    refuse(QuelvoGstzQt6 5 QuelvoGstz)
    found_first(QuelvoGstz 6)
    found_first(QuelvoGstzQt6 5)
elseif(QT_MAJOR STREQUAL "5")
    hint(QuelvoGstzQt6 QuelvoGstz)
else()
    hint(QuelvoGstz QuelvoGstzQt6)
endif()
