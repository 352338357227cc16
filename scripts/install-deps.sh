#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (run as root).
# While another apt or dpkg holds apt's locks (the daily apt job of a fresh
# machine, say), it says so once and waits, up to QOR_APT_LOCK_WAIT seconds
# (600). Its own lines begin with "install-deps.sh: " and go to standard
# error, apt's output to standard output (run-main.sh takes both into its
# build.log and shows those lines from there).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lock_wait="${QOR_APT_LOCK_WAIT:-600}"
mapfile -t pkgs < <(grep -vE '^\s*(#|$)' "$here/packages.txt")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt_step <command...>: the apt command, its output passed on as apt writes
# it, tried again every 2 s while it fails on a lock that another apt or dpkg
# holds, up to the bound.
waited=""
# Passes the lines on, to the last one that apt writes on a Ctrl-C too; its
# status tells whether one of them was apt's word for a held lock.
pass_on() {
  local line held=1
  trap '' INT QUIT
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line"
    if [[ $line =~ ^E:\ (Could\ not\ get\ lock|Unable\ to\ acquire\ the\ dpkg\ frontend\ lock|Unable\ to\ lock) ]]; then
      held=0
    fi
  done
  return "$held"
}
apt_step() {
  local until=$((SECONDS + lock_wait)) status held
  while :; do
    set +e
    LC_ALL=C "$@" 2>&1 | pass_on
    status=("${PIPESTATUS[@]}")
    set -e
    held=${status[1]}
    status=${status[0]}
    if ((status != 0)) && ((SECONDS < until)) && ((held == 0)); then
      if [ -z "$waited" ]; then
        echo "install-deps.sh: another apt or dpkg holds apt's locks; waiting for it (at most $lock_wait s)..." >&2
        waited=yes
      fi
      sleep 2
      continue
    fi
    if ((status != 0)); then echo "install-deps.sh: $1 failed (exit code $status); its output is above." >&2; fi
    return "$status"
  done
}

if [ "${#missing[@]}" -gt 0 ]; then
  # So that a first run is no silent wait: how many, and the first few.
  count=${#missing[@]}
  printf -v names '%s, ' "${missing[@]:0:3}"
  names="${names%, }"
  if ((count > 3)); then names+=" and $((count - 3)) more"; fi
  echo "install-deps.sh: installing $count missing package$( ((count == 1)) || echo s) ($names) with apt..." >&2
fi
if [ "${#missing[@]}" -gt 0 ] || [ "${CI:-}" = "true" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt_step apt-get update -qq
  apt_step apt-get install -y -qq --no-install-recommends "${pkgs[@]}"
fi
