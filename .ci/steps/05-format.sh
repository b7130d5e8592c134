#!/usr/bin/env bash
# The tree as its .clang-format writes it: a C++ source or header that clang-format 14 (Debian
# 12's) would change fails the step, with the places it would change. Mend with
#   clang-format -i $(git ls-files '*.cpp' '*.h')
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/apt-install.sh clang-format git
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "== the files above differ from .clang-format; clang-format -i them"
    exit 1
fi
echo "formatted: ${#files[@]} files"
