#!/usr/bin/env bash
# Creates the appliance tree the main job's daemons see instead of this
# machine's files: prepare.sh <appliance folder> <build folder> <job's first
# id>. The tree is made afresh on every run and given to the job's root;
# calls.log keeps what the recording stand-ins were asked.
set -euo pipefail
appliance="$1"
build="$2"
ids="$3"
here="$(cd "$(dirname "$0")" && pwd)"

# (A new folder of root's: one that a link took the place of meanwhile
# fails the start.)
rm -rf "$appliance"
mkdir "$appliance"
mkdir -p "$appliance/etc/network" "$appliance/etc/qor" "$appliance/data/Logs" "$appliance/data/crash" \
  "$appliance/media/usb" \
  "$appliance/var/log" "$appliance/bin" "$appliance/app-qor" "$appliance/records" "$appliance/.namespace"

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

# recorder <file> [<program> <syslog socket>]: a copy of the recording
# stand-in; it knows its log by the line written here, not by anything its
# caller passes. With a program, it then runs that program, whose syslog lines
# go to the socket given.
recorder() {
  {
    echo '#!/bin/bash'
    printf 'calls=%q\n' "$appliance/records/calls.log"
    if [ $# -gt 1 ]; then
      printf 'then=%q\n' "$2"
      printf 'export ZARNUBO_UPDATER_SYSLOG_SOCKET=%q\n' "$3"
    fi
    sed -n '/^# --- body ---$/,$p' "$here/record"
  } > "$1"
  chmod 755 "$1"
}
# One under every program name.
recorder "$appliance/bin/record"
for name in reboot ifup ifdown; do
  ln -s record "$appliance/bin/$name"
done
# This machine's kernel log is not the job's root's to read: dmesg shows
# the sandbox's.
printf '#!/bin/sh\nexec cat /var/log/kern.log\n' > "$appliance/bin/dmesg"
chmod 755 "$appliance/bin/dmesg"
# The appliance's programs folder: the job's backend under the backend's
# name, and the built updater behind a recorder, its syslog lines sent to a
# socket of the sandbox's (none listens) rather than to this machine's.
ln -s "$build/StandIns/SwitchBackend/switch-backend-standin" "$appliance/app-qor/QorSwitchApp"
recorder "$appliance/app-qor/ZarnUboUpdater" "$build/Apps/ZarnUboUpdater/ZarnUboUpdater" \
  "$appliance/records/updater-syslog.sock"
chown -R -h "$ids:$ids" "$appliance"
