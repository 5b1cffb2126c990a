# Sourced by the screen reader tests, with their arguments: the program and a
# display size in percent. Makes the desktop a screen reader has: an X server,
# a session bus and the accessibility bus started (its process in $launcher),
# and the program's settings with that display size. Skips the test, with the
# reason, only where the accessibility bus cannot be had at all
# (install-deps.sh test installs what it needs).
skip() { echo "SKIPPED: $1; install-deps.sh test installs it"; exit 77; }
launcher_program=/usr/libexec/at-spi-bus-launcher
[[ -x "$launcher_program" ]] || skip "no $launcher_program (package at-spi2-core)"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (package python3-pyatspi)"

if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../x_server.sh" 1600x900x24 "$0" "$@"
fi
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  exec dbus-run-session -- "$0" "$@"
fi
: "${XDG_CONFIG_HOME:?the test's settings must not be the user's}"
rm -rf "$XDG_CONFIG_HOME/Kelvox"
mkdir -p "$XDG_CONFIG_HOME/Kelvox"
printf '[display]\nsize=%s\n' "${2:-100}" >"$XDG_CONFIG_HOME/Kelvox/kelvox.conf"

"$launcher_program" --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# The program looks for the accessibility bus once, as it starts: it must be
# there first. On a busy machine the launcher may take a few seconds.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || { echo "the accessibility bus did not start"; exit 1; }
# Qt turns its AT-SPI bridge on when a screen reader is known to run; this
# says one does.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
