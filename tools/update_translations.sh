#!/usr/bin/env bash
# Brings translations/scrivlet_*.ts up to date with the texts in the code (Qt Linguist's lupdate,
# Debian's qt6-l10n-tools): new texts come in unfinished, for a translator to finish in Qt
# Linguist or an editor; texts gone from the code go. The tests fail until every entry is done.
set -euo pipefail
cd "$(dirname "$0")/.."
for language in fr de es; do
  /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -tr-function-alias translate+=translated \
    -source-language en -target-language "$language" app game platform -ts "translations/scrivlet_$language.ts"
done
