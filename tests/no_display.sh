#!/usr/bin/env bash
# Started with no display, the game says so in words and exits with status 1, without a crash.
set -u
game=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>&1 >/dev/null)
status=$?
[[ $status -eq 1 ]] || { echo "exit status $status, expected 1"; exit 1; }
[[ $err == "scrivlet: there is no display to open the game window on"* ]] || { echo "said: $err"; exit 1; }
echo "1 passed, 0 failed"
