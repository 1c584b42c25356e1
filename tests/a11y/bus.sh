#!/usr/bin/env bash
# Plays the built game only through the accessibility bus, as a screen reader would: a private
# D-Bus session with the AT-SPI registry, the game on the X server of tests/under_xvfb.sh, and
# tests/a11y/play.py reading the tree, pressing letters and answering the message boxes.
# Usage: under_xvfb.sh bash bus.sh PATH_TO_SCRIVLET
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/session.sh"
start_session

mkdir "$work/game"
cp "$game" "$work/game/scrivlet"
printf 'ox\r\n' >"$work/game/words.txt"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/game/scrivlet" >"$work/out" 2>&1 &
game_pid=$!
pids+=("$game_pid")

/usr/bin/python3 "$here/play.py" "$game_pid"
status=$?
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid"
  echo "FAIL the game ended during the run, with status $?: $(cat "$work/out")"
  status=1
fi
kill "$game_pid" 2>/dev/null

# A list in another alphabet: its buttons are heard by their own letters.
printf '\xd0\xba\xd0\xbe\xd1\x82\n' >"$work/russian.txt"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" "$work/game/scrivlet" "$work/russian.txt" \
  >"$work/out" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/letters.py" $! || status=1
kill $! 2>/dev/null

# A teacher's vocabulary with a hint: asked for with its key, it is heard.
cat >"$work/pets.kvtml" <<'KVTML'
<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><identifiers><identifier id="0"><locale>en</locale></identifier></identifiers>
<entries><entry id="0"><translation id="0"><text>cat</text><comment>it purrs</comment></translation></entry></entries>
</kvtml>
KVTML
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$work/config" "$work/game/scrivlet" "$work/pets.kvtml" \
  >"$work/out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  wid=$(xdotool search --pid $! --onlyvisible 2>/dev/null | head -1)
  [[ -n $wid ]] && break
  sleep 0.1
done
xdotool windowfocus --sync "$wid"; sleep 0.3; xdotool key ctrl+i
/usr/bin/python3 "$here/hint.py" "it purrs" || status=1
exit $status
