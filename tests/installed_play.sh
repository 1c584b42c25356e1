#!/usr/bin/env bash
# Plays the installed game in a real X server, as a player without root would use their own
# words: a list of their own named on the command line, one chosen earlier and remembered, and the
# record in their configuration folder. Run under under_xvfb.sh.
# Usage: installed_play.sh PATH_TO_INSTALLED_GAME
set -uo pipefail
game=$1
work=$(mktemp -d)
running=
trap '[[ -n $running ]] && kill -9 "$running" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
fail() { echo "FAIL: $*"; [[ -s $work/err ]] && sed 's/^/  stderr: /' "$work/err"; exit 1; }

window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 && return 0
    sleep 0.1
  done
  return 1
}

# One game of the one-letter word "a", won with the key A; its box answered with Enter.
win_one() {
  local main box
  main=$(window Scrivlet) || fail "no game window"
  xdotool windowfocus --sync "$main" type a
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Scrivlet$' | grep -v "^$main\$" | head -1)
    [[ -n $box ]] && break
    sleep 0.1
  done
  [[ -n $box ]] || fail "no box after the win"
  xdotool windowfocus --sync "$box" key Return
  sleep 0.3
  xdotool windowfocus --sync "$main" key --clearmodifiers ctrl+q
  for _ in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
  wait "$running" || fail "the game ended with status $?"
  running=
}

won() { awk -F= '/^\[/ { t = ($0 == "[total]"); next } t && $1 == "won" { print $2 }' \
  "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini"; }

printf 'a\n' >"$work/mine.txt"
"$game" "$work/mine.txt" 2>"$work/err" &
running=$!
win_one
[[ $(won) == 1 ]] || fail "the record after a win: $(cat "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini")"
grep -qx "name=$work/mine.txt" <(sed 's/^[0-9]*\\//' "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini") \
  || fail "the list is not named in the record"

# Chosen at an earlier run: the record names it, and the game plays it.
sed -i "/^format=1\$/a wordList=$work/mine.txt" "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini"
"$game" 2>"$work/err" &
running=$!
win_one
[[ $(won) == 2 ]] || fail "the record after a second win: $(cat "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini")"
# The built-in lists are installed beside the program: one remembered from an earlier run plays
# without a word said, and another chosen from the menu (the Menu key, then seven steps down to
# "Deutsch") is remembered for the next.
sed -i "s|^wordList=.*|wordList=built-in:fr|" "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini"
"$game" 2>"$work/err" &
running=$!
main=$(window Scrivlet) || fail "no game window on the French list"
xdotool windowfocus --sync "$main" key --clearmodifiers Menu
sleep 0.5
xdotool key --clearmodifiers Down Down Down Down Down Down Down Return
sleep 0.5
xdotool windowfocus --sync "$main" key --clearmodifiers ctrl+q
for _ in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
wait "$running" || fail "the game on the French list ended with status $?"
running=
[[ ! -s $work/err ]] || fail "the game on the French list said something"
grep -qx "wordList=built-in:de" "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini" \
  || fail "Deutsch chosen in the menu is not remembered: $(cat "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini")"
echo "installed game: own list, remembered list, built-in lists and record: ok"
