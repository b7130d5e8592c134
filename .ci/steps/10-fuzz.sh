#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs them all at once for a fixed time, sharing the machine's cores, each
# from its kept corpus (fuzz/corpus/<target>/) and the seeds (fuzz/seeds/). A crash, a breach
# of a property, a timeout or running out of memory fails the step; the input that does it is
# saved in build-fuzz/fuzz-run/<target>/findings/ and the step prints how to replay it.
#
#   QUELVO_FUZZ_SECONDS  fuzzing time (default 180)
#   QUELVO_FUZZ_JOBS     processes in all (default: the number of cores)
#   QUELVO_FUZZ_MERGE=1  afterwards, minimise each kept corpus with what the run found, in place
set -euo pipefail
cd "$(dirname "$0")/../.."
# llvm-14 brings llvm-symbolizer-14, for stacks with function names and lines.
scripts/apt-install.sh cmake ninja-build clang libclang-rt-14-dev llvm-14 qtbase5-dev \
    qtbase5-dev-tools qttools5-dev qttools5-dev-tools

seconds=${QUELVO_FUZZ_SECONDS:-180}
jobs=${QUELVO_FUZZ_JOBS:-$(nproc)}
build=build-fuzz
# Each target with its share of the processes.
targets=(json:4 json_deep:2 read:2 check:2 xml:2 csv:1)

# The fuzz preset: clang, sanitizers, the library instrumented for coverage too, so that
# libFuzzer is guided through it.
cmake --preset fuzz -DQUELVO_WERROR=ON
names=()
for t in "${targets[@]}"; do names+=("quelvo_fuzz_${t%%:*}"); done
cmake --build "$build" -j "$jobs" --target "${names[@]}" quelvo_fuzz_dict

# Processes per target by share, at least one each; the first target takes what is left.
total_share=0
for t in "${targets[@]}"; do total_share=$((total_share + ${t##*:})); done
declare -A workers
left=$jobs
for t in "${targets[@]:1}"; do
    n=$((jobs * ${t##*:} / total_share))
    workers[${t%%:*}]=$((n > 0 ? n : 1))
    left=$((left - workers[${t%%:*}]))
done
workers[${targets[0]%%:*}]=$((left > 0 ? left : 1))

symbolizer=/usr/bin/llvm-symbolizer-14
export ASAN_SYMBOLIZER_PATH=$symbolizer
# Leaks are not checked per input: Qt 5.15's JSON parser leaks on some documents (a repeated
# key with an object as its value), and Qt has no frame pointers for a suppression to match.
# The corpus replay test checks leaks in the sanitizer build of ./run-tests.sh on every input
# on which parsing alone does not leak.
# Allocation stacks are kept two frames deep: a full stack at every allocation costs a fifth
# of the run. A saved input replays with full stacks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:malloc_context_size=2:external_symbolizer_path=$symbolizer
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:external_symbolizer_path=$symbolizer

root=$(pwd)
run="$root/$build/fuzz-run"
rm -rf "$run"
pids=()
for t in "${targets[@]}"; do
    name=${t%%:*}
    mkdir -p "$run/$name/corpus" "$run/$name/findings" "fuzz/corpus/$name"
    # One process per worker for the whole time, each writing fuzz-<n>.log in the target's
    # folder; they share what they find through the run's corpus folder. The kept corpus and
    # the seeds are only read. Timeouts and memory exhaustion are findings too. The plain
    # schedule: libFuzzer 14's entropic one keeps every feature of a loaded corpus as rare and
    # searches that list for every feature of every run, half the time with our corpus.
    (cd "$run/$name" && exec "$root/$build/fuzz/quelvo_fuzz_$name" \
        -jobs="${workers[$name]}" -workers="${workers[$name]}" -max_total_time="$seconds" \
        -timeout=20 -rss_limit_mb=2048 -detect_leaks=0 -max_len=4096 -entropic=0 \
        -dict="$root/$build/fuzz/e21.dict" -print_final_stats=1 -artifact_prefix="$run/$name/findings/" \
        "$run/$name/corpus" "$root/fuzz/corpus/$name" "$root/fuzz/seeds" >"$run/$name/log.txt" 2>&1) &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    wait "${pids[$i]}" || status=1
done

# Each worker's log ends with its final statistics and its last status line, "#<runs> DONE
# cov: <n> ft: <n> ..."; the workers share their corpus, so the largest coverage is the run's.
printf '%-10s %8s %12s %8s %10s %8s %7s %7s %s\n' target workers executions seconds \
    "exec/s" "per core" cov ft findings
all=0
for t in "${targets[@]}"; do
    name=${t%%:*}
    logs=$(find "$run/$name" -maxdepth 1 -name 'fuzz-*.log' -exec cat {} +)
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' <<<"$logs" |
        awk '{ s += $1 } END { print s + 0 }')
    cov=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$logs" | sort -n | tail -n 1)
    ft=$(sed -nE 's/.* ft: ([0-9]+) .*/\1/p' <<<"$logs" | sort -n | tail -n 1)
    rate=$((runs / seconds))
    found=$(find "$run/$name/findings" -type f | wc -l)
    all=$((all + runs))
    printf '%-10s %8s %12s %8s %10s %8s %7s %7s %s\n' "$name" "${workers[$name]}" "$runs" \
        "$seconds" "$rate" $((rate / workers[$name])) "${cov:-?}" "${ft:-?}" "$found"
done
echo "total executions: $all in ${seconds}s on $jobs processes"

for t in "${targets[@]}"; do
    name=${t%%:*}
    if [ -n "$(find "$run/$name/findings" -type f)" ] \
        || grep -qE 'exited with exit code [1-9]' "$run/$name/log.txt"; then
        status=1
        echo "== $name failed; its logs: $run/$name/"
        for log in "$run/$name"/fuzz-*.log; do
            [ -e "$log" ] || continue
            grep -q -E '^(==[0-9]+==ERROR|SUMMARY|quelvo fuzz breach)' "$log" || continue
            grep -vE '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)|^INFO: |^"|^\s+NEW_FUNC' \
                "$log" | tail -n 80
        done
        for f in "$run/$name/findings"/*; do
            [ -e "$f" ] || continue
            echo "finding: $f"
            echo "  replay: ASAN_OPTIONS=detect_leaks=0 $build/fuzz/quelvo_fuzz_$name $f"
        done
    fi
done
[ "$status" -eq 0 ] || exit "$status"

if [ "${QUELVO_FUZZ_MERGE:-0}" = 1 ]; then
    for t in "${targets[@]}"; do
        name=${t%%:*}
        merged="$run/$name/merged"
        mkdir -p "$merged"
        "$build/fuzz/quelvo_fuzz_$name" -merge=1 -detect_leaks=0 -max_len=4096 -timeout=20 \
            "$merged" "fuzz/corpus/$name" "$run/$name/corpus" >"$run/$name/merge.txt" 2>&1
        rm -rf "fuzz/corpus/$name"
        mv "$merged" "fuzz/corpus/$name"
        echo "$name: kept corpus minimised to $(find "fuzz/corpus/$name" -type f | wc -l) inputs"
    done
fi
