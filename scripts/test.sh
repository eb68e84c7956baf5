#!/usr/bin/env bash
# The one test command: installs what is missing (Debian 12, as root), then
# builds and tests the package three ways:
#   release   a normal build, every test
#   sanitize  AddressSanitizer + UndefinedBehaviorSanitizer (gcc), every test
#   fuzz      the libFuzzer targets under the sanitizers (clang), when there are any
# and builds the Debian package from the release build, checking it with
# lintian and that it installs, runs and uninstalls in a scratch root. First
# it checks that every program it runs (scripts/test-programs.txt) comes
# from a package scripts/debian-packages.txt brings.
# Tests that need a kernel privilege the machine refuses (user namespaces in
# a chroot, ptrace in a container) are reported as skipped with the reason.
# Compiler warnings are errors in every build here (never by default, so a
# packager's compiler or flags cannot fail theirs). Build trees live under
# build/ in the repository. Exits non-zero on any failure.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${QUILLO_JOBS:-$(nproc)}  # parallel compiles and tests
test_timeout=300  # per test; the end-to-end tests set their own as well

# shellcheck source=SCRIPTDIR/lib/debian.sh
source scripts/lib/debian.sh

log() { printf '\n== %s\n' "$*"; }

declare -A summary=() failures=() skipped=()
failed=0

# The tests ctest reports as skipped in <log>, each with the reason its
# output gives (gtest's "Skipped" line, or a script's "skipped: ..."), from
# the full output ctest keeps in the build tree.
skipped_tests() {
  local dir=$1 out=$2 name
  sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$out" | while read -r name; do
    printf '          %s: %s\n' "$name" "$(awk -v name="$name" '
      $0 ~ "^[0-9]+/[0-9]+ Testing: " && $3 == name { inside = 1; next }
      inside && /^<end of output>/ { exit }
      inside && after { print; exit }
      inside && /: Skipped$/ { after = 1 }
      inside && sub(/^skipped: /, "") { print; exit }' "$dir/Testing/Temporary/LastTest.log")"
  done
}

# Runs ctest in a build tree; records the outcome line for the summary.
run_ctest() {
  local name=$1 dir=$2
  shift 2
  local out="$dir/ctest.log" status=0
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs" --timeout "$test_timeout" "$@" \
    2>&1 | tee "$out" || status=$?
  summary[$name]=$(grep -E 'tests passed|No tests were found' "$out" | tail -n 1 || true)
  skipped[$name]=$(skipped_tests "$dir" "$out")
  if [[ -n ${skipped[$name]} ]]; then summary[$name]+="; $(grep -c . <<<"${skipped[$name]}") skipped:"; fi
  if [[ $status -ne 0 ]]; then
    summary[$name]="FAILED: ${summary[$name]:-ctest exited with $status}"
    failures[$name]=$(sed -n '/The following tests FAILED/,$p' "$out" | grep -E '^[[:space:]]+[0-9]+ - ' || true)
    failed=1
  fi
}

release() {
  local dir=build/release
  log "release build"
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_TESTS=ON
  cmake --build "$dir" -j"$jobs"
  run_ctest release "$dir"
}

sanitize() {
  local dir=build/sanitize
  log "sanitizer build"
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Debug -DQUILLO_SANITIZE=ON -DQUILLO_TESTS=ON -DQUILLO_BENCH=OFF
  cmake --build "$dir" -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest sanitize "$dir"
}

# The .deb of the release tree: lintian finds no error and no warning in
# it (its notes are shown), and it installs into a scratch root with its own
# dpkg database (dependencies are the host's, so not checked there), runs
# from there, and is removed again without a file left behind.
debian_package() {
  local dir=build/release root deb
  log "Debian package"
  rm -rf "$dir/deb"
  (cd "$dir" && cpack -G DEB -B deb >/dev/null)
  deb=$(compgen -G "$dir/deb/quillo_*.deb")
  if lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" 2>/dev/null | tee "$dir/deb/lintian.log"; then
    summary[lintian]="no error or warning ($(grep -c '^[IPX]: ' "$dir/deb/lintian.log" || true) notes: $dir/deb/lintian.log)"
  else
    summary[lintian]="FAILED: $(grep -cE '^[EW]: ' "$dir/deb/lintian.log" || true) errors and warnings (log: $dir/deb/lintian.log)"
    failed=1
  fi
  root=$(mktemp -d)
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  : >"$root/var/lib/dpkg/status"
  if dpkg --root="$root" --force-depends -i "$deb" >"$dir/deb/dpkg.log" 2>&1 &&
    [[ -x $root/usr/bin/quillo && -x $root/usr/libexec/quillo/docmenu && -f $root/usr/share/quillo/pre_leg.sys &&
      -f $root/usr/share/man/man5/quillo.5.gz && -f $root/usr/share/doc/quillo/copyright ]] &&
    "$root/usr/bin/quillo" --version &&
    "$root/usr/bin/quillo" check "$root/usr/share/quillo" &&
    dpkg --root="$root" -r quillo >>"$dir/deb/dpkg.log" 2>&1 &&
    [[ ! -e $root/usr ]]; then
    summary[deb]="${deb##*/} installs, runs and uninstalls in a scratch root"
  else
    cat "$dir/deb/dpkg.log"
    summary[deb]="FAILED: ${deb##*/} (log: $dir/deb/dpkg.log)"
    failed=1
  fi
  rm -rf "$root"
}

have_fuzzers() {
  [[ -f tests/fuzz/CMakeLists.txt ]] && compgen -G 'tests/fuzz/*.cpp' >/dev/null
}

fuzz() {
  local dir=build/fuzz
  if ! have_fuzzers; then
    summary[fuzz]="skipped: no fuzzers in tests/fuzz"
    return
  fi
  log "fuzz build"
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLO_FUZZ=ON -DQUILLO_SANITIZE=ON -DQUILLO_TESTS=ON -DQUILLO_BENCH=OFF
  cmake --build "$dir" -j"$jobs" --target fuzzers
  ASAN_OPTIONS=detect_leaks=1 run_ctest fuzz "$dir" -L fuzz
}

# The programs of scripts/test-programs.txt each come from a package the
# list brings.
programs() {
  log "programs"
  if check_program_packages scripts/debian-packages.txt scripts/test-programs.txt; then
    summary[programs]="every program of scripts/test-programs.txt comes from a listed package"
  else
    summary[programs]="FAILED: scripts/debian-packages.txt misses the packages named above"
    failed=1
  fi
}

start=$SECONDS
install_missing_packages scripts/debian-packages.txt all  # the test-only ones too
programs
release
debian_package
sanitize
fuzz

log "summary ($((SECONDS - start)) s)"
for name in programs release lintian deb sanitize fuzz; do
  printf '%-9s %s\n' "$name" "${summary[$name]:-not run}"
  if [[ -n ${skipped[$name]:-} ]]; then printf '%s\n' "${skipped[$name]}"; fi
  if [[ -n ${failures[$name]:-} ]]; then printf '%s\n' "${failures[$name]}"; fi
done
exit "$failed"
