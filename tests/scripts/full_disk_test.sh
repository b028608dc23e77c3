#!/usr/bin/env bash
# A profile on a 2-MB disk that has filled up plays two days against the backend program, and the referee
# finds nothing amiss: what the game cannot keep on the disk still reaches the backend.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/backend.sh"

((EUID == 0)) || skip "mounting a 2-MB disk needs root"
disk=$work/disk
mkdir "$disk"
mount -t tmpfs -o size=2m tmpfs "$disk" || skip "a 2-MB disk cannot be mounted here"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount "$disk"; rm -rf "$work"' EXIT

start
# play DAYS: the last line of autoplay's report.
play() {
  "$bin/autoplay" --profile "$disk/player" --backend "$data/backend.json" --days "$1" 2>"$work/errors" |
    tail -n 1 || fail "autoplay exited with code $?: $(tail -n 5 "$work/errors")"
}

[[ $(play 1) == *'"days_completed":1,'*'"violations":0}' ]] || fail "the first day, with room on the disk"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
(($(df --output=avail "$disk" | tail -n 1) == 0)) || fail "the disk is not full: $(df "$disk")"
result=$(play 2)
[[ $result == *'"days_completed":2,'*'"violations":0}' ]] || fail "unexpected result on a full disk: $result"
