# Shared by the script tests of the backend as a program, after common.sh: it keeps its data in $data.
data=$work/data

# member NAME: the value of that member of the JSON on standard input.
member() { sed -E "s/.*\"$1\":\"?([^\",}]*).*/\1/"; }

# Starts the backend and waits for it to listen; $server is its process.
start() {
  # Emptied first, so that the wait below cannot read the last run's line.
  : >"$work/log"
  "$bin/plovaster-backend" --data "$data" >"$work/log" &
  server=$!
  until_true "the backend to listen" grep -q Listening "$work/log"
}

# Ends it without warning.
kill_backend() {
  kill -KILL $server
  wait $server 2>/dev/null || true
}

# call PATH CURL_FLAGS...: prints the body and then the status.
call() {
  curl --silent --max-time 30 --noproxy '*' --cacert "$data/certificate.pem" --write-out ' %{http_code}' \
    -H 'Content-Type: application/json' "https://127.0.0.1:$(member port <"$data/backend.json")$1" "${@:2}"
}

# sign_in DEVICE: sets $bearer to the authorization of that device's player.
sign_in() {
  bearer="Authorization: Bearer $(call /v2/account/authenticate/device -u "$(member key <"$data/backend.json"):" \
    -d "{\"id\":\"$1\"}" | member token)"
}

# in_one_write TEXT: sends the text, with printf's escapes, in one TLS write, and prints what comes back until
# the backend closes the connection; fails if it is still open after 30 s.
in_one_write() {
  printf "$1" | timeout 30 openssl s_client -quiet -connect "127.0.0.1:$(member port <"$data/backend.json")" \
    -CAfile "$data/certificate.pem" -verify_return_error 2>/dev/null
}

# start_fault_proxy FLAGS...: starts the fault proxy in front of the backend and waits for it to listen; its
# address file is $work/proxy.json and $proxy its process. Started again with the same --port, it takes up
# where it left off, as after an outage.
start_fault_proxy() {
  : >"$work/proxy.log"
  "$bin/fault-proxy" --data "$data" --address "$work/proxy.json" "$@" >"$work/proxy.log" &
  proxy=$!
  until_running $proxy "$work/proxy.log" "the fault proxy to listen" grep -q Listening "$work/proxy.log"
}
# Ends it without warning, with the connections that it carries.
kill_fault_proxy() {
  kill -KILL $proxy
  wait $proxy 2>/dev/null || true
}

# live_writes PROFILE: the numbers of the writes that its journal still holds, those put and not dropped since
# it was last written anew, one a line.
live_writes() {
  local journal=$1/pending_writes.json
  comm -23 <(grep -o '"put":"write-[0-9]*"' "$journal" | sed 's/.*write-//; s/"//' | sort -u) \
    <(grep -o '"drop":"write-[0-9]*"' "$journal" | sed 's/.*write-//; s/"//' | sort -u)
}

# leave_refused_grants PROFILE: plays through a proxy that refuses grants until it has refused two, and kills
# the game and the proxy, so that the profile keeps grants unsent. The game's standard error goes to
# $work/errors.
leave_refused_grants() {
  rm -f "$work/proxy.json"
  : >"$work/refusing.log"
  "$bin/fault-proxy" --data "$data" --address "$work/proxy.json" --refuse GrantAsync --log "$work/refusing.log" &
  local proxy=$!
  until_true "the proxy" test -s "$work/proxy.json"
  "$bin/autoplay" --profile "$1" --backend "$work/proxy.json" --days 1 >/dev/null 2>"$work/errors" &
  local game=$!
  until_running $game "$work/errors" "two refused grants" \
    bash -c '(($(grep -cs "GrantAsync 503" "$0" || true) >= 2))' "$work/refusing.log"
  kill -KILL $game
  wait $game 2>/dev/null || true
  kill $proxy
  wait $proxy 2>/dev/null || true
}
