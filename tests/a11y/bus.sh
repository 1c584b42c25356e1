#!/usr/bin/env bash
# Plays the built game only through the accessibility bus, as a screen reader would: a private
# D-Bus session with the AT-SPI registry, the game in Xvfb, and tests/a11y/play.py reading the
# tree, pressing letters and answering the message boxes.
# Usage: bus.sh PATH_TO_SCRIVLET
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [[ -n ${DBUS_SESSION_BUS_PID:-} ]] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

eval "$(dbus-launch --sh-syntax)" || { echo "no D-Bus session"; exit 1; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# The registry answers once it is up.
for _ in $(seq 100); do
  /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' >/dev/null 2>&1 && break
  sleep 0.1
done

mkdir "$work/game"
cp "$game" "$work/game/scrivlet"
printf 'ox\r\n' >"$work/game/words.txt"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$work/game/scrivlet" >"$work/out" 2>&1 &
game_pid=$!
pids+=("$game_pid")

/usr/bin/python3 "${PLAY_SCRIPT:-$here/play.py}" "$game_pid"
status=$?
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid"
  echo "FAIL the game ended during the run, with status $?: $(cat "$work/out")"
  status=1
fi
exit $status
