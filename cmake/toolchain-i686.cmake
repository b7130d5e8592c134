# 32-bit x86 build on a Debian amd64 host, with Debian's multiarch i386 Qt and the
# i686-linux-gnu cross compiler. The Qt tools (moc, rcc) stay the host's amd64 binaries:
# their output does not depend on the target, and the i386 Qt's CMake files already point to
# /usr/lib/qt5/bin, which the amd64 qtbase5-dev-tools provides.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

# Find the i386 Qt, never the amd64 one.
set(Qt5_DIR /usr/lib/i386-linux-gnu/cmake/Qt5 CACHE PATH "32-bit Qt5 CMake package")
# lrelease runs on the build machine, as moc does: the amd64 LinguistTools package.
set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools
    CACHE PATH "Qt 5 LinguistTools of the build machine")
set(CMAKE_FIND_ROOT_PATH /usr/lib/i386-linux-gnu /usr/i686-linux-gnu)
set(CMAKE_PREFIX_PATH /usr/lib/i386-linux-gnu/cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# The test programs run natively on the amd64 kernel; no emulator is needed.
set(CMAKE_CROSSCOMPILING_EMULATOR "")
