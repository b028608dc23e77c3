# The automatic player finds no violation: in plain play, under faults, after a monkey, and over real HTTPS.
source "$(dirname "$0")/common.sh"

# play PROFILE FLAGS...
play() { "$bin/autoplay" --profile "$work/$1" "${@:2}" | tail -n 1 || fail "autoplay $*"; }

expect_refusal 2 "--faults" "$bin/autoplay" --profile "$work/unused" --faults 2

result=$(play veteran --days 4 --seed 5)
[[ $result == '{"day":5,"days_completed":4,'*'"violations":0}' ]] || fail "unexpected result: $result"
[[ $(play twin --days 4 --seed 5) == "$result" ]] || fail "the same seed gave another game"
# Nor does a slow disk change it: each sync takes 30 ms. The leak check stops threads as a
# tracer does, which it cannot while strace traces them.
if strace -f -qq -o /dev/null true 2>/dev/null; then
  slow=$(ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null -e trace=fsync,fdatasync \
    -e inject=fsync,fdatasync:delay_enter=30000 "$bin/autoplay" --profile "$work/slow" --days 4 --seed 5 | tail -n 1)
  [[ $slow == "$result" ]] || fail "the same seed gave another game on a slow disk: $slow"
fi

for seed in 3 4; do play "unlucky$seed" --days 2 --faults 0.1 --seed $seed; done

# A newcomer's monkey meets the tutorial; from day 5 on the teams page is open to it too.
play newcomer --monkey 400
play veteran --monkey 1000 --faults 0.1 --seed 58
# Its monkey leaves a purchase unpaid, which a later start hands over.
play twin --monkey 1000 --faults 0.1 --seed 31
play veteran --monkey 1000

"$bin/plovaster-backend" --data "$work/backend" &
until_true "the backend" test -s "$work/backend/backend.json"
play remote --backend "$work/backend/backend.json"
