#!/usr/bin/env bash
# Grants left unsent (refused by a proxy, then a kill) are kept in a journal on a 2-MB disk, which is then
# spoilt: its last line cut, or a copy of a record cut one character short put after it. The first is read on
# the full disk and the game killed again. Once there is room, every grant that the spoilt journal still held
# whole lands, and the referee finds nothing amiss.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

if ((EUID != 0)); then
  echo "SKIPPED: mounting a 2-MB disk needs root"
  exit 0
fi
disk=$work/disk
mkdir "$disk"
mount -t tmpfs -o size=2m tmpfs "$disk" || fail "a 2-MB disk could not be mounted"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount "$disk"; rm -rf "$work"' EXIT

# live PROFILE: the numbers of the writes that its journal still holds.
live() {
  local journal=$1/pending_writes.json
  comm -23 <(grep -o '"put":"write-[0-9]*"' "$journal" | sed 's/.*write-//; s/"//' | sort -u) \
    <(grep -o '"drop":"write-[0-9]*"' "$journal" | sed 's/.*write-//; s/"//' | sort -u)
}
# grant_keys PROFILE: the keys of the grants that its journal still holds whole.
grant_keys() {
  local number
  for number in $(live "$1"); do
    grep "^{\"put\":\"write-$number\",.*GrantAsync.*}}$" "$1/pending_writes.json" |
      grep -o 'day-[0-9a-f-]*-order-[0-9]*' || true
  done | sort -u
}
# until_refused PROFILE: plays through a proxy that refuses grants until it has refused two, and kills the game.
until_refused() {
  rm -f "$work/proxy.json"
  : >"$work/refusing.log"
  "$bin/fault-proxy" --data "$data" --address "$work/proxy.json" --refuse GrantAsync --log "$work/refusing.log" &
  local proxy=$!
  until_true "the proxy" test -s "$work/proxy.json"
  "$bin/autoplay" --profile "$1" --backend "$work/proxy.json" --days 1 >/dev/null 2>"$work/errors" &
  local game=$!
  until_running $game "$work/errors" "two refused grants" \
    bash -c '(($(grep -cs "GrantAsync 503" "$0" || true) >= 2))' "$work/refusing.log"
  kill -KILL $game
  wait $game 2>/dev/null || true
  kill $proxy
  wait $proxy 2>/dev/null || true
}
# play PROFILE: a day against the backend, which the referee must find sound.
play() {
  local result
  result=$("$bin/autoplay" --profile "$1" --backend "$data/backend.json" --days 1 2>"$work/errors" |
    tail -n 1) || fail "autoplay exited with code $?: $(tail -n 5 "$work/errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "autoplay: $result"
}

start
cut=$disk/cut copied=$disk/copied
until_refused "$cut"
until_refused "$copied"

journal=$cut/pending_writes.json
head -c -5 "$journal" >"$work/spoilt" && cat "$work/spoilt" >"$journal"
cut_keys=$(grant_keys "$cut")
[[ -n $cut_keys ]] || fail "no grant is kept whole in the cut journal"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
(($(df --output=avail "$disk" | tail -n 1) == 0)) || fail "the disk is not full: $(df "$disk")"
until_refused "$cut"
cmp -s "$journal" "$work/spoilt" || fail "the spoilt journal was given up on a full disk"
rm "$disk/filler"

journal=$copied/pending_writes.json
copied_keys=$(grant_keys "$copied")
[[ -n $copied_keys ]] || fail "no grant is kept in the second journal"
record=$(grep -m 1 '^{"put":"write-[0-9]*",.*GrantAsync' "$journal")
printf '%s\n' "${record%?}" >>"$journal"

play "$cut"
play "$copied"
kill_backend
for key in $cut_keys $copied_keys; do
  (($(sqlite3 -readonly "$data/backend.sqlite" "SELECT count(*) FROM applied_keys WHERE key = '$key'") == 1)) ||
    fail "the kept grant $key did not land"
done
echo "$(wc -w <<<"$cut_keys $copied_keys") kept grants landed"
