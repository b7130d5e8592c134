#!/usr/bin/env bash
# The man pages and the bash completion the build made hold what --help says: every command,
# each command's options, the values of --from and --encoding. Arguments: the program, its
# English and German man pages, its completion.
set -euo pipefail
program=$1 page=$2 page_de=$3 completion=$4
status=0
fail() { echo "$*"; status=1; }

help=$(LANGUAGE=C LC_ALL=C.UTF-8 "$program" --help)
# The commands: the first word of each line of the help's "Commands:" section.
mapfile -t commands < <(awk '/^Commands:/ { on = 1; next } on && /^$/ { exit }
                              on && /^  [a-z]/ { print $1 }' <<<"$help" | sort -u)
[ "${#commands[@]}" -ge 2 ] || fail "no commands read from --help"
# The options, one line each: "names<TAB>commands" ("*" where every command takes it).
options=$(awk '/^Options:/ { on = 1; next } on && /^$/ { exit }
               on && /^  -/ { if (line) print line; line = $0; next }
               on { sub(/^ +/, " "); line = line $0 }
               END { if (line) print line }' <<<"$help" \
          | sed -E 's/^ +//; s/ <[^>]*>//; s/  +/\t/' \
          | awk -F'\t' '{ names = $1; gsub(/,/, "", names)
                          takers = "*"
                          if (match($2, /^[a-z, -]+: /)) { takers = substr($2, 1, RLENGTH - 2) }
                          print names "\t" takers }')

for p in "$page" "$page_de"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$p" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "$p: man warns: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$p" 2>/dev/null | col -b)
    for c in "${commands[@]}"; do
        grep -qE "^       $c( |$)" <<<"$text" || fail "$p: the command $c is not described"
    done
    while IFS=$'\t' read -r names _; do
        for name in $names; do
            grep -qF -- "$name" <<<"$text" || fail "$p: the option $name is missing"
        done
    done <<<"$options"
done

# What the completion offers for the words typed so far (the last one being completed).
# shellcheck source=/dev/null
source "$completion"
function_name=$(sed -nE 's/^complete .* -F ([^ ]+) .*/\1/p' "$completion")
offered() {
    COMP_WORDS=("$(basename "$program")" "$@")
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMPREPLY=()
    "$function_name"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u
}
expected=$(printf '%s\n' "${commands[@]}")
[ "$(offered '')" = "$expected" ] || fail "the completion offers $(offered '' | tr '\n' ' ')"
for c in "${commands[@]}"; do
    got=$(offered "$c" -)
    while IFS=$'\t' read -r names takers; do
        # The parser's own options stand before a command.
        [[ "$names" == "-h --help" || "$names" == "--help-all" || "$names" == "-v --version" ]] \
            && continue
        [[ "$takers" == "*" || ", $takers, " == *", $c, "* ]] || continue
        for name in $names; do
            grep -qx -- "$name" <<<"$got" || fail "the completion of $c does not offer $name"
        done
    done <<<"$options"
done
[ "$(offered -)" = $'--help\n--help-all\n--version' ] || fail "before a command: $(offered -)"
[ "$(offered xml --from '')" = $'json\nxml' ] || fail "--from offers $(offered xml --from '')"
[ "$(offered replace-parts --encoding '')" = $'utf-8\nwindows-1252' ] \
    || fail "--encoding offers $(offered replace-parts --encoding '')"
# A command that reads files is offered them; the value of -o is a file too.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/declaration.json"
[ "$(offered xml "$dir/decl")" = "$dir/declaration.json" ] || fail "xml is not offered files"
[ "$(offered json -o "$dir/decl")" = "$dir/declaration.json" ] || fail "-o is not offered files"
exit $status
