#!/usr/bin/env bash
# A profile whose grants a proxy refused is killed, then plays a day on the built-in backend as another
# account there, and then on the first server again. Each server's writes go to their own player: the
# referee finds nothing amiss either time, and on the first server the grants left behind land.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

journal=$work/player/pending_writes.json
# The writes that the journal still holds: those put and not dropped since it was last written anew.
live_writes() {
  comm -23 <(grep -o '"put":"write-[0-9]*"' "$journal" | sed 's/.*write-//; s/"//' | sort -u) \
    <(grep -o '"drop":"write-[0-9]*"' "$journal" | sed 's/.*write-//; s/"//' | sort -u) | wc -l
}
# play FLAGS...: the last line of autoplay's report, which must find no violation.
play() {
  local result
  result=$("$bin/autoplay" --profile "$work/player" --days 1 "$@" 2>"$work/errors" | tail -n 1) ||
    fail "autoplay $* exited with code $?: $(tail -n 5 "$work/errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "autoplay $*: $result"
}

start
"$bin/fault-proxy" --data "$data" --address "$work/proxy.json" --refuse GrantAsync --log "$work/refusing.log" &
proxy=$!
until_true "the proxy" test -s "$work/proxy.json"

"$bin/autoplay" --profile "$work/player" --backend "$work/proxy.json" --days 1 >/dev/null 2>&1 &
first=$!
until_running $first "" "two refused grants" \
  bash -c '(($(grep -cs "GrantAsync 503" "$0" || true) >= 2))' "$work/refusing.log"
kill -KILL $first
wait $first 2>/dev/null || true
kill $proxy
wait $proxy 2>/dev/null || true
left=$(live_writes)
((left > 0)) || fail "the refused grants were not kept"

play
((left <= $(live_writes))) || fail "the first server's writes were sent to the built-in backend"

rm "$work/proxy.json"
"$bin/fault-proxy" --data "$data" --address "$work/proxy.json" --log "$work/passing.log" &
until_true "the proxy" test -s "$work/proxy.json"
play --backend "$work/proxy.json"
grep -q "GrantAsync 200 passed" "$work/passing.log" || fail "no grant landed on the first server"
(($(live_writes) == 0)) || fail "$(live_writes) writes are left pending"
