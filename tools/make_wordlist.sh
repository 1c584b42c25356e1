#!/usr/bin/env bash
# Writes data/words.txt: every lower-case word of 3 to 15 letters of Debian's wamerican list
# (SCOWL), one a line, with CR LF line ends. Needs the wamerican package.
set -euo pipefail
cd "$(dirname "$0")/.."
dict=/usr/share/dict/american-english
[[ -r $dict ]] || { echo "make_wordlist: needs $dict (apt-get install wamerican)" >&2; exit 1; }
LC_ALL=C grep -E '^[a-z]{3,15}$' "$dict" | sed 's/$/\r/' >data/words.txt
echo "make_wordlist: $(wc -l <data/words.txt) words"
