#!/usr/bin/env bash
# Every text of the code is in every translation, and every translation is finished: lupdate run
# over the code changes nothing in the committed .ts files, and none holds an unfinished entry.
# The languages are the translations/scrivlet_<language>.ts files there are.
# Usage: translations.sh SOURCE_DIR
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
shopt -s nullglob
files=("$source"/translations/scrivlet_*.ts)
((${#files[@]} > 0)) || { echo "FAIL no translations/scrivlet_*.ts"; exit 1; }
for ts in "${files[@]}"; do
  language=${ts##*/scrivlet_}
  language=${language%.ts}
  cp "$ts" "$work/"
  only=()
  [[ $language == en ]] && only=(-pluralonly)
  (cd "$source" && /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete "${only[@]}" \
    -tr-function-alias translate+=translated,QT_TRANSLATE_NOOP+=translatable -source-language en -target-language "$language" \
    app game platform -ts "$work/scrivlet_$language.ts") || { echo "FAIL $language: lupdate"; failed=1; continue; }
  if ! diff -u "$ts" "$work/scrivlet_$language.ts"; then
    echo "FAIL $language: the code's texts and the translation differ (bash tools/update_translations.sh)"
    failed=1
  elif grep -q 'type="unfinished"\|<translation></translation>' "$ts"; then
    echo "FAIL $language: unfinished entries"
    grep -B2 'type="unfinished"\|<translation></translation>' "$ts"
    failed=1
  else
    echo "ok   $language: $(grep -c '<message' "$ts") texts"
  fi
done
exit $failed
