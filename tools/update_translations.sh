#!/usr/bin/env bash
# Brings translations/scrivlet_*.ts up to date with the texts in the code (Qt Linguist's lupdate,
# Debian's qt6-l10n-tools): new texts come in unfinished, for a translator to finish in Qt
# Linguist or an editor; texts gone from the code go. The tests fail until every entry is done.
set -euo pipefail
cd "$(dirname "$0")/.."
# English's file holds only the texts with a count in them, for their plural forms.
for language in en fr de es; do
  only=()
  [[ $language == en ]] && only=(-pluralonly)
  /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -tr-function-alias translate+=translated \
    "${only[@]}" -source-language en -target-language "$language" app game platform \
    -ts "translations/scrivlet_$language.ts"
done
