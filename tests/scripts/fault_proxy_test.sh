#!/usr/bin/env bash
# The fault proxy that other scripts stand between a game and the backend: each rule spoils the requests it
# names, before or after the backend applied them, and lets the others through untouched.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

start
sign_in some-device
start_fault_proxy --refuse-before 3 --refuse-after 4 --refuse Consume --hold 'POST /v2/rpc/Vorne.Roz.EconomyNakamaSystem.Purchase:0.1' --log "$work/requests"
port=$(member port <"$work/proxy.json")
through() {
  curl --silent --max-time 30 --noproxy '*' --cacert "$data/certificate.pem" --write-out ' %{http_code}' \
    -H 'Content-Type: application/json' -H "$bearer" "https://127.0.0.1:$port$1" "${@:2}"
}
coins() { call /v2/account -H "$bearer" | sed -E 's/.*\\"coins\\":([0-9]+).*/\1/'; }
grant='/v2/rpc/Vorne.Roz.EconomyNakamaSystem.GrantAsync'
one_coin='"{\"currencies\":{\"coins\":1}}"'

before=$(coins)
[[ $(through $grant -d "$one_coin") == *' 200' ]] || fail "the first grant was not let through"
[[ $(through /v2/account) == *'"user"'*' 200' ]] || fail "a read was not let through, with its body"
[[ $(through $grant -d "$one_coin") == *'503 Service Unavailable'*' 503' ]] || fail "the 3rd was not refused"
[[ $(coins) == $((before + 1)) ]] || fail "a request refused before the backend reached it"
[[ $(through $grant -d "$one_coin") == *' 503' ]] || fail "the 4th was not refused"
[[ $(coins) == $((before + 2)) ]] || fail "a request refused after the backend was not applied"
consume='/v2/rpc/Vorne.Roz.EconomyNakamaSystem.ConsumeAsync'
[[ $(through $consume -d '"{\"consumables\":{}}"') == *' 503' ]] || fail "a named request was not refused"
purchase='/v2/rpc/Vorne.Roz.EconomyNakamaSystem.PurchaseStoreItemAsync'
for _ in 1 2; do through $purchase -d '"{\"item_id\":\"refill_ticket\"}"' >/dev/null; done
[[ $(grep -c 'Purchase.* held, then passed' "$work/requests") == 1 ]] || fail "not the first purchase alone was held"
[[ $(grep -c . "$work/requests") == 7 ]] || fail "not one line a request: $(<"$work/requests")"
grep -q "ConsumeAsync 503 refused before the backend" "$work/requests" || fail "the log does not say why: $(<"$work/requests")"

# Its own pages carry no Date unless they are dated, and a firewall's 403 answers the first few of a kind.
[[ $(through $consume -D - -o /dev/null) != *[Dd]ate:* ]] || fail "a page of the proxy's own was dated"
kill_fault_proxy
start_fault_proxy --port "$port" --forbid GrantAsync:2 --page-date 86400
before=$(coins)
forbidden=$(through $grant -d "$one_coin" -D -)
[[ $forbidden == *'403 Forbidden'*' 403' ]] || fail "the first grant was not forbidden: $forbidden"
page_date=$(sed -n 's/^[Dd]ate: *//p' <<<"$forbidden" | tr -d '\r')
(($(date -d "$page_date" +%s) - $(date +%s) > 86000)) || fail "the page was not dated a day ahead: $page_date"
[[ $(through $grant -d "$one_coin") == *'403 Forbidden'*' 403' ]] || fail "the second grant was not forbidden"
[[ $(through $grant -d "$one_coin") == *' 200' ]] || fail "the third grant was forbidden"
[[ $(through /v2/account) == *' 200' ]] || fail "a request of another kind was forbidden"
[[ $(coins) == $((before + 1)) ]] || fail "a forbidden grant reached the backend"
expect_refusal 2 "--forbid" "$bin/fault-proxy" --data "$data" --forbid GrantAsync

# An outage: the same port after a kill, and a backend that does not answer meanwhile.
kill_fault_proxy
start_fault_proxy --port "$port"
kill_backend
[[ $(through /v2/account) == *' 502' ]] || fail "a backend that is away was not answered 502"
