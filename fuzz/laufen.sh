#!/usr/bin/env bash
# Runs each fuzz target of a "fuzz" preset build for a bounded time on a copy of its seed corpus,
# so the repository's corpus stays as it is. A crash, leak, timeout or sanitizer report stops
# the run; the input that caused it is kept in BUILD/fuzz/funde/ and should join the corpus.
# SECONDS is the time of all targets together, shared out by the weights below: the whole
# start-up sequence and the readers reach the most code per second spent.
#   fuzz/laufen.sh [BUILD] [SECONDS]
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-fuzz}
gesamt=${2:-230}
funde="$build/fuzz/funde"
mkdir -p "$funde"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
declare -A gewicht=([jahresdatei]=6 [leser]=5 [png]=5 [felder]=4 [katalog]=3 [bahnelemente]=2 [horizontprofil]=2)
summe=0
for g in "${gewicht[@]}"; do summe=$((summe + g)); done
for ziel in "${!gewicht[@]}"; do
  sekunden=$((gesamt * ${gewicht[$ziel]} / summe))
  if [ ! -x "$build/fuzz/fuzz_$ziel" ]; then
    echo "fuzz_$ziel fehlt in $build/fuzz: das Ziel wurde nicht gebaut (CMakePresets.json, buildPresets fuzz)." >&2
    exit 1
  fi
  cp -r "$hier/corpus/$ziel" "$arbeit/$ziel"
  echo "== fuzz_$ziel: $sekunden s"
  woerter=()
  [ -f "$hier/$ziel.dict" ] && woerter=(-dict="$hier/$ziel.dict")
  if ! "$build/fuzz/fuzz_$ziel" "${woerter[@]}" -max_total_time="$sekunden" -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$funde/$ziel-" "$arbeit/$ziel" \
      > "$arbeit/$ziel.log" 2>&1; then
    tail -n 60 "$arbeit/$ziel.log"
    echo "fuzz_$ziel hat einen Fehler gefunden; die Eingabe liegt in $funde/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$arbeit/$ziel.log" || true
done
