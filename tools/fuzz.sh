#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs them.
#
#   bash tools/fuzz.sh TARGET [SECONDS] [LIBFUZZER-OPTION...]   one target: its seed corpus, then SECONDS of fuzzing
#                                                              (default 60; 0 runs the seeds only)
#   bash tools/fuzz.sh --all SECONDS                           every target in turn (what CI runs)
#
# Targets: FuzzWAVDecoder FuzzMp3Decoder FuzzFileSoundLoad FuzzAssetLibrary FuzzScriptParser FuzzKeyValueStore.
# The inputs a run finds go to build-fuzz/runs/TARGET/corpus (kept for the next run), and a crashing input to
# build-fuzz/runs/TARGET/crash-*; the seeds in fuzz/corpus/TARGET are only read. The targets themselves write
# only inside a temporary folder, removed after the run. A crash, sanitizer report, leak or hang (an input
# running over 25 s) fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=(FuzzWAVDecoder FuzzMp3Decoder FuzzFileSoundLoad FuzzAssetLibrary FuzzScriptParser FuzzKeyValueStore)
BUILD_DIR="${BUILD_DIR:-build-fuzz}"

usage() { sed -n '4,7p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 1 ] || usage
if [ "$1" = "--all" ]; then
    [ $# -eq 2 ] || usage
    selected=("${TARGETS[@]}")
    seconds="$2"
    extra=()
else
    [[ " ${TARGETS[*]} " == *" $1 "* ]] || { echo "fuzz: no target '$1'" >&2; usage; }
    selected=("$1")
    seconds="${2:-60}"
    extra=("${@:3}")
fi

command -v clang++ >/dev/null || bash tools/setup.sh >/dev/null
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKELVITBELT_FUZZ=ON -DKELVITBELT_TESTS=OFF -DKELVITBELT_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j8 --target "${selected[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

for target in "${selected[@]}"; do
    binary="$BUILD_DIR/fuzz/$target"
    runs="$BUILD_DIR/runs/$target"
    mkdir -p "$runs/corpus"
    options=(-timeout=25 -rss_limit_mb=2048 -artifact_prefix="$runs/" -print_final_stats=0)
    echo "fuzz: $target over its seeds"
    "$binary" "${options[@]}" -runs=0 "fuzz/corpus/$target"
    if [ "$seconds" -gt 0 ]; then
        echo "fuzz: $target for $seconds s"
        "$binary" "${options[@]}" -max_total_time="$seconds" "${extra[@]}" "$runs/corpus" "fuzz/corpus/$target"
    fi
done
echo "fuzz: done"
