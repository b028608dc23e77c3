#!/usr/bin/env bash
# Behind a proxy that closes every connection idle for 20 ms, as some load balancers are set to, the game
# plays on: a request safe to repeat goes again on a new connection, and any other goes out on a new one.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

expect_refusal 2 "--idle-close" "$bin/fault-proxy" --data "$data" --idle-close soon

start
start_fault_proxy --idle-close 0.02
result=$("$bin/autoplay" --profile "$work/profile" --backend "$work/proxy.json" --days 2 | tail -n 1) ||
  fail "autoplay through the proxy: $result"
[[ $result == '{"day":3,"days_completed":2,'*'"violations":0}' ]] || fail "unexpected result: $result"
