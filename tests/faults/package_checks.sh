# The package directory the fault tests start from and the checks they make
# of it afterwards; sourced by the test scripts, which set pkg.

# strace needs ptrace, which a container's seccomp profile may refuse: then
# the test is reported as skipped (ctest's SKIP_RETURN_CODE) with strace's
# own reason. A missing strace is a fault of the machine, not a refusal.
# Then a scratch folder, removed at exit, holds the package directory that
# pkg and QUILLO name.
start_fault_test() {
  command -v strace >/dev/null || { echo "strace is not installed (Debian package strace)"; exit 1; }
  local refusal
  if ! refusal=$(strace -qq -o /dev/null true 2>&1); then
    echo "skipped: strace cannot trace here: ${refusal%%$'\n'*}"
    exit 77
  fi
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillo-$1-XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  pkg=$scratch/pkg
  export QUILLO="$pkg/./"
}

fresh() {
  local n
  rm -rf "$pkg"
  mkdir -p "$pkg/deleted"
  printf '0.doc Guide\r\n1.doc One\r\n2.doc Two\r\n' >"$pkg/rev_leg.sys"
  for n in 0 1 2; do printf 'document %s\r\n' "$n" >"$pkg/$n.doc"; done
  printf 'kind = two.qst\n' >"$pkg/2.ans"
  printf 'document 5\r\n' >"$pkg/deleted/5.doc"
  printf 'kind = five.qst\n' >"$pkg/deleted/5.ans"
  printf '5.doc  Five\r\n' >"$pkg/deleted/5.line"
  printf 'old notes\r\n' >"$pkg/note.pad"
  : >"$pkg/.draft.AAAAAA"
  printf 'kind = lease.qst\n@1 = Old\n' >"$pkg/.draft.AAAAAA.ans"
}

# Every visible file, in deleted/ too, with a digest of its bytes; hidden
# files and the markers of a move listed apart.
state() {
  (cd "$pkg" && find . -type f ! -name '.*' | sort | while read -r f; do
    printf '%s %s\n' "${f#./}" "$(md5sum <"$f" | cut -c1-32)"
  done)
}
# A draft of an interview is a hidden file that is meant to be there.
hidden() {
  (cd "$pkg" && find . \( -name '.?*' -o -name '*.deleting' -o -name '*.restoring' -o -name '*.replacing' \) \
    ! -name .draft.AAAAAA ! -name .draft.AAAAAA.ans | sort)
}
digest() { grep "^$1 " <<<"$2" | cut -d' ' -f2 || true; }

# description, the document's bytes, its answers' bytes ("" for none); the
# document a save adds may be missing (the save failed), once at most.
documents=("Guide|document 0|" "One|document 1|" "Two|document 2|kind = two.qst" "Five|document 5|kind = five.qst")
saved=$'Saved|FIRST\r\nsecond\r\nthird|kind = x.qst'

# The files stem.doc and stem.ans hold exactly the document's bytes and
# answers (no answers file when it has none).
holds() {
  local stem=$1 text=$2 answers=$3
  [[ -f $stem.doc && $(<"$stem.doc") == "$text"$'\r' ]] || return 1
  if [[ -z $answers ]]; then [[ ! -e $stem.ans ]]; else [[ -f $stem.ans && $(<"$stem.ans") == "$answers" ]]; fi
}

description() {
  local rest=${1#* }
  printf '%s' "${rest#"${rest%%[! ]*}"}"
}

# In how many places the document is, in place with its register line or
# in deleted/ with its kept line.
places() {
  local desc=${1%%|*} rest=${1#*|} line kept count=0
  local text=${rest%%|*} answers=${rest#*|}
  while IFS= read -r line; do
    [[ $(description "$line") == "$desc" ]] && holds "$pkg/${line%%.doc *}" "$text" "$answers" && count=$((count + 1))
  done < <(tr -d '\r' <"$pkg/rev_leg.sys")
  for kept in "$pkg"/deleted/*.line; do
    [[ -f $kept ]] || continue
    line=$(head -n1 "$kept" | tr -d '\r')
    [[ $(description "$line") == "$desc" ]] && holds "${kept%.line}" "$text" "$answers" && count=$((count + 1))
  done
  echo "$count"
}

# Empty when every document is in exactly one place (the saved one in one
# at most), every register line names its file, every document file has
# its line and every kept document its kept line; else what is wrong.
misplaced() {
  local doc line name file count
  while IFS= read -r line; do
    name=${line%% *}
    [[ -f $pkg/$name ]] || echo "register line without its file: $line"
  done < <(tr -d '\r' <"$pkg/rev_leg.sys")
  for file in "$pkg"/[0-9]*.doc "$pkg"/[0-9]*.ans; do
    [[ -e $file ]] || continue
    name=$(basename "${file%.*}").doc
    grep -q "^$name " "$pkg/rev_leg.sys" || echo "no register line for $(basename "$file")"
  done
  for file in "$pkg"/deleted/*.doc "$pkg"/deleted/*.ans; do
    [[ -e $file && ! -f ${file%.*}.line ]] && echo "no kept line for deleted/$(basename "$file")"
  done
  for doc in "${documents[@]}"; do
    count=$(places "$doc")
    ((count == 1)) || echo "${doc%%|*} is in $count places"
  done
  count=$(places "$saved")
  ((count <= 1)) || echo "the saved document is in $count places"
}

# Empty when a replacing save left the state before it (the saved document
# nowhere, Two in place) or after it (the saved one in place, Two in
# deleted/ with its kept line); else what is wrong.
replaced_between() {
  local new old=no
  new=$(places "$saved")
  grep -q "^2.doc " "$pkg/rev_leg.sys" || old=yes
  [[ $new == 0 && $old == no ]] || [[ $new == 1 && $old == yes ]] ||
    echo "in between: the saved document in $new places, Two deleted: $old"
}
