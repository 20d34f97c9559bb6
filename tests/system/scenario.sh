#!/usr/bin/env bash
# Runs the real program under a virtual X server of its own and uses it as a
# person would: looks at the window, presses buttons, closes it; or starts it
# where there is no display at all.
# usage: scenario.sh KORVESTA X_PROBE SCENARIO
set -euo pipefail

korvesta=$1
probe=$2
scenario=$3

# Where things sit in the fixed 360 by 550 window: x y, or x y width height.
activate_at=(45 37)
start_at=(133 37)
command_row=(0 25 360 25)
lamp_cells=(0 290 360 200)

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($scenario): $*"
    echo "--- program's standard error:"
    cat "$work/err" 2>/dev/null || true
    exit 1
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n 1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

start_program() {
    "$korvesta" >"$work/out" 2>"$work/err" &
    program_pid=$!
    window=$("$probe" find Korvesta) || fail "no window titled Korvesta appeared"
}

checksum() { "$probe" checksum "$window" "$@"; }

# Waits up to three seconds for a region's pixels to differ from a checksum.
expect_change() {
    local what=$1 before=$2
    shift 2
    for _ in $(seq 60); do
        [ "$(checksum "$@")" != "$before" ] && return 0
        sleep 0.05
    done
    fail "the window did not change after $what"
}

# Presses a button and expects the command row to show it. The pointer rests
# on the button first, so that its hover highlight is not taken for the press.
press() {
    local name=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.3
    local before
    before=$(checksum "${command_row[@]}")
    xdotool click 1
    expect_change "a click on $name" "$before" "${command_row[@]}"
}

close_and_expect_status_0() {
    "$probe" close "$window" || fail "could not send the close request"
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after the close request"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status after the close request"
}

# Qt's own list of platform plugins and an abort are what the program's one
# line replaces.
expect_no_display_failure() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$korvesta" >"$work/out" 2>"$work/err" ||
        status=$?
    [ "$status" -eq 1 ] || fail "exit status $status without a display"
    [ "$(grep -c 'no display could be opened' "$work/err")" -eq 1 ] ||
        fail "no one line saying that no display could be opened"
    grep -q 'xvfb-run' "$work/err" || fail "the message does not say how to run it under Xvfb"
    if grep -q 'Available platform plugins' "$work/err"; then
        fail "Qt's plugin list is still printed"
    fi
}

# With a display there, a platform that the user names and Qt cannot start is
# what the line reports, with no advice about displays.
expect_named_platform_failure() {
    local status=0
    QT_QPA_PLATFORM=bogus "$korvesta" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status with a platform that does not exist"
    [ "$(grep -c 'the platform "bogus" .*could not be started' "$work/err")" -eq 1 ] ||
        fail "no one line saying that the platform \"bogus\" could not be started"
    if grep -q -e 'no display could be opened' -e 'xvfb-run' "$work/err"; then
        fail "the message speaks of a display that is there"
    fi
    if grep -q 'Available platform plugins' "$work/err"; then
        fail "Qt's plugin list is still printed"
    fi
}

case "$scenario" in
no_display)
    expect_no_display_failure
    ;;
named_platform)
    start_display
    expect_named_platform_failure
    ;;
opens)
    start_display
    start_program
    [ "$("$probe" geometry "$window")" = "360 550" ] || fail "window is $("$probe" geometry "$window")"
    [ "$("$probe" hints "$window")" = "360 550 360 550" ] ||
        fail "size hints are $("$probe" hints "$window"), not fixed at 360 by 550"
    close_and_expect_status_0
    ;;
drives)
    start_display
    start_program
    press Activate "${activate_at[@]}"
    press Start "${start_at[@]}"
    # The ticks go on repainting the lamp cells.
    expect_change "the ticks after Start" "$(checksum "${lamp_cells[@]}")" "${lamp_cells[@]}"
    close_and_expect_status_0
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "PASS ($scenario)"
