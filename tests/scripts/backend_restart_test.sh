# The automatic player plays through restarts of the backend: killed without warning and started again on
# the same folder, which then refuses every token from before.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

# reached DAY: the player's score on the board says that it is on that day or later.
reached() {
  local board
  board=$(call '/v2/leaderboard/user?limit=1' -H "$bearer")
  [[ $board != *' 401' ]] || { sign_in device-of-the-referee && return 1; }
  [[ $board == *'"records"'* ]] && (($(member score <<<"$board") >= $1))
}

start
sign_in device-of-the-referee
before=$bearer
"$bin/autoplay" --profile "$work/player" --backend "$data/backend.json" --days 4 >"$work/result" 2>"$work/errors" &
player=$!

for day in 2 3; do
  until_true "the player to reach day $day" reached $day
  kill -0 $player 2>/dev/null || fail "the player finished before the backend was restarted"
  kill_backend
  start
done

wait $player || fail "autoplay through restarts: $(tail -n 1 "$work/result") $(grep -m 3 -e Violation -e 'No reply' "$work/errors")"
result=$(tail -n 1 "$work/result")
# A write that the kill cut off may be lost, as the backend never acknowledged it; nothing may count twice.
[[ $result == *'"days_completed":4,'*'"violations":0}' ]] || fail "unexpected result: $result"
[[ $(call /v2/account -H "$before") == *'"code":16'*' 401' ]] || fail "a token from before the restarts passed"
