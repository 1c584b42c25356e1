#!/usr/bin/env bash
# Started where no window can be opened, the game says so in one line and exits with status 1,
# never with the toolkit's abort. Usage: no_display.sh PATH_TO_SCRIVLET
set -u
game=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
passed=0 failed=0

# case NAME EXPECTED-START-OF-LINE [VARIABLE=VALUE...]
case_() {
  local name=$1 expected=$2
  shift 2
  local err status
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" \
        timeout 10 "$game" 2>&1 >/dev/null)
  status=$?
  if [[ $status -eq 1 && $err == "$expected"* && $(wc -l <<<"$err") -eq 1 ]]; then
    passed=$((passed + 1)); echo "ok   $name"
  else
    failed=$((failed + 1)); echo "FAIL $name: status $status, said: $err"
  fi
}

case_ "no display at all" "scrivlet: there is no display to open the game window on"
# A display named by a socket of the test's own folder, where nothing is: a display number (:97)
# would reach whatever X server the machine runs on it, and open the window there.
case_ "an X display that is not there" \
  "scrivlet: cannot open the game window (tried DISPLAY=$runtime/X0)" DISPLAY="$runtime/X0"
case_ "a Wayland display that is not there" \
  "scrivlet: cannot open the game window (tried WAYLAND_DISPLAY=nowhere-0)" WAYLAND_DISPLAY=nowhere-0
case_ "a platform plugin that is missing" \
  "scrivlet: cannot open the game window (tried QT_QPA_PLATFORM=nosuch)" QT_QPA_PLATFORM=nosuch

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
