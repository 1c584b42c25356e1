#!/usr/bin/env bash
# Runs a command against a real X server of its own: Xvfb on a free display, gone afterwards.
# Usage: under_xvfb.sh COMMAND [ARGS...]
set -uo pipefail
work=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
mkdir -m 700 "$work/runtime"
DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$@"
