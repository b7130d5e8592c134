#!/usr/bin/env bash
# Builds the library and every test as 32-bit x86 (the host program's own architecture) and
# runs the whole test suite there. Installs what it needs as on a fresh machine: Debian's i386
# Qt beside the amd64 one (multiarch) and the i686 cross compiler; moc and rcc come from the
# amd64 qtbase5-dev-tools, which the i386 Qt's CMake files already point to.
set -euo pipefail
cd "$(dirname "$0")/../.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
# qtbase5-dev:i386 brings libqt5core5a:i386 and libqt5test5:i386; qtbase5-dev-tools stays amd64.
# lrelease comes from the amd64 qttools5-dev-tools, its CMake package from the amd64 qttools5-dev.
scripts/apt-install.sh cmake ninja-build qtbase5-dev-tools qttools5-dev qttools5-dev-tools \
    qtbase5-dev:i386 g++-i686-linux-gnu

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# The preset i386 (CMakePresets.json) builds in build-i386/ with cmake/toolchain-i686.cmake.
cmake --preset i386
cmake --build --preset i386
# The build must really be 32-bit.
readelf -h build-i386/gstz/libquelvo_gstz.so | grep -q 'Class:[[:space:]]*ELF32' \
    || { echo "build-i386 did not produce 32-bit binaries"; exit 1; }
ctest --preset i386
