#!/usr/bin/env bash
# Brings translations/scrivlet_*.ts up to date with the texts in the code (Qt Linguist's lupdate,
# Debian's qt6-l10n-tools): new texts come in unfinished, for a translator to finish in Qt
# Linguist or an editor; texts gone from the code go. The tests fail until every entry is done.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each translations/scrivlet_<language>.ts is a language the game speaks. A language named on the
# command line that has no file yet gets one, every text in it unfinished:
#   tools/update_translations.sh it
# English's file holds only the texts with a count in them, for their plural forms.
files=(translations/scrivlet_*.ts)
for language in "$@"; do
  [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "update_translations: not a language: $language" >&2; exit 2; }
  [[ -e translations/scrivlet_$language.ts ]] || files+=("translations/scrivlet_$language.ts")
done
for ts in "${files[@]}"; do
  language=${ts#translations/scrivlet_}
  language=${language%.ts}
  only=()
  [[ $language == en ]] && only=(-pluralonly)
  /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -tr-function-alias translate+=translated,QT_TRANSLATE_NOOP+=translatable \
    "${only[@]}" -source-language en -target-language "$language" app game platform \
    -ts "$ts"
done
