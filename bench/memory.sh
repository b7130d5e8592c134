#!/usr/bin/env bash
# memory.sh [GSTZ]: the peak memory (maximum resident set size, /usr/bin/time) of gstz xml
# --lenient, json, check and diff on lawful declarations of 50, 100 and 280 MB as gstz json
# writes them (bigdeclaration.py: every part with five scales, every text at its longest), and
# on the costliest input per byte known, a document of small numbers, at 50 MB. The figures of
# docs/performance.md come from here; nothing fails on a slow machine. Needs about 3 GB of memory
# (diff of the largest), 1 GB of disk in $TMPDIR, and a few minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
gstz=${1:-$here/../build/tools/gstz}
[ -x "$gstz" ] || { echo "memory.sh: no gstz at $gstz (build the default preset first)" >&2; exit 1; }
[ -x /usr/bin/time ] || "$here/../scripts/apt-install.sh" time
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure FILE: one line per command with its peak memory, its ratio to the input, its time.
measure() {
    local file=$1 size
    size=$(stat -c %s "$file")
    for cmd in "xml --lenient" json check diff; do
        local args
        read -r -a args <<<"$cmd"
        if [ "$cmd" = diff ]; then args+=("$file" "$file"); else args+=("$file"); fi
        /usr/bin/time -f "%M %e" -o "$work/time" "$gstz" "${args[@]}" >/dev/null 2>&1 || true
        read -r kb seconds < <(tail -n 1 "$work/time")
        printf '%-22s %8.0f %-14s %8.0f %8.1f %7.1f\n' "$(basename "$file")" "$((size / 1000000))" \
            "$cmd" "$((kb / 1024))" "$(awk -v kb="$kb" -v size="$size" 'BEGIN { print kb * 1024 / size }')" "$seconds"
    done
}

printf '%-22s %8s %-14s %8s %8s %7s\n' input MB command peak-MiB peak/in time-s
for parts in 18000 36000 99999; do
    python3 "$here/bigdeclaration.py" "$parts" >"$work/raw.json"
    "$gstz" json "$work/raw.json" -o "$work/declaration-$parts.json"
    rm "$work/raw.json"
    measure "$work/declaration-$parts.json"
    rm "$work/declaration-$parts.json"
done
python3 -c 'import sys; n = 25000000; sys.stdout.write("{\"E21\":{\"Version\":2020},\"x\":[" + "0," * n + "0]}")' \
    >"$work/numbers.json"
measure "$work/numbers.json"
