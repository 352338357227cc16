#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test; then runs the concurrency tests again under ThreadSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build-ci" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_WERROR=ON
cmake --build "$root/build-ci" -j "$jobs"
(cd "$root/build-ci" && ctest --output-on-failure -j "$jobs")

if [ "${QOR_SKIP_TSAN:-}" != "1" ]; then
  cmake -S "$root" -B "$root/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DQOR_WERROR=ON -DQOR_SANITIZE=thread
  cmake --build "$root/build-tsan" -j "$jobs" --target qor_concurrency_tests
  (cd "$root/build-tsan" && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
     ctest --output-on-failure -j "$jobs" -L concurrency)
fi
