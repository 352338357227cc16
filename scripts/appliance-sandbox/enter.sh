#!/usr/bin/env bash
# Prepares the appliance sandbox's root and runs the job's supervisor on it:
# enter.sh <appliance folder> <run folder> <build folder> <job's first id>
# <command...>.
# It must run in a mount namespace of its own (run-main.sh starts it through
# unshare) and refuses to run otherwise. The command gets the sandbox's root
# folder, the job's first id and the host name as its last three arguments
# and enters the sandbox itself: a user namespace whose root is the job's
# first id here (an unprivileged user of this machine), with mount, UTS and
# PID namespaces (and a network, when asked for) that belong to it.
#
# The root shows this machine's root file system through an overlay whose
# changes stay in memory, and of the machine's own folders only what the job
# needs: folders no other user may enter (/root, say) are empty, a /dev of
# the job's own (null, zero, full, random, urandom, tty, pts, ptmx, shm), /sys
# read-only, its own /run and separate /tmp and /var/tmp; the appliance's
# files and folders bound to the sandbox tree made by prepare.sh, the
# appliance's programs bound to the recording stand-in. Written through to
# disk are only the run folder and the file systems holding this tree or the
# run folder where they are not the root's (or a temporary folder's).
set -euo pipefail
appliance="$1"
run="$2"
build="$3"
ids="$4"
shift 4

# (Kept in the run folder's job.log too, never through a link, with how the
# job ended.)
fail() {
  perl -MFcntl -e 'sysopen(my $log, $ARGV[0], O_WRONLY | O_APPEND | O_NOFOLLOW) or exit; syswrite($log, $ARGV[1])' \
    "$run/job.log" "appliance sandbox: $*"$'\n(the job ended with exit code 1)\n' 2>/dev/null || true
  echo "appliance sandbox: $*" >&2
  exit 1
}

# Never on this machine's own mount namespace.
[ "$(readlink /proc/self/ns/mnt)" != "$(readlink /proc/1/ns/mnt)" ] ||
  fail "not in a mnt namespace of its own; refusing to touch this machine's files"
# Nothing mounted here may reach the machine's other mount namespaces.
mount --make-rprivate /

work="$appliance/.namespace"
# In memory, with a bound: all that the sandbox writes outside the run folder.
mount -t tmpfs -o mode=755,size=256m appliance-sandbox "$work"
mkdir -p "$work/upper" "$work/work" "$work/root"
new="$work/root"
mount -t overlay appliance-root -o "lowerdir=/,upperdir=$work/upper,workdir=$work/work" "$new"

# Its temporary folders on mounts of their own behind overlays kept in
# memory like the root's (open to all, as theirs are), and the file systems
# holding this tree, the build and the run folder (the programs to run) as
# they are.
here="$(cd "$(dirname "$0")/../.." && pwd)"
for folder in /tmp /var/tmp; do
  if mountpoint -q "$folder" && [ -d "$new$folder" ]; then
    layer="$work/layers$folder"
    mkdir -p "$layer/upper" "$layer/work"
    chmod --reference="$folder" "$layer/upper"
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
for folder in "$here" "$build" "$run"; do keep "$folder"; done
# A bound copy of the file system holding the sandbox holds the sandbox's
# own mounts too; the new root does not show them.
if mountpoint -q "$new$work"; then umount -l "$new$work"; fi

# A folder that other users may not enter (/root, say) is empty, in memory:
# the job's root is such a user; the folders the job needs below it are
# bound again (the appliance's programs folder below).
masked=()
for folder in "$here" "$build" "$run" /root/app/qor; do
  ancestors=()
  path="$(dirname "$folder")"
  while [ "$path" != / ]; do ancestors=("$path" "${ancestors[@]}"); path="$(dirname "$path")"; done
  for path in "${ancestors[@]}"; do
    if ((8#$(stat -c %a "$path") & 1)); then continue; fi
    mountpoint -q "$new$path" && [ "$(findmnt -n -o SOURCE --target "$new$path")" = appliance-mask ] && break
    mount -t tmpfs -o mode=755,size=1m appliance-mask "$new$path"
    masked+=("$path")
    break
  done
done
for path in "${masked[@]}"; do
  for folder in "$here" "$build" "$run"; do
    case "$folder" in "$path"/*)
      mkdir -p "$new$folder"
      mountpoint -q "$new$folder" || mount --rbind "$folder" "$new$folder" ;;
    esac
  done
done

# The kernel's: the machine's processes until the supervisor mounts the
# ones of the job's PID namespace over them, /sys read-only, and a /dev and
# a /run of the job's own.
mount -t proc appliance-proc "$new/proc"
mount --bind /sys "$new/sys"
mount -o remount,bind,ro "$new/sys"
dev="$new/dev"
mount -t tmpfs -o mode=755,size=1m,nosuid,noexec appliance-dev "$dev"
for device in null zero full random urandom tty; do
  : > "$dev/$device"
  mount --bind "/dev/$device" "$dev/$device"
done
mkdir "$dev/pts" "$dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 appliance-devpts "$dev/pts"
mount -t tmpfs -o mode=1777,size=64m,nosuid,nodev appliance-shm "$dev/shm"
ln -s pts/ptmx "$dev/ptmx"
ln -s /proc/self/fd "$dev/fd"
ln -s /proc/self/fd/0 "$dev/stdin"
ln -s /proc/self/fd/1 "$dev/stdout"
ln -s /proc/self/fd/2 "$dev/stderr"
mount -t tmpfs -o mode=755,size=16m,nosuid,nodev appliance-run "$new/run"
chown "$ids:$ids" "$new/run"

# True when a path of the new root is on the in-memory overlay or an empty
# folder's mask, so that creating it there changes nothing on disk.
on_overlay() {
  local existing="$1"
  while [ ! -e "$existing" ] && [ "$existing" != "$new" ]; do existing="$(dirname "$existing")"; done
  case "$(findmnt -n -o SOURCE --target "$existing")" in appliance-root | appliance-mask) return 0 ;; esac
  return 1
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

# The run folder is the job's root's, with the files of the job that earlier
# jobs left there (never through a link); its own tree is given to it by
# prepare.sh.
chown -h "$ids:$ids" "$run" "$run/job.log"
for name in log snmp data LoggerConfigurations.json; do
  if [ -e "$run/$name" ] || [ -L "$run/$name" ]; then chown -R -h "$ids:$ids" "$run/$name"; fi
done
# The job's root must reach its programs.
chroot --userspec="$ids:$ids" "$new" test -r "$build" -a -x "$build" -a -x "$1" ||
  fail "the build folder $build cannot be read by the job's root (uid $ids on this machine); make it readable by all users (chmod -R a+rX, and a+x on the folders above it)."

cd /
exec "$@" "$new" "$ids" "$(head -c 64 "$appliance/etc/hostname")"
