#!/usr/bin/env bash
# Quick start: installs what is missing, builds, and converts the shipped example declaration.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target gstz
build/tools/gstz xml examples/declaration.json --pretty
