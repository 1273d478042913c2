#!/usr/bin/env bash
# Builds the libFuzzer target with clang (ASan and UBSan on) in build-fuzz and runs it.
#
#   scripts/fuzz.sh regression          every seed and reproducer once; fails on any finding
#   scripts/fuzz.sh session [seconds]   a longer session (default 1800 s, two workers); new
#                                       inputs go to build-fuzz/corpus, findings to build-fuzz/
#
# Seeds: tests/fuzz/corpus (texts split into root, import entries and options), the test
# fixtures and the built-in documents. tests/fuzz/reproducers holds one input per fault found;
# add each new finding there once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-regression}
dir=build-fuzz
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# As OSS-Fuzz builds: -O1 and line tables, enough for the sanitizers' reports.
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DZAREVA_FUZZ=ON -DZAREVA_BENCH=OFF \
  -DZAREVA_WERROR=$werror "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" >/dev/null
cmake --build "$dir" -j "${FUZZ_BUILD_JOBS:-3}" --target zareva_fuzz_load
fuzzer=$dir/tests/fuzz/zareva_fuzz_load
seeds=(tests/fuzz/corpus tests/fuzz/reproducers tests/data src/metamodel/builtin)

case $mode in
  regression)
    # Files rather than directories: each runs once and nothing is written back.
    mapfile -t inputs < <(find "${seeds[@]}" -type f | sort)
    log=$dir/regression.log
    if ! "$fuzzer" -rss_limit_mb=2048 -timeout=10 "${inputs[@]}" >"$log" 2>&1; then
      grep -v '^Running: \|^Executed ' "$log" | tail -60
      echo "fuzz regression failed; whole log: $log"
      exit 1
    fi
    echo "fuzz regression: ${#inputs[@]} inputs, no finding"
    ;;
  session)
    # Two workers in fork mode; a finding is kept in build-fuzz/findings and the session goes on.
    mkdir -p "$dir/corpus" "$dir/findings"
    "$fuzzer" -fork=2 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
      -max_total_time="${2:-1800}" -rss_limit_mb=1536 -timeout=20 -max_len=32768 \
      -dict=tests/fuzz/zareva.dict -artifact_prefix="$dir/findings/" "$dir/corpus" "${seeds[@]}"
    echo "findings:"; ls -l "$dir/findings"
    ;;
  *) echo "usage: $0 regression | session [seconds]" >&2; exit 2 ;;
esac
