#!/usr/bin/env bash
# autoplay plays five days in one launch against the backend program, through a proxy that stops for 75 s
# in the middle, as a load balancer in front of a restarting server would. What it delivered is on the
# backend, once: the referee's books are exact.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

start
port=$(member port <"$data/backend.json")
proxy_port=$((port + 1))
sed "s/\"port\": *$port/\"port\": $proxy_port/" "$data/backend.json" >"$work/proxy.json"
grep -q "$proxy_port" "$work/proxy.json" || fail "the proxy's address was not written: $(<"$work/proxy.json")"

start_proxy() {
  socat TCP-LISTEN:$proxy_port,fork,reuseaddr TCP:127.0.0.1:$port &
  proxy=$!
  until_true "the proxy" bash -c "exec 3<>/dev/tcp/127.0.0.1/$proxy_port"
}
# With the connections that it carries.
stop_proxy() {
  pkill -KILL -P $proxy || true
  kill -KILL $proxy
  wait $proxy 2>/dev/null || true
}

start_proxy
"$bin/autoplay" --profile "$work/player" --backend "$work/proxy.json" --days 5 >"$work/result" 2>"$work/errors" &
play=$!
# Once its first order is paid, in the middle of the first day.
until_true "the first paid order" grep -qs GrantAsync "$work/player/pending_writes.json"
kill -0 $play 2>/dev/null || fail "autoplay ended before the outage: $(tail -n 5 "$work/errors")"
stop_proxy
sleep 75
start_proxy
wait $play || fail "autoplay exited with code $?: $(tail -n 5 "$work/errors")"
result=$(tail -n 1 "$work/result")
[[ $result == *'"days_completed":5,'*'"violations":0}' ]] || fail "unexpected result: $result"
