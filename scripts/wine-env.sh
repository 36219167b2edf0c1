# Sourced with a Windows build folder as its argument: gives Wine its own
# prefix inside that folder, silences its debug channels and keeps it from
# offering to install Mono and Gecko, which no console program needs.
# startWine starts Wine's server and waits until the prefix is ready, so
# that the first test does not pay for setting it up; stopWine stops it.
export WINEPREFIX="$(cd "$1" && pwd)/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

startWine() {
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wine cmd /c exit >/dev/null 2>&1 || true
}

stopWine() {
  wineserver -k 2>/dev/null || true
}
