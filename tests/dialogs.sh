#!/usr/bin/env bash
# Every dialog whole on an 800 x 600 screen under a window manager (openbox), at the scale factors
# 1, 1.5 and 2 and with a large desktop font, and in German (the longest texts) at 2 and in each
# language the game speaks with a large font: tst_dialogs once for each, in one X server.
# Openbox here sometimes stops framing windows in the middle of a run (the window it was placing
# then lies where it was made, in the screen's corner, and no later one gets a frame): a run in
# which some window was never framed is told, and run again, four times at most. Each run has an
# openbox of its own. (A box whose frame openbox tells only after the box's first paint can keep
# its title bar above the screen; the run is told and run again the same way.)
# Usage: dialogs.sh PATH_TO_TST_DIALOGS   (run under under_xvfb.sh, with no window manager yet)
set -uo pipefail
test=$1
wm=
trap '[[ -n $wm ]] && kill "$wm" 2>/dev/null; rm -f "${out:-}"' EXIT
start_wm() {
  # The old one gone first: a second window manager on the display would find the first still
  # holding it and give up, leaving no manager at all.
  if [[ -n $wm ]]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
  fi
  openbox --sm-disable --replace >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  sleep 1  # openbox is not done starting when it first says so
}

out=$(mktemp)
failed=0
# SCRIVLET_DIALOG_SETTINGS may name fewer, for a second screen size.
for setting in ${SCRIVLET_DIALOG_SETTINGS:-1 1.5 2 large-font de:2 de:large-font fr:large-font es:large-font}; do
  language=
  [[ $setting == *:* ]] && language=${setting%%:*}
  size=${setting#*:}
  if [[ $size == large-font ]]; then scale=1 large=1; else scale=$size large=; fi
  for attempt in 1 2 3 4 5; do
    start_wm  # a new one for every run, so that one run's troubles are not the next one's
    env QT_SCALE_FACTOR=$scale ${large:+SCRIVLET_LARGE_FONT=1} ${language:+LANGUAGE=$language} \
      "$test" >"$out" 2>&1
    status=$?
    grep -qE "was never framed|lies partly off the screen" "$out" || break
    echo "scale $setting: a window was never framed, or framed off the screen; again with a new window manager"
  done
  echo "== scale $setting"
  grep -E "QINFO|FAIL|Totals" "$out" | sed 's/.*everyDialogIsWhole() //'
  (( status == 0 )) || { failed=1; cat "$out"; }
done
exit $failed
