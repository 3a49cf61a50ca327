#!/usr/bin/env bash
# Builds one libFuzzer target (tests/fuzz) in ./build-fuzz with Debian's clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs it for SECONDS (default 300) on its committed corpus.
# New inputs go to a scratch folder, not into the corpus; a fault leaves its input as
# build-fuzz/crash-* (add it to tests/fuzz/corpus/TARGET/ once fixed).
#   scripts/fuzz.sh TARGET [SECONDS]     scripts/fuzz.sh --list
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KARTELON_FUZZ_BUILD_DIR:-build-fuzz}
targets=$(sed -n 's/^kartelon_fuzz_target(\([a-z_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
if [ "${1:-}" = "--list" ] || [ $# -lt 1 ]; then
  echo "$targets"
  [ $# -ge 1 ] && exit 0 || exit 2
fi
target=$1
seconds=${2:-300}
grep -qx "$target" <<<"$targets" || { echo "fuzz.sh: no target '$target'" >&2; exit 2; }
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKARTELON_FUZZ=ON
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target "$target"
corpus=tests/fuzz/corpus/$target
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Inputs are small on purpose: a reader's limits are reached by what a file states, not by its size.
"$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
  -timeout=10 -print_final_stats=1 -artifact_prefix="$build_dir/" "$scratch" "$corpus"
