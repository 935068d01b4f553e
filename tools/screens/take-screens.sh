#!/usr/bin/env bash
# Takes the pictures of a new game shown in the documents (title, house,
# decorate mode with a piece lifted, night, rain) and a part of the art's
# contact sheet, and writes them, small, to docs/screens/. Runs the game headless on the generated bundle of the
# release build: build it first (see the README).
#
# Usage: tools/screens/take-screens.sh [build folder] [output folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
out="${2:-$root/docs/screens}"
mkdir -p "$out"
cmake --build "$build" --target test_Scenes -j 6 > /dev/null
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/xdg" "$tmp/home"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KINHOLLOW_BUNDLE="$build/bin/bundle" \
  XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home" KH_SCREENS_DIR="$tmp" \
  "$build/tests/test_Scenes" --gtest_also_run_disabled_tests --gtest_filter='Screens.DISABLED_ANewGame' > "$tmp/log" \
  || { cat "$tmp/log"; exit 1; }
for png in "$tmp"/*.png; do
  python3 "$here/shrink_png.py" "$png" "$out/$(basename "$png")"
done
# A part of the contact sheet the build wrote: furniture, in every view.
python3 "$here/shrink_png.py" "$build/gen/art-contact-sheet.png" "$out/contact-sheet-part.png" 0 336 1560 420
ls -l "$out"
