#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests natively, checks what libzareva.so exports
# and that a host finds the installed library, runs the concurrency tests under TSan, then all
# tests under ASan and UBSan, then cross-built for aarch64 under user-mode emulation.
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

# Only the C interface is visible.
exported=$(nm -D --defined-only build/src/libzareva.so | awk '{print $3}' | sort | tr '\n' ' ')
expected="zareva_abi_version zareva_build_info zareva_close zareva_free zareva_isolate_create \
zareva_isolate_tear_down zareva_load_file zareva_load_string zareva_thread_attach \
zareva_thread_current zareva_thread_detach "
if [ "$exported" != "$expected" ]; then
  echo "libzareva.so exports: $exported"; echo "expected:             $expected"; exit 1
fi

# A host builds against the installed library through pkg-config and through its CMake package.
rm -rf build/stage build/example-host
cmake --install build --prefix "$PWD/build/stage" >/dev/null
cc -o build/stage/host-pkgconfig examples/host.c -Wl,-rpath,"$PWD/build/stage/lib" \
  $(PKG_CONFIG_PATH="$PWD/build/stage/lib/pkgconfig" pkg-config --cflags --libs zareva)
cmake -S examples -B build/example-host -G Ninja -DCMAKE_PREFIX_PATH="$PWD/build/stage" >/dev/null
cmake --build build/example-host >/dev/null
./build/stage/host-pkgconfig examples/person.yaml >/dev/null
./build/example-host/zareva_example examples/person.yaml >/dev/null

echo "== build-tsan"
cmake -S . -B build-tsan -G Ninja -DZAREVA_WERROR=$werror -DZAREVA_TSAN=ON -DZAREVA_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target zareva_tests
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/zareva_tests --gtest_filter='*Concurren*'

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run build-sanitize -DZAREVA_SANITIZE=ON -DZAREVA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug

run build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DZAREVA_BENCH=OFF
qemu-aarch64 ./build-arm64/examples/zareva_example
