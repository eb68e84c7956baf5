#!/usr/bin/env bash
# A deletion slowed down at each of its renames (strace's delay injection)
# while another program starts (and clears a crash's leftovers) and another
# saves: the start leaves the deletion's files alone and the save waits for
# it, so every document is kept exactly once, the saved one with its line.
# usage: concurrent_deletion.sh DRIVER
set -euo pipefail

driver=$1
# shellcheck source=tests/faults/package_checks.sh
source "$(dirname "$0")/package_checks.sh"
start_fault_test concurrent

fresh
renames=rename,renameat,renameat2
strace -f -qq -o /dev/null -e trace=$renames -e inject=$renames:delay_enter=400000 "$driver" delete &
deletion=$!
# Under way once deleted/ holds anything of it (document 5 is there already).
for ((tries = 0; tries < 1000000; tries++)); do
  [[ -n $(find "$pkg/deleted" -mindepth 1 ! -name '5.*' -print -quit) ]] && break
  kill -0 "$deletion" 2>/dev/null || break
done
"$driver" start
"$driver" save || echo "the save failed"
# Its exit code says little (LeakSanitizer cannot end a traced process
# cleanly); what it left is checked.
wait "$deletion" || true
"$driver" start
wrong=$(misplaced)
[[ $(places "$saved") == 1 ]] || wrong+=" the saved document is missing"
[[ -z $(hidden) ]] || wrong+=" left behind: $(hidden)"
if [[ -n $wrong ]]; then
  echo "FAIL: $wrong"
  state
  exit 1
fi
echo "deletion, start and save together: every document kept"
