#!/usr/bin/env bash
# Both kit samples in a real window. The demo wires every service of the kit to a real backend: they start in
# the order they were registered, the example's event reaches every analytics service and then Firebase
# alone, its first error ends it and shows on the page, and the account is kept for the next start.
source "$(dirname "$0")/common.sh"

has_window() { xdotool search --onlyvisible --name "$1" >/dev/null; }
logged() { grep -q "$1" "$work/demo.log"; }
click_until_logged() { logged "$1" || { xdotool mousemove 240 480 click 1; false; }; }
journaled() { grep -c "\"sdk\":\"$1\",\"event\":\"$2\"" "$work/demo/journal.jsonl" || true; }
launched() { [[ $(journaled analytics launch) == 1 ]]; }
player() { sed -n 's/^Initialized session: //p' "$work/demo.log"; }
run_demo() {
  # Emptied first: the background start would empty it only later, after the wait below read the last run's.
  : >"$work/demo.log"
  "$bin/kit-demo" --profile "$work/demo" --backend "$work/backend/backend.json" 2>"$work/demo.log" &
  demo=$!
  until_running $demo "$work/demo.log" "the demo's services" logged "LeaderboardsNakamaSystem, is initialized."
}
quit_demo() {
  kill -TERM $demo
  wait $demo || fail "kit-demo exited with code $?: $(<"$work/demo.log")"
}

start_display

"$bin/kit-sample" --profile "$work/sample" 2>"$work/sample.log" &
sample=$!
until_running $sample "$work/sample.log" "the sample's window" has_window kit-sample
kill -TERM $sample
wait $sample || fail "kit-sample exited with code $?: $(<"$work/sample.log")"

"$bin/plovaster-backend" --data "$work/backend" >/dev/null 2>"$work/backend.log" &
until_running $! "$work/backend.log" "the backend" test -s "$work/backend/backend.json"
run_demo
started=$(sed -n 's/, is initialized\.$//p' "$work/demo.log" | paste -sd,)
[[ $started == "Firebase Service,Dive Service,Facebook Service,NakamaSystem,TeamNakamaSystem,EconomyNakamaSystem,LeaderboardsNakamaSystem" ]] ||
  fail "the services started as: $started"
until_running $demo "$work/demo.log" "the launch" launched
first=$(player)
[[ -n $first ]] || fail "no player signed in: $(<"$work/demo.log")"

# The backend's accounts have no metadata, so the example's rule refuses the team, and that ends it. The page
# says so, where it said that the terminal would.
outcome_line() { import -window root -crop 480x90+0+545 png:- | md5sum; }
before=$(outcome_line)
until_running $demo "$work/demo.log" "the example" click_until_logged "Unhandled InvalidOperationException: User $first not allowed to create team."
shows_the_outcome() { [[ $(outcome_line) != "$before" ]]; }
until_running $demo "$work/demo.log" "the page to show how the example ended" shows_the_outcome
[[ $(journaled analytics "Button clicked") == 1 && $(journaled mobile_analytics "Button clicked") == 2 ]] ||
  fail "the example's event went astray: $(<"$work/demo/journal.jsonl")"
! logged "is part of team" && ! logged "records are" || fail "the example went on after its error"
quit_demo

run_demo
[[ $(player) == "$first" ]] || fail "the second start signed in $(player), not $first"
quit_demo
