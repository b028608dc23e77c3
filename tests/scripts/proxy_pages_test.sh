#!/usr/bin/env bash
# A proxy in front of the backend answers some requests with HTML pages of its own, which say nothing of what
# the backend did. Grants left unsent by a kill land once at the next launch when the proxy's undated pages
# answer every third request while the device's clock is 40 days ahead, and again when those pages are dated
# a year ahead: only the backend's own replies tell its clock. A new player whose first three grants meet a
# firewall's 403 has them land too: only the backend's own refusal drops a write.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

use_fake_clock

# play NAME CLOCK_OFFSET: one day through the fault proxy, with the device's clock that far off; the game's
# standard error goes to $work/NAME.errors.
play() {
  local result
  result=$(faketime -f "$2" "$bin/autoplay" --profile "$work/$1" --backend "$work/proxy.json" --days 1 \
    2>"$work/$1.errors" | tail -n 1) || fail "$1: autoplay exited with code $?: $(tail -n 5 "$work/$1.errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "$1: $result"
  ! grep -E "kept longer than the backend remembers|was refused, and is dropped" "$work/$1.errors" ||
    fail "$1: a grant was dropped"
  (($(live_writes "$work/$1" | wc -l) == 0)) || fail "$1: writes are left pending"
}

start
for launch in "ahead +40d" "dated +0 --page-date $((365 * 24 * 60 * 60))"; do
  read -r name offset flags <<<"$launch"
  leave_refused_grants "$work/$name"
  (($(live_writes "$work/$name" | wc -l) > 0)) || fail "$name: the refused grants were not kept"
  # shellcheck disable=SC2086 # the flags are words
  start_fault_proxy --refuse-before 3 $flags --log "$work/$name.requests"
  play "$name" "$offset"
  grep -q "GrantAsync 200 passed" "$work/$name.requests" || fail "$name: no grant went through the proxy"
  grep -q " 503 refused before the backend" "$work/$name.requests" || fail "$name: the proxy refused nothing"
  kill_fault_proxy
done

start_fault_proxy --forbid GrantAsync:3 --log "$work/forbidden.requests"
play forbidden +0
(($(grep -c "GrantAsync 403 forbidden" "$work/forbidden.requests") == 3)) || fail "not three grants were forbidden"
