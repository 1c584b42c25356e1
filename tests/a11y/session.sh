# Sourced by the tests that reach the game through the accessibility bus, once they have made
# their folder, work. What they start goes in pids; at exit it is stopped, with the D-Bus session,
# and work is removed. start_session starts a private D-Bus session and the AT-SPI registry, and
# waits until the registry answers.
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [[ -n ${DBUS_SESSION_BUS_PID:-} ]] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_session() {
  eval "$(dbus-launch --sh-syntax)" || { echo "no D-Bus session"; exit 1; }
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' >/dev/null 2>&1 && break
    sleep 0.1
  done
}
