#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# --tests adds what only the tests use: Chromium, poppler's PDF tools and a font, with which the
# report's page is opened, printed and read back.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qtbase5-dev qtbase5-dev-tools libxml2-utils)
if [ "${1:-}" = "--tests" ]; then
    packages+=(chromium poppler-utils fonts-dejavu-core)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
"$(dirname "$0")/apt-install.sh" "${missing[@]}"
