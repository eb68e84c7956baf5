#!/usr/bin/env bash
# Every answer a questionnaire does not mark as needed (a help text that
# starts with "Needed") may be left empty: each story, assembled with all of
# those answers emptied, must not gain a broken sentence (a blank before a
# comma or period, "$ " with no figure, an empty pair of brackets).
#   optional_empty.sh QUILLO PACKAGE_DIR STORIES_DIR
set -euo pipefail
quillo=$1 package=$2 stories=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
broken='[^ ] +[,.;:]|\$ |\( *\)'
faults=0
for story in "$stories"/*.ans; do
  kind=$(sed -n 's/^kind *= *\([^ ]*\).*/\1/p' "$story" | head -1)
  # the needed answers' keys, marker and number, as the answer file has them
  tr -d '\r' <"$package/$kind" | awk '
    /^[@!][0-9]/ { match($0, /^[@!][0-9]+/); key = substr($0, 1, RLENGTH); next }
    /^\?/ && key != "" { if ($0 ~ /^\? *Needed/) print key; key = ""; next }
    /^[#@!\/]/ { key = "" }' >"$work/needed"
  awk -v needed="$(tr '\n' ' ' <"$work/needed")" '
    /^[@!][0-9]+ *=/ { split($0, word, /[ =]/)
                       if (index(" " needed, " " word[1] " ") == 0) { print word[1] " = "; next } }
    { print }' "$story" >"$work/emptied.ans"
  "$quillo" assemble --package "$package" --answers "$story" >"$work/full"
  "$quillo" assemble --package "$package" --answers "$work/emptied.ans" >"$work/emptied"
  if grep -E "$broken" "$work/emptied" | grep -v -x -F -f <(grep -E "$broken" "$work/full") >"$work/new"; then
    echo "story $(basename "$story"): optional answers left empty break these lines:"
    cat "$work/new"
    faults=1
  fi
done
exit $faults
