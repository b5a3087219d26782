#!/usr/bin/env bash
# Writes packs.tsv: which of the page's packs carries each file of the asset pack. The page
# fetches "menus" before the game starts; the rest come once the menus show, or first when an
# operation's card asks for them. Run it again when the game starts using other files (it needs
# strace and a release build):
#   apps/web/list_packs.sh build/release/pretend-surgery > apps/web/packs.tsv
# Rules: a file the menus walk opens is in "menus" (a sound over 100 KB there is in "music": it
# may start a moment late, a picture may not); a file only one operation opens is in that
# operation's pack ("phase1".."phase4"), one several open is in "operations"; the praise of each
# language is in "praise-CODE" ("praise-en" for the clips at the top of the pack); a file no
# playthrough opens is in "menus" when the menus' or the engine's code names it, else in
# "operations".
set -euo pipefail
game=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
data="$root/assets/DATA"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=(menus phase1 phase2 phase3 phase4)
for s in "${scripts[@]}"; do
  strace -f -e trace=openat,newfstatat,stat -o "$work/$s.trace" "$game" --headless \
    --store "$work/$s.json" --settings "$work/settings.json" \
    --script "$root/tests/playthrough/$s.txt" --until 120 >/dev/null 2>&1
  grep -o 'DATA/[^"]*' "$work/$s.trace" | sed 's|^DATA/||' | sort -u >"$work/$s.files"
done
named_by_menus() {
  grep -rqF -- "\"$1\"" "$root/Classes/menus" "$root/Classes/gate" "$root/engine/src"
}
echo -e "# file\tpack"
(cd "$data" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | while read -r f; do
  base=${f##*/}
  if [[ $f == */* ]]; then
    pack="praise-${f%%/*}"
  elif compgen -G "$data/*/$base" >/dev/null; then
    pack=praise-en
  elif grep -qxF "$f" "$work/menus.files"; then
    pack=menus
    [[ $f == *.mp3 && $(stat -c %s "$data/$f") -gt 100000 ]] && pack=music
  else
    uses=()
    for s in phase1 phase2 phase3 phase4; do
      grep -qxF "$f" "$work/$s.files" && uses+=("$s")
    done
    if ((${#uses[@]} == 1)); then
      pack=${uses[0]}
    elif ((${#uses[@]} > 1)); then
      pack=operations
    elif named_by_menus "$f"; then
      pack=menus
    else
      pack=operations
    fi
  fi
  echo -e "$f\t$pack"
done
