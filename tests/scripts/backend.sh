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
