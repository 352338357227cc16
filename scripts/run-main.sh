#!/usr/bin/env bash
# Installs what is missing, builds the main job's programs, then starts, in the
# appliance sandbox, the stand-in backend on the backend's port (1976) and the
# manager in front of it on its default ports (9090, 9091, 9092), shows one
# Config and one Ethernet answer through the manager, and keeps them running
# until Ctrl-C (or SIGTERM, SIGHUP, a closed output pipe, or one of them
# ending).
#
# The sandbox: mount and UTS namespaces of their own, in which the appliance's
# files (/etc/network/interfaces, /etc/hostname, /etc/hosts, /data,
# /media/usb) are those of build/run-main/appliance/ and its programs (reboot,
# ifup, ifdown, the updater) only record their calls in
# build/run-main/appliance/records/calls.log. Where the kernel refuses the
# namespaces the main job stops.
#
# Settings (environment): QOR_MAIN_BUILD_DIR (build), QOR_MAIN_RUN_DIR
# (<build dir>/run-main), QOR_MAIN_SKIP_BUILD=1 (use the programs already
# built), QOR_MAIN_OWN_NETWORK=1 (a network namespace of its own as well, for
# tests), QOR_MAIN_BACKEND_CONTROL_PORT (the stand-in's control port, none by
# default).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QOR_MAIN_BUILD_DIR:-$root/build}"
run="${QOR_MAIN_RUN_DIR:-$build/run-main}"
appliance="$run/appliance"
sandbox_scripts="$root/scripts/appliance-sandbox"

manager="$build/Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager"
probe="$build/Apps/ZarnUboSwitchManager/manager-probe"
standin="$build/StandIns/SwitchBackend/switch-backend-standin"
monitoring="$build/Apps/ZarnUboSwitchMonitoring/Qor.ZarnUboSwitchMonitoring"
logger_library="$build/QorSpdLogger/libQor.Spd.Logger.so"

if [ "${1:-}" != "--in-sandbox" ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "run-main.sh: run as root (the appliance sandbox needs mount and UTS namespaces)." >&2
    exit 1
  fi
  if [ "${QOR_MAIN_SKIP_BUILD:-}" != 1 ]; then
    "$root/scripts/install-deps.sh"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BUILD_TESTS=OFF
    cmake --build "$build" -j "$(nproc)" --target \
      QorZarnUboSwitchManager QorManagerProbe QorSwitchBackendStandIn QorSpdLogger \
      QorZarnUboSwitchMonitoring
  fi
  namespaces=(--mount --uts)
  [ "${QOR_MAIN_OWN_NETWORK:-}" = 1 ] && namespaces+=(--net)
  if ! unshare "${namespaces[@]}" true 2>/dev/null; then
    echo "run-main.sh: this kernel refuses mount and UTS namespaces (unshare ${namespaces[*]});" \
         "the manager would act on this machine's own files, so the main job stops." >&2
    exit 1
  fi
  mkdir -p "$run"
  rm -f "$run"/*.out
  "$sandbox_scripts/prepare.sh" "$appliance"
  exec unshare "${namespaces[@]}" --propagation private \
    "$sandbox_scripts/enter.sh" "$appliance" "$run" "$root/scripts/run-main.sh" --in-sandbox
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

# Every process of the main job: its name, its process id, in start order.
names=()
pids=()

# start <name> <ready check> <program> <arguments...>: starts the program with
# its output in <name>.out and waits until the ready check (a command) passes;
# stops everything when the program ends first or never gets ready.
start() {
  local name="$1" ready="$2"
  shift 2
  "$@" > "$run/$name.out" 2>&1 < /dev/null &
  names+=("$name")
  pids+=("$!")
  for _ in $(seq 150); do
    if "$ready"; then return 0; fi
    if ! kill -0 "$!" 2>/dev/null; then
      echo "$name ended before it was ready:"
      cat "$run/$name.out"
      exit 1
    fi
    sleep 0.1
  done
  echo "$name was not ready after 15 s:"
  cat "$run/$name.out"
  exit 1
}

# The one stop path: the processes in reverse start order, each with SIGTERM.
stopped=""
stop() {
  [ -z "$stopped" ] || return 0
  stopped=yes
  trap '' INT TERM HUP PIPE
  {
    echo
    echo "Stopping ${names[*]:-nothing}..."
  } 2>/dev/null || true
  local index
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
    kill -TERM "${pids[index]}" 2>/dev/null || true
    wait "${pids[index]}" 2>/dev/null || true
    if [ "${names[index]}" = manager ]; then
      tail -n 1 "$run/manager.out" 2>/dev/null || true
    fi
  done
}
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM
trap 'stop; exit 129' HUP
trap 'stop; exit 141' PIPE
trap stop EXIT

backend_ready() { grep -q '^ready ' "$run/backend.out" 2>/dev/null; }
manager_ready() { "$probe" --port 9090 > "$run/probe.out" 2>&1; }

# Port 1976 and the manager's ports must be free.
backend_options=(--address 127.0.0.1 --port 1976)
if [ -n "${QOR_MAIN_BACKEND_CONTROL_PORT:-}" ]; then
  backend_options+=(--control-port "$QOR_MAIN_BACKEND_CONTROL_PORT")
fi
start backend backend_ready "$standin" "${backend_options[@]}"
echo "Stand-in backend: $(head -n 1 "$run/backend.out")"

start manager manager_ready "$manager" \
  "logger_configurations_path:$run/LoggerConfigurations.json" \
  remote_ip_address:127.0.0.1 remote_port_number:1976 \
  "data_setup_folder:$run/data" log_level:Info
echo "Manager: $(grep -m 1 '^project name:' "$run/manager.out")"
echo "Through the manager on port 9090:"
head -n 6 "$run/probe.out" | sed 's/^/  /'

# The monitoring daemon polls the manager's monitoring port (9092) and serves
# the private MIB as AgentX sub-agent of a private snmpd master on
# 127.0.0.1:10161 (community "public"); both need snmpd and the daemon built.
snmp_port=10161
mib=1.3.6.1.4.1.8642.3.5.1
if [ -x "$monitoring" ] && command -v snmpd > /dev/null && command -v snmpwalk > /dev/null; then
  snmp="$run/snmp"
  mkdir -p "$snmp/master" "$snmp/subagent"
  cat > "$snmp/snmpd.conf" <<CONF
master agentx
agentXSocket unix:$snmp/ax.sock
agentaddress udp:127.0.0.1:$snmp_port
rocommunity public 127.0.0.1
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
  start snmpd snmpd_ready env "SNMP_PERSISTENT_DIR=$snmp/master" \
    snmpd -f -Lo -C -c "$snmp/snmpd.conf"
  start monitoring monitoring_ready env "SNMPCONFPATH=$snmp" "SNMP_PERSISTENT_DIR=$snmp/subagent" \
    "$monitoring" remote_ip_address:127.0.0.1 remote_port_number:9092 collect_metrics_period:5 \
    "data_setup_folder:$run/data"
  echo "Monitoring daemon: SNMP sub-agent of snmpd on 127.0.0.1:$snmp_port; the start of a walk of $mib:"
  head -n 6 "$run/walk.out" | sed 's/^/  /'
fi
echo
echo "Serving on 9090, 9091 and 9092 in front of the stand-in on 1976, in the appliance sandbox"
echo "(host name $(hostname); appliance files in $appliance)."
echo "Output in $run (manager.out, log/). Press Ctrl-C to stop."

# Until one of them ends or a signal comes.
wait -n "${pids[@]}" || true
