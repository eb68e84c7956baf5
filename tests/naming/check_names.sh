#!/bin/bash
# Holds every header of the tree to the naming styles of .clang-tidy: types
# CamelCase, constants and enumerators UPPER_CASE. Usage: check_names.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# The paths the tests have compiled in; their values do not matter to names.
defines=(-DQUILLO_TOOLKIT_INTERNAL -DQUILLO_PACKAGE_DIR='""' -DQUILLO_PRE_QLO='""'
         -DQUILLO_REV_QLO='""' -DQUILLO_SOURCE_DIR='""')
export CLANG_TIDY_FLAGS="-x c++ -std=c++20 -I. ${defines[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Every header of the source tree, builds left out.
headers() { find . -path ./build -prune -o -path ./.git -prune -o -name '*.h' -print0; }
# shellcheck disable=SC2016 # expanded by the inner shell
if ! headers | xargs -0 -P4 -n 8 sh -c 'clang-tidy-14 --quiet "$@" -- $CLANG_TIDY_FLAGS' _ \
    >"$log" 2>&1; then
  grep -E 'error:|warning:' "$log" || cat "$log"
  exit 1
fi
