#!/usr/bin/env bash
# Builds the library and every test against Qt 6 (Debian's qt6-base-dev, installed as on a fresh
# machine) and runs the whole test suite there, unchanged: the same golden XML, JSON and warning
# texts as under Qt 5. Its install test installs this build and the Qt 5 build/ of ./run-tests.sh
# side by side into one prefix, builds a host against each package and the README's host with
# each major, and checks that each package refuses a host of the other major. One normal build only:
# the sanitizer, 32-bit and fuzz builds stay on Qt 5, the reference.
set -euo pipefail
cd "$(dirname "$0")/../.."
# qt6-base-dev brings Qt6Core and Qt6Test with their CMake and pkg-config files; moc comes with
# its dependency qt6-base-dev-tools.
# qt6-tools-dev and qt6-l10n-tools: Qt 6's LinguistTools (lrelease, lupdate), for the translations;
# qttools5-dev-tools the same for the Qt 5 build beside it.
scripts/apt-install.sh cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools \
    qt6-translations-l10n qttools5-dev qttools5-dev-tools libxml2-utils
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

[ -f build/CMakeCache.txt ] || cmake --workflow --preset default
cmake --workflow --preset qt6-side-by-side

# The shipped example converts to the same bytes under both majors, warnings included.
example=examples/declaration.json
build/tools/gstz xml "$example" -o build/declaration.xml
status=0
for command in "xml $example" "xml --pretty $example" "json $example" "json --template" \
               "summary $example" "report $example" "diff $example build/declaration.xml"; do
    # shellcheck disable=SC2086 # the command is split into its words on purpose
    if ! cmp -s <(build/tools/gstz $command 2>&1) <(build-qt6/tools/gstz-qt6 $command 2>&1); then
        echo "gstz $command: Qt 6 output differs from Qt 5"
        diff <(build/tools/gstz $command 2>&1) <(build-qt6/tools/gstz-qt6 $command 2>&1) | head -n 20
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "gstz: the example converts to identical bytes under Qt 5 and Qt 6"
exit "$status"
