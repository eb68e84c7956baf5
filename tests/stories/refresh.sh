#!/usr/bin/env bash
# Takes what the answer files assemble to now as the stories' expected
# documents, after a deliberate change to a kind:
#   bash tests/stories/refresh.sh [NAME]...    (no NAME: every story)
# Uses QUILLO_BIN, else the release build's quillo (build/release, then
# build/rel); review the change with git diff before committing it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
quillo=${QUILLO_BIN:-}
for candidate in build/release/cli/quillo build/rel/cli/quillo; do
  [[ -z $quillo && -x $candidate ]] && quillo=$candidate
done
[[ -n $quillo ]] || { echo "no quillo built; set QUILLO_BIN" >&2; exit 1; }
if [[ $# -eq 0 ]]; then
  set -- tests/stories/*.ans
fi
for story in "$@"; do
  story=tests/stories/$(basename "$story" .ans).ans
  "$quillo" assemble --package package --answers "$story" --format doc -o "${story%.ans}.doc"
  echo "refreshed ${story%.ans}.doc"
done
