#!/usr/bin/env bash
# The real binary in a real window: it draws, refuses what it should, and quits cleanly.
source "$(dirname "$0")/common.sh"

shows_a_picture() { (($(xwd -root -silent | convert xwd:- -format %k info:) > 100)); }

expect_refusal 2 "--size" "$bin/plovaster" --size huge
expect_refusal 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$bin/plovaster" --profile "$work/profile"

start_display
"$bin/plovaster" --profile "$work/profile" 2>"$work/errors" &
game=$!
until_running $game "$work/errors" "a picture" shows_a_picture
expect_refusal 1 "already running" "$bin/plovaster" --profile "$work/profile"
kill -TERM $game
wait $game || fail "the game exited with code $? on SIGTERM: $(<"$work/errors")"
