#!/usr/bin/env bash
# One golden story: the answer file assembled by `quillo assemble` must give
# the expected document byte for byte. A difference is shown line by line,
# with the command that takes the new document as the expected one.
#   check_story.sh QUILLO PACKAGE_DIR STORY.ans
set -euo pipefail
quillo=$1 package=$2 story=$3
expected=${story%.ans}.doc
got=$(mktemp)
trap 'rm -f "$got"' EXIT
"$quillo" assemble --package "$package" --answers "$story" --format doc -o "$got"
if cmp -s "$expected" "$got"; then
  exit 0
fi
echo "story $(basename "$story" .ans): the assembled document differs from $expected"
diff -u --label expected --label assembled <(tr -d '\r' <"$expected") <(tr -d '\r' <"$got") || true
echo "If the change is meant: bash tests/stories/refresh.sh $(basename "$story" .ans)"
exit 1
