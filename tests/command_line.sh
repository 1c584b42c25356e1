#!/usr/bin/env bash
# The command line: --help and --version answer and exit 0, anything else is a mistake told in one
# line with the usage after it, status 2. None of them needs a display or opens a window.
# Usage: command_line.sh PATH_TO_SCRIVLET VERSION
set -u
game=$1
version=$2
passed=0 failed=0

# case NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...
case_() {
  local name=$1 want=$2 out_pattern=$3 err_pattern=$4
  shift 4
  local out err status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$game" "$@" 2>/tmp/cl_err.$$)
  status=$?
  err=$(cat /tmp/cl_err.$$)
  rm -f /tmp/cl_err.$$
  if [[ $status -eq $want && $out =~ $out_pattern && $err =~ $err_pattern ]]; then
    passed=$((passed + 1)); echo "ok   $name"
  else
    failed=$((failed + 1)); echo "FAIL $name: status $status; out: $out; err: $err"
  fi
}

usage='^Usage: scrivlet \[--help\] \[--version\]'
case_ "--help" 0 "$usage" '^$' --help
case_ "-h" 0 "$usage" '^$' -h
case_ "--version" 0 "^scrivlet $version\$" '^$' --version
case_ "-v" 0 "^scrivlet $version\$" '^$' -v
case_ "an unknown option" 2 '^$' "^scrivlet: Unknown option 'bogus'.
Usage: scrivlet" --bogus
case_ "an argument" 2 '^$' "^scrivlet: unexpected argument 'words.txt'
Usage: scrivlet" words.txt

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
