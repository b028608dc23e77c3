# A new player does the tutorial with the mouse, in the real window and over the real local backend.
source "$(dirname "$0")/common.sh"

profile=$work/profile
step_shown() { grep -qsE "ftue_v1.*\"$1\"" "$profile"/journal*; }
finished() { grep -qs ftue_finished "$profile"/preferences*; }

# Places are pixels of the 480 x 960 window. Each gesture is repeated until the game answers it.
tap() { xdotool mousemove "$1" "$2" click 1; }
tap_the_box() { tap 109 898 && step_shown 2; }
# The items roll a little as they land, so the left one is felt for. A carried item rides 89 pixels above the
# pointer; one dropped just short of its partner is picked up again there.
merge_the_two() {
  for from in "160 468" "160 444" "136 468" "184 468" "160 492" "320 468"; do
    xdotool mousemove $from mousedown 1 sleep 0.2 mousemove 240 520 sleep 0.2 mousemove 320 557 sleep 0.3 mouseup 1
    step_shown 3 && return
  done
}
send_the_order() { tap 408 193 && finished; }

start_display
"$bin/plovaster" --profile "$profile" --size 480x960 2>"$work/errors" &
game=$!
until_running $game "$work/errors" "the first step" step_shown 1
until_running $game "$work/errors" "the two items" tap_the_box
until_running $game "$work/errors" "the merge" merge_the_two
until_running $game "$work/errors" "the delivery" send_the_order
kill -TERM $game
wait $game || fail "the game exited with code $?: $(<"$work/errors")"
