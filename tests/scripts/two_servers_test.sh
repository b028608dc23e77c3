#!/usr/bin/env bash
# A profile whose grants a proxy refused is killed, then plays a day on the built-in backend as another
# account there, and then on the first server again. Each server's writes go to their own player: the
# referee finds nothing amiss either time, and on the first server the grants left behind land.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

# play FLAGS...: the last line of autoplay's report, which must find no violation.
play() {
  local result
  result=$("$bin/autoplay" --profile "$work/player" --days 1 "$@" 2>"$work/errors" | tail -n 1) ||
    fail "autoplay $* exited with code $?: $(tail -n 5 "$work/errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "autoplay $*: $result"
}

start
leave_refused_grants "$work/player"
left=$(live_writes "$work/player" | wc -l)
((left > 0)) || fail "the refused grants were not kept"

play
((left <= $(live_writes "$work/player" | wc -l))) || fail "the first server's writes were sent to the built-in backend"

rm "$work/proxy.json"
"$bin/fault-proxy" --data "$data" --address "$work/proxy.json" --log "$work/passing.log" &
until_true "the proxy" test -s "$work/proxy.json"
play --backend "$work/proxy.json"
grep -q "GrantAsync 200 passed" "$work/passing.log" || fail "no grant landed on the first server"
(($(live_writes "$work/player" | wc -l) == 0)) || fail "writes are left pending"
