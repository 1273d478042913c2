#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests natively, checks what libzareva.so exports
# and that a host finds the installed library, runs the concurrency tests under TSan, then all
# tests under ASan and UBSan, the fuzz target over its seeds, then cross-built for aarch64 under
# user-mode emulation. Ends with the wall time of each stage, and the processor time it took
# (what a machine with fewer or busier cores would feel).
#
# The builds carry no debug information beyond line tables (sanitizer reports name files and
# lines) and compile each layer library as a unity build (a developer's build, without it,
# compiles each source on its own); under the sanitizers and the emulator the tests run in a few
# processes, since starting one there costs seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
started=$SECONDS
cpu_file=$(mktemp)
cpu_seconds() {  # user and system time of this shell's finished children, into $cpu
  times >"$cpu_file"
  cpu=$(awk 'NR == 2 { n = 0; for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] }
                      printf "%d", n }' "$cpu_file")
}
print_times() {
  cpu_seconds
  echo "== stage times: wall clock, processor"
  printf '%s\n' "${stages[@]}"
  printf '  %-24s %5d s %6d s\n' total $((SECONDS - started)) "$cpu"
  rm -f "$cpu_file"
}
trap print_times EXIT
stage() {  # name, command...
  local name=$1 start=$SECONDS before
  shift
  cpu_seconds
  before=$cpu
  echo "== $name"
  "$@"
  cpu_seconds
  stages+=("$(printf '  %-24s %5d s %6d s' "$name" $((SECONDS - start)) $((cpu - before)))")
}

# Some test sources need about 3 GB to compile under the sanitizers: keep parallel jobs within
# the memory there is.
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$(( mem_kb / (3 * 1024 * 1024) ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 1 ] && jobs=1
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# Processes that share the tests where start-up is slow; enough to keep every core busy.
shards=$(( 2 * jobs < 4 ? 4 : 2 * jobs ))

# Where the machine keeps ccache's store between runs, what did not change compiles once; paths
# count from the checkout, so that a clone elsewhere finds the library's objects too.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

build() {  # build dir, extra cmake args...
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DZAREVA_WERROR=$werror "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
check() {  # build dir
  ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 300
}

host_checks() {
  ./build/examples/zareva_example

  # Only the C interface is visible: exactly the functions that zareva.h declares.
  local exported expected
  exported=$(nm -D --defined-only build/src/libzareva.so | awk '{print $3}' | sort | tr '\n' ' ')
  expected=$(sed -n 's/^ZAREVA_API[^(]*[ *]\(zareva_[a-z0-9_]*\)(.*/\1/p' include/zareva/zareva.h |
    sort | tr '\n' ' ')
  if [ -z "$expected" ] || [ "$exported" != "$expected" ]; then
    echo "libzareva.so exports: $exported"; echo "zareva.h declares:    $expected"; return 1
  fi

  # Nothing of the library runs at exit, where the host's threads may still be inside calls: no
  # static registers a destructor (a static made once is kept, see runtime/never_destroyed.h).
  # Thread ends (__cxa_thread_atexit) are the library's own and stay.
  local at_exit
  at_exit=$(nm -D --undefined-only build/src/libzareva.so | awk '{print $2}' | grep -E '^(__cxa_)?atexit(@|$)' || true)
  if [ -n "$at_exit" ]; then
    echo "libzareva.so registers destructors to run at exit: $at_exit"; return 1
  fi

  # A host builds against the installed library through pkg-config and through its CMake package.
  rm -rf build/stage build/example-host
  cmake --install build --prefix "$PWD/build/stage" --strip >/dev/null
  cc -o build/stage/host-pkgconfig examples/host.c -Wl,-rpath,"$PWD/build/stage/lib" \
    $(PKG_CONFIG_PATH="$PWD/build/stage/lib/pkgconfig" pkg-config --cflags --libs zareva)
  cmake -S examples -B build/example-host -G Ninja -DCMAKE_PREFIX_PATH="$PWD/build/stage" >/dev/null
  cmake --build build/example-host >/dev/null
  ./build/stage/host-pkgconfig examples/person.yaml >/dev/null
  ./build/example-host/zareva_example examples/person.yaml >/dev/null
}

common=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON)
lean=("${common[@]}" -DZAREVA_BENCH=OFF -DZAREVA_TEST_SHARDS=$shards)

stage dependencies bash -c 'bash scripts/install-deps.sh && bash scripts/install-arm64-deps.sh &&
  (cd tests/external && npm ci --no-audit --no-fund --silent)'

stage "native build" build build "${common[@]}" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
stage "native tests" check build
stage "host checks" host_checks

export TSAN_OPTIONS=halt_on_error=1
stage "tsan build" build build-tsan "${lean[@]}" -DZAREVA_TSAN=ON -DZAREVA_TESTS_MATCHING=Concurren \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
stage "tsan tests" check build-tsan

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
stage "asan+ubsan build" build build-sanitize "${lean[@]}" -DZAREVA_SANITIZE=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1"
stage "asan+ubsan tests" check build-sanitize

# The fuzz target, built with clang, once over its seeds and the reproducers of every finding.
stage "fuzz regression" env FUZZ_BUILD_JOBS="$jobs" bash scripts/fuzz.sh regression

stage "aarch64 build" build build-arm64 "${lean[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
stage "aarch64 tests" check build-arm64
stage "aarch64 example" qemu-aarch64 ./build-arm64/examples/zareva_example
