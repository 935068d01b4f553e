#!/usr/bin/env bash
# Installs what is missing, checks that includes keep to their layers (the
# build checks it again), builds the normal and the sanitizer configuration
# and runs every test in both, one process per test under CTest and then each
# test binary whole.
# Usage: bash scripts/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
python3 tools/layers/check_layers.py

jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

run_config() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DKH_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
  # And each test binary once whole: a test that needs a process of its own
  # to pass fails here.
  bash scripts/run-whole.sh "$dir" "$jobs"
}

run_config build/ci-release -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_config build/ci-sanitize -DCMAKE_BUILD_TYPE=Debug -DKH_SANITIZE=ON -DKH_BENCH=OFF
# The real game with a full household lives one game day without an
# assertion, saving every game hour.
build/ci-release/tools/soak/kh_soak --days 1
# A short fuzz run of every parser, seeded from the release build's files.
bash scripts/fuzz-smoke.sh build/ci-release
