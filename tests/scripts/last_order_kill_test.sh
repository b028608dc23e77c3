#!/usr/bin/env bash
# A new player's game, slowed down on one core beside a busy loop, is killed as soon as its journal holds the
# grant of the day's last order. The next start delivers that order no more: the day completes once, and the
# referee finds nothing amiss.
source "$(dirname "$0")/common.sh"

core=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
taskset -c "$core" bash -c 'while :; do :; done' &

# last_grant_kept JOURNAL: it holds the grant of the last order of the day that its first save describes.
last_grant_kept() {
  local orders
  orders=$(grep -m 1 -o '"put":"write-[0-9]*".*dayProgress.*' "$1" 2>/dev/null | grep -o 'comboTime' | wc -l)
  ((orders > 0)) && grep -qs "GrantAsync.*-order-$orders\\\\\"" "$1"
}

for seed in 4106 4107 4108; do
  profile=$work/player$seed
  taskset -c "$core" "$bin/autoplay" --profile "$profile" --days 1 --seed $seed >/dev/null 2>"$work/errors" &
  game=$!
  deadline=$((SECONDS + 120))
  until last_grant_kept "$profile/pending_writes.json"; do
    kill -0 $game 2>/dev/null || fail "seed $seed: autoplay ended before the last order: $(tail -n 5 "$work/errors")"
    ((SECONDS < deadline)) || fail "seed $seed: waited in vain for the last order's grant"
  done
  kill -KILL $game
  wait $game 2>/dev/null || true

  result=$("$bin/autoplay" --profile "$profile" --days 1 --seed $seed 2>"$work/errors" | tail -n 1) ||
    fail "seed $seed: autoplay exited with code $?: $(tail -n 5 "$work/errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "seed $seed: $result"
done
