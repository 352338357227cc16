#!/usr/bin/env bash
# Runs a command in the appliance sandbox: enter.sh <appliance folder>
# <run folder> <command...>. It must run in mount and UTS namespaces of its
# own (run-main.sh starts it through unshare) and refuses to run otherwise.
#
# The command sees this machine's root file system (and a separate /tmp or
# /var/tmp) through an overlay whose changes stay in memory, with the
# appliance's files and folders bound to the sandbox tree made by prepare.sh,
# the appliance's programs bound to the recording stand-in, the host name
# taken from the sandbox; written through to disk are only the run folder, the
# file systems holding this tree or the run folder where they are not the
# root's (or a temporary folder's), and the kernel's (/dev, /run, /sys).
set -euo pipefail
appliance="$1"
run="$2"
shift 2

# (Kept in the run folder's job.log too.)
fail() {
  echo "appliance sandbox: $*" >> "$run/job.log" 2>/dev/null || true
  echo "appliance sandbox: $*" >&2
  exit 1
}

# Never on this machine's own namespaces.
for kind in mnt uts; do
  [ "$(readlink "/proc/self/ns/$kind")" != "$(readlink "/proc/1/ns/$kind")" ] ||
    fail "not in a $kind namespace of its own; refusing to touch this machine's files"
done
# Nothing mounted here may reach the machine's other mount namespaces.
mount --make-rprivate /

work="$appliance/.namespace"
# In memory, with a bound: all that the sandbox writes outside the run folder.
mount -t tmpfs -o mode=755,size=256m appliance-sandbox "$work"
mkdir -p "$work/upper" "$work/work" "$work/root"
new="$work/root"
mount -t overlay appliance-root -o "lowerdir=/,upperdir=$work/upper,workdir=$work/work" "$new"

# The machine's kernel file systems as they are (/proc: the supervisor
# mounts the one of the job's PID namespace over it), its temporary folders on mounts of their own behind
# overlays kept in memory like the root's, and the file systems holding this
# tree and the run folder (the programs to run) as they are.
here="$(cd "$(dirname "$0")/../.." && pwd)"
mount -t proc appliance-proc "$new/proc"
for folder in /tmp /var/tmp; do
  if mountpoint -q "$folder" && [ -d "$new$folder" ]; then
    layer="$work/layers$folder"
    mkdir -p "$layer/upper" "$layer/work"
    mount -t overlay appliance-temporary -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" "$new$folder"
  fi
done
keep() {
  local target
  target="$(findmnt -n -o TARGET --target "$1")"
  [ "$target" != / ] || return 0
  case "$target" in "$work"|"$work"/*) return 0 ;; esac
  mountpoint -q "$new$target" 2>/dev/null && return 0
  [ -d "$new$target" ] || return 0
  mount --rbind "$target" "$new$target"
}
for folder in /sys /dev /run; do
  if mountpoint -q "$folder"; then keep "$folder"; fi
done
keep "$here"
keep "$run"
# A bound copy of the file system holding the sandbox holds the sandbox's
# own mounts too; the new root does not show them.
if mountpoint -q "$new$work"; then umount -l "$new$work"; fi

# True when a path of the new root is on the in-memory overlay, so that
# creating it there changes nothing on disk.
on_overlay() {
  local existing="$1"
  while [ ! -e "$existing" ] && [ "$existing" != "$new" ]; do existing="$(dirname "$existing")"; done
  [ "$(findmnt -n -o TARGET --target "$existing")" = "$new" ]
}

# bind <sandbox path> <appliance path>: the appliance path of the new root
# shows the sandbox file or folder.
bind() {
  local source="$1" target="$new$2"
  if [ ! -e "$target" ] && [ ! -L "$target" ]; then
    on_overlay "$target" || fail "$2 does not exist and cannot be created in the sandbox"
    mkdir -p "$(dirname "$target")"
    if [ -d "$source" ]; then mkdir "$target"; else : > "$target"; fi
  fi
  mount --bind "$source" "$target"
}

# A link for the files Augeas saves by renaming a new file over the old one
# (a bound file cannot be renamed over): it follows the link and saves in the
# sandbox.
link() {
  local source="$1" target="$new$2"
  on_overlay "$target" || fail "$2 is not on the sandbox overlay"
  rm -rf "$target"
  ln -s "$source" "$target"
}

bind "$run" "$run"
bind "$appliance/etc/network" /etc/network
link "$appliance/etc/hostname" /etc/hostname
link "$appliance/etc/hosts" /etc/hosts
bind "$appliance/etc/qor" /etc/qor
bind "$appliance/var/log" /var/log
bind "$appliance/data" /data
bind "$appliance/media/usb" /media/usb
bind "$appliance/app-qor" /root/app/qor

# Every copy of the appliance's programs on this machine runs the recorder;
# the sandbox's bin folder comes first in the search path for the others.
for name in reboot ifup ifdown; do
  for folder in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
    if [ -e "$new$folder/$name" ]; then
      resolved="$(chroot "$new" readlink -f "$folder/$name")"
      mount --bind "$appliance/bin/record" "$new$resolved"
    fi
  done
done
export PATH="$appliance/bin:/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"

hostname "$(cat "$appliance/etc/hostname")"
cd /
exec chroot "$new" /usr/bin/env -C "$run" "$@"
