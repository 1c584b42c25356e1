#!/usr/bin/env bash
# The game on a Wayland compositor with no X server: weston's headless backend on a socket of its
# own. The board comes up (seen in weston's own screenshot), the window carries the launcher's app
# id, and a word list with no word gives the message box and status 1; the box is answered
# through the accessibility bus, the one way in that a headless compositor has.
# Usage: wayland.sh PATH_TO_SCRIVLET
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
chmod 700 "$work"
passed=0 failed=0
source "$here/a11y/session.sh"
check() {
  if "${@:2}"; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi
}

export XDG_RUNTIME_DIR=$work
unset DISPLAY
export WAYLAND_DISPLAY=scrivlet-test-$$
(cd "$work" && exec weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --debug --width=800 --height=400 >"$work/weston.log" 2>&1) &
pids+=($!)
for _ in $(seq 100); do [[ -S $work/$WAYLAND_DISPLAY ]] && break; sleep 0.1; done
[[ -S $work/$WAYLAND_DISPLAY ]] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
start_session

folder() { mkdir -p "$work/$1"; cp "$game" "$work/$1/scrivlet"; echo "$work/$1"; }
run() { QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"; }

# Grey of the blank tiles and red of the letters, counted in weston's screenshot.
board_shows() {
  local shot grey red
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -1)
  [[ -n $shot ]] || return 1
  grey=$(convert "$shot" -fill black +opaque '#B5B5B5' -fill white -opaque '#B5B5B5' \
         -format '%[fx:int(mean*w*h)]' info:)
  red=$(convert "$shot" -fx '(r>0.6 && g<0.3 && b<0.3) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
  ((grey >= 2 * 16 * 24 && red > 500))
}

first_board() {
  local dir
  dir=$(folder game)
  printf 'ox\r\n' >"$dir/words.txt"
  WAYLAND_DEBUG=client run "$dir/scrivlet" >/dev/null 2>"$dir/err" &
  local pid=$!
  pids+=("$pid")
  local shown=1
  for _ in $(seq 30); do board_shows && { shown=0; break; }; sleep 0.3; done
  grep -q 'set_app_id("org.scrivlet.Scrivlet")' "$dir/err" || shown=1
  kill "$pid"
  return $shown
}

bad_list() {
  local dir
  dir=$(folder bad)
  printf 'r2d2\r\n' >"$dir/words.txt"
  run "$dir/scrivlet" >/dev/null 2>"$dir/err" &
  local pid=$!
  pids+=("$pid")
  local said
  said=$(/usr/bin/python3 "$here/a11y/answer.py") || return 1
  [[ $said == *"has no playable word"* ]] || return 1
  wait "$pid"
  local status=$?
  [[ $status -eq 1 ]] && grep -q '^scrivlet: The word list .* has no playable word' "$dir/err"
}

check "the board comes up on Wayland, with the launcher's app id" first_board
check "a list with no word: the message, then status 1" bad_list

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
