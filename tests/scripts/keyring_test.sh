#!/usr/bin/env bash
# Protected storage against a real keyring, on a private session bus.
source "$(dirname "$0")/common.sh"

export HOME=$work XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work
dbus-run-session -- bash -c '
  printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  "$0" --gtest_also_run_disabled_tests --gtest_filter="Keyring.*"' "$bin/plovaster-tests"
