# The automatic player finds no violation: in plain play, under faults, after a monkey, and over real HTTPS.
source "$(dirname "$0")/common.sh"

play() { "$bin/autoplay" --profile "$(mktemp -d -p "$work")" "$@" | tail -n 1 || fail "autoplay $*"; }

expect_refusal 2 "--faults" "$bin/autoplay" --profile "$work/unused" --faults 2

first=$(play --days 2 --seed 5)
[[ $first == '{"day":3,"days_completed":2,'*'"violations":0}' ]] || fail "unexpected result: $first"
[[ $(play --days 2 --seed 5) == "$first" ]] || fail "the same seed gave another game"

for seed in 1 2; do play --days 2 --faults 0.1 --seed $seed; done
play --monkey 500 --seed 1

"$bin/plovaster-backend" --data "$work/backend" &
until_true "the backend" test -s "$work/backend/backend.json"
play --backend "$work/backend/backend.json"
