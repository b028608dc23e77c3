# The backend as a crowd finds it: a connection that sends no request is soon closed, and a newcomer takes
# the place of the one that has gone the longest without a whole request, kept alive or not yet done.
source "$(dirname "$0")/common.sh"
data=$work/data

"$bin/plovaster-backend" --data "$data" --max-connections 2 >"$work/out" 2>"$work/log" &
until_true "the backend to listen" grep -q Listening "$work/out"
port=$(sed -E 's/.*"port":([0-9]+).*/\1/' "$data/backend.json")
served() { [[ $(curl --silent --noproxy '*' --cacert "$data/certificate.pem" --write-out '%{http_code}' \
  "https://127.0.0.1:$port/v2/account") == *401 ]]; }

# connect NAME: a connection as a game keeps one, fed through a pipe of its own.
declare -A clients inputs
connect() {
  mkfifo "$work/$1.in"
  openssl s_client -brief -connect "127.0.0.1:$port" -CAfile "$data/certificate.pem" -verify_return_error \
    <"$work/$1.in" >"$work/$1.out" 2>&1 &
  clients[$1]=$!
  exec {input}>"$work/$1.in"
  inputs[$1]=$input
  until_true "connection $1" grep -q 'CONNECTION ESTABLISHED' "$work/$1.out"
}
replies() { (($(grep -c '^HTTP/1.1 ' "$work/$1.out") >= $2)); }
# ask NAME REPLIES: sends a request and waits for that many replies in all.
ask() {
  (trap '' PIPE && printf 'HEAD / HTTP/1.1\r\nHost: localhost\r\n\r\n' >&"${inputs[$1]}") 2>/dev/null ||
    fail "connection $1 was closed before its request $2"
  until_true "reply $2 on connection $1" replies "$1" "$2"
}
closed() { ! kill -0 "${clients[$1]}" 2>/dev/null; }

# A connection that says nothing is closed long before one that has been answered and kept alive, though it
# was opened later.
connect kept
ask kept 1
connect silent
until_true "the silent connection to be closed" closed silent
ask kept 2

# With every place taken, a newcomer takes that of the one kept alive with nothing to do, and the next one
# that of the connection which has sent nothing for longest, though it is not yet late.
connect first
connect second
until_true "the idle connection to make room" closed kept
served || fail "a newcomer was not served while no connection had a request"
until_true "the oldest silent connection to make room" closed first
! closed second || fail "a connection newer than the served newcomer's place was closed"
