#!/usr/bin/env bash
# Takes docs/window.png: the converter dialog with the example files in its
# list and the list's tooltip showing, on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build >/dev/null
mkdir -p docs
sources=/tmp/quorin-examples
rm -rf "$sources" && mkdir -p "$sources" && cp examples/*.f "$sources"/
# English texts, at the usual 96 DPI.
LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_FONT_DPI=96 \
  xvfb-run -a -s "-screen 0 1024x700x24" build/tests/window/window_screenshot docs/window.png "$sources"/*.f
rm -rf "$sources"
echo "docs/window.png"
