#!/usr/bin/env bash
# Installs what is missing, builds the main job's programs, and runs the main
# job in the appliance sandbox: the stand-in backend, the manager in front of
# it, a private snmpd and the monitoring daemon, until Ctrl-C (or Ctrl-\,
# SIGTERM, SIGHUP, a closed output pipe, or one of them ending). The README
# tells what it shows and leaves; main-job-supervisor does the supervising.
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
# checked here, QOR_MAIN_BACKEND_CONTROL_PORT, QOR_MAIN_OUTPUT_SIZE,
# QOR_MAIN_SPLIT_PERIOD and QOR_MAIN_STOP_TIME (75, the build's stop too).
set -euo pipefail
if [ "${1:-}" != --blocked ]; then exec env --block-signal=HUP,INT,QUIT,PIPE,TERM bash "$0" --blocked; fi
root="$(cd "$(dirname "$0")/.." && pwd)"

# The script's own lines go out on descriptors 7 (errors) and 8: for a
# terminal or a pipe, a copy opened anew and made non-blocking, so that a
# stopped terminal (Ctrl-S) or a pipe nobody reads never holds the script; a
# line the output cannot take at once is dropped. (Opened for reading too, so
# that a pipe's opening never waits; its own flags stay as they are.)
own_output() {
  if { [ -p "/dev/fd/$1" ] || [ -c "/dev/fd/$1" ]; } && eval "exec $2<>/proc/self/fd/$1" 2>/dev/null &&
    perl -MFcntl -e 'open(my $f, ">&=", $ARGV[0]) or exit 1;
      fcntl($f, F_SETFL, fcntl($f, F_GETFL, 0) | O_NONBLOCK) or exit 1' "$2"; then
    return
  fi
  eval "exec $2>&$1"
}
own_output 1 8
own_output 2 7
say() { printf '%s\n' "$*" >&8 2>/dev/null || true; }
fail() { printf 'run-main.sh: %s\n' "$*" >&7 2>/dev/null || true; exit 1; }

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
setting QOR_MAIN_STOP_TIME 75 1 3600
setting QOR_MAIN_OUTPUT_SIZE 1048576 4096 1073741824
setting QOR_MAIN_SPLIT_PERIOD 10 1 3600
setting QOR_MAIN_BACKEND_CONTROL_PORT "" 1 65535
setting QOR_MAIN_SKIP_BUILD 0 0 1
setting QOR_MAIN_OWN_NETWORK 0 0 1
build="${QOR_MAIN_BUILD_DIR:-$root/build}"
run="${QOR_MAIN_RUN_DIR:-$build/run-main}"
stop_time="$QOR_MAIN_STOP_TIME"
namespaces=(--mount --uts)
[ "$QOR_MAIN_OWN_NETWORK" != 1 ] || namespaces+=(--net)
supervisor="$build/StandIns/MainJob/main-job-supervisor"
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
# The run folder's lock, on descriptor 9: every program of the job keeps it,
# so the kernel drops it once the last of them has ended.
mkdir -p "$run"
lock="$run/job.lock"
exec 9<> "$lock"
if ! flock -n 9; then
  holder="$(cat "$lock")"
  # A job killed on its own leaves its programs for the moment the kernel
  # takes to end them: name one of them (never this script, which holds the
  # lock's file open too).
  if ! kill -0 "$holder" 2>/dev/null; then
    while IFS= read -r descriptor; do
      pid="${descriptor#/proc/}"
      pid="${pid%%/*}"
      if [ "$pid" != $$ ]; then
        holder="$pid, $(ps -o args= -p "$pid" 2>/dev/null || true)"
        break
      fi
    done < <(find -L /proc/[0-9]*/fd -maxdepth 1 -samefile "$lock" 2>/dev/null 9>&- || true)
  fi
  fail "a main job is already running in ${run#"$PWD/"} (pid $holder); stop it first."
fi
echo "$$" > "$lock"
if ! unshare --pid --fork "${namespaces[@]}" true 2>/dev/null; then
  fail "this kernel refuses mount and UTS namespaces (unshare --pid --fork ${namespaces[*]});" \
       "the manager would act on this machine's own files, so the main job stops."
fi

if [ "$QOR_MAIN_SKIP_BUILD" != 1 ]; then
  build_log="$run/build.log"
  : > "$build_log"
  # The install runs first, as any apt command runs: a terminal's Ctrl-C
  # reaches apt as it always does, and nothing of the job signals apt or dpkg;
  # a stop asked for meanwhile waits for its end, up to the stop time.
  unblocked "$root/scripts/install-deps.sh" >> "$build_log" < /dev/null 7>&- 8>&- &
  installer=$!
  stop=""
  while kill -0 "$installer" 2>/dev/null; do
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
    printf 'run-main.sh: the install failed (exit code %s); see %s.\n' "$installed" "$build_log" >&7 2>/dev/null || true
    exit "$installed"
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
        QorSpdLogger QorZarnUboSwitchMonitoring QorMainJobSupervisor
    status=$?
    while kill -0 -1 2>/dev/null; do sleep 0.2; done
    exit "$status"'
  unblocked setpriv --pdeathsig KILL bash -c '[ "$PPID" = "$1" ] || exit 1; shift
    exec setsid unshare --pid --fork --kill-child bash -c "$@"' build "$$" "$steps" build "$root" "$build" \
    "$generator" >> "$build_log" 2>&1 < /dev/null 7>&- 8>&- &
  builder=$!
  # On a terminal, one line of progress: Ninja's "[N/M]" as a share of the
  # whole build, or Make's "[ N%]" of the target being built.
  progress() {
    local last
    last="$(tail -c 8192 "$build_log" | grep -ao '^\[[0-9]*/[0-9]*\]\|^\[ *[0-9]*%\]' | tail -n 1 || true)"
    if [[ $last =~ ^\[([0-9]+)/([1-9][0-9]*)\]$ ]]; then
      last="$last $((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))%"
    fi
    printf '\r  %s ' "$last" >&8 2>/dev/null || true
  }
  news=""
  while [ -z "$news" ] && kill -0 "$builder" 2>/dev/null; do
    if [ -t 8 ]; then progress; fi
    tick
    news
  done
  if [ -t 8 ]; then printf '\r\033[K' >&8 2>/dev/null || true; fi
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
    { printf 'run-main.sh: the build failed (exit code %s); the end of %s:\n' "$built" "$build_log"
      tail -n 20 "$build_log"; } >&7 2>/dev/null || true
    exit "$built"
  fi
fi
if [ ! -x "$supervisor" ]; then fail "$supervisor is missing; build it (leave out QOR_MAIN_SKIP_BUILD)."; fi
rm -f "$run"/*.out "$run"/*.out.bak "$run"/*.err "$run"/*.err.bak
"$root/scripts/appliance-sandbox/prepare.sh" "$run/appliance" 7>&- 8>&-
exec unshare "${namespaces[@]}" --propagation private \
  "$root/scripts/appliance-sandbox/enter.sh" "$run/appliance" "$run" "$supervisor" "$build" "$run" 7>&- 8>&-
