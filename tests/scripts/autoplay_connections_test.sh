#!/usr/bin/env bash
# Three days of play open a handful of connections to the backend: only a sign-in and a request that is not
# safe to repeat go out on a new one, and the reads and analytics events share those that the game keeps.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

strace -f -qq -o /dev/null true 2>/dev/null || skip "strace cannot trace a program here"
start
port=$(member port <"$data/backend.json")
# The leak check stops the program's threads as a tracer does, which it cannot while strace traces them.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  strace -f -qq -e trace=connect -o "$work/connects" \
  "$bin/autoplay" --profile "$work/profile" --backend "$data/backend.json" --days 3 >"$work/autoplay" 2>&1 ||
  fail "autoplay failed: $(<"$work/autoplay")"
[[ $(tail -n 1 "$work/autoplay") == *'"days_completed":3,'*'"violations":0}' ]] ||
  fail "three days were not played soundly: $(tail -n 1 "$work/autoplay")"
connections=$(grep -c "htons($port)" "$work/connects" || true)
((connections >= 1 && connections <= 5)) || fail "three days opened $connections connections to the backend"
