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
# Settings (environment): QOR_MAIN_BUILD_DIR (build), QOR_MAIN_RUN_DIR
# (<build dir>/run-main), QOR_MAIN_SKIP_BUILD=1 (use the programs already
# built), QOR_MAIN_OWN_NETWORK=1 (a network namespace of its own, for tests),
# and, read by the supervisor, QOR_MAIN_BACKEND_CONTROL_PORT,
# QOR_MAIN_OUTPUT_SIZE, QOR_MAIN_SPLIT_PERIOD and QOR_MAIN_STOP_TIME (75, the
# build's stop too).
set -euo pipefail
if [ "${1:-}" != --blocked ]; then exec env --block-signal=HUP,INT,QUIT,PIPE,TERM bash "$0" --blocked; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QOR_MAIN_BUILD_DIR:-$root/build}"
run="${QOR_MAIN_RUN_DIR:-$build/run-main}"
stop_time="${QOR_MAIN_STOP_TIME:-75}"
namespaces=(--mount --uts)
[ "${QOR_MAIN_OWN_NETWORK:-}" != 1 ] || namespaces+=(--net)
supervisor="$build/StandIns/MainJob/main-job-supervisor"

say() { printf '%s\n' "$*" 2>/dev/null || true; }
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

if [ "$(id -u)" != 0 ]; then
  echo "run-main.sh: run as root (the appliance sandbox needs mount and UTS namespaces)." >&2
  exit 1
fi
# The run folder's lock, on descriptor 9: every program of the job keeps it,
# so the kernel drops it once the last of them has ended.
mkdir -p "$run"
lock="$run/job.lock"
exec 9<> "$lock"
if ! flock -n 9; then
  holder="$(cat "$lock")"
  # A job killed on its own leaves its programs for the moment the kernel
  # takes to end them: name one of them.
  if ! kill -0 "$holder" 2>/dev/null; then
    for descriptor in /proc/[0-9]*/fd/9; do
      if [ "$(readlink "$descriptor" 2>/dev/null)" = "$(realpath "$lock")" ]; then
        holder="${descriptor#/proc/}"
        holder="${holder%%/*}, $(ps -o args= -p "${holder%%/*}" 2>/dev/null || true)"
        break
      fi
    done
  fi
  echo "run-main.sh: a main job is already running in ${run#"$PWD/"} (pid $holder); stop it first." >&2
  exit 1
fi
echo "$$" > "$lock"
if ! unshare --pid --fork "${namespaces[@]}" true 2>/dev/null; then
  echo "run-main.sh: this kernel refuses mount and UTS namespaces (unshare --pid --fork ${namespaces[*]});" \
       "the manager would act on this machine's own files, so the main job stops." >&2
  exit 1
fi

if [ "${QOR_MAIN_SKIP_BUILD:-}" != 1 ]; then
  build_log="$run/build.log"
  : > "$build_log"
  # The install runs first, as any apt command runs: a terminal's Ctrl-C
  # reaches apt as it always does, and nothing of the job signals apt or dpkg;
  # a stop asked for meanwhile waits for its end.
  unblocked "$root/scripts/install-deps.sh" >> "$build_log" < /dev/null &
  installer=$!
  stop=""
  while kill -0 "$installer" 2>/dev/null; do
    news
    if [ -n "$news" ] && [ -z "$stop" ]; then
      stop=$news
      say "$(received "$stop") The install goes on to its end; then the job stops."
    fi
    tick
  done
  installed=0
  wait "$installer" || installed=$?
  if [ -n "$stop" ]; then exit $((128 + numbers[$stop])); fi
  if ((installed != 0)); then
    echo "run-main.sh: the install failed (exit code $installed); see $build_log." >&2
    exit "$installed"
  fi

  # The build, in a session and PID namespace of its own, whose first process
  # waits for every process of the build: a stop gives them all SIGTERM, and
  # the build ends when this script does, SIGKILL too (the parent-death
  # signal, checked against a parent that was gone before it was set).
  echo "Building the main job's programs in $build (the build's output: $build_log)..."
  steps='cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BUILD_TESTS=OFF &&
      cmake --build "$2" -j "$(nproc)" --target QorZarnUboSwitchManager QorManagerProbe QorSwitchBackendStandIn \
        QorSpdLogger QorZarnUboSwitchMonitoring QorMainJobSupervisor
    status=$?
    while kill -0 -1 2>/dev/null; do sleep 0.2; done
    exit "$status"'
  unblocked setpriv --pdeathsig KILL bash -c '[ "$PPID" = "$1" ] || exit 1; shift
    exec setsid unshare --pid --fork --kill-child bash -c "$@"' build "$$" "$steps" build "$root" "$build" \
    >> "$build_log" 2>&1 < /dev/null &
  builder=$!
  news=""
  while [ -z "$news" ] && kill -0 "$builder" 2>/dev/null; do
    if [ -t 1 ]; then printf '\r  %s ' "$(grep -ao '^\[ *[0-9]*%\]' "$build_log" | tail -n 1 || true)"; fi
    tick
    news
  done
  if [ -t 1 ]; then printf '\r\033[K'; fi
  if [ -n "$news" ]; then
    stop=$news
    say "$(received "$stop") Stopping the build..."
    kill -TERM -- "-$builder" 2>/dev/null || true
    until=$((SECONDS + stop_time))
    while kill -0 "$builder" 2>/dev/null; do
      news
      if [ -n "$news" ]; then say "Received SIG$news during the stop; the stop goes on."; fi
      if ((SECONDS >= until)); then
        kill -KILL -- "-$builder" 2>/dev/null || true
        say "the build did not stop within $stop_time s; killed"
        until=$((SECONDS + 1000000))
      fi
      tick
    done
    exit $((128 + numbers[$stop]))
  fi
  built=0
  wait "$builder" || built=$?
  if ((built != 0)); then
    echo "run-main.sh: the build failed (exit code $built); the end of $build_log:" >&2
    tail -n 20 "$build_log" >&2
    exit "$built"
  fi
fi
if [ ! -x "$supervisor" ]; then
  echo "run-main.sh: $supervisor is missing; build it (leave out QOR_MAIN_SKIP_BUILD)." >&2
  exit 1
fi
rm -f "$run"/*.out "$run"/*.out.bak "$run"/*.err "$run"/*.err.bak
"$root/scripts/appliance-sandbox/prepare.sh" "$run/appliance"
exec unshare "${namespaces[@]}" --propagation private \
  "$root/scripts/appliance-sandbox/enter.sh" "$run/appliance" "$run" "$supervisor" "$build" "$run"
