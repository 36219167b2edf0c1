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
# For the Windows build (scripts/build-windows.sh); where they cannot be had,
# that build is skipped.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
missing_windows=()
for p in "${windows_packages[@]}"; do installed "$p" || missing_windows+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_windows[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_windows[@]} -gt 0 ]; then
  echo "Installing: ${missing_windows[*]}"
  $sudo apt-get install -y -qq --no-install-recommends "${missing_windows[@]}" ||
    echo "install-deps.sh: ${missing_windows[*]} cannot be installed here; the Windows build will be skipped"
fi
