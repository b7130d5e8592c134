#!/usr/bin/env bash
# apt-install.sh PACKAGE...: installs Debian packages as on a fresh machine (sudo when not root),
# waiting for another apt run (an unattended upgrade, say) instead of failing on its lock.
set -euo pipefail
[ $# -gt 0 ] || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_opts=(-o DPkg::Lock::Timeout=600)
for try in 1 2 3 4 5; do
    $sudo apt-get "${apt_opts[@]}" update -qq && break
    [ "$try" -lt 5 ] || exit 1
    sleep 30
done
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${apt_opts[@]}" install -y -qq \
    --no-install-recommends "$@"
