#!/usr/bin/env bash
# A short fuzz run of every fuzz target (tools/fuzz), each seeded with the
# files the build generated and the game's own save files. A finding fails
# the run and is kept under build/ci-fuzz/findings. Skipped, with a
# message, where clang with libFuzzer is missing.
# Usage: bash scripts/fuzz-smoke.sh [build folder of the game]
#   The build folder (default build/ci-release) gives the bundle and the
#   program whose files seed the targets. KH_FUZZ_SECONDS sets the time of
#   each target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
game_build=${1:-build/ci-release}
seconds=${KH_FUZZ_SECONDS:-20}
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
dir=build/ci-fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$work/probe.cpp"
if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
  echo "fuzz-smoke: skipped, clang++ with libFuzzer is not installed"
  exit 0
fi
bundle=$game_build/bin/bundle
if [ ! -f "$bundle/tp0.dat" ]; then
  echo "fuzz-smoke: no bundle in $bundle; build the game there first" >&2
  exit 1
fi

# Warnings are the gcc builds' business: clang's own do not stop the fuzzing.
cmake -S . -B "$dir" -G Ninja -DKH_FUZZ=ON -DKH_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_targets

seeds=$work/seeds
python3 tools/fuzz/make_seeds.py "$bundle" "$seeds"
mkdir -p "$seeds/RecordLoader" "$seeds/VillagerBlocks" "$seeds/json"
"$dir/bin/fuzz_seeds" "$seeds/RecordLoader" "$bundle" "$seeds/VillagerBlocks" >/dev/null
# The JSON the game writes: the client journal of a short headless run.
mkdir -p "$work/run"
XDG_DATA_HOME=$work/run HOME=$work/run KINHOLLOW_BUNDLE=$bundle SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$game_build/bin/kinhollow2" --frames 40 >/dev/null 2>&1
split -l 1 "$work/run/kinhollow2/clients.jsonl" "$seeds/json/line-"

# target, longest input: each at least its largest real file.
targets=(
  "RecordLoader 154417"
  "VillagerBlocks 59401"
  "AtlasIndex 32768"
  "Pvr 262196"
  "Pvrtc 131073"
  "ContentMap 262148"
  "Waypoints 64"
  "TextOverrides 4096"
  "Ini 4096"
  "AnimFiles 262144"
  "Footprint 16384"
  "PetFiles 36000"
  "FurnitureBlock 32772"
  "json 4096"
)
mkdir -p "$dir/findings"
# Three targets at a time: each is one process on one core.
fuzz_one() {
  local name=$1 max_len=$2
  mkdir -p "$work/corpus/$name"
  "$dir/bin/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/findings/$name-" "$work/corpus/$name" "$seeds/$name" >"$work/$name.log" 2>&1 \
    || touch "$work/$name.failed"
}
for row in "${targets[@]}"; do
  read -r name max_len <<<"$row"
  while [ "$(jobs -rp | wc -l)" -ge 3 ]; do
    wait -n || true
  done
  echo "fuzz-smoke: fuzz_$name for ${seconds} s"
  fuzz_one "$name" "$max_len" &
done
wait
failed=()
for row in "${targets[@]}"; do
  read -r name _ <<<"$row"
  if [ -e "$work/$name.failed" ]; then
    tail -n 60 "$work/$name.log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz-smoke: findings in ${failed[*]} (inputs in $dir/findings)" >&2
  exit 1
fi
echo "fuzz-smoke: ${#targets[@]} targets ran without a finding"
