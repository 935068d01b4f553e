#!/usr/bin/env bash
# Installs what is missing, builds the game and its bundle of generated data
# (not the tests, tools and benchmarks) and starts it. Options after the
# script's name go to the game (bash scripts/play.sh --help lists them).
# Usage: bash scripts/play.sh [game options]
#        (headless: SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target kinhollow2
exec build/release/bin/kinhollow2 "$@"
