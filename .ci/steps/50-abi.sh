#!/usr/bin/env bash
# The binary interface against the one recorded in abi/ (abidw of each shared library, Qt 5 and
# Qt 6): a removed or changed function, variable or type fails unless its library's SONAME moved;
# added ones pass, as a minor release may add (docs/compatibility.md). After an intended change,
# `cmake --build build --target abi-record` and the same in build-qt6/ record the new interface.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/apt-install.sh abigail-tools binutils
[ -f build/CMakeCache.txt ] || cmake --workflow --preset default
[ -f build-qt6/CMakeCache.txt ] || { cmake --preset qt6 && cmake --build build-qt6 -j4; }
status=0
for dir in build build-qt6; do
    echo "== $dir"
    cmake --build "$dir" --target abi-check || status=1
done
exit "$status"
