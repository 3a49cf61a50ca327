#!/usr/bin/env bash
# Installs what Kartelon needs, builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The server cases run against a throwaway PostgreSQL cluster, removed again when this ends.
# shellcheck source=scripts/test-server.sh
source ./scripts/test-server.sh
ctest --test-dir "${KARTELON_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" "$@"
