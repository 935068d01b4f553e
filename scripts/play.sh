#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Usage: bash scripts/play.sh   (headless: SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKH_BENCH=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/bin/kinhollow2 "$@"
