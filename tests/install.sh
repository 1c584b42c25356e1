#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what a packager gets, validates the launcher
# and the metadata, starts the installed game through its link, and builds and inspects the .deb.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/scrivlet lib/scrivlet/scrivlet lib/scrivlet/words.txt lib/scrivlet/words.txt.COPYRIGHT \
         share/applications/org.scrivlet.Scrivlet.desktop share/metainfo/org.scrivlet.Scrivlet.metainfo.xml \
         share/icons/hicolor/48x48/apps/org.scrivlet.Scrivlet.png share/icons/hicolor/256x256/apps/org.scrivlet.Scrivlet.png; do
  [[ -e $prefix/$f ]] || fail "not installed: $f"
done
[[ -L $prefix/bin/scrivlet && $(readlink "$prefix/bin/scrivlet") == ../lib/scrivlet/scrivlet ]] \
  || fail "bin/scrivlet is not a relative link to the program"

desktop-file-validate "$prefix/share/applications/org.scrivlet.Scrivlet.desktop" || fail "desktop file"
appstreamcli validate --no-net "$prefix/share/metainfo/org.scrivlet.Scrivlet.metainfo.xml" >/dev/null \
  || fail "metainfo"
exec_line=$(grep '^Exec=' "$prefix/share/applications/org.scrivlet.Scrivlet.desktop")
[[ $exec_line == "Exec=scrivlet" ]] || fail "launcher runs '$exec_line'"

# Started the way the launcher does, through the link on PATH, the game finds its words and stays
# up; no display of the caller's leaks in.
mkdir -m 700 "$work/runtime"
installed() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$prefix/bin:$PATH" \
  XDG_RUNTIME_DIR="$work/runtime" "$@"; }
set +e
installed QT_QPA_PLATFORM=offscreen timeout 3 scrivlet >"$work/out" 2>&1
status=$?
set -e
[[ $status -eq 124 ]] || fail "the installed game ended with status $status: $(cat "$work/out")"
[[ ! -s $work/out ]] || fail "the installed game said: $(cat "$work/out")"

# With no display at all, the installed game says so and ends with status 1.
set +e
installed timeout 3 scrivlet >/dev/null 2>"$work/out"
status=$?
set -e
[[ $status -eq 1 ]] || fail "without a display the installed game ended with status $status"
grep -q '^scrivlet: there is no display' "$work/out" || fail "without a display it said: $(cat "$work/out")"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack"
deb=$(ls "$work"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/scrivlet -> ../lib/scrivlet/scrivlet$' <<<"$contents" || fail "deb lacks the link"
grep -q ' ./usr/lib/scrivlet/words.txt$' <<<"$contents" || fail "deb lacks words.txt"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *qt6-qpa-plugins* ]] || fail "deb depends on: $depends"

echo "1 passed, 0 failed"
