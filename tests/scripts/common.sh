# Shared by the script tests. Each gets the folder of the built programs as its argument.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# until_true WHAT COMMAND...: polls for up to a minute.
until_true() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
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

start_display() {
  Xvfb -displayfd 3 -screen 0 480x960x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  until_true "the display" test -s "$work/display"
  export DISPLAY=:$(<"$work/display") ALSOFT_DRIVERS=null
  unset WAYLAND_DISPLAY
}
