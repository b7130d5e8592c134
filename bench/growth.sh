#!/usr/bin/env bash
# growth.sh [GSTZ]: how `gstz check` grows on hostile documents. For each family it makes
# documents at the sizes N, 2N, 4N and 8N, runs `gstz check` on each under /usr/bin/time, and
# prints the peak memory and the time with their ratio to the size before: a cost linear in
# the input doubles (about 2) with each doubling; the goal is at most 2.2, and a peak memory of
# at most 20 times the input from 1 MB on. A time ratio is left out ("-") below 0.05 s, where
# the timer's 10 ms decide it. Figures only: nothing here fails on a slow machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
gstz=${1:-$here/../build/tools/gstz}
[ -x "$gstz" ] || { echo "growth.sh: no gstz at $gstz (build the default preset first)" >&2; exit 1; }
[ -x /usr/bin/time ] || "$here/../scripts/apt-install.sh" time
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ns=http://finkonsens.de/elster/elstererklaerung/gewstz/e21/v2020
open="<E21 version=\"2020\" xmlns=\"$ns\""

# make FAMILY N: the document of the family with the size parameter N, on standard output.
make() {
    local n=$2
    case $1 in
    attributes) # N attributes on one leaf
        awk -v n="$n" -v open="$open" 'BEGIN { printf "%s><Vorsatz><StNr", open
            for (i = 1; i <= n; i++) printf " a%d=\"\"", i; print "/></Vorsatz></E21>" }' ;;
    prefixes) # N namespace prefixes declared on the root
        awk -v n="$n" -v open="$open" 'BEGIN { printf "%s", open
            for (i = 1; i <= n; i++) printf " xmlns:p%d=\"urn:p%d\"", i, i; print "/>" }' ;;
    long-uri) # a URI of N characters, and N/6 elements in its namespace
        awk -v n="$n" -v open="$open" 'BEGIN { printf "%s xmlns:f=\"urn:", open
            for (i = 0; i < n; i += 10) printf "xxxxxxxxxx"; printf "\">"
            for (i = 0; i < n / 6; i++) printf "<f:a/>"; print "</E21>" }' ;;
    long-name) # an unknown element, an attribute and a text of N characters each
        awk -v n="$n" -v open="$open" 'BEGIN { s = ""; for (i = 0; i < n; i += 10) s = s "xxxxxxxxxx"
            printf "%s><Vorsatz><%s/><StNr %s=\"1\"/><Zeitraum>%s</Zeitraum></Vorsatz></E21>\n",
                open, s, s, s }' ;;
    dtd) # a document type declaration of N entities
        awk -v n="$n" -v open="$open" 'BEGIN { printf "<!DOCTYPE E21 ["
            for (i = 1; i <= n; i++) printf "<!ENTITY e%d \"x\">", i; printf "]>%s/>\n", open }' ;;
    deep) # N nested unknown elements
        awk -v n="$n" -v open="$open" 'BEGIN { printf "%s>", open
            for (i = 0; i < n; i++) printf "<a>"; for (i = 0; i < n; i++) printf "</a>"
            print "</E21>" }' ;;
    empty-items) # N empty municipality parts in JSON
        awk -v n="$n" 'BEGIN { printf "{\"E21\":{\"Version\":2020,\"GewSt1D_BS_Array\":["
            for (i = 1; i <= n; i++) printf (i > 1 ? ",{}" : "{}"); print "]}}" }' ;;
    unknown-keys) # N unknown keys in JSON
        awk -v n="$n" 'BEGIN { printf "{\"E21\":{\"Version\":2020"
            for (i = 1; i <= n; i++) printf ",\"k%d\":1", i; print "}}" }' ;;
    esac
}

# The size parameter N of each family: 8N is a few megabytes.
declare -A base=([attributes]=40000 [prefixes]=20000 [long-uri]=125000 [long-name]=250000
    [dtd]=40000 [deep]=125000 [empty-items]=125000 [unknown-keys]=125000)
families=(attributes prefixes long-uri long-name dtd deep empty-items unknown-keys)

printf '%-13s %9s %10s %9s %6s %8s %6s %7s\n' family N input-KB time-s ratio peak-MB ratio peak/in
for family in "${families[@]}"; do
    prev_t="" prev_m=""
    for factor in 1 2 4 8; do
        n=$((base[$family] * factor))
        doc=$work/$family-$n
        make "$family" "$n" >"$doc"
        size=$(stat -c %s "$doc")
        # The best of three runs: the others' time is the machine's, not the program's.
        t="" m=""
        for run in 1 2 3; do
            /usr/bin/time -f '%e %M' -o "$work/time" "$gstz" check "$doc" >/dev/null 2>&1 || true
            read -r rt rm < <(tail -n 1 "$work/time")
            if [ -z "$t" ] || awk -v a="$rt" -v b="$t" 'BEGIN { exit !(a < b) }'; then t=$rt; fi
            m=$rm
        done
        rt=- rm=-
        if [ -n "$prev_t" ]; then
            rt=$(awk -v a="$t" -v b="$prev_t" 'BEGIN { printf (b >= 0.05 ? "%.2f" : "-"), a / b }')
            rm=$(awk -v a="$m" -v b="$prev_m" 'BEGIN { printf "%.2f", a / b }')
        fi
        printf '%-13s %9d %10d %9.2f %6s %8.1f %6s %7.1f\n' "$family" "$n" $((size / 1024)) \
            "$t" "$rt" "$(awk -v m="$m" 'BEGIN { print m / 1024 }')" "$rm" \
            "$(awk -v m="$m" -v s="$size" 'BEGIN { print m * 1024 / s }')"
        prev_t=$t prev_m=$m
        rm -f "$doc"
    done
done
