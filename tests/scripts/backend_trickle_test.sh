# Clients that trickle their requests and reconnect when they are closed keep no player out: while 32 of them
# crowd 16 places, a fresh autoplay completes a day against the backend, and no newcomer is refused, since the
# crowd never has a whole request to be answered.
source "$(dirname "$0")/common.sh"
data=$work/data

"$bin/plovaster-backend" --data "$data" --max-connections 16 >"$work/out" 2>"$work/log" &
until_true "the backend to listen" grep -q Listening "$work/out"
port=$(sed -E 's/.*"port":([0-9]+).*/\1/' "$data/backend.json")

# A crowd of 32 connections in one process: each sends the next byte of a TLS record every 2 s, and is opened
# anew when a byte cannot be sent.
trickle() {
  trap '' PIPE
  local connections=() i sent=0
  local record=('\x16' '\x03' '\x01' '\x02' '\x00' '\x01' '\x00' '\x01' '\xfc' '\x03' '\x03')
  while :; do
    for i in {0..31}; do
      { [[ -n ${connections[i]:-} ]] && printf "${record[sent % ${#record[@]}]}" >&"${connections[i]}"; } 2>/dev/null ||
        { [[ -n ${connections[i]:-} ]] && exec {connections[i]}>&-; exec {connections[i]}<>"/dev/tcp/127.0.0.1/$port"; }
    done
    sent=$((sent + 1))
    sleep 2
  done
}
trickle &

# Connections established to the backend's port, as the kernel lists them.
held() { (($(awk -v port="$(printf ':%04X$' "$port")" '$2 ~ port && $4 == "01"' /proc/net/tcp | wc -l) >= 16)); }
until_true "the crowd to take every place" held

"$bin/autoplay" --profile "$work/profile" --backend "$data/backend.json" --days 1 >"$work/autoplay" 2>&1 ||
  fail "autoplay failed: $(<"$work/autoplay")"
[[ $(tail -n 1 "$work/autoplay") == *'"days_completed":1,'* ]] || fail "no day was completed: $(<"$work/autoplay")"
! grep 'refuses new connections' "$work/log" || fail "a newcomer was refused while the crowd only trickled"
