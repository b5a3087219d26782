#!/usr/bin/env bash
# pack_rebuild_test: a few pictures and sounds of the asset pack, and its font, made again from
# the generators into a temporary folder come out byte for byte as committed. Without the
# generators' tools (scripts/setup --assets) it is skipped (exit 77), except under CI, where it
# fails.
#
# usage: pack_rebuild_test.sh REPO_ROOT
set -uo pipefail
root="$1"
pictures=(Level.png Ph1_ToolUse_0.png Ph1_Pillow.png LS_Level_4.png Ph3_Tool_1_Hint.png)
sounds=("common tap" "de/Nice" "fr/well done")

missing=()
for tool in python3 rsvg-convert optipng espeak-ng sox lame; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "pack_rebuild_test: ${missing[*]} missing (scripts/setup --assets)"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
only=()
for p in "${pictures[@]}"; do only+=(--only "$p"); done
python3 "$root/tools/assets/pictures/generate.py" --out "$tmp" "${only[@]}" >/dev/null || exit 1
only=()
for s in "${sounds[@]}"; do only+=(--only "$s"); done
"$root/tools/assets/sounds/build" --out "$tmp" "${only[@]}" >/dev/null || exit 1
"$root/tools/assets/fonts/build" --out "$tmp" >/dev/null || exit 1

bad=0
check() {
  if [ ! -f "$tmp/$1" ]; then
    echo "not made again: $1"; bad=1
  elif ! cmp -s "$tmp/$1" "$root/assets/DATA/$1"; then
    echo "differs from the pack: $1 ($(stat -c %s "$tmp/$1") bytes made, $(stat -c %s "$root/assets/DATA/$1") committed)"
    bad=1
  fi
}
for p in "${pictures[@]}"; do check "$p"; done
for s in "${sounds[@]}"; do check "$s.mp3"; done
check LiberationSans-Regular.ttf
[ $bad -eq 0 ] && echo "pack_rebuild_test: ${#pictures[@]} pictures, ${#sounds[@]} sounds and the font as committed"
exit $bad
