#!/usr/bin/env bash
# Installs what is missing, builds the main job's programs, and runs the main
# job in the appliance sandbox: the stand-in backend, the manager in front of
# it, a private snmpd, the monitoring daemon and the stand-in service board,
# until Ctrl-C (or Ctrl-\, SIGTERM, SIGHUP, a closed output pipe, or one of
# them ending). The README tells what it shows and leaves; main-job-supervisor
# does the supervising.
#
# The job's signals (HUP INT QUIT PIPE TERM) are blocked from this script's
# first line on: its loops see them as pending, and what is pending at the
# end stays so across the exec for the supervisor to read, so none is lost.
# The install and the build get them unblocked.
#
# Settings (environment), each checked here before anything runs:
# QOR_MAIN_BUILD_DIR (build), QOR_MAIN_RUN_DIR (<build dir>/run-main),
# QOR_MAIN_SKIP_BUILD=1 (use the programs already built), QOR_MAIN_OWN_NETWORK=1
# (a network namespace of its own, for tests), and, read by the supervisor as
# checked here, QOR_MAIN_BACKEND_CONTROL_PORT, QOR_MAIN_BOARD_CONTROL_PORT,
# QOR_MAIN_BACKEND_RECOVERY, QOR_MAIN_OUTPUT_SIZE, QOR_MAIN_SPLIT_PERIOD and
# QOR_MAIN_STOP_TIME (75, the build's stop too). A port setting may take no
# port of the job's own, nor another port setting's.
#
# The files the script opens in the run folder (job.lock, job.log,
# build.log) are opened without following a link (run_file) and then used
# through their descriptors only: 9 the lock, 7 job.log, 8 build.log.
set -euo pipefail
if [ "${1:-}" != --blocked ]; then exec env --block-signal=HUP,INT,QUIT,PIPE,TERM bash "$0" --blocked; fi
root="$(cd "$(dirname "$0")/.." && pwd)"

# The script's own lines: put <descriptor> <text> writes the text to its
# standard output (1) or error (2) without ever waiting: a terminal or a pipe
# through a copy opened anew and non-blocking (the descriptor's own flags stay
# as they are, and no reader is added), a socket without waiting; what the
# output cannot take at once is dropped. One that cannot be opened anew gets
# the text through the descriptor itself, within a second. Every line is also
# appended to the run folder's job.log (descriptor 7) once the job has its
# lock.
job_log=""
put() {
  # (Its own standard error is the one it may write to: nothing redirects it.)
  perl -MFcntl -MSocket -e '$SIG{PIPE} = "IGNORE"; $SIG{__WARN__} = sub {};
    my ($fd, $text) = @ARGV;
    if (-S "/dev/fd/$fd") { open(my $out, ">&=", $fd) or exit 0; send($out, $text, MSG_DONTWAIT); exit 0; }
    my $out;
    unless ((-p "/dev/fd/$fd" || -c "/dev/fd/$fd") && sysopen($out, "/proc/self/fd/$fd", O_WRONLY | O_NONBLOCK | O_NOCTTY)) {
      # Anything else, or a terminal or pipe not this user'"'"'s to open anew
      # (made by another user): the descriptor itself, for a second at most.
      open($out, ">&=", $fd) or exit 0;
      $SIG{ALRM} = sub { exit 0 };
      alarm 1;
    }
    syswrite($out, $text);' "$1" "$2" || true
}
logged() { if [ -n "$job_log" ]; then printf '%s\n' "$1" 2> /dev/null >&7 || true; fi; }
say() { logged "$*"; put 1 "$*"$'\n'; }
# refuse <exit code> <text>: the script's last line, on its standard error.
refuse() { logged "run-main.sh: $2"; put 2 "run-main.sh: $2"$'\n'; exit "$1"; }
fail() { refuse 1 "$*"; }

# Every setting that is a number is checked once, here, and handed on as
# checked: a value out of its range refuses the start before anything runs.
# setting <name> <default> <low> <high>
setting() {
  local value="${!1:-$2}"
  if [ -z "$value" ]; then return; fi
  if ! [[ $value =~ ^[0-9]{1,10}$ ]] || ((10#$value < $3 || 10#$value > $4)); then
    fail "${1} is \"${value}\"; it must be a whole number from $3 to $4."
  fi
  export "$1=$((10#$value))"
}
# The table's ports: the port settings in its order, and the job's fixed
# ports, each "port protocol whose".
ports=()
fixed=()
while read -r name fallback low high kind; do
  case "$name" in
    '#'* | '') continue ;;
    fixed)
      fixed+=("$low $fallback $high${kind:+ $kind}")
      continue
      ;;
  esac
  if [ "$fallback" = - ]; then fallback=""; fi
  setting "$name" "$fallback" "$low" "$high"
  if [ "$kind" = port ]; then ports+=("$name"); fi
done < "$root/StandIns/MainJob/settings.txt"
# A port setting that takes a fixed port of the job's (of either protocol) or
# the port of a port setting before it in the table refuses the start, as the
# supervisor refuses it.
for ((index = 0; index < ${#ports[@]}; ++index)); do
  name="${ports[index]}"
  port="${!name:-}"
  if [ -z "$port" ]; then continue; fi
  for entry in "${fixed[@]}"; do
    whose="${entry#* }"
    if ((${entry%% *} == port)); then
      fail "$name is \"$port\", a port the job takes itself (${whose%% *} $port, ${whose#* }); it must be another."
    fi
  done
  for other in "${ports[@]:0:index}"; do
    if [ "${!other:-}" = "$port" ]; then fail "$name is \"$port\", as $other is; the two must differ."; fi
  done
done
build="${QOR_MAIN_BUILD_DIR:-$root/build}"
run="${QOR_MAIN_RUN_DIR:-$build/run-main}"
stop_time="$QOR_MAIN_STOP_TIME"
namespaces=(--user --map-root-user --mount --uts)
[ "$QOR_MAIN_OWN_NETWORK" != 1 ] || namespaces+=(--net)
# news: sets news to a job signal that has come since the last call (empty:
# none); a signal stays pending, so each is told of once.
declare -A numbers=([HUP]=1 [INT]=2 [QUIT]=3 [PIPE]=13 [TERM]=15)
seen=0
news() {
  local key value pending=0 name
  news=""
  while read -r key value; do
    if [ "$key" = ShdPnd: ] || [ "$key" = SigPnd: ]; then pending=$((pending | 0x$value)); fi
  done < "/proc/$$/status"
  for name in HUP INT QUIT PIPE TERM; do
    if (((pending & ~seen) & (1 << (numbers[$name] - 1)))); then
      seen=$((seen | (1 << (numbers[$name] - 1))))
      news=$name
      return
    fi
  done
}
received() { if [ "$1" = PIPE ]; then echo "Received SIGPIPE (the output was closed)."; else echo "Received SIG$1."; fi; }
# (Not read -t, which lets blocked signals through while it waits.)
tick() { sleep 0.2; }
# unblocked <command...> &: the command with the job's signals unblocked and
# at their defaults (a program started in the background ignores SIGINT and
# SIGQUIT otherwise), in place of the background subshell.
unblocked() {
  exec perl -MPOSIX -e '$SIG{$_} = "DEFAULT" for qw(HUP INT QUIT PIPE TERM);
    sigprocmask(SIG_SETMASK, POSIX::SigSet->new) or die "sigprocmask: $!\n";
    exec { $ARGV[0] } @ARGV or die "$ARGV[0]: $!\n"' "$@"
}

if [ "$(id -u)" != 0 ]; then fail "run as root (the appliance sandbox needs mount and UTS namespaces)."; fi
# The job's root is an unprivileged user of this machine: ids that nobody
# here uses.
. "$root/scripts/appliance-sandbox/job-ids.sh"
taken="$(job_ids_user)"
if [ -n "$taken" ]; then
  fail "the ids $job_ids_first to $((job_ids_first + job_ids_count - 1)), the job's own on this machine, are taken" \
       "($taken); the job's root would be that user, so the main job stops."
fi
# The folders as the paths they stand for, links resolved: the sandbox binds
# them by those paths.
mkdir -p "$run"
run="$(cd "$run" && pwd -P)"
build="$(realpath -m "$build")"
supervisor="$build/StandIns/MainJob/main-job-supervisor"
# run_file <name> [empty]: opens a file of the run folder without following
# a link, whoever owns the folder or plants files in it: a helper opens it
# (made when missing) with O_NOFOLLOW, checks that it is a plain file of one
# name and, with "empty", empties it; then $opened is the helper's descriptor
# (/proc/<pid>/fd/N), which a redirection opens as that very file whatever
# the folder holds by then, until run_file_done. A link or anything but such
# a file refuses the start, it and what it points to untouched.
opened=""
run_file() {
  local answer
  coproc opener {
    exec perl -MFcntl -e '$| = 1;
      my ($path, $how) = @ARGV;
      my $file;
      unless (sysopen($file, $path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644)) {
        print $!{ELOOP} ? "link\n" : "error $!\n";
        exit 1;
      }
      my @status = stat($file);
      unless (-f _ && $status[3] == 1) { print "link\n"; exit 1; }
      if ($how eq "empty" && !truncate($file, 0)) { print "error $!\n"; exit 1; }
      print fileno($file), "\n";
      1 while <STDIN>;' "$run/$1" "${2:-}"
  }
  IFS= read -r answer <&"${opener[0]}" || answer=""
  if [[ $answer =~ ^[0-9]+$ ]]; then
    opened="/proc/$opener_PID/fd/$answer"
    return
  fi
  run_file_done
  if [ "$answer" = link ]; then
    fail "${run#"$PWD/"}/$1 is a link or not a plain file; the job opens no other in its run folder (remove it)."
  fi
  fail "cannot open ${run#"$PWD/"}/$1: ${answer#error }."
}
run_file_done() {
  local input="${opener[1]:-}" output="${opener[0]:-}" helper="${opener_PID:-}"
  if [ -n "$input" ]; then exec {input}>&-; fi
  if [ -n "$output" ]; then exec {output}<&-; fi
  if [ -n "$helper" ]; then wait "$helper" 2> /dev/null || true; fi
  opened=""
}
# The run folder's lock, on descriptor 9: every program of the job keeps it,
# so the kernel drops it once the last of them has ended.
# lock_holder <pid written> <device> <inode>: "pid N" of the job that holds
# the lock when its pid is the one written in the lock's file, else "pid N,
# its command" of the lowest-numbered process that holds the lock's file
# open (a killed job's program, for the moment the kernel takes to end it);
# empty when none does. Called with descriptor 9 closed, so that no process
# of this script holds the file.
lock_holder() {
  local entry pid lowest=""
  while IFS= read -r entry; do
    [ "${entry%% *}" = "$2" ] || continue
    pid="${entry#* /proc/}"
    pid="${pid%%/*}"
    [[ $pid =~ ^[0-9]{1,10}$ ]] || continue
    pid=$((10#$pid))
    if [[ $1 =~ ^[0-9]{1,10}$ ]] && ((pid == 10#$1)); then
      printf 'pid %s' "$pid"
      return
    fi
    if [ -z "$lowest" ] || ((pid < lowest)); then lowest=$pid; fi
  done < <(find -L /proc/[0-9]*/fd -maxdepth 1 -inum "$3" -printf '%D %p\n' 2> /dev/null || true)
  if [ -n "$lowest" ]; then
    printf 'pid %s, %s' "$lowest" "$(ps -o args= -p "$lowest" 2>/dev/null | head -c 4096 | cut -c1-256 | tr -d '\000-\037\177' || true)"
  fi
}
tries=0
while :; do
  run_file job.lock
  exec 9<> "$opened"
  run_file_done
  if flock -n 9; then break; fi
  # What the lock's file holds and which file it is, through the descriptor.
  written="$(head -c 32 /dev/fd/9 2> /dev/null || true)"
  identity="$(stat -L -c '%d %i' /dev/fd/9)"
  exec 9<&-
  holder="$(lock_holder "$written" $identity)"
  if [ -n "$holder" ]; then fail "a main job is already running in ${run#"$PWD/"} ($holder); stop it first."; fi
  # Its last holder ended meanwhile: the lock is free now, or soon.
  if ((++tries == 3)); then fail "the lock of ${run#"$PWD/"} stays taken, and no process holds it open; try again."; fi
done
perl -e 'my $lock; open($lock, "+<&=", 9) && truncate($lock, 0) && syswrite($lock, "$ARGV[0]\n") or exit 1' "$$"
run_file job.log empty
exec 7>> "$opened"
run_file_done
job_log="$run/job.log"
# However the script ends from here on, but by its exec into the sandbox (the
# supervisor tells it then), job.log keeps how.
trap 'logged "(the job ended with exit code $?)"' EXIT
# A reader of standard output that ends is news as SIGPIPE during the install
# and the build as well: a watcher, which ends with this script, tells it.
watcher=""
if [ -p /dev/stdout ] || [ -S /dev/stdout ]; then
  setpriv --pdeathsig KILL perl -MIO::Poll=POLLERR,POLLHUP -e 'open(my $out, ">&=", 1) or exit 1;
    my $poll = IO::Poll->new; $poll->mask($out => POLLERR | POLLHUP);
    while ($poll->poll() < 0) {}
    kill "PIPE", $ARGV[0];' "$$" < /dev/null 2>/dev/null 7>&- 9<&- &
  watcher=$!
fi
# Before the exec: the watcher ends, and the script's descriptors of job.log
# and build.log close (the supervisor opens job.log itself).
hand_over() {
  if [ -n "$watcher" ]; then kill -KILL "$watcher" 2>/dev/null || true; wait "$watcher" 2>/dev/null || true; fi
  job_log=""
  exec 7>&- 8>&-
}
if ! unshare --pid --fork "${namespaces[@]}" true 2>/dev/null; then
  fail "this kernel refuses mount and UTS namespaces in a user namespace (unshare --pid --fork ${namespaces[*]});" \
       "the manager would act on this machine's own files, so the main job stops."
fi

if [ "$QOR_MAIN_SKIP_BUILD" != 1 ]; then
  build_log="$run/build.log"
  run_file build.log empty
  exec 8>> "$opened"
  run_file_done
  # The install runs first, as any apt command runs: a terminal's Ctrl-C
  # reaches apt as it always does, and nothing of the job signals apt or dpkg;
  # a stop asked for meanwhile waits for its end, up to the stop time. All it
  # writes goes to build.log, so that an installer left running holds none of
  # the job's output; its own lines ("install-deps.sh: ...") are shown from
  # there as they come.
  unblocked "$root/scripts/install-deps.sh" >&8 2>&8 < /dev/null 7>&- 8>&- &
  installer=$!
  # install_lines: says the installer's lines that build.log has got since
  # the last call, each whole and without control characters.
  looked=0
  install_lines() {
    local found line
    found="$(perl -e 'my $log;
      open($log, "<", "/dev/fd/8") && seek($log, $ARGV[0], 0) or exit 1;
      my $at = $ARGV[0];
      while (my $line = <$log>) {
        last unless $line =~ /\n\z/;
        $at = tell($log);
        if ($line =~ /^install-deps\.sh: /) { $line =~ s/[\000-\011\013-\037\177]//g; print $line; }
      }
      print "$at\n";' "$looked")" || return 0
    looked="${found##*$'\n'}"
    if [ "$found" = "$looked" ]; then return; fi
    while IFS= read -r line; do say "$line"; done < <(printf '%s\n' "${found%$'\n'*}")
  }
  stop=""
  while kill -0 "$installer" 2>/dev/null; do
    install_lines
    news
    if [ -n "$news" ] && [ -z "$stop" ]; then
      stop=$news
      until=$((SECONDS + stop_time))
      say "$(received "$stop") The install goes on to its end; then the job stops."
    fi
    if [ -n "$stop" ] && ((SECONDS >= until)); then
      say "The install did not end within $stop_time s; it goes on on its own (pid $installer), and the job stops."
      exit $((128 + numbers[$stop]))
    fi
    tick
  done
  installed=0
  wait "$installer" || installed=$?
  install_lines
  # A signal that came as the install ended (Ctrl-C ends apt at once).
  news
  if [ -n "$news" ] && [ -z "$stop" ]; then
    stop=$news
    say "$(received "$stop")"
  fi
  if [ -n "$stop" ]; then
    if ((installed != 0)); then
      say "The install was interrupted (exit code $installed; its output so far: $build_log); the job stops."
    fi
    exit $((128 + numbers[$stop]))
  fi
  if ((installed != 0)); then
    refuse "$installed" "the install failed (exit code $installed); see $build_log."
  fi

  # The build, in a session and PID namespace of its own, whose first process
  # waits for every process of the build: a stop gives them all SIGTERM, and
  # the build ends when this script does, SIGKILL too (the parent-death
  # signal, checked against a parent that was gone before it was set). A new
  # build folder is a Ninja one, whose progress counts once across the build.
  say "Building the main job's programs in $build (the build's output: $build_log)..."
  generator=""
  if [ ! -e "$build/CMakeCache.txt" ] && command -v ninja > /dev/null; then generator=Ninja; fi
  steps='cmake -S "$1" -B "$2" ${3:+-G "$3"} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BUILD_TESTS=OFF &&
      cmake --build "$2" -j "$(nproc)" --target QorZarnUboSwitchManager QorManagerProbe QorSwitchBackendStandIn \
        QorSpdLogger QorZarnUboSwitchMonitoring QorMainJobSupervisor QorServiceBoardStandIn QorZarnUboUpdaterProgram
    status=$?
    while kill -0 -1 2>/dev/null; do sleep 0.2; done
    exit "$status"'
  unblocked setpriv --pdeathsig KILL bash -c '[ "$PPID" = "$1" ] || exit 1; shift
    exec setsid unshare --pid --fork --kill-child bash -c "$@"' build "$$" "$steps" build "$root" "$build" \
    "$generator" >&8 2>&8 < /dev/null 7>&- 8>&- &
  builder=$!
  # On a terminal, one line of progress: Ninja's "[N/M]" as a share of the
  # whole build, or Make's "[ N%]" of the target being built.
  progress() {
    local last
    last="$(tail -c 8192 /dev/fd/8 | grep -ao '^\[[0-9]*/[0-9]*\]\|^\[ *[0-9]*%\]' | tail -n 1 || true)"
    if [[ $last =~ ^\[([0-9]+)/([1-9][0-9]*)\]$ ]]; then
      last="$last $((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))%"
    fi
    put 1 $'\r'"  $last "
  }
  news=""
  while [ -z "$news" ] && kill -0 "$builder" 2>/dev/null; do
    if [ -t 1 ]; then progress; fi
    tick
    news
  done
  if [ -t 1 ]; then put 1 $'\r\033[K'; fi
  if [ -n "$news" ]; then
    stop=$news
    say "$(received "$stop") Stopping the build..."
    kill -TERM -- "-$builder" 2>/dev/null || true
    until=$((SECONDS + stop_time))
    killed=""
    while kill -0 "$builder" 2>/dev/null; do
      news
      if [ -n "$news" ]; then say "Received SIG$news during the stop; the stop goes on."; fi
      if [ -z "$killed" ] && ((SECONDS >= until)); then
        kill -KILL -- "-$builder" 2>/dev/null || true
        say "the build did not stop within $stop_time s; killed"
        killed=$SECONDS
      fi
      if [ -n "$killed" ] && ((SECONDS >= killed + 5)); then
        say "the build had not ended 5 s after its SIGKILL; the job stops without it"
        break
      fi
      tick
    done
    exit $((128 + numbers[$stop]))
  fi
  built=0
  wait "$builder" || built=$?
  if ((built != 0)); then
    # Its last lines, each cut and without control characters.
    refuse "$built" "the build failed (exit code $built); the end of $build_log:"$'\n'"$(tail -n 20 /dev/fd/8 |
      cut -c1-512 | tr -d '\000-\010\013-\037\177')"
  fi
fi
if [ ! -x "$supervisor" ]; then fail "$supervisor is missing; build it (leave out QOR_MAIN_SKIP_BUILD)."; fi
rm -f "$run"/*.out "$run"/*.out.bak "$run"/*.err "$run"/*.err.bak "$run/board-update.bin"
"$root/scripts/appliance-sandbox/prepare.sh" "$run/appliance" "$build" "$job_ids_first"
hand_over
exec unshare --mount --propagation private "$root/scripts/appliance-sandbox/enter.sh" "$run/appliance" "$run" \
  "$build" "$job_ids_first" "$supervisor" "$build" "$run"
