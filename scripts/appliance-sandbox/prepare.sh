#!/usr/bin/env bash
# Creates the appliance tree the main job's daemons see instead of this
# machine's files: prepare.sh <appliance folder>. The tree is made afresh on
# every run; calls.log keeps what the recording stand-ins were asked.
set -euo pipefail
appliance="$1"
here="$(cd "$(dirname "$0")" && pwd)"

rm -rf "$appliance"
mkdir -p "$appliance/etc/network" "$appliance/etc/qor" "$appliance/data/Logs" "$appliance/data/crash" \
  "$appliance/media/usb" \
  "$appliance/var/log" "$appliance/bin" "$appliance/updater" "$appliance/records" "$appliance/.namespace"

cat > "$appliance/etc/network/interfaces" <<'TEXT'
auto lo
iface lo inet loopback

auto eth0
iface eth0 inet static
    address 192.168.10.20
    netmask 255.255.255.0
    gateway 192.168.10.1
TEXT
echo "zarnubo-sandbox" > "$appliance/etc/hostname"
cat > "$appliance/etc/hosts" <<'TEXT'
127.0.0.1	localhost
127.0.1.1	zarnubo-sandbox
TEXT
echo "sandbox" > "$appliance/etc/qor/image-version"
echo "appliance sandbox started" > "$appliance/var/log/messages"
echo "appliance sandbox started" > "$appliance/var/log/kern.log"
echo "appliance sandbox started" > "$appliance/data/Logs/appliance.log"
: > "$appliance/records/calls.log"

# One recording stand-in under every program name; it knows its log by the
# line written here, not by anything its caller passes.
recorder="$appliance/bin/record"
{
  echo '#!/bin/bash'
  printf 'calls=%q\n' "$appliance/records/calls.log"
  sed -n '/^# --- body ---$/,$p' "$here/record"
} > "$recorder"
chmod 755 "$recorder"
for name in reboot ifup ifdown; do
  ln -s record "$appliance/bin/$name"
done
cp "$recorder" "$appliance/updater/ZarnUboUpdater"
