#!/usr/bin/env bash
# autoplay plays in one launch against the backend program through a fault proxy that stops for 75 s, as a
# load balancer in front of a restarting server would: during start-up and sign-in, in the middle of an order
# and during the audit of a completed day. A second launch meets the same stops behind a proxy that also
# answers 503 to every 7th request before the backend sees it, and to every 11th after the backend applied it.
# What each delivered is on the backend, once: the referee's books are exact.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

outage_seconds=75

# The fault proxy of launch $name, on the port of its first start, with its flags and any given here.
start_proxy() {
  : >"$work/$name.proxy"
  "$bin/fault-proxy" --data "$data" --port "$port" --address "$work/$name.json" --log "$work/$name.requests" \
    "${proxy_flags[@]}" "$@" >"$work/$name.proxy" &
  proxy=$!
  until_running $proxy "$work/$name.proxy" "$name's proxy to listen" grep -q Listening "$work/$name.proxy"
  port=$(member port <"$work/$name.json")
  logged=$(grep -c . "$work/$name.requests" || true)
}
# Kills it with the connections that it carries, once autoplay has got this far.
stop_proxy() {
  [[ -z $play ]] || kill -0 $play 2>/dev/null || fail "$name: autoplay ended before the stop $1: $(tail -n 5 "$work/$name.errors")"
  kill -KILL $proxy
  wait $proxy 2>/dev/null || true
}
# until_playing WHAT COMMAND...
until_playing() { until_running $play "$work/$name.errors" "$name: $1" "${@:2}"; }
# proxy_logged PATTERN: the proxy started last has logged such a request.
proxy_logged() { tail -n +$((logged + 1)) "$work/$name.requests" | grep -q "$1"; }

# play_through_stops NAME DAYS PROXY_FLAGS...
play_through_stops() {
  name=$1 port=0 proxy_flags=("${@:3}") play=""
  trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
  trap 'exit 1' TERM
  start_proxy
  stop_proxy "for its address"
  "$bin/autoplay" --profile "$work/$name" --backend "$work/$name.json" --days "$2" \
    >"$work/$name.result" 2>"$work/$name.errors" &
  play=$!
  sleep $outage_seconds
  start_proxy

  # The tutorial's order is paid, and the next one is on the board.
  until_playing "the first paid order" proxy_logged "GrantAsync 200"
  stop_proxy "in the middle of an order"
  sleep $outage_seconds
  start_proxy

  # Once the day that was played through the stop has its score, the next day's score write is held up, and
  # the game with it; the proxy stops meanwhile. The referee's audit of that day then waits for the score.
  until_playing "a day's score" proxy_logged "POST /v2/leaderboard/user 200"
  stop_proxy "for a hold"
  start_proxy --hold "POST /v2/leaderboard:30"
  until_playing "the next score write" grep -q '"kind":"score"' "$work/$name/pending_writes.json"
  stop_proxy "during an audit"
  sleep $outage_seconds
  start_proxy
  grep -q "leaderboard/user 200 held" "$work/$name.requests" && fail "$name: the held score write was let through"

  wait $play || fail "$name: autoplay exited with code $?: $(tail -n 5 "$work/$name.errors")"
  result=$(tail -n 1 "$work/$name.result")
  [[ $result == *"\"days_completed\":$2,"*'"violations":0}' ]] || fail "$name: unexpected result: $result"
}

start
play_through_stops steady 5 &
steady=$!
play_through_stops flaky 3 --refuse-before 7 --refuse-after 11 &
flaky=$!
wait $steady || fail "the steady proxy's launch failed"
wait $flaky || fail "the flaky proxy's launch failed"
