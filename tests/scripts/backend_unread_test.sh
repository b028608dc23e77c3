#!/usr/bin/env bash
# Clients that pipeline requests and never read the answers keep no player out: while 32 of them crowd 16
# places, a fresh autoplay completes a day against the backend and no newcomer is refused, since a connection
# whose answer the client does not take in gets no further request read and gives up its place. A client that
# reads its answers slowly gets every one.
source "$(dirname "$0")/common.sh"
data=$work/data

"$bin/plovaster-backend" --data "$data" --max-connections 16 >"$work/out" 2>"$work/log" &
until_true "the backend to listen" grep -q Listening "$work/out"
port=$(sed -E 's/.*"port":([0-9]+).*/\1/' "$data/backend.json")
tls=(openssl s_client -quiet -connect "127.0.0.1:$port" -CAfile "$data/certificate.pem" -verify_return_error)

# heads N: that many requests, one after another.
heads() { yes $'HEAD / HTTP/1.1\r\nHost: localhost\r\n\r' | head -n $((3 * $1)) || true; }
# More requests than the answers of which the backend and the kernel between them could hold.
heads 40000 >"$work/requests"
# A crowd of 32 that sends them all at once, never reads, and connects anew every 8 s.
unread() {
  while :; do
    timeout 8 "${tls[@]}" <"$work/requests" 2>/dev/null | sleep 8
  done
}
# Their arrivals spread over the 8 s, after which they stay as many.
for _ in {1..32}; do
  unread &
  sleep 0.25
done
crowded=$(wc -l <"$work/log")

# 2000 requests read 100 answers at a time, a tenth of a second apart; the last asks to close.
{
  heads 1999
  printf 'HEAD / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n'
} >"$work/slow_requests"
slow_reader() {
  local answers=0 line
  while IFS= read -r line; do
    [[ $line == 'HTTP/1.1 '* ]] && ((++answers % 100 == 0)) && sleep 0.1
  done
  echo "$answers" >"$work/slow_answers"
}
"${tls[@]}" <"$work/slow_requests" 2>/dev/null | slow_reader &

"$bin/autoplay" --profile "$work/profile" --backend "$data/backend.json" --days 1 >"$work/autoplay" 2>&1 ||
  fail "autoplay failed: $(<"$work/autoplay")"
[[ $(tail -n 1 "$work/autoplay") == *'"days_completed":1,'* ]] || fail "no day was completed: $(<"$work/autoplay")"
! tail -n +"$((crowded + 1))" "$work/log" | grep 'refuses new connections' ||
  fail "a newcomer was refused while the crowd read nothing"
until_true "the slow reader to be answered" test -s "$work/slow_answers"
[[ $(<"$work/slow_answers") == 2000 ]] || fail "the slow reader got $(<"$work/slow_answers") answers of 2000"
