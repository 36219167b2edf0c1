#!/usr/bin/env bash
# Installs what is missing, builds, and converts the bundled examples into
# out/. With arguments, runs quorin with them instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh >&2
scripts/build.sh build >&2
if [ $# -gt 0 ]; then
  exec build/quorin "$@"
fi
mkdir -p out
exec build/quorin -v -d out examples/*.f
