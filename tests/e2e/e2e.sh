#!/usr/bin/env bash
# Plays the built game as a person would, in a real X server: Xvfb on a free display, the program
# copied into a folder of its own beside a words.txt made for the case, driven with xdotool and
# checked by the window title, pixels of screenshots and the exit status.
# Usage: e2e.sh PATH_TO_SCRIVLET
set -uo pipefail
game=$1
work=$(mktemp -d)
passed=0
failed=0
xvfb=
running=

cleanup() {
  [[ -n $running ]] && kill -9 "$running" 2>/dev/null
  [[ -n ${wm:-} ]] && kill "$wm" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 800x400x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# ---- driving the game --------------------------------------------------------------------------

# A fresh folder holding a copy of the game; the case puts its own words.txt there.
new_folder() {
  folder=$work/$1
  mkdir -p "$folder"
  cp "$game" "$folder/scrivlet"
}

# With limit set (KiB), the game's address space is held to it.
# Arguments go to the game.
start() {
  if [[ -n ${limit:-} ]]; then
    (ulimit -v "$limit" && exec "$folder/scrivlet" "$@") >"$folder/stdout" 2>"$folder/stderr" &
  else
    "$folder/scrivlet" "$@" >"$folder/stdout" 2>"$folder/stderr" &
  fi
  running=$!
}

windows() { xdotool search --onlyvisible --name '^Scrivlet$' 2>/dev/null; }

# Sets main to the game window and box to a message box, when they are up.
look() {
  main= box=
  local id
  for id in $(windows); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 427x169'; then
      main=$id
    else
      box=$id
    fi
  done
}

# Waits for what: "main", "box" or "no-box"; false after 10 seconds.
wait_for() {
  for _ in $(seq 100); do
    look
    case $1 in
      main) [[ -n $main ]] && return 0 ;;
      box) [[ -n $box ]] && return 0 ;;
      no-box) [[ -z $box ]] && return 0 ;;
    esac
    kill -0 "$running" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

origin() {
  local pos
  pos=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  ox=${pos% *} oy=${pos#* }
}

# Letter buttons: A to M from (136, 16), N to Z from (136, 40), 18 pixels apart, 16 x 23.
click_letter() {
  local k=$(( $(printf '%d' "'$1") - 65 )) x y
  origin
  if (( k < 13 )); then x=$((136 + 18 * k + 8)) y=27; else x=$((136 + 18 * (k - 13) + 8)) y=51; fi
  xdotool mousemove $((ox + x)) $((oy + y)) click 1
  sleep 0.15
}

click_again() {
  origin
  xdotool mousemove $((ox + 368)) $((oy + 104)) click 1
  sleep 0.3
}

answer_box() {
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key --clearmodifiers Return
  wait_for no-box
}

shoot() { import -window root "$work/shot.png"; }

# Screenshots until the check holds, for up to ten seconds: a busy machine may take a while to paint.
eventually() {
  for _ in $(seq 100); do
    shoot
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

tiles_are() { [[ $(tiles "$1") == "$2" ]]; }
first_board() { tiles_are "$1" "$2" && empty_gallows; }

# The colour at a point of the game window, as r,g,b.
pixel() {
  origin
  convert "$work/shot.png" -format "%[fx:int(255*p{$((ox + $1)),$((oy + $2))}.r)],%[fx:int(255*p{$((ox + $1)),$((oy + $2))}.g)],%[fx:int(255*p{$((ox + $1)),$((oy + $2))}.b)]" info:
}

# The share of strongly red pixels in tile i: its letter is showing.
tile_red() {
  origin
  convert "$work/shot.png" -crop "16x25+$((ox + 144 + 18 * $1))+$((oy + 136))" +repage \
    -fx '(r>0.5 && g<0.3 && b<0.3) ? 1 : 0' -format '%[fx:mean]' info:
}

# Tiles in order: B for a blank tile, L for one showing a letter, - where there is none.
tiles() {
  local i out= colour
  for ((i = 0; i < $1; i++)); do
    colour=$(pixel $((144 + 18 * i + 2)) $((136 + 3)))
    if [[ $colour == 181,181,181 ]]; then out+=B
    elif awk "BEGIN{exit !($(tile_red "$i") > 0.05)}"; then out+=L
    else out+=-; fi
  done
  echo "$out"
}

head_drawn() { [[ $(pixel 73 $((8 + 29))) == 0,0,0 ]]; }
lost_at_message() { stage6 && tiles_are 2 BB; }
stage6() { [[ $(pixel 111 $((8 + 116))) == 0,0,0 || $(pixel 111 $((8 + 115))) == 0,0,0 ]]; }
empty_gallows() { [[ $(pixel 10 58) == 0,0,0 && $(pixel 84 78) == 255,255,255 ]]; }

stop_game() {
  kill "$running" 2>/dev/null
  wait "$running" 2>/dev/null
  running=
}

check() {  # check NAME CONDITION...: records one result
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    [[ -n $folder && -s $folder/stderr ]] && sed 's/^/     stderr: /' "$folder/stderr"
  fi
}

# ---- whole games -------------------------------------------------------------------------------

won_game() {
  new_folder won
  printf 'ox\r\n' >"$folder/words.txt"
  start
  wait_for main || return 1
  [[ $(xdotool getwindowname "$main") == Scrivlet ]] || return 1
  eventually first_board 3 BB- || return 1
  click_letter O
  click_letter X
  wait_for box || return 1
  eventually tiles_are 2 LL || return 1  # the last tile shows before the message
  answer_box || return 1
  kill -0 "$running" 2>/dev/null
}

play_again() {
  # Goes on from the won game.
  click_again
  eventually first_board 3 BB- || return 1
  click_letter Q
  eventually head_drawn
}

lost_game() {
  new_folder lost
  printf 'ox\r\n' >"$folder/words.txt"
  start
  wait_for main || return 1
  eventually first_board 2 BB || return 1
  local letter
  for letter in A B C D E F; do click_letter $letter; done
  wait_for box || return 1
  eventually lost_at_message || return 1  # the whole figure, the word still covered
  answer_box || return 1
  eventually tiles_are 2 LL || return 1
  click_letter O                          # no button reacts any more
  sleep 0.5
  shoot
  tiles_are 2 LL && stage6
}

# Wins a game of "ox", spoils the list with the command given, presses PLAY AGAIN: the player is
# told why the list cannot be read, and the game goes on with the words it had.
spoilt_between_games() {
  local name=$1 spoil=$2 reason=$3
  new_folder "$name"
  printf 'ox\r\n' >"$folder/words.txt"
  start
  wait_for main || return 1
  click_letter O
  click_letter X
  wait_for box && answer_box || return 1
  eval "$spoil"
  click_again
  wait_for box || return 1
  grep -q "Cannot read the word list $folder/words.txt: $reason" "$folder/stderr" || return 1
  answer_box || return 1
  eventually first_board 3 BB- && kill -0 "$running" 2>/dev/null
}

deleted_between_games() {
  spoilt_between_games deleted 'rm "$folder/words.txt"' "No such file or directory"
}

# ---- out of memory ------------------------------------------------------------------------------

# A list of the largest size a list may be, every line a word: in plenty of memory, a game.
largest_list() { yes abcdefg | head -c $((64 << 20)) >"$1"; }

# Sets limit to the address space the game takes with a small list, plus 24 MiB: room for a game
# and its message boxes, not for the largest list. The smallest of a few looks: the C library sets
# aside each new thread's heap twice as large as it stays, for a moment.
measure_limit() {
  new_folder measure
  printf 'ox\r\n' >"$folder/words.txt"
  limit= start
  wait_for main || return 1
  local size smallest=
  for _ in $(seq 5); do
    size=$(awk '/^VmSize/ {print $2}' "/proc/$running/status")
    [[ -z $smallest || $size -lt $smallest ]] && smallest=$size
    sleep 0.1
  done
  stop_game
  limit=$((smallest + 24 * 1024))
}

no_memory_at_start() {
  new_folder no-memory-start
  largest_list "$folder/words.txt"
  start
  wait_for box || return 1
  grep -q "^scrivlet: Cannot read the word list $folder/words.txt: there is not enough memory to read it" \
    "$folder/stderr" || return 1
  answer_box
  for _ in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
  wait "$running"
  local status=$?
  running=
  [[ $status -eq 1 ]]
}

no_memory_at_play_again() {
  spoilt_between_games no-memory-again 'largest_list "$folder/words.txt"' \
    "there is not enough memory to read it"
}

if [[ -n ${SCRIVLET_SANITIZED:-} ]]; then
  echo "skip out of memory: AddressSanitizer needs more address space than any limit allows"
else
  # Each thread's first allocation sets aside 64 MiB of address space for its own heap, and
  # whether the toolkit's threads have made theirs by the time the list is read is a race: with
  # one heap for all, the limit leaves the same room at every run.
  export MALLOC_ARENA_MAX=1
  check "the address space a game takes" measure_limit
  check "no memory for the list at start-up: told, status 1" no_memory_at_start
  stop_game
  check "no memory for the list at PLAY AGAIN: told, the last words kept" no_memory_at_play_again
  stop_game
  limit=
  unset MALLOC_ARENA_MAX
fi

# Desktops pair a window with its launcher by its class, and show the icon it carries.
identity() {
  new_folder identity
  printf 'ox\r\n' >"$folder/words.txt"
  start
  wait_for main || return 1
  local desktop class
  desktop=$(dirname "$0")/../../data/org.scrivlet.Scrivlet.desktop
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  [[ -n $class ]] || return 1
  has_identity() {
    xprop -id "$main" WM_CLASS | grep -q "\"$class\"\$" &&
      xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (48 x 48)'
  }
  for _ in $(seq 50); do has_identity && return 0; sleep 0.1; done
  xprop -id "$main" WM_CLASS _NET_WM_ICON | head -3
  return 1
}

check "the window's class is the launcher's StartupWMClass, and it carries the icon" identity
stop_game

check "a won game: tiles before the message, then PLAY AGAIN" won_game
check "PLAY AGAIN clears the board for a new game" play_again
stop_game
check "a lost game: stage 6 and a covered word at the message, the word after OK" lost_game
stop_game
check "words.txt deleted between two games: told, and the game goes on" deleted_between_games
stop_game

# ---- the player's words and record -------------------------------------------------------------

# A value of the record file: record_value GROUP KEY.
record_value() {
  awk -F= -v group="[$1]" -v key="$2" '/^\[/ { inside = ($0 == group); next }
    inside && $1 == key { print $2 }' "$XDG_CONFIG_HOME/scrivlet/scrivlet.ini" 2>/dev/null
}

# Waits for the game to end by itself, and checks its status.
ended_with() {
  for _ in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
  wait "$running"
  local status=$?
  running=
  [[ $status -eq $1 ]]
}

# The record's save starts as a game ends, on a thread of its own, and is done a few milliseconds
# later: what the file says is waited for that long at most.
recorded() {
  for _ in $(seq 50); do
    [[ $(record_value "$1" "$2") == "$3" ]] && return 0
    sleep 0.1
  done
  return 1
}

# A won game is in the record while its box shows; the record is there at the next run, which
# Ctrl+Q ends; a lost game stays in it, whole, when the game is killed while its box still shows.
record_across_runs() {
  new_folder record
  printf 'ox\r\n' >"$folder/words.txt"
  export XDG_CONFIG_HOME=$folder/config
  start
  wait_for main || return 1
  eventually first_board 2 BB || return 1
  click_letter O
  click_letter X
  wait_for box || return 1
  recorded total won 1 && [[ $(record_value lists size) == 1 ]] || return 1
  answer_box || return 1
  xdotool windowfocus --sync "$main" key --clearmodifiers ctrl+q
  ended_with 0 || return 1

  start
  wait_for main || return 1
  eventually first_board 2 BB || return 1
  for letter in A B C D E F; do click_letter $letter; done
  wait_for box && recorded total lost 1 || return 1
  kill -9 "$running"
  wait "$running" 2>/dev/null
  running=
  [[ $(record_value total won) == 1 && $(record_value total lost) == 1 &&
     $(record_value total streak) == 0 && $(record_value total bestStreak) == 1 ]] || return 1
  ls "$XDG_CONFIG_HOME/scrivlet" | grep -qv '^scrivlet.ini$' && return 1  # nothing half written

  start
  wait_for main || return 1
  ! grep -q damaged "$folder/stderr"
}

# A record file spoilt between runs is set aside with one line, and the game starts as ever.
damaged_record() {
  new_folder damaged
  printf 'ox\r\n' >"$folder/words.txt"
  export XDG_CONFIG_HOME=$folder/config
  mkdir -p "$XDG_CONFIG_HOME/scrivlet"
  head -c 300 /dev/urandom >"$XDG_CONFIG_HOME/scrivlet/scrivlet.ini"
  start
  wait_for main || return 1
  [[ $(grep -c 'is damaged' "$folder/stderr") == 1 ]] || return 1
  [[ -s $XDG_CONFIG_HOME/scrivlet/scrivlet.ini.damaged ]]
}

# A list named on the command line is the one played.
named_list() {
  new_folder named
  printf 'ox\r\n' >"$folder/words.txt"
  printf 'sphinx\r\n' >"$folder/mine.txt"
  export XDG_CONFIG_HOME=$folder/config
  start --words "$folder/mine.txt"
  wait_for main || return 1
  eventually first_board 7 BBBBBB-
}

# Ctrl+H opens Statistics in a window of its own, and Escape closes it; the right button opens
# the window's menu.
statistics_and_menu() {
  new_folder statistics
  printf 'ox\r\n' >"$folder/words.txt"
  export XDG_CONFIG_HOME=$folder/config
  start
  wait_for main || return 1
  xdotool windowfocus --sync "$main" key --clearmodifiers ctrl+h
  local dialog=
  for _ in $(seq 50); do
    dialog=$(xdotool search --onlyvisible --name '^Statistics$' 2>/dev/null | head -1)
    [[ -n $dialog ]] && break
    sleep 0.1
  done
  [[ -n $dialog ]] || return 1
  xdotool windowfocus --sync "$dialog" key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Statistics$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^Statistics$' >/dev/null 2>&1 && return 1
  local before after
  before=$(xdotool search --onlyvisible --pid "$running" 2>/dev/null | wc -l)
  origin
  xdotool mousemove $((ox + 300)) $((oy + 140)) click 3
  for _ in $(seq 50); do
    after=$(xdotool search --onlyvisible --pid "$running" 2>/dev/null | wc -l)
    (( after > before )) && break
    sleep 0.1
  done
  (( after > before )) || return 1
  xdotool key Escape
}

check "a named word list is played" named_list
stop_game
check "the record: counted before the box, kept across runs and a kill" record_across_runs
stop_game
check "a damaged record is set aside, and the game starts" damaged_record
stop_game
check "Statistics with Ctrl+H, the menu with the right button" statistics_and_menu
stop_game
export XDG_CONFIG_HOME=$work/config

# ---- any screen ----------------------------------------------------------------------------------

# The window is made twice the board's size (in the screen's top-left corner, so that all the
# board shows on this small screen): the board zooms with it, and a click where a letter now
# shows plays that letter.
zoomed() {
  new_folder zoomed
  printf 'ox\r\n' >"$folder/words.txt"
  start
  wait_for main || return 1
  eventually first_board 2 BB || return 1
  local id=$main
  xdotool windowmove --sync "$id" 0 0 windowsize --sync "$id" 854 338
  main=$id
  # The post of the gallows, twice as far from the corner.
  eventually eval '[[ $(pixel 22 136) == 0,0,0 && $(pixel 60 136) == 255,255,255 ]]' || return 1
  origin
  # O (button 14, second row) at twice its place: (136 + 18) * 2 + 16, 40 * 2 + 23.
  xdotool mousemove $((ox + 324)) $((oy + 103)) click 1
  # Tile 0, at (288, 272) and 32 x 50 now, shows its letter in red.
  eventually eval '[[ $(convert "$work/shot.png" -crop "32x50+$((ox + 288))+$((oy + 272))" +repage \
    -fx "(r>0.5 && g<0.3 && b<0.3) ? 1 : 0" -format "%[fx:mean>0.05]" info:) == 1 ]]'
}

# A word of 64 letters, 1,304 pixels of board on a screen 800 pixels wide: the window takes the
# screen's width and the board zooms out until every tile shows, 64 grey tiles in a row.
long_word() {
  new_folder long
  printf '%s\r\n' "$(printf 'abcdefghijklmnopqrstuvwxyz%.0s' 1 2 3 | head -c 64)" >"$folder/words.txt"
  start
  for _ in $(seq 100); do main=$(windows | head -1); [[ -n $main ]] && break; sleep 0.1; done
  [[ -n $main ]] || return 1
  local width height
  read -r width height < <(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  (( width > 427 && width <= 800 )) || return 1
  origin
  (( ox >= 0 && ox + width <= 800 )) || return 1
  # Along the middle of the row of tiles, runs of the tiles' grey: the board zoomed out lies
  # halfway down the room it leaves below it.
  local y=$(( (height - 169 * width / 1304) / 2 + (2040 + 187) * width / 1304 / 15 ))
  grey_runs() {
    convert "$work/shot.png" -crop "${width}x1+$ox+$((oy + y))" +repage txt:- |
      awk 'NR > 1 { grey = ($0 ~ /#B5B5B5/); if (grey && !was) runs++; was = grey } END { print runs + 0 }'
  }
  eventually eval '[[ $(grey_runs) == 64 ]]'
}

# A window manager frames the window only once it is on the screen: the window fits the screen
# frame and all, and a short word leaves it at its size and place.
framed() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  new_folder framed-short
  printf 'ox\r\n' >"$folder/words.txt"
  start
  wait_for main || return 1   # 427 x 169, as without a frame
  # Where the window's own area lies on the screen (xdotool's position counts the frame in).
  [[ $(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd,) == 155,140 ]] ||
    return 1
  stop_game
  new_folder framed-long
  printf '%s\r\n' "$(printf 'abcdefghijklmnopqrstuvwxyz%.0s' 1 2 3 | head -c 64)" >"$folder/words.txt"
  start
  for _ in $(seq 100); do main=$(windows | head -1); [[ -n $main ]] && break; sleep 0.1; done
  [[ -n $main ]] || return 1
  frame_on_screen() {
    local left right x width
    read -r left right _ < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    x=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
    width=$(xwininfo -id "$main" | sed -n 's/.*Width: *//p')
    [[ -n $left && -n $x ]] && (( x - left >= 0 && x + width + right <= 800 && width > 700 ))
  }
  for _ in $(seq 100); do frame_on_screen && break; sleep 0.1; done
  frame_on_screen
}

# A window the player made taller than the board, with a 20-letter word: PLAY AGAIN after PLAY
# AGAIN, the window keeps the width it has; the word's tiles never feed its width back.
tall_window() {
  new_folder tall
  printf 'abcdefghijklmnopqrst\r\n' >"$folder/words.txt"
  start
  for _ in $(seq 100); do main=$(windows | head -1); [[ -n $main ]] && break; sleep 0.1; done
  [[ -n $main ]] || return 1
  xdotool windowsize --sync "$main" 520 400 || return 1
  sleep 0.3
  local widths= game other
  for game in 1 2 3 4; do
    xdotool windowfocus --sync "$main" type abcdefghijklmnopqrst
    for _ in $(seq 100); do other=$(windows | grep -vx "$main" | head -1); [[ -n $other ]] && break; sleep 0.1; done
    [[ -n $other ]] || return 1
    xdotool windowfocus --sync "$other" key Return
    for _ in $(seq 100); do [[ -z $(windows | grep -vx "$main") ]] && break; sleep 0.1; done
    xdotool windowfocus --sync "$main" key Return
    sleep 0.3
    widths+="$(xwininfo -id "$main" | sed -n 's/.*Width: *//p') "
  done
  [[ $widths == "520 520 520 520 " ]] || { echo "     widths: $widths"; return 1; }
}

check "the board zooms with its window, and clicks follow" zoomed
stop_game
check "a word of 64 letters on a narrow screen: every tile shows" long_word
stop_game
check "under a window manager: the frame on the screen too, a short word's window unmoved" framed
stop_game
check "under a window manager: a long word in a tall window keeps its width game after game" tall_window
stop_game
[[ -n ${wm:-} ]] && { kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; wm=; }

# ---- word lists --------------------------------------------------------------------------------

# Each case makes words.txt in $folder, then expects a game with n tiles ("game n") or the clear
# error and exit status 1 ("error").
list_case() {
  local name=$1 expect=$2 make=$3
  new_folder "list-$name"
  eval "$make"
  start
  if [[ $expect == error ]]; then
    wait_for box || return 1
    grep -q -e '^scrivlet: Cannot read the word list ' -e '^scrivlet: The word list .* has no playable word' \
      "$folder/stderr" || return 1
    look
    [[ -z $main ]] || return 1                 # no game window behind the message
    answer_box
    local status
    for _ in $(seq 50); do kill -0 "$running" 2>/dev/null || break; sleep 0.1; done
    wait "$running"
    status=$?
    running=
    [[ $status -eq 1 ]]
  else
    local n=${expect#game }
    wait_for main || return 1
    look
    [[ -z $box ]] || return 1
    local want
    want=$(printf 'B%.0s' $(seq "$n"))-
    eventually tiles_are $((n + 1)) "$want" || return 1
    stop_game
  fi
}

binary='for i in $(seq 500); do printf "\x00\x01\xfe\xff ab\x00cd\r\n\x00\x00\r\n\xc3\xa9\x07\n"; done'
lines='for i in $(seq 200000); do echo quiz; done'

while IFS='|' read -r name expect make; do
  [[ -z $name ]] && continue
  check "word list: $name" list_case "$name" "$expect" "$make"
  [[ -n $running ]] && stop_game
done <<EOF_CASES
missing file|error|:
a folder named words.txt|error|mkdir "\$folder/words.txt"
a dangling link|error|ln -s "\$folder/gone.txt" "\$folder/words.txt"
an empty file|error|: >"\$folder/words.txt"
blank lines only|error|printf '\r\n  \r\n\t\r\n\r\n' >"\$folder/words.txt"
no playable line|error|printf "don't\r\nwell-known\r\nr2d2\r\n\xce\xb1\xce\xb2\r\n" >"\$folder/words.txt"
binary bytes with NULs|error|$binary >"\$folder/words.txt"
binary bytes with one word|game 4|{ $binary; printf 'quiz\r\n'; $binary; } >"\$folder/words.txt"
a UTF-8 byte order mark|game 2|printf '\xef\xbb\xbfox\r\n' >"\$folder/words.txt"
a 2 GiB sparse file|error|truncate -s 2G "\$folder/words.txt"
one 10 MB line|error|head -c 10485760 /dev/zero | tr '\\\\0' q >"\$folder/words.txt"
one 10 MB line and a word|game 2|{ head -c 10485760 /dev/zero | tr '\\\\0' q; printf '\r\nox\r\n'; } >"\$folder/words.txt"
200,000 lines|game 4|$lines >"\$folder/words.txt"
LF line ends|game 2|printf 'ox\nox\n' >"\$folder/words.txt"
CR line ends|game 2|printf 'ox\rox\r' >"\$folder/words.txt"
mixed line ends|game 2|printf 'ox\r\nox\nox\rox' >"\$folder/words.txt"
EOF_CASES

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
