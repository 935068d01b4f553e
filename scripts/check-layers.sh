#!/usr/bin/env bash
# Fails, naming file and line, wherever an include crosses a layer:
#   - a framework file (src/vyoFrameWork/) includes a game header: a path in
#     one of the game's folders, a file at the top of src/, or a relative path
#     that climbs out of the framework;
#   - a file under src/ outside src/vyoFrameWork/Platform/ includes SDL, EGL,
#     libsndfile or libcurl headers.
# The build catches most of the first kind (src/ is not on the framework's
# include path) but not relative paths, and none of the second kind, since
# those headers sit in the compiler's own search path.
# Usage: bash scripts/check-layers.sh [source folder, default src/]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
framework=$src/vyoFrameWork
platform=$framework/Platform

# The game's folders: those the build lists (some are still to come) and any
# other folder beside the framework.
game_folders=$(sed -n 's/^set(KH_GAME_FOLDERS \(.*\))$/\1/p' "$src/CMakeLists.txt" 2>/dev/null || true)
for dir in "$src"/*/; do
  name=$(basename "$dir")
  [[ $name == vyoFrameWork ]] || game_folders+=" $name"
done
game_files=$(cd "$src" && ls -- *.h *.hpp *.inc 2>/dev/null || true)

is_game_folder() {
  local first=${1%%/*} folder
  [[ $first == "$1" ]] && return 1
  for folder in $game_folders; do [[ $first == "$folder" ]] && return 0; done
  return 1
}

is_game_file() {
  local file
  for file in $game_files; do [[ $1 == "$file" ]] && return 0; done
  return 1
}

# A relative include that resolves, from the file's folder or from the
# framework's include root, to somewhere in src/ outside the framework.
climbs_out() {
  local from=$1 target=$2 base resolved
  [[ $target == *..* ]] || return 1
  for base in "$from" "$framework"; do
    resolved=$(realpath -m "$base/$target")
    [[ $resolved == "$src"/* && $resolved != "$framework"/* ]] && return 0
  done
  return 1
}

is_platform_library() {
  [[ $1 =~ ^(SDL2/|SDL[A-Za-z0-9_]*\.h$|EGL/|sndfile\.hh?$|curl/) ]]
}

failures=0
report() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
  target=${BASH_REMATCH[1]}
  where="${file#"$src"/}:$line"
  if [[ $file == "$framework"/* ]]; then
    if is_game_folder "$target" || is_game_file "$target" || climbs_out "$(dirname "$file")" "$target"; then
      report "src/$where" "the framework includes the game header \"$target\""
    fi
  fi
  if [[ $file != "$platform"/* ]] && is_platform_library "$target"; then
    report "src/$where" "\"$target\" belongs to the platform layer (src/vyoFrameWork/Platform/)"
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cpp' --include='*.cc' \
           --include='*.inc' '^[[:space:]]*#[[:space:]]*include' "$src" || true)

if ((failures > 0)); then
  echo "check-layers: $failures include(s) cross a layer" >&2
  exit 1
fi
echo "check-layers: every include keeps to its layer"
