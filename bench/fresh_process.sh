#!/usr/bin/env bash
# First load in a fresh process against a bare parse in a fresh process, for the generated
# schemas: the median of five runs of each, then instructions of each under callgrind (only the
# operation itself is counted). Usage: bench/fresh_process.sh BUILD_DIR [SIZES...]
set -euo pipefail
bin="$1/bench/generated_load_bench"
shift
sizes=("${@:-100 1000 6000 30000}")
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
instructions() {  # what classes
  local out
  out=$(mktemp)
  valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect="zareva::bench::$3Once*" "$bin" --fresh="$1" --classes="$2" >/dev/null 2>&1
  callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
  rm -f "$out"
}
printf '%8s %12s %12s %8s %14s %14s %8s\n' classes load_ns parse_ns ratio load_Ir parse_Ir ratio
for n in ${sizes[@]}; do
  load=$(for i in 1 2 3 4 5; do "$bin" --fresh=load --classes="$n"; done | median)
  parse=$(for i in 1 2 3 4 5; do "$bin" --fresh=parse --classes="$n"; done | median)
  li=$(instructions load "$n" load)
  pi=$(instructions parse "$n" parse)
  printf '%8s %12s %12s %8.2f %14s %14s %8.2f\n' "$n" "$load" "$parse" \
    "$(echo "$load / $parse" | bc -l)" "$li" "$pi" "$(echo "$li / $pi" | bc -l)"
done
