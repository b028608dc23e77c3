# The backend as a crowd finds it: connections beyond its cap are refused, and those it has are still served.
source "$(dirname "$0")/common.sh"
data=$work/data

"$bin/plovaster-backend" --data "$data" --max-connections 2 >"$work/out" 2>"$work/log" &
until_true "the backend to listen" grep -q Listening "$work/out"
port=$(sed -E 's/.*"port":([0-9]+).*/\1/' "$data/backend.json")
tls=(openssl s_client -brief -connect "127.0.0.1:$port" -CAfile "$data/certificate.pem" -verify_return_error)
served() { [[ $(curl --silent --noproxy '*' --cacert "$data/certificate.pem" --write-out '%{http_code}' \
  "https://127.0.0.1:$port/v2/account") == *401 ]]; }

# Two idle connections, as a game keeps them, each fed through a pipe of its own.
mkfifo "$work/first" "$work/second"
"${tls[@]}" <"$work/first" >"$work/first.out" 2>&1 &
exec 5>"$work/first"
"${tls[@]}" <"$work/second" >"$work/second.out" 2>&1 &
exec 6>"$work/second"
until_true "the first connection" grep -q 'CONNECTION ESTABLISHED' "$work/first.out"
until_true "the second connection" grep -q 'CONNECTION ESTABLISHED' "$work/second.out"

! "${tls[@]}" </dev/null >"$work/third.out" 2>&1 || fail "a third connection was served"
! served || fail "a request on a third connection was served"
grep -qx 'The local backend refuses new connections: 2 are open, the most that it serves at once.' "$work/log" ||
  fail "the refusal was not logged: $(cat "$work/log")"

# The connections that it has are served as before.
printf 'HEAD / HTTP/1.1\r\nHost: localhost\r\n\r\n' >&5
until_true "a reply on the first connection" grep -q '^HTTP/1.1 ' "$work/first.out"

# Once one closes, its place is free.
exec 6>&-
until_true "a place to be freed" served
grep -q 'The local backend serves new connections again, after refusing ' "$work/log" ||
  fail "the end of the refusals was not logged"
