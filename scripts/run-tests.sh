#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test; then, on machines with cores to spare, runs the concurrency tests
# again under ThreadSanitizer and the hostile-input and system tests under
# AddressSanitizer with UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"

# No debug information and light optimisation: the generated Thrift code makes
# this build long, and the tests need neither.
cmake -S "$root" -B "$root/build-ci" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" -DQOR_WERROR=ON
cmake --build "$root/build-ci" -j "$jobs"
(cd "$root/build-ci" && ctest --output-on-failure -j "$jobs")

# The sanitizer builds give every test its sanitizer options and a report
# folder (QOR_SANITIZER_OPTIONS in CMakeLists.txt), so these runs prove what a
# by-hand "ctest -L ..." in those trees proves: a report from any process below
# a test fails it.

tsan="${QOR_TSAN:-auto}"
if [ "$tsan" = "auto" ]; then
  if [ "$jobs" -ge 4 ]; then tsan=1; else tsan=0; fi
fi
if [ "$tsan" = "1" ]; then
  cmake -S "$root" -B "$root/build-tsan" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g" -DQOR_WERROR=ON -DQOR_SANITIZE=thread
  cmake --build "$root/build-tsan" -j "$jobs" --target qor_concurrency_tests
  (cd "$root/build-tsan" && ctest --output-on-failure -j "$jobs" -L concurrency)
else
  echo "ThreadSanitizer run skipped on $jobs cores (set QOR_TSAN=1 to force it)."
fi

# The hostile-input and system tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
asan="${QOR_ASAN:-auto}"
if [ "$asan" = "auto" ]; then
  if [ "$jobs" -ge 4 ]; then asan=1; else asan=0; fi
fi
if [ "$asan" = "1" ]; then
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g" -DQOR_WERROR=ON -DQOR_SANITIZE=address
  cmake --build "$root/build-asan" -j "$jobs" --target qor_sanitize_tests
  (cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" -L sanitize)
else
  echo "Address/undefined-behaviour sanitizer run skipped on $jobs cores (set QOR_ASAN=1 to force it)."
fi
