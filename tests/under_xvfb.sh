#!/usr/bin/env bash
# Runs a command against a real X server of its own: Xvfb on a free display, gone afterwards.
# SCRIVLET_SCREEN sets the screen (default 1024x768x24); with SCRIVLET_WM=openbox, a window
# manager frames and places the windows, as on a player's desktop, and with SCRIVLET_PANEL=N
# besides, it keeps the bottom N pixels of the screen for a panel, as a desktop's panel does:
# the screen's free area ends above them.
# Usage: under_xvfb.sh COMMAND [ARGS...]
set -uo pipefail
work=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 "${SCRIVLET_SCREEN:-1024x768x24}" -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
xvfb=$!
wm=
trap '[[ -n $wm ]] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
if [[ ${SCRIVLET_WM:-} == openbox ]]; then
  config=()
  if [[ -n ${SCRIVLET_PANEL:-} ]]; then
    cat >"$work/rc.xml" <<RC
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$SCRIVLET_PANEL</bottom><left>0</left><right>0</right></margins>
</openbox_config>
RC
    config=(--config-file "$work/rc.xml")
  fi
  openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  sleep 1
fi
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$@"
