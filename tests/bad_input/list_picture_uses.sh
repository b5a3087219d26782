#!/usr/bin/env bash
# Writes picture_uses.tsv: for every picture the manifest gives a reason for (its size decides
# where it can be touched or what it covers), the playthrough scripts that open it. Run it
# again when the operations start using other pictures (it needs strace and a release build):
#   tests/bad_input/list_picture_uses.sh build/release/pretend-surgery > tests/bad_input/picture_uses.tsv
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=(menus phase1 phase2 phase3 phase4)
for s in "${scripts[@]}"; do
  strace -f -e trace=openat -o "$work/$s.trace" "$game" --headless --store "$work/$s.json" \
    --settings "$work/settings.json" --script "$root/tests/playthrough/$s.txt" --until 120 \
    >/dev/null 2>&1
  grep -o 'DATA/[^"]*\.png' "$work/$s.trace" | sed 's|DATA/||' | sort -u >"$work/$s.pics"
done
echo -e "# picture\tscripts that open it (menus when the menus do: every script starts there)"
awk -F'\t' '$2 == "picture" && $5 != "" {print $1}' "$root/assets/manifest.tsv" | sort |
  while read -r pic; do
    uses=""
    if grep -qxF "$pic" "$work/menus.pics"; then
      uses="menus"
    else
      for s in phase1 phase2 phase3 phase4; do
        grep -qxF "$pic" "$work/$s.pics" && uses="$uses${uses:+ }$s"
      done
    fi
    echo -e "$pic\t${uses:-none}"
  done
