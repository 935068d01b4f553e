#!/usr/bin/env bash
# Runs each test binary of a build once as a whole, every test in one
# process, as a developer runs it by hand. CTest gives each test a process of
# its own, so a test that reads state another test left behind (or that only
# works on a fresh process) passes there and fails here.
# Usage: bash scripts/run-whole.sh <build dir> [parallel jobs]
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-$(nproc)}
logs=$build/whole-runs
rm -rf "$logs"
mkdir -p "$logs" "$build/test-tmp/whole/xdg" "$build/test-tmp/whole/home"

run_one() {
  local exe=$1 build=$2 logs=$3 name
  name=$(basename "$exe")
  # The same surroundings and folder as CTest gives each test.
  if cd "$build/tests" && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
       KINHOLLOW_BUNDLE="$build/bin/bundle" \
       XDG_DATA_HOME="$build/test-tmp/whole/xdg" HOME="$build/test-tmp/whole/home" \
       "$exe" --gtest_brief=1 >"$logs/$name.log" 2>&1; then
    echo "whole run passed: $name"
  else
    echo "whole run FAILED: $name (log: $logs/$name.log)"
    grep -E '^\[  FAILED  \]' "$logs/$name.log" | sort -u || true
    return 1
  fi
}
export -f run_one

find "$build/tests" -maxdepth 1 -type f -name 'test_*' -perm -u+x -print0 | sort -z |
  xargs -0 -P "$jobs" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$build" "$logs" ||
  { echo "some test binary failed as a whole"; exit 1; }
