#!/usr/bin/env bash
# Every document kind of the catalogue has its story here.
#   every_kind.sh PACKAGE_DIR STORIES_DIR
set -euo pipefail
package=$1 stories=$2 missing=0
while read -r name _; do
  stem=${name%.qst}
  if [[ $name == *.qst && ! -f $stories/$stem.ans ]]; then
    echo "no story for $name: see $stories/README.md (a story for a new kind)"
    missing=1
  fi
done < <(tr -d '\r' <"$package/pre_leg.sys")
exit $missing
