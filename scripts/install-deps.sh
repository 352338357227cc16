#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (run as root).
# While another apt or dpkg holds apt's locks (the daily apt job of a fresh
# machine, say), it says so once and waits, up to QOR_APT_LOCK_WAIT seconds
# (600).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lock_wait="${QOR_APT_LOCK_WAIT:-600}"
mapfile -t pkgs < <(grep -vE '^\s*(#|$)' "$here/packages.txt")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt_step <command...>: the apt command, tried again every 2 s while it
# fails on a lock that another apt or dpkg holds, up to the bound.
waited=""
apt_step() {
  local until=$((SECONDS + lock_wait)) output status
  output="$(mktemp)"
  while :; do
    status=0
    LC_ALL=C "$@" > "$output" 2>&1 || status=$?
    if ((status != 0)) && ((SECONDS < until)) &&
      grep -qE '^E: (Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock)' "$output"; then
      if [ -z "$waited" ]; then
        echo "install-deps.sh: another apt or dpkg holds apt's locks; waiting for it (at most $lock_wait s)..." >&2
        waited=yes
      fi
      sleep 2
      continue
    fi
    cat "$output" >&"$((status == 0 ? 1 : 2))"
    rm -f "$output"
    return "$status"
  done
}

if [ "${#missing[@]}" -gt 0 ] || [ "${CI:-}" = "true" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt_step apt-get update -qq
  apt_step apt-get install -y -qq --no-install-recommends "${pkgs[@]}"
fi
