#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its figures and the target it is held to.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
for b in build/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
echo "== print_vs_glabels"
bench/print_vs_glabels.sh
