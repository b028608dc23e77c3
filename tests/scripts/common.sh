# Shared by the script tests. Each gets the folder of the built programs as its argument.
set -euo pipefail
bin=$1
# As in the test program: no sound server is asked, and the graphics driver keeps no shader cache in the home
# folder, so that a run leaves nothing behind and does not depend on what an earlier one left.
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null} MESA_SHADER_CACHE_DISABLE=${MESA_SHADER_CACHE_DISABLE:-true}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# Fonts are found as the system's configuration says, but a font cache that must be built anew (as it must
# under a faked clock) goes into this script's folder: the first cache folder that can be written takes it,
# and otherwise that would be the system's or the home folder's.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$work/font-cache</cachedir>
  <include ignore_missing="yes">${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$work/fonts.conf

fail() {
  echo "FAILED: $*" >&2
  # What the sanitizers said, where a script sends it to files of its own.
  cat "$work"/sanitizer.* >&2 2>/dev/null || true
  if [[ -n ${display_server:-} ]] && ! kill -0 "$display_server" 2>/dev/null; then
    echo "The display had ended: $(<"$work/display.log")" >&2
  fi
  exit 1
}

# skip WHY: this machine cannot run the test; ctest shows it as skipped.
skip() {
  echo "SKIPPED: $*"
  exit 77
}

# use_fake_clock: readies this script's programs to run under faketime, or skips the test where faketime cannot
# run, as where the system refuses it a semaphore. The fake clock's library is loaded before the sanitizers'
# runtime, whose allocator must then not read the clock while that library is still looking up the real one.
# The monotonic clock runs on, as on a device whose clock is set by hand.
use_fake_clock() {
  local output
  output=$(faketime -f +40d date -u +%F 2>&1) || skip "faketime cannot run here: ${output%%$'\n'*}"
  [[ $output == "$(date -u -d '+40 days' +%F)" ]] || skip "faketime does not move the clock here: $output"
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1
  export DONT_FAKE_MONOTONIC=1
}

# small_disk: mounts a 2-MB disk at $disk, which goes with the test, or skips the test where that cannot be
# done.
small_disk() {
  ((EUID == 0)) || skip "mounting a 2-MB disk needs root"
  disk=$work/disk
  mkdir "$disk"
  mount -t tmpfs -o size=2m tmpfs "$disk" || skip "a 2-MB disk cannot be mounted here"
  trap 'kill $(jobs -p) 2>/dev/null || true; wait; umount "$disk"; rm -rf "$work"' EXIT
}

# until_true WHAT COMMAND...: polls for up to a minute.
until_true() { until_running "" "" "$@"; }

# until_running PROCESS LOG WHAT COMMAND...: polls likewise, but fails as soon as that process ends, with its
# exit code and its log.
until_running() {
  local process=$1 log=$2 what=$3 deadline=$((SECONDS + 60)) code=0
  shift 3
  until "$@"; do
    if [[ -n $process ]] && ! kill -0 "$process" 2>/dev/null; then
      wait "$process" || code=$?
      fail "$what: the program ended first, with code $code: $(<"$log")"
    fi
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    sleep 0.1
  done
}

# expect_refusal CODE TEXT COMMAND...: the command exits with that code and one line that holds the text.
expect_refusal() {
  local wanted=$1 text=$2 code=0 output
  shift 2
  output=$("$@" 2>&1) || code=$?
  [[ $code == "$wanted" && $output == *"$text"* && $output != *$'\n'* ]] || fail "$* exited $code with: $output"
}

# start_display: a display of this script's own, once it answers. Without -noreset it would start over each time
# its last client left, and a program that came meanwhile would find no display. It listens on an abstract
# socket only, so that it leaves no folder in /tmp.
start_display() {
  Xvfb -displayfd 3 -screen 0 480x960x24 -nolisten tcp -nolisten unix -noreset 3>"$work/display" 2>"$work/display.log" &
  display_server=$!
  until_running $display_server "$work/display.log" "the display" test -s "$work/display"
  export DISPLAY=:$(<"$work/display")
  unset WAYLAND_DISPLAY
  answers() { [[ $(xdotool getdisplaygeometry 2>/dev/null) == "480 960" ]]; }
  until_running $display_server "$work/display.log" "the display to answer" answers
}
