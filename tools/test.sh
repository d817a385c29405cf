#!/usr/bin/env bash
# Sets up, builds and runs every test. An argument picks the preset (debug, asan, release).
# Tests labelled slow (kill loops) run only with TULVAR_SLOW_TESTS=1, as CI sets it.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
tools/setup.sh
tools/format.sh --check
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -LE slow
if [[ "${TULVAR_SLOW_TESTS:-0}" == 1 ]]; then
    ctest --preset "$preset" -L slow
fi
