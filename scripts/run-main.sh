#!/usr/bin/env bash
# Installs what is missing, builds, then starts the stand-in backend on the
# backend's port (1976) and the manager in front of it on its default ports
# (9090, 9091, 9092), shows one Config and one Ethernet answer through the
# manager, and keeps both running until Ctrl-C (or SIGTERM).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

manager="$build/Apps/ZarnUboSwitchManager/Qor.ZarnUboSwitchManager"
probe="$build/Apps/ZarnUboSwitchManager/manager-probe"
standin="$build/StandIns/SwitchBackend/switch-backend-standin"
logger_library="$build/QorSpdLogger/libQor.Spd.Logger.so"

# Everything the run writes stays in one folder of the build tree.
run="$build/run-main"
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

backend_pid=""
manager_pid=""
stop() {
  trap - INT TERM EXIT
  echo
  echo "Stopping the manager and the stand-in backend..."
  [ -n "$manager_pid" ] && kill -TERM "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null || true
  [ -n "$backend_pid" ] && kill -TERM "$backend_pid" 2>/dev/null && wait "$backend_pid" 2>/dev/null || true
  tail -n 1 "$run/manager.out" 2>/dev/null || true
}
trap stop INT TERM EXIT

# Port 1976 and the manager's ports must be free.
"$standin" --address 127.0.0.1 --port 1976 > "$run/backend.out" 2>&1 &
backend_pid=$!
for _ in $(seq 100); do
  grep -q '^ready ' "$run/backend.out" 2>/dev/null && break
  kill -0 "$backend_pid" 2>/dev/null || { cat "$run/backend.out"; exit 1; }
  sleep 0.1
done
echo "Stand-in backend: $(head -n 1 "$run/backend.out")"

"$manager" \
  "logger_configurations_path:$run/LoggerConfigurations.json" \
  remote_ip_address:127.0.0.1 remote_port_number:1976 \
  "data_setup_folder:$run/data" log_level:Info \
  > "$run/manager.out" 2>&1 &
manager_pid=$!

answered=""
for _ in $(seq 100); do
  kill -0 "$manager_pid" 2>/dev/null || { cat "$run/manager.out"; exit 1; }
  if "$probe" --port 9090 > "$run/probe.out" 2>&1; then answered=yes; break; fi
  sleep 0.1
done
[ -n "$answered" ] || { cat "$run/probe.out" "$run/manager.out"; exit 1; }
echo "Manager: $(grep -m 1 '^project name:' "$run/manager.out")"
echo "Through the manager on port 9090:"
sed 's/^/  /' "$run/probe.out" | head -n 6
echo
echo "Serving on 9090, 9091 and 9092 in front of the stand-in on 1976."
echo "Output in $run (manager.out, log/). Press Ctrl-C to stop."
wait "$manager_pid" || true
manager_pid=""
