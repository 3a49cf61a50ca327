#!/usr/bin/env bash
# Installs what Kartelon needs, builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${KARTELON_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" "$@"
