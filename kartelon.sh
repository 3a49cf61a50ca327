#!/usr/bin/env bash
# Installs what Kartelon needs, builds the program (not the tests and benchmarks) when needed and
# starts it.
# With arguments it runs a command-line verb instead: ./kartelon.sh barcode --symbology "EAN 13" ...
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh >&2
./scripts/build.sh kartelon >&2
exec "./${KARTELON_BUILD_DIR:-build}/src/kartelon" "$@"
