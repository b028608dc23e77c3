#!/usr/bin/env bash
# The board sandbox in a real window: a click on the cooler throws a drink, and it quits cleanly.
source "$(dirname "$0")/common.sh"

throws_a_drink() {
  xdotool mousemove 240 900 click 1
  grep -q "^itemId:R2B[1-3]L[1-5]$" "$work/log"
}

expect_refusal 2 "--huge" "$bin/board-sandbox" --huge

start_display
"$bin/board-sandbox" --profile "$work/profile" 2>"$work/log" &
sandbox=$!
until_running $sandbox "$work/log" "the board" grep -q "Merge cam ratio fixed" "$work/log"
until_running $sandbox "$work/log" "a thrown drink" throws_a_drink
kill -TERM $sandbox
wait $sandbox || fail "the sandbox exited with code $?: $(<"$work/log")"
! grep Exception "$work/log" || fail "the sandbox logged an error"
