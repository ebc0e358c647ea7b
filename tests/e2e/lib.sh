# shellcheck shell=bash disable=SC2034
# Helpers for the end-to-end scenarios, sourced by run_e2e.sh. Many of them
# answer through variables (X, Y, FOUND, PIXEL...) that the scenarios read.
#
# Every scenario runs in a subshell of its own: it starts its own X server
# and window manager, starts the program once or more, drives it with
# xdotool and wmctrl as a user would, and leaves through `fail` at the first
# broken expectation. The subshell's EXIT trap ends every process it started,
# by process id, whichever way it leaves.

# The client area of `main` below its menu bar, in pixels.
readonly MAIN_CLIENT_WIDTH=849
readonly MAIN_CLIENT_HEIGHT=450
# The client area of the About window, which has no menu bar.
readonly ABOUT_CLIENT_WIDTH=284
readonly ABOUT_CLIENT_HEIGHT=203
readonly SCREEN_WIDTH=1280
readonly SCREEN_HEIGHT=1024

# Polling interval; xdotool's own --sync waits half a second per look.
readonly POLL=0.05

E2E_PIDS=()

fail() {
    echo "    FAIL: $*"
    exit 1
}

# A broken expectation after which the scenario can still go on: it fails
# at its end, and what follows is still checked.
FAILED_CHECKS=0
fail_later() {
    echo "    FAIL: $*"
    ((FAILED_CHECKS++))
}

note() {
    echo "    $*"
}

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails (status 1) if it has not succeeded after SECONDS (whole or with a
# fraction). Shell arithmetic only: forks are dear on a loaded machine.
wait_until() {
    local seconds="$1"
    shift
    local whole="${seconds%%.*}" fraction="0"
    [[ "$seconds" == *.* ]] && fraction="${seconds#*.}000"
    now_ms
    local deadline=$((NOW + ${whole:-0} * 1000 + 10#${fraction:0:3}))
    while true; do
        if "$@"; then
            return 0
        fi
        now_ms
        if ((NOW >= deadline)); then
            return 1
        fi
        sleep "$POLL"
    done
}

# Sets NOW to the time in milliseconds.
now_ms() {
    local now="${EPOCHREALTIME/./}"
    NOW=$((now / 1000))
}

# Ends the processes this scenario started, newest first, and removes its
# scratch directory unless the scenario failed (its logs stay for a look).
cleanup() {
    local status=$?
    local index
    for ((index = ${#E2E_PIDS[@]} - 1; index >= 0; index--)); do
        kill "${E2E_PIDS[index]}" 2>/dev/null
    done
    for ((index = ${#E2E_PIDS[@]} - 1; index >= 0; index--)); do
        wait "${E2E_PIDS[index]}" 2>/dev/null
    done
    if ((status == 0)); then
        rm -rf "$E2E_DIR"
    else
        echo "    logs kept in $E2E_DIR"
    fi
}

# Makes the scenario's own scratch directory, E2E_DIR, for its logs and
# screenshots; it is removed at the end unless the scenario fails.
make_scratch_dir() {
    E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/quorlin-e2e.XXXXXX")"
    mkdir "$E2E_DIR/home"
    trap cleanup EXIT
}

# bare_session [DISPLAY]: sets SESSION_ENV to the environment of a bare
# desktop session on DISPLAY (none if empty): no Qt settings, a home of its
# own.
bare_session() {
    SESSION_ENV=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$E2E_DIR/home" ${1:+DISPLAY="$1"})
}

# Starts Xvfb on the first free display and openbox on it; sets DISPLAY.
start_desktop() {
    make_scratch_dir
    mkdir "$E2E_DIR/runtime"
    chmod 700 "$E2E_DIR/runtime"
    trap 'exit 143' TERM INT HUP

    # -displayfd: the server picks a free display and writes its number once
    # it accepts connections.
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp \
        3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 grep -q . "$E2E_DIR/display" || fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$E2E_DIR/display")"
    export DISPLAY

    env -i PATH="$PATH" HOME="$E2E_DIR/home" DISPLAY="$DISPLAY" \
        openbox >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 wm_running || fail "openbox did not start"
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_app [WRAPPER...]: starts the program, optionally under WRAPPER (such
# as strace), in the environment of a bare desktop session: no Qt settings,
# a home and a runtime directory of its own. Sets APP_PID (the wrapper's
# process if there is one; the program's own process is ended at cleanup
# too, since a tracer that is killed leaves its tracee running).
#
# As a launcher may start it instead: APP_CLOSED=2 starts it with standard
# error closed, APP_CLOSED=012 with standard input, output and error all
# closed; APP_NO_RUNTIME_DIR=1 leaves XDG_RUNTIME_DIR unset, so that the
# toolkit warns at start.
start_app() {
    bare_session "$DISPLAY"
    [[ -n "${APP_NO_RUNTIME_DIR:-}" ]] || SESSION_ENV+=(XDG_RUNTIME_DIR="$E2E_DIR/runtime")
    case "${APP_CLOSED:-}" in
    "") "$@" env -i "${SESSION_ENV[@]}" "$QUORLIN" >>"$E2E_DIR/app.log" 2>&1 & ;;
    2) "$@" env -i "${SESSION_ENV[@]}" "$QUORLIN" >>"$E2E_DIR/app.log" 2>&- & ;;
    012) "$@" env -i "${SESSION_ENV[@]}" "$QUORLIN" <&- >&- 2>&- & ;;
    *) fail "APP_CLOSED=$APP_CLOSED: not a set of descriptors to close" ;;
    esac
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
    if (($#)); then
        wait_until 10 wrapped_child || fail "$1 did not start the program"
        E2E_PIDS+=("$CHILD")
    fi
}

wrapped_child() {
    { CHILD="$(<"/proc/$APP_PID/task/$APP_PID/children")"; } 2>/dev/null
    CHILD="${CHILD%% *}"
    [[ -n "$CHILD" ]]
}

# Starts the program and waits until its window "Quorlin" is mapped, framed
# and painted; sets MAIN to its window id and MENU_HEIGHT to the height of
# its menu bar (the window less its client area).
start_main() {
    start_app "$@"
    wait_until 10 one_window "Quorlin" || fail "no window \"Quorlin\" after 10 s"
    MAIN="$FOUND"
    wait_until 5 framed "$MAIN" || fail "openbox did not frame \"Quorlin\""
    wait_until 5 painted "$MAIN" || fail "\"Quorlin\" was not painted"
    geometry "$MAIN"
    MENU_HEIGHT=$((H - MAIN_CLIENT_HEIGHT))
}

# A process that has ended is a zombie until it is waited for.
app_running() {
    local stat
    { stat="$(<"/proc/$APP_PID/stat")"; } 2>/dev/null || return 1
    stat="${stat##*) }"
    [[ "${stat:0:1}" != Z ]]
}

app_ended() {
    ! app_running
}

# expect_exit SECONDS WHAT: the program must end within SECONDS with status 0.
expect_exit() {
    local seconds="$1" what="$2"
    wait_until "$seconds" app_ended || fail "$what: still running after $seconds s"
    local status=0
    wait "$APP_PID" || status=$?
    ((status == 0)) || fail "$what: exit status $status, not 0"
}

# Windows whose title is exactly TITLE and which are mapped, one id a line.
mapped_windows() {
    local title="$1"
    local id
    for id in $(xdotool search --name "^${title}\$" 2>/dev/null); do
        if viewable "$id"; then
            echo "$id"
        fi
    done
}

# one_window TITLE: exactly one mapped window is titled TITLE; sets FOUND.
one_window() {
    local ids
    mapfile -t ids < <(mapped_windows "$1")
    ((${#ids[@]} == 1)) || return 1
    FOUND="${ids[0]}"
}

no_window() {
    [[ -z "$(mapped_windows "$1")" ]]
}

framed() {
    local extents
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)" && [[ "$extents" == *" = "* ]]
}

# Sets X Y W H: the window's position on the screen and its size, menu bar
# included, without the frame.
geometry() {
    local info
    info="$(xwininfo -id "$1" 2>/dev/null)" || fail "window $1 is gone"
    [[ "$info" =~ Absolute\ upper-left\ X:\ +(-?[0-9]+) ]] && X="${BASH_REMATCH[1]}"
    [[ "$info" =~ Absolute\ upper-left\ Y:\ +(-?[0-9]+) ]] && Y="${BASH_REMATCH[1]}"
    [[ "$info" =~ Width:\ +([0-9]+) ]] && W="${BASH_REMATCH[1]}"
    [[ "$info" =~ Height:\ +([0-9]+) ]] && H="${BASH_REMATCH[1]}"
    return 0
}

viewable() {
    local info
    info="$(xwininfo -id "$1" 2>/dev/null)" && [[ "$info" == *"Map State: IsViewable"* ]]
}

# Sets FRAME_X FRAME_Y FRAME_W FRAME_H: the outer box that openbox draws
# around the window, title bar included.
frame_geometry() {
    geometry "$1"
    local extents left right top bottom
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS)"
    extents="${extents#*= }"
    read -r left right top bottom <<<"${extents//,/}"
    FRAME_X=$((X - left))
    FRAME_Y=$((Y - top))
    FRAME_W=$((W + left + right))
    FRAME_H=$((H + top + bottom))
}

# Sets OFF_X OFF_Y: how far the frame's centre lies from the screen's centre,
# in half pixels (so that odd sizes compare exactly).
centre_offset() {
    frame_geometry "$1"
    OFF_X=$((2 * FRAME_X + FRAME_W - SCREEN_WIDTH))
    OFF_Y=$((2 * FRAME_Y + FRAME_H - SCREEN_HEIGHT))
}

# The frame's centre lies within one pixel of the screen's centre.
centred() {
    centre_offset "$1"
    ((OFF_X >= -2 && OFF_X <= 2 && OFF_Y >= -2 && OFF_Y <= 2))
}

# expect_centred ID WHAT: waits a moment for the frame to settle, then fails
# (later) with the measured offsets if it is not centred.
expect_centred() {
    if ! wait_until 1 centred "$1"; then
        centre_offset "$1"
        fail_later "$2 not centred: frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} on" \
            "a ${SCREEN_WIDTH}x${SCREEN_HEIGHT} screen, centre off by" \
            "$(half "$OFF_X") px across and $(half "$OFF_Y") px down"
    fi
}

half() {
    if (($1 % 2 == 0)); then
        echo $(($1 / 2))
    else
        echo "$(($1 / 2)).5"
    fi
}

# click ID X Y: a left click at X, Y of the window (menu bar included).
click() {
    # Press and release: xdotool's own "click" waits 100 ms more.
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mouseup 1 ||
        fail "xdotool could not click"
}

# click_client X Y: a left click at X, Y of the client area of `main`.
click_client() {
    click "$MAIN" "$1" $(($2 + MENU_HEIGHT))
}

# close_window TITLE: the close box of the window titled exactly TITLE, as
# openbox runs it.
close_window() {
    wmctrl -F -c "$1" || fail "wmctrl could not close \"$1\""
}

# The picture buttons of `main` (centres, in its client area) and the menu
# entry "About" (its caption, 10 px above the client area).
readonly FILL_X=$((624 + 107)) FILL_Y=$((136 + 28))
click_fill() { click_client "$FILL_X" "$FILL_Y"; }
click_exit() { click_client $((624 + 107)) $((352 + 28)); }
click_about_entry() { click_client 20 -10; }
# "Close About" on the About window ID.
click_close_about() { click "$1" $((8 + 132)) $((152 + 20)); }

# One hash of the digit board (the chart part of the client area of `main`).
board_hash() {
    import -window "$MAIN" -crop "608x${MAIN_CLIENT_HEIGHT}+0+${MENU_HEIGHT}" +repage \
        rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# A window is painted once it shows more than one colour: before its first
# paint the X server shows a plain background.
painted() {
    local colours
    colours="$(import -window "$1" -format '%k' info: 2>/dev/null)" || return 1
    ((colours > 1))
}

# expect_board_change BEFORE WHAT: waits for the board to differ from the
# hash BEFORE; sets BOARD to the new hash.
board_differs() {
    BOARD="$(board_hash)"
    [[ "$BOARD" != "$1" ]]
}

expect_board_change() {
    wait_until 2 board_differs "$1" || fail "$2: the board did not change"
}

# open_about: clicks the menu entry and waits for the one About window; sets
# ABOUT to its id.
open_about() {
    click_about_entry
    wait_until 5 one_window "About Quorlin" || fail "no single \"About Quorlin\" after About"
    ABOUT="$FOUND"
    wait_until 5 framed "$ABOUT" || fail "openbox did not frame \"About Quorlin\""
}

# Sets PIXEL to "r,g,b": the colour at X, Y of window ID.
pixel() {
    local text
    text="$(import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null)" ||
        fail "no pixel of window $1"
    [[ "$text" =~ 0,0:\ \(([0-9]+,[0-9]+,[0-9]+)\) ]] || fail "unreadable pixel: $text"
    PIXEL="${BASH_REMATCH[1]}"
}

grey() {
    local r g b
    IFS=, read -r r g b <<<"$1"
    ((r == g && g == b))
}

# save_screenshot ID NAME: the window's pixels as NAME.png in the scratch
# directory, to look at when the scenario fails.
save_screenshot() {
    import -window "$1" "$E2E_DIR/$2.png" 2>/dev/null || fail "no screenshot of window $1"
}

# Sets RSS_KB to the resident memory of the program, in kB.
resident_kb() {
    local status
    { status="$(<"/proc/$APP_PID/status")"; } 2>/dev/null || fail "the program is gone"
    [[ "$status" =~ VmRSS:[[:space:]]+([0-9]+) ]] || fail "no VmRSS for the program"
    RSS_KB="${BASH_REMATCH[1]}"
}

# burst_fill N: N clicks on "Give me 3 numbers" from one xdotool call, as
# fast as the X server takes them; runs in the background and sets BURST_PID.
burst_fill() {
    local clicks=() i
    for ((i = 0; i < $1; i++)); do
        clicks+=(mousedown 1 mouseup 1)
    done
    xdotool mousemove --window "$MAIN" "$FILL_X" $((FILL_Y + MENU_HEIGHT)) \
        "${clicks[@]}" &
    BURST_PID=$!
    E2E_PIDS+=("$BURST_PID")
}
