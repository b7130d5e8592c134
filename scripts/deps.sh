#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# --tests adds what only the tests use: Chromium, poppler's PDF tools and fonts, with which the
# report's page is opened, printed and read back; strace, which fails the converter's system
# calls one by one. Chromium's recommended Mesa drivers and Liberation fonts are named too,
# since packages are installed without their recommendations and the page is rendered as on a
# desktop.
set -euo pipefail
# qttools5-dev and qttools5-dev-tools: Qt's LinguistTools (lrelease, lupdate) for the translations;
# qttranslations5-l10n: Qt's own texts (the command line parser's) in German for gstz;
# locales: the German locale, in which gstz gives the system's reasons as the C library words
# them; man-db and bsdextrautils (col): the converter's man pages read back by the test
# converter_docs; libcpp-httplib-dev: the HTTP server of gstz edit.
packages=(cmake ninja-build g++ pkg-config qtbase5-dev qtbase5-dev-tools qttools5-dev
          qttools5-dev-tools qttranslations5-l10n libxml2-utils locales man-db bsdextrautils
          libcpp-httplib-dev)
if [ "${1:-}" = "--tests" ]; then
    packages+=(chromium poppler-utils fonts-dejavu-core fonts-liberation libgl1-mesa-dri strace
               libreoffice-calc-nogui)
    # gstz edit's page driven through WebDriver; npm brings axe-core into the build tree (a
    # machine whose Node.js has npm already needs no other).
    packages+=(chromium-driver python3-selenium)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] || "$(dirname "$0")/apt-install.sh" "${missing[@]}"
# de_DE.UTF-8 named in /etc/locale.gen and generated: a later install of the C library (the
# 32-bit one, say) makes the locales again from that list alone, so a locale made by hand
# would be gone.
if ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null \
    || ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    if grep -qx '# *de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    elif ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen
fi
