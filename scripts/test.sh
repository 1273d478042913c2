#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests natively, then under ASan and UBSan, then
# cross-built for aarch64 under user-mode emulation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/install-arm64-deps.sh

# Some test sources need about 3 GB to compile under the sanitizers: keep parallel jobs within
# the memory there is.
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$(( mem_kb / (3 * 1024 * 1024) ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 1 ] && jobs=1
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

run() {  # build dir, extra cmake args...
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja -DZAREVA_WERROR=$werror "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

run build
./build/examples/zareva_example

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run build-sanitize -DZAREVA_SANITIZE=ON -DZAREVA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug

run build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DZAREVA_BENCH=OFF
qemu-aarch64 ./build-arm64/examples/zareva_example
