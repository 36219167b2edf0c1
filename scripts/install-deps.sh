#!/usr/bin/env bash
# Installs the Debian packages Quorin needs to build and test, only those
# that are missing. Safe to run again, and as root in CI.
set -euo pipefail

packages=(
  cmake g++ make git
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  gfortran
  qt6-base-dev qt6-l10n-tools xvfb xauth fonts-ipafont-gothic fonts-liberation2 qt6-translations-l10n
  libchm-dev fp-utils
  clang
  time valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
