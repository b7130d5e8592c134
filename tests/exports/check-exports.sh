#!/usr/bin/env bash
# The shared libraries export the public classes and nothing of their internals.
set -euo pipefail
status=0
for lib in "$@"; do
    symbols=$(nm -D -C --defined-only "$lib" | awk '{ $1 = ""; $2 = ""; print }')
    internal=$(grep -E 'Quelvo::(Detail|Record)::|\(anonymous namespace\)|_Traits::|::members' <<<"$symbols" || true)
    if [ -n "$internal" ]; then
        echo "$lib exports internals:"
        head -n 20 <<<"$internal"
        status=1
    fi
    foreign=$(grep -v -E '^ *(Quelvo::|typeinfo|vtable|VTT|guard variable|_init|_fini|__bss_start|_edata|_end|Quelvo|qt_)' <<<"$symbols" || true)
    if [ -n "$foreign" ]; then
        echo "$lib exports symbols outside Quelvo::"
        head -n 20 <<<"$foreign"
        status=1
    fi
done
exit $status
