#!/usr/bin/env bash
# Quick start: installs what is missing, builds, and converts the shipped example declaration.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target gstz
build/tools/gstz xml examples/declaration.json --pretty
