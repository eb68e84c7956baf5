# shellcheck shell=bash
# Sourced by the run and test commands: installs the Debian 12 packages of
# scripts/debian-packages.txt that are missing. Needs root to install; any
# other user is told what is missing and the command stops.

# install_missing_packages <list> <need>: the packages the list marks with
# <need> ("build"), or every build and test package when <need> is "all".
install_missing_packages() {
  local list=$1 need=$2 packages missing=() p
  mapfile -t packages < <(awk -v need="$need" '!/^#/ && NF && ((need == "all" && ($2 == "build" || $2 == "test")) || $2 == need) { print $1 }' "$list")
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null | grep -q '^ii' || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing packages: ${missing[*]}" >&2
    echo "run as root, or: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# check_program_packages <list> <programs>: every program of <programs> is
# found and comes from a package the list names, one those depend on, or an
# essential package; otherwise says which and returns 1. Run after the
# packages are installed, so what the list brings is in place.
check_program_packages() {
  local list=$1 programs=$2 brought program path owner faults=0
  brought=$(brought_packages "$list")
  while read -r program _; do
    if ! path=$(command -v "$program"); then
      echo "$program is not installed: name its Debian package in $list" >&2
      faults=1
      continue
    fi
    owner=$(package_owning "$(readlink -f "$path")")
    if [[ -z $owner ]]; then
      echo "$program ($path) comes from no Debian package: name one in $list that provides it" >&2
      faults=1
    elif ! grep -qxF "$owner" <<<"$brought"; then
      echo "$program ($path) comes from $owner, which $list does not bring: add a line for $owner" >&2
      faults=1
    fi
  done < <(awk '!/^#/ && NF' "$programs")
  return "$faults"
}

# The packages that installing the list brings onto any Debian 12 system:
# the build and test lines, what they depend on, and the essential packages
# with what they depend on; one a line.
brought_packages() {
  local list=$1 roots
  mapfile -t roots < <(awk '!/^#/ && NF && ($2 == "build" || $2 == "test") { print $1 }' "$list"
    dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }')
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${roots[@]}" | awk '!/^ / && !/^</ { sub(/:.*/, ""); print }' | sort -u
}

# The package a file belongs to, empty when none. dpkg knows the files of a
# merged /usr by the names the packages ship (/bin/sh, not /usr/bin/sh), so
# the name without /usr is tried too.
package_owning() {
  local path=$1 owner
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null) || return 0
  owner=${owner%%: *}
  echo "${owner%%:*}"
}
