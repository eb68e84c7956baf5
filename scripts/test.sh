#!/usr/bin/env bash
# The one test command: installs what is missing (Debian 12, as root), then
# builds and tests the package three ways:
#   release   a normal build, every test
#   sanitize  AddressSanitizer + UndefinedBehaviorSanitizer (gcc), every test
#   fuzz      the libFuzzer targets under the sanitizers (clang), when there are any
# Compiler warnings are errors in every build here (never by default, so a
# packager's compiler or flags cannot fail theirs). Build trees live under
# build/ in the repository. Exits non-zero on any failure.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=$(nproc)
test_timeout=300  # per test; the end-to-end tests set their own as well

# shellcheck source=SCRIPTDIR/lib/debian.sh
source scripts/lib/debian.sh

log() { printf '\n== %s\n' "$*"; }

declare -A summary=() failures=()
failed=0

# Runs ctest in a build tree; records the outcome line for the summary.
run_ctest() {
  local name=$1 dir=$2
  shift 2
  local out="$dir/ctest.log" status=0
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs" --timeout "$test_timeout" "$@" \
    2>&1 | tee "$out" || status=$?
  summary[$name]=$(grep -E 'tests passed|No tests were found' "$out" | tail -n 1 || true)
  if [[ $status -ne 0 ]]; then
    summary[$name]="FAILED: ${summary[$name]:-ctest exited with $status}"
    failures[$name]=$(sed -n '/The following tests FAILED/,$p' "$out" | grep -E '^[[:space:]]+[0-9]+ - ' || true)
    failed=1
  fi
}

release() {
  local dir=build/release
  log "release build"
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$dir" -j"$jobs"
  run_ctest release "$dir"
}

sanitize() {
  local dir=build/sanitize
  log "sanitizer build"
  cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Debug -DQUILLO_SANITIZE=ON -DQUILLO_BENCH=OFF
  cmake --build "$dir" -j"$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_ctest sanitize "$dir"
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
    -DQUILLO_FUZZ=ON -DQUILLO_SANITIZE=ON -DQUILLO_BENCH=OFF
  cmake --build "$dir" -j"$jobs" --target fuzzers
  ASAN_OPTIONS=detect_leaks=1 run_ctest fuzz "$dir" -L fuzz
}

start=$SECONDS
install_missing_packages scripts/debian-packages.txt all  # the test-only ones too
release
sanitize
fuzz

log "summary ($((SECONDS - start)) s)"
for name in release sanitize fuzz; do
  printf '%-9s %s\n' "$name" "${summary[$name]:-not run}"
  if [[ -n ${failures[$name]:-} ]]; then printf '%s\n' "${failures[$name]}"; fi
done
exit "$failed"
