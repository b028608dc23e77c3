#!/usr/bin/env bash
# Grants that a proxy refused are left unsent by a kill. At the next launch the device's clock is set 40 days
# ahead, and in a second profile 40 days back, while the backend's runs on: each time the grants land once and
# the referee finds nothing amiss, since only the backend's clock tells when it forgets their keys.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

use_fake_clock

start
for offset in +40d -40d; do
  profile=$work/player$offset
  leave_refused_grants "$profile"
  (($(live_writes "$profile" | wc -l) > 0)) || fail "the refused grants were not kept"
  result=$(faketime -f "$offset" "$bin/autoplay" --profile "$profile" --backend "$data/backend.json" --days 1 \
    2>"$work/errors" | tail -n 1) || fail "autoplay at $offset exited with code $?: $(tail -n 5 "$work/errors")"
  [[ $result == *'"days_completed":1,'*'"violations":0}' ]] || fail "autoplay at $offset: $result"
  ! grep -q "kept longer than the backend remembers" "$work/errors" || fail "a grant was dropped at $offset"
  (($(live_writes "$profile" | wc -l) == 0)) || fail "writes are left pending at $offset"
done
