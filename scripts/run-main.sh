#!/usr/bin/env bash
# Installs what is missing, builds the main job's programs, then starts, in the
# appliance sandbox, the stand-in backend on the backend's port (1976) and the
# manager in front of it on its default ports (9090, 9091, 9092), shows one
# Config and one Ethernet answer through the manager, and keeps them running
# until Ctrl-C (or Ctrl-\, SIGTERM, SIGHUP, a closed output pipe, or one of
# them ending).
#
# The job, its build included, runs as the first process of a PID namespace
# and a session of its own: when that process ends, however it ends, the
# kernel ends every other process of the job, and that process ends when this
# script does (SIGKILL too). This script only passes on the signals it gets.
#
# The sandbox: mount and UTS namespaces of their own, in which the appliance's
# files (/etc/network/interfaces, /etc/hostname, /etc/hosts, /data,
# /media/usb) are those of build/run-main/appliance/ and its programs (reboot,
# ifup, ifdown, the updater) only record their calls in
# build/run-main/appliance/records/calls.log. Where the kernel refuses the
# namespaces the main job stops.
#
# When a program of the job ends on its own, the job says which one and how,
# stops the others and exits 1; a stop by a signal names the signal. A stop
# gives each program QOR_MAIN_STOP_TIME seconds after its SIGTERM, then
# SIGKILL. One job runs per run folder at a time: a second start refuses
# before it touches anything. The build's output goes to build.log in the run
# folder.
#
# Settings (environment): QOR_MAIN_BUILD_DIR (build), QOR_MAIN_RUN_DIR
# (<build dir>/run-main), QOR_MAIN_SKIP_BUILD=1 (use the programs already
# built), QOR_MAIN_OWN_NETWORK=1 (a network namespace of its own as well, for
# tests), QOR_MAIN_BACKEND_CONTROL_PORT (the stand-in's control port, none by
# default), QOR_MAIN_OUTPUT_SIZE (the size in bytes beyond which an output
# file is moved aside, 1048576), QOR_MAIN_SPLIT_PERIOD (the seconds between
# the daemons' checks of that size, 10) and QOR_MAIN_STOP_TIME (75).
set -Eeuo pipefail
# A step that fails ends the job; it says which one. (Command substitutions
# whose command may fail end in `|| true`, since they see this trap too.)
trap 'echo "run-main.sh: line $LINENO: $BASH_COMMAND ended with exit code $?" >&2' ERR
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QOR_MAIN_BUILD_DIR:-$root/build}"
run="${QOR_MAIN_RUN_DIR:-$build/run-main}"
appliance="$run/appliance"
sandbox_scripts="$root/scripts/appliance-sandbox"
stop_time="${QOR_MAIN_STOP_TIME:-75}"
namespaces=(--mount --uts)
[ "${QOR_MAIN_OWN_NETWORK:-}" = 1 ] && namespaces+=(--net)

manager="$build/Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager"
probe="$build/Apps/ZarnUboSwitchManager/manager-probe"
standin="$build/StandIns/SwitchBackend/switch-backend-standin"
monitoring="$build/Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring"
logger_library="$build/QorSpdLogger/libQor.Spd.Logger.so"
# The lock of the run folder, on descriptor 9: taken by this script, and
# inherited by every process of the job, so the kernel drops it once the last
# of them has ended.
lock="$run/job.lock"

# Each trap only records its signal; the loops below act on what came.
signals=(HUP INT QUIT PIPE TERM)
got=()
for signal in "${signals[@]}"; do trap "got+=($signal)" "$signal"; done
# tick: waits a fifth of a second, with a builtin (no child whose end the shell
# would report).
exec {tick_fd}<> <(:)
tick() { read -r -t 0.2 -u "$tick_fd" _ || true; }

# alive <process id>: true while the program started with that id runs. It
# asks the shell's own job table, not the kernel: once the shell has reaped a
# program its id may belong to another process.
alive() {
  local running
  running=" $(jobs -rp | tr '\n' ' ') "
  [[ "$running" == *" $1 "* ]]
}

# say <line>: the job's lines, also once nobody reads them.
say() { printf '%s\n' "$*" 2>/dev/null || true; }

if [ "${1:-}" != --in-job ] && [ "${1:-}" != --in-sandbox ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "run-main.sh: run as root (the appliance sandbox needs mount and UTS namespaces)." >&2
    exit 1
  fi
  mkdir -p "$run"
  exec 9<> "$lock"
  if ! flock -n 9; then
    holder="$(cat "$lock")"
    # A script killed on its own leaves its programs for the moment the kernel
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
  exec 3>&2
  # (The shell has a program started in the background ignore SIGINT and
  # SIGQUIT; env gives them back.)
  setpriv --pdeathsig KILL setsid unshare --pid --fork --kill-child \
    env --default-signal=INT,QUIT "$root/scripts/run-main.sh" --in-job 2>&3 3>&- &
  job=$!
  # The shell's own report of how the job ended stays off the terminal.
  exec 2>/dev/null 3>&-
  # The loop forks nothing: a terminal's signal to this script's process group
  # would end such a child, and with it the loop's view of the job. (kill -0
  # sees the job until the shell has reaped it; its id comes round again only
  # once the kernel has handed out every other.)
  first=""
  # caught: true once the job's first process has a handler for every signal
  # (the kernel drops any other signal sent to it): the bits of SIGHUP, SIGINT,
  # SIGQUIT, SIGPIPE and SIGTERM, each its number less one.
  handlers=$(((1 << 1) | (1 << 14) | (1 << 0) | (1 << 2) | (1 << 12)))
  caught() {
    local key value mask=0
    while read -r key value; do
      if [ "$key" = SigCgt: ]; then mask="0x$value"; fi
    done < "/proc/$first/status" || return 1
    (((mask & handlers) == handlers))
  }
  # One signal a tick, so that the job sees them in the order they came.
  while kill -0 "$job" 2>/dev/null; do
    [ -n "$first" ] || read -r first _ < "/proc/$job/task/$job/children" || true
    if ((${#got[@]})) && [ -n "$first" ] && caught; then
      kill -s "${got[0]}" "$first" || true
      got=("${got[@]:1}")
    fi
    tick
  done
  status=0
  wait "$job" || status=$?
  exit "$status"
fi

# From here on, the job's first process. The shell's reports of processes it
# ended stay off the terminal; the job's own error lines go to descriptor 3.
exec 3>&2 2>/dev/null
trap 'echo "run-main.sh: line $LINENO: $BASH_COMMAND ended with exit code $?" >&3' ERR

# received <signal>: the line that names it.
received() {
  if [ "$1" = PIPE ]; then echo "Received SIGPIPE (the output was closed)."; else echo "Received SIG$1."; fi
}

# end_everything <what>: every process of the job but this one gets SIGTERM,
# and SIGKILL when still there after the stop time.
end_everything() {
  kill -TERM -1 || true
  local until=$((SECONDS + stop_time))
  while kill -0 -1 && ((SECONDS < until)); do tick; done
  if kill -0 -1; then
    kill -KILL -1 || true
    say "$1 did not stop within $stop_time s; killed"
    while kill -0 -1; do tick; done
  fi
}

if [ "$1" = --in-job ]; then
  if [ "${QOR_MAIN_SKIP_BUILD:-}" != 1 ]; then
    # The build writes into its log, so that the job's own lines come first
    # on the output (and a reader that leaves early cannot break the build);
    # a terminal sees the build's progress on one line.
    build_log="$run/build.log"
    echo "Building the main job's programs in $build (the build's output: $build_log)..."
    (
      "$root/scripts/install-deps.sh" &&
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BUILD_TESTS=OFF &&
        cmake --build "$build" -j "$(nproc)" --target \
          QorZarnUboSwitchManager QorManagerProbe QorSwitchBackendStandIn QorSpdLogger \
          QorZarnUboSwitchMonitoring
    ) > "$build_log" 2>&1 < /dev/null &
    builder=$!
    while alive "$builder" && ((${#got[@]} == 0)); do
      if [ -t 1 ]; then printf '\r  %s ' "$(grep -ao '^\[ *[0-9]*%\]' "$build_log" | tail -n 1 || true)"; fi
      tick
    done
    if [ -t 1 ]; then printf '\r\033[K'; fi
    if ((${#got[@]})); then
      say "$(received "${got[0]}") Stopping the build..."
      end_everything "the build"
      exit $((128 + $(kill -l "${got[0]}")))
    fi
    built=0
    wait "$builder" || built=$?
    if ((built != 0)); then
      echo "run-main.sh: the build failed (exit code $built); the end of $build_log:" >&3
      tail -n 20 "$build_log" >&3
      exit "$built"
    fi
  fi
  rm -f "$run"/*.out "$run"/*.out.bak "$run"/*.err "$run"/*.err.bak
  "$sandbox_scripts/prepare.sh" "$appliance" 2>&3
  # (The exec drops what the traps recorded.)
  if ((${#got[@]})); then
    say "$(received "${got[0]}")"
    exit $((128 + $(kill -l "${got[0]}")))
  fi
  exec unshare "${namespaces[@]}" --propagation private \
    "$sandbox_scripts/enter.sh" "$appliance" "$run" "$root/scripts/run-main.sh" --in-sandbox 2>&3 3>&-
fi

# From here on, in the sandbox.
if [ "${QOR_MAIN_OWN_NETWORK:-}" = 1 ]; then ip link set lo up; fi
mkdir -p "$run/data" "$run/log"
cat > "$run/LoggerConfigurations.json" <<JSON
{
  "version": "1.0.0",
  "loggers": [
    { "name": "spd", "libraryPath": "$logger_library",
      "LoggerPath": "$run/log/zarnuboswitchManager", "Extension": "log", "ForceFlush": true }
  ]
}
JSON

# Output files are moved aside once beyond this size: the daemons' own by
# the daemons, at their period; the others by the job, at each line.
output_size="${QOR_MAIN_OUTPUT_SIZE:-1048576}"
split_period="${QOR_MAIN_SPLIT_PERIOD:-10}"
# bounded <file> <size>: appends what it reads to the file, line by line,
# first moving the file to <file>.bak when it is beyond the size.
bounded='my ($path, $size) = @ARGV;
  while (defined(my $line = <STDIN>)) {
    rename $path, "$path.bak" if (-s $path // 0) > $size;
    open(my $out, ">>", $path) or next;
    print $out $line;
  }'

# Every process of the main job: its name, its process id, the process id of
# what writes its output, in start order.
names=()
pids=()
writers=()
# Why the last ready check failed, when it can tell.
not_ready=""

# ending <process id>: how a program that has ended ended ("with exit code
# 255", ": killed by signal 9"), from the status the shell kept for it.
ending() {
  local status=0
  wait "$1" || status=$?
  if ((status > 128 && status <= 128 + 64)); then
    echo ": killed by signal $((status - 128))"
  else
    echo " with exit code $status"
  fi
}

# until_ready <seconds> <check> [<process id>]: true once the check passes;
# false when the bound passes first or the process ends. A signal stops the
# job.
until_ready() {
  local end=$((SECONDS + $1)) check="$2" pid="${3:-}"
  while ((SECONDS < end)); do
    if ((${#got[@]})); then stop_by_signal; fi
    if "$check"; then return 0; fi
    if [ -n "$pid" ] && ! alive "$pid"; then return 1; fi
    tick
  done
  return 1
}

# start <name> <ready check> <program> <arguments...>: starts the program and
# waits until the ready check (a command) passes; stops everything when the
# program ends first or never gets ready. A daemon given "redirect_output:"
# writes and splits its output file itself (the file is appended to, so it
# gets what comes before), and its standard error goes to <name>.err; the
# others' whole output goes to <name>.out. The job splits those files.
start() {
  local name="$1" ready="$2" log written=out
  shift 2
  [[ " $* " != *" redirect_output:"* ]] || written=err
  exec {log}> >(exec perl -e "$bounded" "$run/$name.$written" "$output_size")
  writers+=("$!")
  if [ "$written" = err ]; then
    "$@" >> "$run/$name.out" 2>&"$log" < /dev/null {log}>&- 3>&- &
  else
    "$@" >&"$log" 2>&1 < /dev/null {log}>&- 3>&- &
  fi
  pids+=("$!")
  names+=("$name")
  exec {log}>&-
  not_ready=""
  if until_ready 30 "$ready" "${pids[-1]}"; then return 0; fi
  if ! alive "${pids[-1]}"; then
    # All that it said is in its file once its writer has ended.
    local until=$((SECONDS + 5))
    while kill -0 "${writers[-1]}" && ((SECONDS < until)); do tick; done
    say "$name ended before it was ready$(ending "${pids[-1]}"):"
    last_lines "$name"
  elif [ -n "$not_ready" ]; then
    say "$name was not ready after 30 s: $not_ready"
  else
    say "$name was not ready after 30 s:"
    last_lines "$name"
  fi
  stop
  exit 1
}

# last_lines <name>: the end of what a program said, which names the cause.
last_lines() {
  tail -n 12 "$run/$1.out"
  if (($(wc -l < "$run/$1.out") > 12)); then echo "(all of it in $run/$1.out)"; fi
}

# The one stop path: the programs in reverse start order, each with SIGTERM,
# and SIGKILL when it still runs after the stop time; stop <reason> prints
# the reason first. A signal during the stop is noted and the stop goes on.
# Only programs the shell has not reaped are signalled.
stopped=""
stop() {
  [ -z "$stopped" ] || return 0
  stopped=yes
  if [ -n "${watcher:-}" ]; then
    if alive "$watcher"; then kill "$watcher" || true; fi
    wait "$watcher" || true
  fi
  say
  [ -z "${1:-}" ] || say "$1"
  say "Stopping ${names[*]:-nothing}..."
  local index until
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    if alive "${pids[index]}"; then kill -TERM "${pids[index]}" || true; fi
    until=$((SECONDS + stop_time))
    while alive "${pids[index]}"; do
      note_signals
      if ((SECONDS >= until)); then
        kill -KILL "${pids[index]}" || true
        say "${names[index]} did not stop within $stop_time s; killed"
        until=$((SECONDS + stop_time))
      fi
      tick
    done
    wait "${pids[index]}" || true
    if [ "${names[index]}" = manager ]; then
      say "$(grep -a -- '^--- The End With Exit Code' "$run/manager.out" | tail -n 1 || true)"
    fi
  done
  note_signals
  # snmpd leaves its AgentX socket behind.
  rm -f "$run/snmp/ax.sock"
}
note_signals() {
  for signal in "${got[@]}"; do say "Received SIG$signal during the stop; the stop goes on."; done
  got=()
}
# stop_by_signal: the stop for the first signal that came, with its exit code.
stop_by_signal() {
  local first="${got[0]}"
  got=("${got[@]:1}")
  stop "$(received "$first")"
  exit $((128 + $(kill -l "$first")))
}
trap 'status=$?; if ((status != 0)); then stop "run-main.sh ended with exit code $status."; else stop; fi' EXIT

# A closed output pipe (the end of `run-main.sh | tee`) shows only on a write,
# and the job writes nothing while it runs: a watcher polls standard output for
# the reader's end and then stops the job as a broken pipe would. It ends
# with the script.
perl -MIO::Poll=POLLERR,POLLHUP -e '
  my ($script, $parent) = ($ARGV[0], getppid());
  while (getppid() == $parent) {
    my @out = (1, 0);
    IO::Poll::_poll(1000, @out);
    if ($out[1] & (POLLERR | POLLHUP)) { kill "PIPE", $script; exit 0; }
  }' "$$" 3>&- &
watcher=$!

backend_ready() { grep -q '^ready ' "$run/backend.out" 2>/dev/null; }

# The manager is ready when it listens on each of its ports itself and answers
# a call there; a port held by another program is named with that program.
manager_ports=(9090 9091 9092)
manager_ready() {
  local port listener holders=""
  for port in "${manager_ports[@]}"; do
    for listener in $(ss -Hltnp "sport = :$port" 2>/dev/null | grep -o 'pid=[0-9]*' | sort -u || true); do
      [ "${listener#pid=}" = "${pids[-1]}" ] ||
        holders+="${holders:+, }pid ${listener#pid=} ($(ps -o args= -p "${listener#pid=}" 2>/dev/null || true))"
    done
    if [ -n "$holders" ]; then
      not_ready="port $port is held by another program: $holders"
      return 1
    fi
    if ! "$probe" --port "$port" > "$run/probe-$port.out" 2>&1; then
      not_ready="port $port: $(tail -n 1 "$run/probe-$port.out")"
      return 1
    fi
  done
}

# Port 1976 and the manager's ports must be free.
backend_options=(--address 127.0.0.1 --port 1976)
if [ -n "${QOR_MAIN_BACKEND_CONTROL_PORT:-}" ]; then
  backend_options+=(--control-port "$QOR_MAIN_BACKEND_CONTROL_PORT")
fi
start backend backend_ready "$standin" "${backend_options[@]}"
say "Stand-in backend: $(head -n 1 "$run/backend.out")"

start manager manager_ready "$manager" \
  "redirect_output:$run/manager.out" "redirect_output_file_size:$output_size" \
  "redirect_output_split_period:$split_period" \
  "logger_configurations_path:$run/LoggerConfigurations.json" \
  remote_ip_address:127.0.0.1 remote_port_number:1976 \
  "data_setup_folder:$run/data" log_level:Info
say "Manager: $(grep -m 1 '^project name:' "$run/manager.out" || true)"
say "Through the manager on port 9090:"
say "$(head -n 6 "$run/probe-9090.out" | sed 's/^/  /')"

# The monitoring daemon polls the manager's monitoring port (9092) and serves
# the private MIB as AgentX sub-agent of a private snmpd master on
# 127.0.0.1:10161 (community "public"); both need snmpd and the daemon built.
snmp_port=10161
mib=1.3.6.1.4.1.8642.3.5.1
if [ -x "$monitoring" ] && command -v snmpd > /dev/null && command -v snmpwalk > /dev/null; then
  snmp="$run/snmp"
  mkdir -p "$snmp/master" "$snmp/subagent"
  rm -f "$snmp/ax.sock"
  # No line per request, and no port but the agent address (-I -smux
  # below: no SMUX port); no MIB files either, whose absence costs hundreds
  # of warnings.
  cat > "$snmp/snmpd.conf" <<CONF
master agentx
agentXSocket unix:$snmp/ax.sock
agentaddress udp:127.0.0.1:$snmp_port
rocommunity public 127.0.0.1
dontLogTCPWrappersConnects yes
CONF
  cat > "$snmp/zarnubo-snmpd.conf" <<CONF
agentXSocket unix:$snmp/ax.sock
agentxPingInterval 1
CONF
  snmpd_ready() { [ -S "$snmp/ax.sock" ]; }
  monitoring_ready() {
    snmpwalk -v2c -c public -On "127.0.0.1:$snmp_port" "$mib" > "$run/walk.out" 2>&1 &&
      grep -q "^\.$mib\.[0-9]" "$run/walk.out"
  }
  # The first collection comes one period after the start: until then the
  # Ethernet count (the MIB's first scalar) is 0.
  collected() {
    [[ "$(snmpget -v2c -c public -Oqv "127.0.0.1:$snmp_port" "$mib.1.1.0" 2>/dev/null || true)" =~ ^[1-9][0-9]*$ ]]
  }
  start snmpd snmpd_ready env "SNMP_PERSISTENT_DIR=$snmp/master" \
    snmpd -f -Lo -C -c "$snmp/snmpd.conf" -I -smux -m ''
  start monitoring monitoring_ready env "SNMPCONFPATH=$snmp" "SNMP_PERSISTENT_DIR=$snmp/subagent" \
    "$monitoring" remote_ip_address:127.0.0.1 remote_port_number:9092 collect_metrics_period:5 \
    "data_setup_folder:$run/data" "redirect_output:$run/monitoring.out" \
    "redirect_output_file_size:$output_size" "redirect_output_split_period:$split_period"
  if ! until_ready 30 collected "${pids[-1]}"; then
    say "Monitoring daemon: no collection within 30 s (see $run/monitoring.out); the MIB holds no data yet."
  fi
  monitoring_ready || true
  say "Monitoring daemon: SNMP sub-agent of snmpd on 127.0.0.1:$snmp_port; the start of a walk of $mib:"
  say "$(head -n 6 "$run/walk.out" | sed 's/^/  /')"
fi
say
say "Serving on 9090, 9091 and 9092 in front of the stand-in on 1976, in the appliance sandbox"
say "(host name $(hostname); appliance files in $appliance)."
say "Output in $run (manager.out, log/). Press Ctrl-C to stop."

# Until one of them ends or a signal comes.
while ((${#got[@]} == 0)); do
  for index in "${!pids[@]}"; do
    if ! alive "${pids[index]}"; then
      stop "${names[index]} ended$(ending "${pids[index]}")"
      exit 1
    fi
  done
  tick
done
stop_by_signal
