#!/usr/bin/env bash
# Builds and runs every benchmark; each prints its figures and the target it is held to.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
# The server figures run against a throwaway PostgreSQL cluster, removed again when this ends.
# shellcheck source=../scripts/test-server.sh
source ./scripts/test-server.sh
for b in build/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
echo "== store_bench --server"
build/bench/store_bench --server "$KARTELON_TEST_PG"
echo "== print_vs_glabels"
bench/print_vs_glabels.sh
