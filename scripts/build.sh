#!/usr/bin/env bash
# Configures (once) and builds Kartelon into ./build (KARTELON_BUILD_DIR), incrementally after the
# first run. Arguments name the targets to build (default: all, with the tests and benchmarks);
# KARTELON_CMAKE_ARGS adds options to the first configure, e.g. -DKARTELON_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KARTELON_BUILD_DIR:-build}
# Compiler-cache hits across clones in other folders (a CI clone reuses a developer's cache).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  # shellcheck disable=SC2086  # the extra options are words on purpose
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KARTELON_CMAKE_ARGS:-}
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
