#!/usr/bin/env bash
# Started with its standard error a pipe that nobody reads any more, and a word list that makes it
# write there, the game stays up. Usage: closed_stderr.sh PATH_TO_SCRIVLET
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$game" "$work/scrivlet"
printf "don't\r\nox\r\n" >"$work/words.txt"   # one line skipped: a line on standard error
mkdir -m 700 "$work/runtime"

exec 3> >(exit 0)   # a pipe whose reader is gone at once
wait $! 2>/dev/null || sleep 0.5
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime timeout 3 "$work/scrivlet" >/dev/null 2>&3
status=$?
exec 3>&-
[[ $status -eq 124 ]] || { echo "the game ended with status $status instead of staying up"; exit 1; }
echo "1 passed, 0 failed"
