#!/usr/bin/env bash
# Runs the package in this terminal: installs the Debian 12 packages the build
# needs when some are missing (that alone needs root), builds a release,
# installs it into a staging prefix inside the build tree and starts the
# launcher from there, as `quillo` starts an installed copy.
#
# The build tree is build/run in the checkout, or
# ${XDG_CACHE_HOME:-$HOME/.cache}/quillo when the checkout is not writable
# (say, root built there before). The launcher sets up the package directory,
# $QUILLO_HOME or ${XDG_DATA_HOME:-$HOME/.local/share}/quillo, outside the
# checkout: rebuilds and `git clean` leave the user's documents alone.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# shellcheck source=SCRIPTDIR/lib/debian.sh
source "$repo/scripts/lib/debian.sh"

# A build tree this user can write to.
build_tree() {
  local build=$repo/build/run
  if mkdir -p "$build" 2>/dev/null && [[ -w $build ]]; then
    echo "$build"
  else
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/quillo"
  fi
}

build_and_stage() {
  local build=$1 stage=$2
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLO_TESTS=OFF -DQUILLO_BENCH=OFF &&
    cmake --build "$build" -j"$(nproc)" &&
    cmake --install "$build" --prefix "$stage"
}

# The build's output is kept in a log and shown only when it fails. The log
# is made first, on its own: a log that cannot be written stops the command
# here, loudly, instead of skipping the build.
build_programs() {
  local build=$1 stage=$2 log=$1/build.log
  mkdir -p "$build"
  : >"$log"
  echo "building the programs in $build ..."
  if ! build_and_stage "$build" "$stage" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "the build failed (log: $log)" >&2
    exit 1
  fi
}

install_missing_packages "$repo/scripts/debian-packages.txt" build
build=$(build_tree)
stage=$build/stage
build_programs "$build" "$stage"
exec "$stage/bin/quillo"
