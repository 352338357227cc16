#!/usr/bin/env bash
# Builds every deliverable and the tests for the appliance's processor (64-bit
# ARM) in build-arm64/ and runs the tests there under user-mode emulation.
# Installs what is missing first (as root): the native packages, the cross
# compiler and the emulator on the host, and an arm64 sysroot in
# arm64-sysroot/, unpacked from Debian's arm64 packages of the dependencies.
# The arm64 package lists and packages are fetched with apt state of the
# script's own under arm64-sysroot/apt: the host's dpkg architectures, package
# lists, apt cache and package database stay as they are.
# QOR_ARM64_JOBS sets the parallel jobs (all cores by default);
# QOR_ARM64_TESTS=0 builds without running the tests.
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
  echo "build-arm64.sh: run as root (it installs the host's packages with apt-get)" >&2
  exit 1
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
store="$root/arm64-sysroot"
sysroot="$store/root"
build="$root/build-arm64"
jobs="${QOR_ARM64_JOBS:-$(nproc)}"
export DEBIAN_FRONTEND=noninteractive

# Every apt-get waits this long for another apt's or dpkg's lock.
lock_wait=600
mkdir -p "$store/apt"
# install-deps.sh's apt-get reads this on top of the host's configuration.
echo "DPkg::Lock::Timeout \"$lock_wait\";" > "$store/apt/host.conf"
hostapt=(-o "DPkg::Lock::Timeout=$lock_wait")

# lock_waiting <strict|partial> <command...>: runs an apt command, again
# every 5 s while it failed on a lock another apt holds, up to the bound:
# DPkg::Lock::Timeout does not cover the package lists' lock of apt-get
# update. With "partial", lists that could not be fetched are reported and
# left out.
lock_waiting() {
  local mode="$1" out="$store/apt/last.out" rc
  shift
  local until=$((SECONDS + lock_wait))
  while :; do
    rc=0
    { LC_ALL=C "$@" 2>&1 | tee "$out"; } || rc=$?
    [ "$rc" != 0 ] || return 0
    if grep -q '^E: Could not get lock' "$out" && [ "$SECONDS" -lt "$until" ]; then
      echo "waiting for another apt's lock (up to $lock_wait s)"
      sleep 5
    elif [ "$mode" = partial ] && grep -q '^E: Some index files failed to download' "$out"; then
      echo "some arm64 package lists could not be fetched; going on with the others"
      return 0
    else
      return "$rc"
    fi
  done
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# The host's tools: the native packages (the Thrift compiler, CMake,
# pkg-config, snmpd for the system tests), the cross compiler and the emulator.
APT_CONFIG="$store/apt/host.conf" lock_waiting strict "$root/scripts/install-deps.sh"
missing=()
for p in crossbuild-essential-arm64 qemu-user-static; do
  installed "$p" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  lock_waiting strict apt-get "${hostapt[@]}" update -qq
  lock_waiting strict apt-get "${hostapt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# The sysroot: the arm64 counterparts of the development packages the native
# build uses, with everything they need, as apt resolves them for an empty
# arm64 system. apt works here on state of its own under arm64-sysroot/apt
# (the host's sources and keys, its own lists, cache and an empty package
# database, arm64 its only architecture), and the packages are unpacked with
# dpkg-deb, never installed: nothing of them reaches the host's package
# database, its package lists or its multiarch folders.
mapfile -t wanted < <(grep -E -- '-dev\s*$' "$root/scripts/packages.txt" | tr -d ' \t')
stamp="$store/sysroot.packages"
if [ ! -f "$stamp" ] || [ "$(head -n 1 "$stamp")" != "${wanted[*]}" ] || [ ! -d "$sysroot" ]; then
  state="$store/apt"
  mkdir -p "$store/debs" "$state/state/lists/partial" "$state/cache/archives/partial"
  : > "$state/status"
  cat > "$state/apt.conf" <<CONF
Dir::State "$state/state/";
Dir::State::status "$state/status";
Dir::Cache "$state/cache/";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
APT::Architecture "arm64";
#clear APT::Architectures;
APT::Architectures { "arm64"; };
#clear APT::Update::Pre-Invoke;
#clear APT::Update::Post-Invoke;
#clear APT::Update::Post-Invoke-Success;
APT::Sandbox::User "root";
DPkg::Lock::Timeout "$lock_wait";
CONF
  arm64apt=(-c "$state/apt.conf")
  lock_waiting partial apt-get "${arm64apt[@]}" update -qq
  mapfile -t resolved < <(
    apt-get -s "${arm64apt[@]}" install --no-install-recommends "${wanted[@]}" |
      sed -nE 's/^Inst ([^ ]+) \(([^ ]+) [^[]*\[([a-z0-9]+)\]\).*$/\1:\3=\2/p')
  if [ "${#resolved[@]}" -eq 0 ]; then
    echo "apt resolved no arm64 packages for: ${wanted[*]}" >&2
    exit 1
  fi
  # deb_of <name:arch=version>: the file apt-get download makes of it (the
  # epoch's colon written as %3a).
  deb_of() {
    local name="${1%%:*}" rest="${1#*:}"
    local arch="${rest%%=*}" version="${rest#*=}"
    echo "$store/debs/${name}_${version//:/%3a}_${arch}.deb"
  }
  fetch=()
  for spec in "${resolved[@]}"; do
    [ -f "$(deb_of "$spec")" ] || fetch+=("$spec")
  done
  if [ "${#fetch[@]}" -gt 0 ]; then
    (cd "$store/debs" && apt-get "${arm64apt[@]}" download "${fetch[@]}")
  fi
  rm -rf "$sysroot.new"
  mkdir -p "$sysroot.new"
  for spec in "${resolved[@]}"; do
    dpkg-deb -x "$(deb_of "$spec")" "$sysroot.new"
  done
  # Libraries, headers and data only: under the emulator a program of the
  # build sees the sysroot's file in place of the host's at the same path, and
  # must not find programs there that the host cannot start.
  rm -rf "$sysroot.new"/{bin,sbin,usr/bin,usr/sbin,usr/libexec,usr/games} "$sysroot.new"/usr/share/{doc,man,info}
  # Links that name an absolute path point into the sysroot.
  find "$sysroot.new" -type l -lname '/*' -print0 |
    while IFS= read -r -d '' link; do
      ln -sfnr "$sysroot.new$(readlink "$link")" "$link"
    done
  rm -rf "$sysroot"
  mv "$sysroot.new" "$sysroot"
  { echo "${wanted[*]}"; printf '%s\n' "${resolved[@]}"; } > "$stamp"
  echo "arm64 sysroot: ${#resolved[@]} packages in $sysroot"
else
  echo "arm64 sysroot: $(($(wc -l < "$stamp") - 1)) packages in $sysroot (there already)"
fi

# The cross build, as the CI build: no debug information, light optimisation,
# warnings as errors.
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
start=$(date +%s)
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DQOR_ARM64_SYSROOT="$sysroot" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" -DQOR_WERROR=ON \
  "${launcher[@]}"
cmake --build "$build" -j "$jobs"
echo "arm64 build: $(($(date +%s) - start)) s on $jobs jobs"

# Every deliverable is an aarch64 program, romwriter without a dynamic loader.
deliverables=(
  Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager
  Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring
  Apps/termdeck/termdeck
  Apps/ZarnUboUpdater/ZarnUboUpdater
  Apps/romwriter/romwriter
  QorSpdLogger/libQor.Spd.Logger.so
)
for d in "${deliverables[@]}"; do
  header="$(LC_ALL=C aarch64-linux-gnu-readelf -h -l "$build/$d")"
  if ! grep -q 'Machine: *AArch64' <<< "$header"; then
    echo "$d is not an aarch64 file" >&2
    exit 1
  fi
  if [ "${d##*/}" = romwriter ] && grep -q 'INTERP' <<< "$header"; then
    echo "$d is not statically linked" >&2
    exit 1
  fi
  printf '%-55s %10d bytes\n' "$d" "$(stat -c %s "$build/$d")"
done

# The tests under the emulator, but those labelled "native" (see Tests/README.md).
if [ "${QOR_ARM64_TESTS:-1}" = 1 ]; then
  start=$(date +%s)
  (cd "$build" && ctest --output-on-failure -j "$jobs" -LE '^native$')
  echo "arm64 tests: $(($(date +%s) - start)) s on $jobs jobs"
fi
