#!/usr/bin/env bash
# The shared libraries export the public classes and nothing of their internals.
set -euo pipefail
status=0
for lib in "$@"; do
    # "type name" per symbol; weak (W, V) symbols are inline code of Qt's own headers too.
    symbols=$(nm -D -C --defined-only "$lib" | cut -d' ' -f2-)
    internal=$(grep -E 'Quelvo::(Detail|Record)::|\(anonymous namespace\)|_Traits::|::members' \
               <<<"$symbols" || true)
    if [ -n "$internal" ]; then
        echo "$lib exports internals:"
        head -n 20 <<<"$internal"
        status=1
    fi
    foreign=$(grep -E '^[TDBR] ' <<<"$symbols" \
              | grep -v -E '^. (Quelvo::|typeinfo|vtable|_init|_fini|__bss_start|_edata|_end|__odr_asan|__asan|__ubsan)' \
              || true)
    if [ -n "$foreign" ]; then
        echo "$lib exports symbols outside Quelvo::"
        head -n 20 <<<"$foreign"
        status=1
    fi
done
exit $status
