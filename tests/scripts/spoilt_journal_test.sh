#!/usr/bin/env bash
# Grants left unsent (refused by a proxy, then a kill) are kept in a journal on a 2-MB disk, which is then
# spoilt: its last line cut, or a copy of a record cut one character short put after it. The first is read on
# the full disk and the game killed again. Once there is room, every grant that the spoilt journal still held
# whole lands, and the referee finds nothing amiss. So do the grants left unsent where a folder stood in the
# journal's place at the start. Twelve starts on a journal spoilt anew leave only the newest three copies.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

small_disk

# grant_keys PROFILE: the keys of the grants that its journal still holds whole.
grant_keys() {
  local number
  for number in $(live_writes "$1"); do
    grep "^{\"put\":\"write-$number\",.*GrantAsync.*}}$" "$1/pending_writes.json" |
      grep -o 'day-[0-9a-f-]*-order-[0-9]*' || true
  done | sort -u
}
# play PROFILE: a day against the backend, which the referee must find sound.
play() {
  local result
  result=$("$bin/autoplay" --profile "$1" --backend "$data/backend.json" --days 1 2>"$work/errors" |
    tail -n 1) || fail "autoplay exited with code $?: $(tail -n 5 "$work/errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "autoplay: $result"
}

start
cut=$disk/cut copied=$disk/copied folder=$disk/folder
leave_refused_grants "$cut"
leave_refused_grants "$copied"
mkdir -p "$folder/pending_writes.json/inside"
leave_refused_grants "$folder"
folder_keys=$(grant_keys "$folder")
[[ -n $folder_keys ]] || fail "no grant is kept in the folder's place"

journal=$cut/pending_writes.json
head -c -5 "$journal" >"$work/spoilt" && cat "$work/spoilt" >"$journal"
cut_keys=$(grant_keys "$cut")
[[ -n $cut_keys ]] || fail "no grant is kept whole in the cut journal"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
(($(df --output=avail "$disk" | tail -n 1) == 0)) || fail "the disk is not full: $(df "$disk")"
leave_refused_grants "$cut"
cmp -s "$journal" "$work/spoilt" || fail "the spoilt journal was given up on a full disk"
rm "$disk/filler"

journal=$copied/pending_writes.json
copied_keys=$(grant_keys "$copied")
[[ -n $copied_keys ]] || fail "no grant is kept in the second journal"
record=$(grep -m 1 '^{"put":"write-[0-9]*",.*GrantAsync' "$journal")
printf '%s\n' "${record%?}" >>"$journal"

play "$cut"
play "$copied"
play "$folder"
for start in {1..12}; do
  echo "spoilt at start $start" >>"$cut/pending_writes.json"
  play "$cut"
done
spoilt=("$cut"/pending_writes.spoilt-*)
((${#spoilt[@]} <= 3)) || fail "${#spoilt[@]} spoilt copies are kept"
grep -qx 'spoilt at start 12' "${spoilt[@]}" || fail "the newest spoilt copy is not kept"
kill_backend
for key in $cut_keys $copied_keys $folder_keys; do
  (($(sqlite3 -readonly "$data/backend.sqlite" "SELECT count(*) FROM applied_keys WHERE key = '$key'") == 1)) ||
    fail "the kept grant $key did not land"
done
echo "$(wc -w <<<"$cut_keys $copied_keys $folder_keys") kept grants landed"
