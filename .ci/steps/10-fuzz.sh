#!/usr/bin/env bash
# Builds the JSON fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in its own build folder and runs it for a bounded time on a scratch copy of fuzz/corpus.
# New inputs and crash artifacts stay in build-fuzz/; add a finding to fuzz/corpus/ by hand.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/apt-install.sh cmake ninja-build clang libclang-rt-14-dev qtbase5-dev qtbase5-dev-tools

seconds=${QUELVO_FUZZ_SECONDS:-120}
jobs=$(nproc)
build=build-fuzz
# The library is instrumented for coverage too, so that libFuzzer is guided through it.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
      -DQUELVO_SANITIZE=ON -DQUELVO_BUILD_FUZZ=ON -DQUELVO_WERROR=ON \
      -DQUELVO_BUILD_TESTS=OFF -DQUELVO_BUILD_TOOLS=OFF -DQUELVO_BUILD_EXAMPLES=OFF
cmake --build "$build" -j "$jobs" --target quelvo_fuzz_json

work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp fuzz/corpus/* "$work/corpus/"
# Leaks are not checked per input: Qt 5.15's JSON parser leaks on some malformed documents,
# and Qt has no frame pointers for a suppression to match at fuzzing speed. The corpus replay
# test checks leaks under the sanitizer build of ./run-tests.sh, with that suppression.
set +e
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/quelvo_fuzz_json" -max_total_time="$seconds" -detect_leaks=0 -max_len=16384 -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" >"$work/log.txt" 2>&1
status=$?
set -e
grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$work/log.txt" | tail -n 80
if [ "$status" -ne 0 ]; then
    echo "fuzz run failed (status $status); the input is in $work/artifacts/"
    exit "$status"
fi
grep -E '^#[0-9]+' "$work/log.txt" | tail -n 1
