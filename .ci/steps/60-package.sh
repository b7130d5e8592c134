#!/usr/bin/env bash
# The Debian packages and the source tarball, as a distribution makes them: cpack from the Qt 5
# build/ and the Qt 6 build-qt6/ (steps before this one build both), lintian on every .deb (no
# error but the missing copyright file: the licence is the owner's to choose), the files where
# Debian expects them, and no file that the two majors' packages would both install.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/apt-install.sh lintian dpkg-dev fakeroot man-db
[ -f build/CMakeCache.txt ] || cmake --workflow --preset default
[ -f build-qt6/CMakeCache.txt ] || { cmake --preset qt6 && cmake --build build-qt6 -j4; }
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for dir in build build-qt6; do
    cmake --build "$dir" -j4
    rm -f "$dir"/*.deb
    (cd "$dir" && cpack -G DEB >/dev/null)
    mapfile -t debs < <(ls "$dir"/*.deb)
    if [ "${#debs[@]}" -ne 3 ]; then
        echo "$dir: cpack made ${#debs[@]} packages, not runtime, development and converter"
        status=1
    fi
    # lintian's errors but the copyright file's.
    errors=$(lintian --no-cfg "${debs[@]}" 2>/dev/null | grep '^E: ' | grep -v ' no-copyright-file$' || true)
    if [ -n "$errors" ]; then
        echo "$dir: lintian:"
        echo "$errors"
        status=1
    fi
    for deb in "${debs[@]}"; do
        dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' >>"$work/$dir.files"
        dpkg-deb -x "$deb" "$work/$dir"
    done
    program=gstz
    [ "$dir" = build-qt6 ] && program=gstz-qt6
    for file in usr/bin/$program usr/share/man/man1/$program.1.gz usr/share/man/de/man1/$program.1.gz \
                usr/share/bash-completion/completions/$program; do
        [ -e "$work/$dir/$file" ] || { echo "$dir: no $file in the packages"; status=1; }
    done
    # The installed page names every command of the installed program's --help.
    for command in $("$dir/tools/$program" --help | awk '/^Commands:/ { on = 1; next }
                                                       on && /^$/ { exit } on && /^  [a-z]/ { print $1 }' | sort -u); do
        man -l "$work/$dir/usr/share/man/man1/$program.1.gz" 2>/dev/null | col -b \
            | grep -qE "^ +$command( |$)" || { echo "$dir: man $program lacks $command"; status=1; }
    done
done
clash=$(sort "$work/build.files" "$work/build-qt6.files" | uniq -d)
if [ -n "$clash" ]; then
    echo "files in both the Qt 5 and the Qt 6 packages:"
    echo "$clash"
    status=1
fi
grep -q 'Cflags:.*-fPIC' "$work/build-qt6"/usr/lib/pkgconfig/quelvo_gstz-qt6.pc \
    && { echo "the Qt 6 .pc file gives -fPIC"; status=1; }

(cd build && cpack --config CPackSourceConfig.cmake -G TXZ >/dev/null)
tarball=build/quelvo-gstz-$(sed -nE 's/^project\(QuelvoGstz VERSION ([0-9.]+).*/\1/p' CMakeLists.txt).tar.xz
tar -tJf "$tarball" >"$work/source.files"
for file in CMakeLists.txt NEWS gstz/v2020/E21_CType.h; do
    grep -qx "[^/]*/$file" "$work/source.files" || { echo "$tarball lacks $file"; status=1; }
done
if grep -qE '^[^/]*/(build[^/]*|\.git)/' "$work/source.files"; then
    echo "$tarball holds build folders or .git"
    status=1
fi
[ "$status" -eq 0 ] && echo "packages: $(cat "$work/build.files" "$work/build-qt6.files" | wc -l) files, lintian clean but for the copyright file"
exit "$status"
