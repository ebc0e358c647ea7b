#!/usr/bin/env bash
# End-to-end checks: the real program under Xvfb with openbox, driven by
# xdotool and wmctrl as a user would drive it.
#
# Usage: run_e2e.sh PATH-TO-QUORLIN [SCENARIO...]
# Runs every scenario (or the ones named), each on an X server of its own,
# and exits non-zero if any of them fails.
set -uo pipefail
export LC_ALL=C

if (($# < 1)); then
    echo "usage: run_e2e.sh PATH-TO-QUORLIN [SCENARIO...]" >&2
    exit 2
fi
QUORLIN="$(realpath "$1")"
readonly QUORLIN
shift
# The program must see none of the caller's Qt settings or display.
unset QT_QPA_PLATFORM QT_QPA_FONTDIR DISPLAY

# shellcheck source=lib.sh
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/lib.sh"

# ---------------------------------------------------------------------------
# Start: one window "Quorlin", its size, its place and its fixed border.

scenario_start() {
    start_desktop
    start_main
    wait_until 0.5 one_window "Quorlin" || fail "more than one window \"Quorlin\""
    no_window "About Quorlin" || fail "the About window is open at start"

    geometry "$MAIN"
    note "window ${W}x${H} at ${X},${Y}: client ${W}x$((H - MENU_HEIGHT)) under a" \
        "${MENU_HEIGHT}-px menu bar"
    ((W == MAIN_CLIENT_WIDTH)) || fail "client area is $W px wide, not $MAIN_CLIENT_WIDTH"
    ((MENU_HEIGHT >= 15 && MENU_HEIGHT <= 30)) || fail "no room for a menu bar: height $H"
    # The grey menu bar ends where the pictures of the client area begin.
    pixel "$MAIN" 4 $((MENU_HEIGHT - 1))
    grey "$PIXEL" || fail "the menu bar ends above row $((MENU_HEIGHT - 1)): $PIXEL"
    pixel "$MAIN" 4 "$MENU_HEIGHT"
    ! grey "$PIXEL" || fail "the client area does not begin at row $MENU_HEIGHT: $PIXEL"
    expect_centred "$MAIN" "\"Quorlin\""

    # Fixed size: the window manager is told the only size there is.
    local hints
    hints="$(xprop -id "$MAIN" WM_NORMAL_HINTS)"
    [[ "$hints" == *"program specified minimum size: $W by $H"* &&
        "$hints" == *"program specified maximum size: $W by $H"* ]] ||
        fail "WM_NORMAL_HINTS do not fix the size at ${W}x${H}: $hints"
    expect_motif_hints "$MAIN" "\"Quorlin\"" minimize

    # And openbox keeps to it: asked to maximize, the window keeps its size.
    local width="$W" height="$H"
    wmctrl -i -r "$MAIN" -b add,maximized_vert,maximized_horz
    sleep 0.3
    geometry "$MAIN"
    ((W == width && H == height)) || fail "maximize made the window ${W}x${H}"

    save_screenshot "$MAIN" main
}

# expect_motif_hints ID WHAT [minimize]: the window offers no maximize box or
# function, and a minimize box and function exactly when asked to.
expect_motif_hints() {
    local id="$1" what="$2" minimize="${3:-}"
    local hints flags functions decorations rest
    hints="$(xprop -id "$id" _MOTIF_WM_HINTS)"
    [[ "$hints" == *" = "* ]] || fail "$what has no _MOTIF_WM_HINTS"
    hints="${hints#*= }"
    read -r flags functions decorations rest <<<"${hints//,/}"
    # Functions: all 1, minimize 8, maximize 16. Decorations: all 1,
    # minimize 32, maximize 64.
    ((flags & 1 && flags & 2)) || fail "$what: _MOTIF_WM_HINTS flags $flags"
    ((!(functions & 1) && !(functions & 16))) || fail "$what may be maximized"
    ((!(decorations & 1) && !(decorations & 64))) || fail "$what has a maximize box"
    if [[ -n "$minimize" ]]; then
        ((functions & 8 && decorations & 32)) || fail "$what has no minimize box"
    else
        ((!(functions & 8) && !(decorations & 32))) || fail "$what has a minimize box"
    fi
}

# ---------------------------------------------------------------------------
# Fill, close box and exit.

scenario_fill() {
    start_desktop
    start_main
    local zeros first
    zeros="$(board_hash)"
    click_fill
    expect_board_change "$zeros" "first click on \"Give me 3 numbers\""
    first="$BOARD"
    click_fill
    expect_board_change "$first" "second click on \"Give me 3 numbers\""
    [[ "$BOARD" != "$zeros" ]] || fail "the second fill brought back the zeros"
    save_screenshot "$MAIN" main-filled
}

scenario_close_box() {
    start_desktop
    start_main
    close_window "Quorlin"
    expect_exit 1 "close box of \"Quorlin\""
}

scenario_exit() {
    start_desktop
    start_main
    click_exit
    expect_exit 1 "\"Exit Quorlin\""
}

# ---------------------------------------------------------------------------
# The About window: one at a time, centred when loaded, its lifetime with main.

scenario_about() {
    start_desktop
    start_main

    open_about
    expect_centred "$ABOUT" "\"About Quorlin\""
    geometry "$ABOUT"
    ((W == ABOUT_CLIENT_WIDTH && H == ABOUT_CLIENT_HEIGHT)) ||
        fail "About client area is ${W}x${H}, not ${ABOUT_CLIENT_WIDTH}x${ABOUT_CLIENT_HEIGHT}"
    expect_motif_hints "$ABOUT" "\"About Quorlin\""
    wait_until 5 painted "$ABOUT" || fail "\"About Quorlin\" was not painted"
    save_screenshot root main-about

    # Moved away and closed by its close box, it comes back centred.
    move_away "$ABOUT"
    close_window "About Quorlin"
    wait_until 2 no_window "About Quorlin" || fail "the close box left \"About Quorlin\" open"
    one_window "Quorlin" || fail "closing \"About Quorlin\" closed \"Quorlin\" too"
    open_about
    expect_centred "$ABOUT" "reopened \"About Quorlin\""

    # A second About while it is open: the same window, where the user left
    # it. The fill that follows marks the moment the About click has been
    # handled, since the one thread takes the clicks in order.
    local shown="$ABOUT"
    move_away "$ABOUT"
    frame_geometry "$ABOUT"
    local left="$FRAME_X" top="$FRAME_Y" board
    board="$(board_hash)"
    click_about_entry
    click_fill
    expect_board_change "$board" "fill after the second About"
    one_window "About Quorlin" || fail "a second About made a second window"
    [[ "$FOUND" == "$shown" ]] || fail "a second About replaced the window"
    frame_geometry "$ABOUT"
    ((FRAME_X == left && FRAME_Y == top)) ||
        fail "a second About moved the window from $left,$top to $FRAME_X,$FRAME_Y"

    # "Close About" closes it alone.
    click_close_about "$ABOUT"
    wait_until 2 no_window "About Quorlin" || fail "\"Close About\" left the window open"
    one_window "Quorlin" || fail "\"Close About\" closed \"Quorlin\" too"
    app_running || fail "\"Close About\" ended the program"

    # The close box of main with About open: About keeps the program running
    # until "Close About".
    open_about
    close_window "Quorlin"
    wait_until 2 no_window "Quorlin" || fail "the close box left \"Quorlin\" open"
    sleep 0.3
    app_running || fail "closing \"Quorlin\" with About open ended the program"
    one_window "About Quorlin" || fail "closing \"Quorlin\" closed \"About Quorlin\" too"
    click_close_about "$ABOUT"
    expect_exit 1 "\"Close About\" after \"Quorlin\" was closed"

    # The same, with About's close box as the last one.
    start_main
    open_about
    close_window "Quorlin"
    wait_until 2 no_window "Quorlin" || fail "the close box left \"Quorlin\" open"
    close_window "About Quorlin"
    expect_exit 1 "close box of \"About Quorlin\" after \"Quorlin\" was closed"

    # Exit with About open ends the program and takes both windows.
    start_main
    open_about
    click_exit
    expect_exit 1 "\"Exit Quorlin\" with About open"
    no_window "About Quorlin" || fail "\"About Quorlin\" outlived the program"
    no_window "Quorlin" || fail "\"Quorlin\" outlived the program"
}

# A minimized About window: openbox offers a minimize box on every window,
# and "show desktop" minimizes them all. About shows the same window again,
# where it was.
scenario_about_minimized() {
    start_desktop
    start_main
    open_about
    move_away "$ABOUT"
    frame_geometry "$ABOUT"
    local shown="$ABOUT" left="$FRAME_X" top="$FRAME_Y"
    xdotool windowminimize "$ABOUT" || fail "xdotool could not minimize \"About Quorlin\""
    wait_until 2 no_window "About Quorlin" || fail "openbox did not minimize \"About Quorlin\""
    click_about_entry
    wait_until 2 viewable "$shown" || fail "About left the minimized About window minimized"
    one_window "About Quorlin" || fail "About made a second window"
    [[ "$FOUND" == "$shown" ]] || fail "About replaced the minimized window"
    # openbox plays the frame back from where the window went.
    wait_until 1 frame_at "$shown" "$left" "$top" ||
        fail "the About window came back at $FRAME_X,$FRAME_Y, not $left,$top"
    close_window "About Quorlin"
    close_window "Quorlin"
    expect_exit 1 "both close boxes"
}

# Clicks still queued for main when it closes: a fast burst on "Give me 3
# numbers" with main closed by its close box in the middle of it. The clicks
# that reach the closed window must run nothing: no error box, About stays,
# and the program ends well once About is closed. The race is lost in about
# half of the tries where the clicks are not guarded, hence several tries.
scenario_late_clicks() {
    start_desktop
    local try
    for try in 1 2 3 4 5 6; do
        start_main
        open_about
        move_away "$ABOUT"
        burst_fill 300
        sleep 0.02
        close_window "Quorlin"
        wait "$BURST_PID"
        # An error box would be titled "Quorlin" too.
        wait_until 2 no_window "Quorlin" || fail "try $try: a window \"Quorlin\" after the burst"
        sleep 0.2
        no_window "Quorlin" || fail "try $try: a window \"Quorlin\" came up after the burst"
        one_window "About Quorlin" || fail "try $try: \"About Quorlin\" did not stay"
        app_running || fail "try $try: the program ended with About open"
        close_window "About Quorlin"
        expect_exit 2 "try $try: close box of \"About Quorlin\" after the burst"
    done
}

# Moves a window towards the top left of the screen, as a user drags it.
move_away() {
    geometry "$1"
    local x="$X" y="$Y"
    xdotool windowmove "$1" 20 30
    wait_until 2 moved_from "$1" "$x" "$y" || fail "xdotool could not move window $1"
}

frame_at() {
    frame_geometry "$1"
    ((FRAME_X == $2 && FRAME_Y == $3))
}

moved_from() {
    geometry "$1"
    ((X != $2 || Y != $3))
}

# ---------------------------------------------------------------------------
# No display: one line that says so, and status 1.

scenario_no_display() {
    make_scratch_dir
    local free=99
    while [[ -e "/tmp/.X11-unix/X$free" || -e "/tmp/.X$free-lock" ]]; do
        ((free++))
    done
    expect_refused_start "" "no display is set (DISPLAY is empty)"
    expect_refused_start ":$free" "could not open the display \":$free\""
}

# expect_refused_start DISPLAY WHY: started with DISPLAY (none if empty), the
# program writes nothing but one line, which gives WHY, and ends with status 1.
expect_refused_start() {
    local display="$1" why="$2" status=0
    bare_session "$display"
    env -i "${SESSION_ENV[@]}" "$QUORLIN" >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null || status=$?
    local wanted="quorlin: $why; Quorlin needs a graphical desktop."
    note "display \"$display\": status $status, said: $(<"$E2E_DIR/err")"
    ((status == 1)) || fail "display \"$display\": exit status $status, not 1"
    [[ "$(<"$E2E_DIR/err")" == "$wanted" && "$(wc -l <"$E2E_DIR/err")" == 1 ]] ||
        fail "display \"$display\": the program said \"$(<"$E2E_DIR/err")\", not \"$wanted\""
    [[ ! -s "$E2E_DIR/out" ]] || fail "display \"$display\": output \"$(<"$E2E_DIR/out")\""
}

# Platform plugins out of reach (a qt.conf beside a copy of the program
# points them nowhere), on a display that works: the program passes on the
# toolkit's own reason, ends with status 1, and does not blame the display.
scenario_no_plugins() {
    start_desktop
    mkdir "$E2E_DIR/copy"
    cp "$QUORLIN" "$E2E_DIR/copy/quorlin"
    printf '[Paths]\nPlugins=\n' >"$E2E_DIR/copy/qt.conf"
    local status=0
    bare_session "$DISPLAY"
    env -i "${SESSION_ENV[@]}" timeout 10 "$E2E_DIR/copy/quorlin" \
        >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null || status=$?
    note "status $status, said: $(tr '\n' ' ' <"$E2E_DIR/err")"
    ((status == 1)) || fail "exit status $status, not 1"
    grep -q 'platform plugin "xcb"' "$E2E_DIR/err" || fail "the missing plugin is not named"
    ! grep -qE 'open the display|no display|graphical desktop' "$E2E_DIR/err" ||
        fail "the display is blamed"
    [[ ! -s "$E2E_DIR/out" ]] || fail "output \"$(<"$E2E_DIR/out")\""
}

# Started as a launcher may start it, with standard error or all three
# standard streams closed, and without XDG_RUNTIME_DIR so that the toolkit
# warns at start: the warning must not end up in the connection to the
# display, which would hang the program before its window shows.
scenario_closed_streams() {
    start_desktop
    local closed board
    for closed in 2 012; do
        APP_CLOSED="$closed" APP_NO_RUNTIME_DIR=1 start_main
        board="$(board_hash)"
        click_fill
        expect_board_change "$board" "descriptors $closed closed: \"Give me 3 numbers\""
        click_exit
        expect_exit 2 "descriptors $closed closed: \"Exit Quorlin\""
    done
}

# ---------------------------------------------------------------------------
# What the program does outside its windows: sockets, files, processes.

scenario_strace() {
    start_desktop
    local trace="$E2E_DIR/strace.txt"
    local calls=(
        %process socket socketpair connect bind listen
        open openat creat truncate mkdir mkdirat rename renameat renameat2
        unlink unlinkat link linkat symlink symlinkat
    )
    start_main strace -f -qq -e signal=none -o "$trace" -e trace="$(IFS=,; echo "${calls[*]}")"
    local fill board
    for fill in 1 2 3; do
        board="$(board_hash)"
        click_fill
        expect_board_change "$board" "fill $fill under strace"
    done
    open_about
    click_close_about "$ABOUT"
    wait_until 2 no_window "About Quorlin" || fail "\"Close About\" left the window open"
    click_exit
    expect_exit 5 "\"Exit Quorlin\" under strace"
    expect_quiet_trace "$trace" "$E2E_DIR/runtime"
}

# expect_quiet_trace TRACE RUNTIME-DIR: prints what the program did outside
# its windows, and fails on a socket other than a local one, a file written
# anywhere but the devices, its runtime directory and the font caches, or
# another program started or a process forked.
expect_quiet_trace() {
    local runtime="$2"
    # Without the process ids, which strace pads to a varying width.
    local trace="$1.calls"
    sed -E 's/^[0-9]+ +//' "$1" >"$trace"
    local problems=0 line path

    # A trace that missed the program would pass everything below.
    grep -qF "execve(\"$QUORLIN\"" "$trace" || fail "the trace does not show the program"
    grep -q '^connect(.*X11-unix' "$trace" || fail "the trace does not show the X connection"

    note "sockets and connections:"
    while read -r line; do
        note "  $line"
        [[ "$line" == *AF_UNIX* ]] || ((problems++))
    done < <(
        grep -E '^(socket|socketpair|bind|listen)\(' "$trace" | sed 's/ = [0-9]*$//' |
            sort | uniq -c
        grep -E '^connect\(' "$trace" | grep -oE 'sa_family=[^}]*' | sed 's/^/connect /' |
            sort | uniq -c
    )

    # Writing: any of these flags, or a call that makes or removes a name,
    # whether or not it succeeded.
    note "files opened for writing, made or removed:"
    while read -r line; do
        path="$(sed -E 's/^[a-z0-9]+\((AT_FDCWD, )?"([^"]*)".*/\2/' <<<"$line")"
        note "  ${line:0:150}"
        case "$path" in
        /dev/* | "$runtime" | "$runtime"/* | */fontconfig/* | */mesa_shader_cache/*) ;;
        *) ((problems++)) ;;
        esac
    done < <(
        grep -E '^(open|openat)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' "$trace"
        grep -E '^(creat|truncate|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat)\(' "$trace"
    )

    # One process: besides the exec of env and of the program itself,
    # nothing is started (found or not) and nothing forked.
    note "other programs started and processes forked:"
    while read -r line; do
        note "  $line"
        ((problems++))
    done < <(
        grep -E '^(execve|execveat)\(' "$trace" | tail -n +3 |
            sed -E 's/^[a-z]+\("([^"]*)".* = (-?[0-9]+).*$/exec \1 = \2/' | sort | uniq -c
        grep -E '^(fork|vfork|clone|clone3)\(' "$trace" | grep -v CLONE_THREAD |
            sed -E 's/ = [0-9]+$//' | cut -c1-100 | sort | uniq -c
    )
    note "threads started by the toolkit: $(grep -cE '^clone3?\(.*CLONE_THREAD' "$trace")"

    ((problems == 0)) || fail "$problems unexpected line(s) in the trace above"
}

# ---------------------------------------------------------------------------
# Memory: About windows come and go without leaving anything behind.

scenario_memory() {
    start_desktop
    start_main
    open_about
    click_close_about "$ABOUT"
    wait_until 5 no_window "About Quorlin" || fail "\"Close About\" left the window open"

    # Cycles 2 to 300 go as fast as the windows come and go: openbox's list
    # of the windows it manages, watched by one xprop, says when.
    coproc SPY { exec stdbuf -oL xprop -root -spy _NET_CLIENT_LIST; }
    E2E_PIDS+=("$SPY_PID")
    clients_are 1 || fail "openbox manages more windows than \"Quorlin\""
    local cycle rss_10=0
    for ((cycle = 2; cycle <= 300; cycle++)); do
        about_cycle "$cycle"
        if ((cycle == 10)); then
            resident_kb
            rss_10="$RSS_KB"
        fi
    done
    resident_kb
    note "resident memory: ${rss_10} kB after 10 About cycles, ${RSS_KB} kB after 300" \
        "($((RSS_KB - rss_10)) kB more)"
    ((RSS_KB - rss_10 <= 1024)) || fail "resident memory grew by $((RSS_KB - rss_10)) kB"
    click_exit
    expect_exit 2 "\"Exit Quorlin\" after 300 About cycles"
}

about_cycle() {
    click_about_entry
    clients_are 2 || fail "cycle $1: no second window after About"
    ABOUT="${CLIENTS[1]}"
    wait_until 5 viewable "$ABOUT" || fail "cycle $1: the About window was not mapped"
    click_close_about "$ABOUT"
    clients_are 1 || fail "cycle $1: \"Close About\" left the window open"
}

# clients_are N: reads the window list from the spy until openbox manages
# exactly N windows (5 s at most); sets CLIENTS, oldest first.
clients_are() {
    local line
    while read -r -t 5 -u "${SPY[0]}" line; do
        line="${line#*#}"
        read -r -a CLIENTS <<<"${line//,/ }"
        ((${#CLIENTS[@]} == $1)) && return 0
    done
    return 1
}

# ---------------------------------------------------------------------------

SCENARIOS=(start fill close_box exit about about_minimized late_clicks no_display no_plugins
    closed_streams strace memory)

main() {
    local tool
    for tool in Xvfb openbox xdotool wmctrl xprop xwininfo import strace stdbuf md5sum; do
        if ! command -v "$tool" >/dev/null; then
            echo "e2e: $tool is missing (scripts/test.sh installs it)" >&2
            exit 2
        fi
    done
    if [[ ! -x "$QUORLIN" ]]; then
        echo "e2e: $QUORLIN is not an executable" >&2
        exit 2
    fi

    local selected=("$@")
    ((${#selected[@]})) || selected=("${SCENARIOS[@]}")
    local passed=0 failed=0 name began whole
    # Stopped from outside (a test timeout, ^C), the running scenario is
    # told to end, so that its own cleanup ends what it started.
    trap 'kill -TERM "$SCENARIO_PID" 2>/dev/null; wait "$SCENARIO_PID"; exit 143' TERM INT HUP
    now_ms
    whole="$NOW"
    for name in "${selected[@]}"; do
        now_ms
        began="$NOW"
        echo "--- $name"
        ("scenario_$name" && ((FAILED_CHECKS == 0))) &
        SCENARIO_PID=$!
        if wait "$SCENARIO_PID"; then
            now_ms
            echo "ok   $name ($((NOW - began)) ms)"
            ((passed++))
        else
            now_ms
            echo "FAIL $name ($((NOW - began)) ms)"
            ((failed++))
        fi
    done
    now_ms
    echo "e2e: $passed passed, $failed failed ($((NOW - whole)) ms)"
    ((failed == 0))
}

main "$@"
