#!/usr/bin/env bash
# Runs the package in this terminal: installs the Debian 12 packages the build
# needs when some are missing (as root), builds a release of the three
# programs, lays out the package directory and starts docmenu with QUILLO set
# to it.
#
# The package directory is $QUILLO_HOME, or ${XDG_DATA_HOME:-$HOME/.local/share}/quillo.
# It lies outside the repository, so rebuilds and `git clean` leave it alone.
# Each run refreshes the programs and the shipped files; the register and its
# first document are laid only when there is no register yet, and what the
# user made there (the register, saved n.doc files, note.pad) is never touched.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build/run
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
package_dir=${QUILLO_HOME:-$data_home/quillo}

# shellcheck source=SCRIPTDIR/lib/debian.sh
source "$repo/scripts/lib/debian.sh"

# The build's output is kept in a log and shown only when it fails. A release
# at -O2: gcc 12's -O3 raises false -Wrestrict warnings in std::string code,
# which -Werror turns into a failed build.
build_programs() {
  mkdir -p "$build"
  local log=$build/build.log
  echo "building the programs in $build ..."
  if ! { cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQUILLO_TESTS=OFF -DQUILLO_BENCH=OFF &&
         cmake --build "$build" -j"$(nproc)" --target docmenu pre_qlo rev_qlo; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "the build failed (log: $log)" >&2
    exit 1
  fi
}

# Copies beside the target and renames over it, so that a program still
# running from an earlier run is never half overwritten.
refresh() {
  local from=$1 to=$2 mode=$3
  cp "$from" "$to.new"
  chmod "$mode" "$to.new"
  mv -f "$to.new" "$to"
}

# What the user creates in the package directory.
users_file() {
  case $1 in
    rev_leg.sys | note.pad | *.doc) return 0 ;;
    *) return 1 ;;
  esac
}

lay_out() {
  mkdir -p "$package_dir"
  local program file name
  for program in menu/docmenu create/pre_qlo review/rev_qlo; do
    refresh "$build/$program" "$package_dir/${program#*/}" 755
  done
  for file in "$repo"/package/*; do
    name=${file##*/}
    [[ -f $file && $name != CMakeLists.txt ]] || continue
    users_file "$name" && continue
    refresh "$file" "$package_dir/$name" 644
  done
  if [[ ! -e $package_dir/rev_leg.sys ]]; then
    refresh "$repo/package/0.doc" "$package_dir/0.doc" 644
    refresh "$repo/package/rev_leg.sys" "$package_dir/rev_leg.sys" 644
  fi
}

install_missing_packages "$repo/scripts/debian-packages.txt" build
build_programs
lay_out
echo "package directory: $package_dir"
export QUILLO=$package_dir/
exec "$package_dir/docmenu"
