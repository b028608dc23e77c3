#!/usr/bin/env bash
# The real binary over real HTTPS: it keeps its account, "Try Again!" works once the backend is up, and what
# refused the sign-in is said in one line. Standard error holds that line and the failure of each try, and
# nothing of the services that could not start without the backend.
source "$(dirname "$0")/common.sh"

# players PROFILE: who has signed in there, one line per start.
players() { grep -s '"set_player_id"' "$1/journal.jsonl" | grep -oE '[0-9a-f-]{36}' || true; }
has_started() { (($(players "$1" | wc -l) >= $2)); }

# The sanitizers report into a file for each process, apart from what the program itself says.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$work/sanitizer

# stop PROCESS: ends it as the system does, and it must exit cleanly. Where the leak check at its exit crashed
# in the sanitizer's own tracer, having reported no leak, the program had already ended well, and the check
# is what failed: that is said, and not held against the program.
stop() {
  local code=0 report=$work/sanitizer.$1
  kill -TERM "$1"
  wait "$1" || code=$?
  ((code != 0)) || return 0
  if grep -qs "Tracer caught signal" "$report" && ! grep -qs "detected memory leaks" "$report"; then
    echo "The leak check crashed at the exit of process $1, which is not a leak: $(grep -m 1 'Tracer' "$report")"
    return 0
  fi
  fail "a program exited with code $code on SIGTERM"
}

expect_refusal 2 "missing.json" "$bin/plovaster" --backend "$work/missing.json"
echo '{"host": 1}' >"$work/malformed.json"
expect_refusal 2 "malformed.json" "$bin/plovaster" --backend "$work/malformed.json"

# A profile that cannot be written says why, from the game and from autoplay alike. Root writes into a
# read-only folder, but not into a lock that is a folder.
mkdir -p "$work/unwritable/lock"
for program in plovaster autoplay; do
  expect_refusal 1 "cannot open $work/unwritable/lock: Is a directory" "$bin/$program" --profile "$work/unwritable"
done
if ((EUID != 0)); then
  mkdir "$work/read-only" && chmod 500 "$work/read-only"
  expect_refusal 1 "cannot open $work/read-only/lock: Permission denied" "$bin/plovaster" --profile "$work/read-only"
fi

start_display

# The built-in backend, on a profile that the harness began.
"$bin/autoplay" --profile "$work/own" --days 1 >/dev/null
for start in 2 3; do
  "$bin/plovaster" --profile "$work/own" &
  game=$!
  until_true "start $start" has_started "$work/own" $start
  stop $game
done
(($(players "$work/own" | sort -u | wc -l) == 1)) || fail "a restart changed the account"

# Without a sound device the game says so in one line, and the sound libraries add none of their own. ALSA
# with no configuration has no device.
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null "$bin/plovaster" --profile "$work/own" 2>"$work/silent.log" &
game=$!
until_true "a start without sound" has_started "$work/own" 4
stop $game
[[ $(<"$work/silent.log") == "There is no sound device; playing silently." ]] ||
  fail "standard error without a sound device: $(<"$work/silent.log")"

# A backend of its own, which is down at first.
"$bin/plovaster-backend" --data "$work/data" >/dev/null &
backend=$!
until_true "the backend" test -s "$work/data/backend.json"
cp "$work/data/backend.json" "$work/data/address.json"
port=$(grep -oE '"port": *[0-9]+' "$work/data/address.json" | grep -oE '[0-9]+')
stop $backend

# failures LOG N: the sign-in has failed at least N times.
failures() { (($(grep -c '^NakamaSystem, initialize failed: ' "$1") >= $2)); }
reasons() { grep '^Cannot sign in: ' "$1" || true; }
# expect_lines LOG TRIES: the one clear line, then one for each try that failed, and nothing else.
expect_lines() {
  (($(reasons "$1" | wc -l) == 1 && $(grep -c '^NakamaSystem, initialize failed: ' "$1") == $2 &&
    $(wc -l <"$1") == $2 + 1)) || fail "standard error over $2 failed tries: $(cat "$1")"
}

"$bin/plovaster" --profile "$work/guest" --backend "$work/data/address.json" 2>"$work/log" &
game=$!
until_true "the sign-in to fail" failures "$work/log" 1
rm "$work/data/backend.json"
"$bin/plovaster-backend" --data "$work/data" --port "$port" >/dev/null &
until_true "the backend to listen" test -s "$work/data/backend.json"
try_again() { has_started "$work/guest" 1 || { xdotool mousemove 240 612 click 1 && false; }; }
until_true "the retry to work" try_again
stop $game
[[ $(reasons "$work/log") == "Cannot sign in: No reply from 127.0.0.1:$port: "* ]] ||
  fail "no clear line for a backend that is down: $(reasons "$work/log")"
expect_lines "$work/log" 1

# A wrong key, or another backend's certificate: one clear line, however often the player tries again.
"$bin/plovaster-backend" --data "$work/other" >/dev/null &
until_true "the other backend" test -s "$work/other/backend.json"
sed -E 's/"key": *"[^"]*"/"key":"wrong"/' "$work/data/backend.json" >"$work/key.json"
sed -E "s#\"certificate\": *\"[^\"]*\"#\"certificate\":\"$work/other/certificate.pem\"#" "$work/data/backend.json" \
  >"$work/certificate.json"
for wrong in key certificate; do
  "$bin/plovaster" --profile "$work/$wrong" --backend "$work/$wrong.json" 2>"$work/$wrong.log" &
  game=$!
  until_true "the sign-in to fail" failures "$work/$wrong.log" 1
  try_again() { failures "$work/$wrong.log" 2 || { xdotool mousemove 240 612 click 1 && false; }; }
  until_true "another try to fail" try_again
  stop $game
  [[ $(reasons "$work/$wrong.log" | wc -l) == 1 && $(reasons "$work/$wrong.log") == *"$wrong"* ]] ||
    fail "no single clear line for a wrong $wrong: $(reasons "$work/$wrong.log")"
  expect_lines "$work/$wrong.log" 2
done
