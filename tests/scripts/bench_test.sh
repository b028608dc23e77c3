#!/usr/bin/env bash
# The benchmark reaches all its scenes. Its figures mean nothing under the sanitizers, and are not judged.
source "$(dirname "$0")/common.sh"

result=$("$bin/bench" --frames 2 | tail -n 1)
for figure in start_ms peak_rss_mb full_board offline_board pending_at_start home leaderboard; do
  [[ $result == *"\"$figure\":"* ]] || fail "no $figure in: $result"
done
