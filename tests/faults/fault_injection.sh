#!/usr/bin/env bash
# Breaks a save, a deletion and a note pad write-back at each of their
# system calls in turn, once by failing the call (EIO) and once by killing
# the process there (strace's fault injection). After each, and after the
# next start, the package directory must hold what it held before or what it
# holds after the operation, never anything in between, and no temporary
# file may be left.
# usage: fault_injection.sh DRIVER
set -euo pipefail

driver=$1

# strace needs ptrace, which a container's seccomp profile may refuse: then
# the test is reported as skipped (ctest's SKIP_RETURN_CODE) with strace's
# own reason. A missing strace is a fault of the machine, not a refusal.
command -v strace >/dev/null || { echo "strace is not installed (Debian package strace)"; exit 1; }
if ! refusal=$(strace -qq -o /dev/null true 2>&1); then
  echo "skipped: strace cannot trace here: ${refusal%%$'\n'*}"
  exit 77
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillo-faults-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export QUILLO="$scratch/pkg/./"
calls="openat,read,write,close,fstat,newfstatat,lseek,fcntl,dup,flock,fsync,fchmod,ftruncate,rename,renameat,renameat2,unlink,unlinkat,getdents64,mkdir"

fresh() {
  local n
  rm -rf "$scratch/pkg"
  mkdir "$scratch/pkg"
  printf '0.doc Guide\r\n1.doc One\r\n2.doc Two\r\n' >"$scratch/pkg/rev_leg.sys"
  for n in 0 1 2; do printf 'document %s\r\n' "$n" >"$scratch/pkg/$n.doc"; done
  printf 'old notes\r\n' >"$scratch/pkg/note.pad"
}

# Every visible file, in deleted/ too, with a digest of its bytes; hidden
# files listed apart.
state() {
  (cd "$scratch/pkg" && find . -type f ! -name '.*' | sort | while read -r f; do
    printf '%s %s\n' "${f#./}" "$(md5sum <"$f" | cut -c1-32)"
  done)
}
hidden() { (cd "$scratch/pkg" && find . -name '.?*' | sort); }
digest() { grep "^$1 " <<<"$2" | cut -d' ' -f2 || true; }

# The operation left the package as it was or as it should be. A deletion's
# register is the old or the new one; with the old one its document is in
# place, with the new one it is gone, kept in deleted/, or still in place (a
# deletion broken off after the register), and nothing else has changed.
# A note pad that could not be read at first is taken as changed on disk:
# the new notes go beside it.
consistent() {
  local op=$1 now=$2
  [[ $now == "$before" || $now == "$after" ]] && return 0
  case $op in
    delete)
      local reg doc kept
      reg=$(digest rev_leg.sys "$now")
      doc=$(digest 2.doc "$before")
      if [[ $reg == "$(digest rev_leg.sys "$before")" ]]; then
        [[ $(digest 2.doc "$now") == "$doc" ]]
      else
        # With the new register the document went, was kept in deleted/, or,
        # the deletion broken off, is still in place.
        [[ $reg == "$(digest rev_leg.sys "$after")" ]] &&
          [[ -z $(grep -v -e '^rev_leg.sys ' -e '^[01]\.doc ' -e '^note.pad ' -e '^2\.doc ' \
                  -e '^deleted/2\.doc ' -e '^deleted/2\.line ' <<<"$now") ]]
      fi
      ;;
    pad)
      [[ $now == "$(printf '%s\nnote.pad.1 %s' "$before" "$(digest note.pad "$after")" | sort)" ]]
      ;;
    *) return 1 ;;
  esac
}

# How often the operation makes each call, beyond what start-up alone makes.
count_calls() {
  strace -f -qq -o "$scratch/log" -e trace="$calls" "$driver" "$1" >/dev/null 2>&1 || true
  awk -F'(' '{ sub(/^[0-9]+ +/, "", $1); print $1 }' "$scratch/log" | sort | uniq -c
}

failures=0
runs=0
for op in save delete pad; do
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
        fresh
        (strace -f -qq -o /dev/null -e trace="$name" -e inject="$name:$fault:when=$n" \
          "$driver" "$op" </dev/null || true) >/dev/null 2>&1
        "$driver" start </dev/null
        runs=$((runs + 1))
        now=$(state)
        left=$(hidden)
        if [[ -n $left ]]; then
          echo "FAIL $op, $name #$n $fault: left behind: $left"
          failures=$((failures + 1))
        elif ! consistent "$op" "$now"; then
          echo "FAIL $op, $name #$n $fault: in between:"
          echo "$now"
          failures=$((failures + 1))
        fi
      done
    done
  done < <(count_calls "$op")
  unset base
done
echo "$runs broken runs, $failures failures"
[[ $failures -eq 0 ]]
