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
