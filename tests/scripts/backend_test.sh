# The backend as a program: over real HTTPS, under bad requests, and killed without warning.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

grant() { call /v2/rpc/Vorne.Roz.EconomyNakamaSystem.GrantAsync -H "$bearer" "$@"; }
one_coin='"{\"currencies\":{\"coins\":1}}"'

expect_refusal 2 --data "$bin/plovaster-backend"
start
port=$(member port <"$data/backend.json")
[[ -z $(find "$data" -perm /077) ]] || fail "others can read the backend's files"
expect_refusal 1 "port $port" "$bin/plovaster-backend" --data "$work/other" --port "$port"
address=$(<"$data/backend.json")
# One let through would serve until it was stopped.
expect_refusal 1 "another local backend is already running on the folder $data" \
  timeout 60 "$bin/plovaster-backend" --data "$data"
[[ $(<"$data/backend.json") == "$address" ]] || fail "a second backend on the folder changed its address"

sign_in some-device

# Each of these would grant a coin if it were let through.
{ echo -n "$one_coin"; head -c 300000 /dev/zero | tr '\0' ' '; } >"$work/huge"
[[ $(grant --data-binary @"$work/huge") == *'"code":3'*' 413' ]] || fail "an oversized request was not refused"
[[ $(grant -H 'Transfer-Encoding: chunked' -d "$one_coin") == *' 411' ]] || fail "a body of no stated length was not refused"
[[ $(grant -H "Content-Length: ${#one_coin}.0" -d "$one_coin") == *'"code":3'*' 400' ]] ||
  fail "a length that is not a number was read"
# Two lengths that differ: a proxy in front might have read the other, and taken what follows for a request.
grant_request="POST /v2/rpc/Vorne.Roz.EconomyNakamaSystem.GrantAsync HTTP/1.1\r\nHost: localhost\r\n$bearer\r\n"
reply=$(in_one_write "${grant_request}Content-Length: ${#one_coin}\r\nContent-Length: 1\r\n\r\n$one_coin") ||
  fail "the connection stayed open after two lengths"
[[ $reply == 'HTTP/1.1 400 '*'"code":3'* ]] || fail "two lengths were let through: $reply"

# A head that is refused ends its connection: the body that it leaves unread, a request of its own here, is
# not read as one.
key=$(member key <"$data/backend.json")
device='{"id":"hidden-device"}'
hidden=$'POST /v2/account/authenticate/device?create=true HTTP/1.1\r\nHost: localhost\r\nAuthorization: Basic '
hidden+="$(printf '%s:' "$key" | base64 -w0)"$'\r\nContent-Length: '"${#device}"$'\r\n\r\n'"$device"
long_line=$(head -c 9000 /dev/zero | tr '\0' a)
reply=$(in_one_write "POST /v2/account HTTP/1.1\r\nHost: localhost\r\nX-Long: $long_line\r\nContent-Length: ${#hidden}\r\n\r\n$hidden") ||
  fail "the connection stayed open after a refused head"
[[ $reply == 'HTTP/1.1 400 '* ]] && (($(grep -c '^HTTP/1.1 ' <<<"$reply") == 1)) ||
  fail "a refused head was not answered once: $reply"
[[ $(call '/v2/account/authenticate/device?create=false' -u "$key:" -d "$device") == *' 404' ]] ||
  fail "the request hidden in a refused one's body made an account"
# A head may hold 1 MB, however short its lines.
filler=$(for n in $(seq 1100); do printf 'X-Filler-%d: %s\r\n' "$n" "${long_line:0:1000}"; done)
reply=$(in_one_write "GET /v2/account HTTP/1.1\r\nHost: localhost\r\n$filler") ||
  fail "the connection stayed open after a head of more than 1 MB"
[[ $reply == 'HTTP/1.1 431 '* ]] || fail "a head of more than 1 MB was not refused: ${reply:0:200}"

# Requests that came together in one write are each answered, at once.
head='HEAD /v2/account HTTP/1.1\r\nHost: localhost\r\n'
reply=$(in_one_write "$head\r\n$head\r\n${head}Connection: close\r\n\r\n") ||
  fail "requests that came together were left waiting: $reply"
(($(grep -c '^HTTP/1.1 ' <<<"$reply") == 3)) || fail "three requests in one write were answered: $reply"

# Plain HTTP on the HTTPS port. The backend may hang up before the write, which must not end this script.
(trap '' PIPE && echo -e "GET / HTTP/1.1\r\n\r\n" >"/dev/tcp/127.0.0.1/$port") || true

for _ in 1 2 3 4 5; do [[ $(grant -d "$one_coin") == *' 200' ]] || fail "a grant failed"; done
kill_backend

# The same port and certificate serve again. The sessions were in memory, so the token is refused and the
# device signs in anew.
start
[[ $(call /v2/account -H "$bearer") == *'"code":16'*' 401' ]] || fail "a token from before the restart passed"
sign_in some-device
[[ $(call /v2/account -H "$bearer") == *'\"coins\":105'* ]] || fail "acknowledged grants were lost"

# It ends cleanly with a connection still open.
exec 4<>"/dev/tcp/127.0.0.1/$port"
kill -TERM $server
wait $server || fail "the backend did not end cleanly"
