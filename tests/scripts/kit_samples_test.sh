#!/usr/bin/env bash
# Both kit samples in a real window; the demo signs in to a real backend and runs its example.
source "$(dirname "$0")/common.sh"

has_window() { xdotool search --onlyvisible --name "$1" >/dev/null; }
logged() { grep -q "$1" "$work/demo.log"; }
click_until_logged() { logged "$1" || { xdotool mousemove 240 480 click 1; false; }; }

start_display

"$bin/kit-sample" --profile "$work/sample" &
sample=$!
until_true "the sample's window" has_window kit-sample
kill -TERM $sample
wait $sample || fail "kit-sample exited with code $?"

"$bin/plovaster-backend" --data "$work/backend" >/dev/null &
until_true "the backend" test -s "$work/backend/backend.json"
"$bin/kit-demo" --profile "$work/demo" --backend "$work/backend/backend.json" 2>"$work/demo.log" &
demo=$!
until_true "the demo's services" logged "LeaderboardsNakamaSystem, is initialized."
until_true "the example" click_until_logged "Reading the leaderboard failed: ApiResponseException"
logged "not allowed to create team" || fail "the refused team is not in the log"
logged "is part of team" || fail "the team is not in the log"
kill -TERM $demo
wait $demo || fail "kit-demo exited with code $?: $(<"$work/demo.log")"
