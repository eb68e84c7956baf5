#!/usr/bin/env bash
# The test command's check of its programs' packages: a program reached
# through a merged /usr or an alternative (sh, awk, c++) is traced to its
# package, and a list without the line of a program's package fails, naming
# the package, as it must on the machine that forgot the line.
# usage: program_packages.sh REPOSITORY
set -euo pipefail
repo=$1
# shellcheck source=../../scripts/lib/debian.sh
source "$repo/scripts/lib/debian.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillo-programs-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf 'sh  a shell\nawk  logs\nc++  builds\n' >"$scratch/indirect"
check_program_packages "$repo/scripts/debian-packages.txt" "$scratch/indirect" 2>"$scratch/err" ||
  fail "programs reached through links are not traced to listed packages: $(cat "$scratch/err")"

grep -v '^lintian ' "$repo/scripts/debian-packages.txt" >"$scratch/forgot"
printf 'lintian  the .deb step\n' >"$scratch/lintian"
if check_program_packages "$scratch/forgot" "$scratch/lintian" 2>"$scratch/err"; then
  fail "a list without lintian passes the check"
elif ! grep -q 'comes from lintian, which .* does not bring' "$scratch/err"; then
  fail "the refusal does not name the package: $(cat "$scratch/err")"
fi

printf 'quillo-no-such-program  nothing\n' >"$scratch/absent"
check_program_packages "$repo/scripts/debian-packages.txt" "$scratch/absent" 2>/dev/null &&
  fail "a program that is not installed passes the check"
exit "$failures"
