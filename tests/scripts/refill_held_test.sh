#!/usr/bin/env bash
# autoplay plays three days through a proxy that holds the first store purchase past the game's deadline, as
# a slow load balancer would. The game says that it failed, the player asks again, and the late one lands
# too: the backend still spends one ticket on each refill that was played.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

start
start_fault_proxy --hold PurchaseStoreItemAsync:15 --log "$work/requests"
"$bin/autoplay" --profile "$work/player" --backend "$work/proxy.json" --days 3 --seed 9001 \
  >"$work/result" 2>"$work/errors" || fail "autoplay exited with code $?: $(tail -n 5 "$work/errors")"
result=$(tail -n 1 "$work/result")
[[ $result == *'"days_completed":3,'*'"violations":0}' ]] || fail "unexpected result: $result"
refills=$(member refills <<<"$result")
((refills > 0)) || fail "no refill was played: $result"
# Past the game's deadline on its virtual clock, the held purchase may land after autoplay has ended.
until_true "the held purchase to land" grep -q 'PurchaseStoreItemAsync.* held, then passed' "$work/requests"

# A player starts with 3 tickets, and gets more by coins (a key of its own) or by a video.
kill_backend
query() { sqlite3 -readonly "$data/backend.sqlite" "$1"; }
(($(query "SELECT count(*) FROM users") == 1)) || fail "not one player on the backend"
held=$(query "SELECT count FROM balances WHERE id = 'tickets'")
bought=$(query "SELECT count(*) FROM applied_keys WHERE key LIKE '%-ticket'")
watched=$(query "SELECT count(*) FROM viewings WHERE complete_time IS NOT NULL")
spent=$((3 + bought + watched - held))
((spent == refills)) || fail "$spent tickets were spent on $refills refills ($bought bought, $watched by videos, $held held)"
