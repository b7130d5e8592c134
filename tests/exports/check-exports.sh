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
    # Instances of the standard library's templates, by their mangled names (std:: is "St"):
    # compiler-dependent names that a host must not bind to (cmake/quelvo-exports.map).
    std=$(nm -D --defined-only "$lib" | awk '{ print $NF }' | grep -E '^_Z(T[ISV])?(N|NK)?St' \
          | c++filt || true)
    if [ -n "$std" ]; then
        echo "$lib exports std:: template instances:"
        head -n 20 <<<"$std"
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
# The three lists of the declaration are exported with their limits, as hosts built against the
# library link them.
for list in 'Zerl_m1497392813_CType, 5' 'Zerl_821636403_CType, 5' 'GewSt1D_BS_67939_CType, 99999'; do
    if ! nm -D -C --defined-only "${@: -1}" | grep -F "Quelvo::SafeArray<Quelvo::EXML::GSTZ::V2020::$list>::append(" >/dev/null; then
        echo "${@: -1} does not export SafeArray<...$list>"
        status=1
    fi
done
exit $status
