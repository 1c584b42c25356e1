#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what a packager gets, validates the launcher
# and the metadata, starts the installed game through its link; then builds the Debian package as
# Debian would, checks it with lintian, installs it, starts the game it installed and plays it
# with a word list of the player's own.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/scrivlet lib/scrivlet/scrivlet lib/scrivlet/words.txt lib/scrivlet/words/fr.txt share/doc/scrivlet/wordlists.COPYRIGHT \
         share/doc/scrivlet/copyright share/doc/scrivlet/changelog.gz share/man/man6/scrivlet.6.gz \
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

# The package, built as Debian builds its own.
bash "$(dirname "$0")/../scripts/package" "$work/deb" >/dev/null || fail "scripts/package"
deb=$(ls "$work"/deb/*.deb)
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/games/scrivlet -> ../lib/games/scrivlet/scrivlet$' <<<"$contents" || fail "deb lacks the link"
grep -q ' ./usr/lib/games/scrivlet/words.txt$' <<<"$contents" || fail "deb lacks words.txt"
depends=$(dpkg-deb -f "$deb" Depends)
# Qt's own texts (the file dialog, the standard buttons) in the player's language come from
# qt6-translations-l10n, which the program loads at run time.
[[ $depends == *libqt6widgets6* && $depends == *qt6-qpa-plugins* && $depends == *qt6-wayland* \
   && $depends == *qt6-translations-l10n* ]] || fail "deb depends on: $depends"
[[ $(dpkg-deb -f "$deb" Recommends) == kdeedu-kvtml-data ]] || fail "deb does not recommend the vocabularies"
# Every tag, down to the pedantic and informational ones, is mended or overridden with a reason.
lintian --pedantic -I --fail-on error,warning,info,pedantic "$deb" 2>&1 | grep -v 'root privileges' \
  && fail "lintian has something to say"
[[ ${PIPESTATUS[0]} -eq 0 ]] || fail "lintian failed"

# Installed as a player would, the game answers from /usr/games.
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null 2>&1 || fail "apt-get install $deb"
trap 'apt-get remove -y -qq scrivlet >/dev/null 2>&1; rm -rf "$work"' EXIT
[[ $(/usr/games/scrivlet --version) == "scrivlet 1.0.0" ]] || fail "the installed game's version"
# It speaks the player's language, with Qt's own texts from the package it depends on.
[[ $(LANG=fr_FR.UTF-8 /usr/games/scrivlet --help | head -1) == "Utilisation"$'\xc2\xa0'": scrivlet "* ]] \
  || fail "the installed game's French"
[[ -e /usr/share/qt6/translations/qtbase_de.qm ]] || fail "Qt's own translations are not installed"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/games/scrivlet 2>/dev/null
status=$?
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  timeout 3 /usr/games/scrivlet >"$work/out" 2>&1
started=$?
set -e
[[ $status -eq 1 ]] || fail "without a display the packaged game ended with status $status"
[[ $started -eq 124 && ! -s $work/out ]] || fail "the packaged game ended with $started: $(cat "$work/out")"
# A player's own words and record, with the words beside the program root's.
here=$(dirname "$0")
bash "$here/under_xvfb.sh" bash "$here/installed_play.sh" /usr/games/scrivlet || fail "own words"

echo "1 passed, 0 failed"
