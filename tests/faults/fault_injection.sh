#!/usr/bin/env bash
# Breaks a save, a deletion, a restore and a note pad write-back at each of
# their system calls in turn, once by failing the call (EIO) and once by
# killing the process there (strace's fault injection). After each, and
# after the next start: every document's bytes are there exactly once, in
# place with its register line or in deleted/ with its kept line (a save's
# new one at most once), with no register line without its file and no
# file without its line; a write-back leaves the package as it was or as
# it should be. A draft of an interview taken over and written again reads
# as before or as after; when its document is saved too, either the
# document is saved (the draft gone, or still there to be declined) or it
# is not and the draft reads as before or as after, and never are its
# answers left without their lock. A save that replaces a document leaves the two as before
# (the new one absent, the old in place) or as after (the new one in
# place, the old in deleted/). No temporary file or marker of a move may
# be left.
# usage: fault_injection.sh DRIVER
set -euo pipefail

driver=$1

# shellcheck source=tests/faults/package_checks.sh
source "$(dirname "$0")/package_checks.sh"
start_fault_test faults
calls="openat,read,write,pread64,close,fstat,newfstatat,lseek,fcntl,dup,flock,fsync,fchmod,chmod,ftruncate,link,rename,renameat,renameat2,unlink,unlinkat,getdents64,mkdir"

# A write-back left the package as it was or as it should be. A note pad
# that could not be read at first is taken as changed on disk: the new
# notes go beside it.
consistent() {
  local now=$1
  [[ $now == "$before" || $now == "$after" ]] && return 0
  [[ $now == "$(printf '%s\nnote.pad.1 %s' "$before" "$(digest note.pad "$after")" | sort)" ]]
}

# How often the operation makes each call, beyond what start-up alone makes.
count_calls() {
  strace -f -qq -o "$scratch/log" -e trace="$calls" "$driver" "$1" >/dev/null 2>&1 || true
  awk -F'(' '{ sub(/^[0-9]+ +/, "", $1); print $1 }' "$scratch/log" | sort | uniq -c
}

# The draft reads as before or as after its new answer.
draft_kept() {
  [[ $1 == $'kind = lease.qst\n@1 = Old' || $1 == $'kind = lease.qst\n@1 = New' ]]
}

# One broken run in a package directory of its own; prints what is wrong.
broken_run() {
  local op=$1 name=$2 n=$3 fault=$4 now left drafted wrong=""
  local pkg=$scratch/run-$op-$name-$n-${fault%%=*}
  export QUILLO="$pkg/./"
  fresh
  (strace -f -qq -o /dev/null -e trace="$name" -e inject="$name:$fault:when=$n" \
    "$driver" "$op" </dev/null || true) >/dev/null 2>&1
  "$driver" start </dev/null
  [[ $op != draft* ]] || drafted=$("$driver" drafts </dev/null)
  now=$(state)
  left=$(hidden)
  if [[ -n $left ]]; then
    wrong="left behind: $left"
  elif [[ -e $pkg/.draft.AAAAAA.ans && ! -e $pkg/.draft.AAAAAA ]]; then
    wrong="the draft's answers without their lock"
  elif [[ $op == drafted-save ]]; then
    wrong=$(misplaced)
    [[ -n $wrong || $(places "$saved") == 1 ]] || draft_kept "$drafted" || wrong="unsaved, and the draft reads: $drafted"
  elif [[ $op == draft ]]; then
    draft_kept "$drafted" || wrong="the draft reads: $drafted"
  elif [[ $op == replace ]]; then
    wrong=$(misplaced; replaced_between)
  elif [[ $op != pad ]]; then
    wrong=$(misplaced)
  elif ! consistent "$now"; then
    wrong="in between"
  fi
  [[ -z $wrong ]] || printf 'FAIL %s, %s #%s %s: %s\n%s\n' "$op" "$name" "$n" "$fault" "$wrong" "$now"
  rm -rf "$pkg"
}

# The runs are independent: a few at a time.
parallel=${QUILLO_FAULT_JOBS:-4}
runs=0
for op in save replace delete restore pad draft drafted-save; do
  fresh
  before=$(state)
  "$driver" "$op"
  after=$(state)
  fresh
  declare -A base=()
  while read -r count name; do base[$name]=$count; done < <(count_calls none)
  while read -r total name; do
    for ((n = ${base[$name]:-0} + 1; n <= total + 1; n++)); do
      for fault in error=EIO signal=KILL; do
        runs=$((runs + 1))
        broken_run "$op" "$name" "$n" "$fault" >"$scratch/out-$runs" &
        while (($(jobs -rp | wc -l) >= parallel)); do wait -n; done
      done
    done
  done < <(count_calls "$op")
  wait
  unset base
done
cat "$scratch"/out-*
failures=$(cat "$scratch"/out-* | grep -c '^FAIL' || true)
echo "$runs broken runs, $failures failures"
[[ $failures -eq 0 ]]
