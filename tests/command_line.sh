#!/usr/bin/env bash
# The command line: --help and --version answer and exit 0; one word list may be named, as FILE or
# --words FILE; anything else is a mistake told in one line with the usage after it, status 2.
# None of them opens a window: with no display, a named list gets as far as the display's absence.
# Usage: command_line.sh PATH_TO_SCRIVLET VERSION
set -u
game=$1
version=$2
passed=0 failed=0
work=$(mktemp -d)
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT

# case NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...
case_() {
  local name=$1 want=$2 out_pattern=$3 err_pattern=$4
  shift 4
  local out err status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        timeout 10 "$game" "$@" 2>"$work/err")
  status=$?
  err=$(cat "$work/err")
  if [[ $status -eq $want && $out =~ $out_pattern && $err =~ $err_pattern ]]; then
    passed=$((passed + 1)); echo "ok   $name"
  else
    failed=$((failed + 1)); echo "FAIL $name: status $status; out: $out; err: $err"
  fi
}

usage='^Usage: scrivlet \[--words FILE \| FILE\] \[--help\] \[--version\]'
no_display='^scrivlet: there is no display'
case_ "--help" 0 "$usage" '^$' --help
case_ "-h" 0 "$usage" '^$' -h
case_ "--version" 0 "^scrivlet $version\$" '^$' --version
case_ "-v" 0 "^scrivlet $version\$" '^$' -v
case_ "an unknown option" 2 '^$' "^scrivlet: unknown option '--bogus'
Usage: scrivlet" --bogus
case_ "an unknown short option" 2 '^$' "^scrivlet: unknown option '-x'
Usage: scrivlet" -x
case_ "--version and more" 2 '^$' "^scrivlet: '--version' takes nothing more: 'extra'
Usage: scrivlet" --version extra
case_ "--help and a list" 2 '^$' "^scrivlet: '--help' takes nothing more: '--words'
Usage: scrivlet" --help --words a.txt
case_ "--help and --version" 2 '^$' "^scrivlet: '--help' and '--version' ask for different things
Usage: scrivlet" --help --version
case_ "a word list" 1 '^$' "$no_display" mine.txt
case_ "--words and a list" 1 '^$' "$no_display" --words mine.txt
case_ "--words=list" 1 '^$' "$no_display" --words=mine.txt
case_ "a list after --" 1 '^$' "$no_display" -- -mine.txt
case_ "two word lists" 2 '^$' "^scrivlet: one word list at a time: 'a.txt' and 'b.txt'
Usage: scrivlet" a.txt b.txt
case_ "--words and another list" 2 '^$' "^scrivlet: one word list at a time: 'a.txt' and 'b.txt'
Usage: scrivlet" --words a.txt b.txt
case_ "--words with nothing after it" 2 '^$' "^scrivlet: '--words' needs the name of a word list after it
Usage: scrivlet" --words
case_ "--words with an empty name" 2 '^$' "^scrivlet: the word list's name is empty
Usage: scrivlet" --words ''

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
