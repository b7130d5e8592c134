#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. The flags of each build are its preset in
# CMakePresets.json (default: build/, sanitize: build-sanitize/).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --tests
# The presets leave the parallelism to the machine: ninja takes every core, ctest as many.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

cmake --workflow --preset default
cmake --workflow --preset sanitize
