#!/usr/bin/env bash
# Builds the API reference (the docs target, preset docs) with Doxygen, installed as on a fresh
# machine: it fails on an undocumented public class or operation in the installed headers.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/apt-install.sh cmake ninja-build g++ qtbase5-dev qtbase5-dev-tools qttools5-dev \
    qttools5-dev-tools doxygen
cmake --workflow --preset docs
