#!/usr/bin/env bash
# The real binary over real HTTPS: it keeps its account, and "Try Again!" works once the backend is up.
source "$(dirname "$0")/common.sh"

# players PROFILE: who has signed in there, one line per start.
players() { grep -s '"set_player_id"' "$1/journal.jsonl" | grep -oE '[0-9a-f-]{36}' || true; }
has_started() { (($(players "$1" | wc -l) >= $2)); }

stop() {
  kill -TERM "$1"
  wait "$1" || fail "a program exited with code $? on SIGTERM"
}

expect_refusal 2 "missing.json" "$bin/plovaster" --backend "$work/missing.json"
echo '{"host": 1}' >"$work/malformed.json"
expect_refusal 2 "malformed.json" "$bin/plovaster" --backend "$work/malformed.json"

start_display

# The built-in backend, on a profile that the harness began.
"$bin/autoplay" --profile "$work/own" --days 1 >/dev/null
for start in 2 3; do
  "$bin/plovaster" --profile "$work/own" &
  game=$!
  until_true "start $start" has_started "$work/own" $start
  stop $game
done
(($(players "$work/own" | sort -u | wc -l) == 1)) || fail "a restart changed the account"

# A backend of its own, which is down at first.
"$bin/plovaster-backend" --data "$work/data" >/dev/null &
backend=$!
until_true "the backend" test -s "$work/data/backend.json"
cp "$work/data/backend.json" "$work/data/address.json"
port=$(grep -oE '"port": *[0-9]+' "$work/data/address.json" | grep -oE '[0-9]+')
stop $backend

"$bin/plovaster" --profile "$work/guest" --backend "$work/data/address.json" 2>"$work/log" &
game=$!
until_true "the sign-in to fail" grep -q "NakamaSystem, initialize failed" "$work/log"
"$bin/plovaster-backend" --data "$work/data" --port "$port" >/dev/null &
try_again() { has_started "$work/guest" 1 || { xdotool mousemove 240 612 click 1 && false; }; }
until_true "the retry to work" try_again
stop $game
