# Sourced by the tests that reach the game through the accessibility bus: starts a private D-Bus
# session and the AT-SPI registry, and waits until the registry answers. The caller's cleanup
# kills what is in pids and DBUS_SESSION_BUS_PID.
eval "$(dbus-launch --sh-syntax)" || { echo "no D-Bus session"; exit 1; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' >/dev/null 2>&1 && break
  sleep 0.1
done
