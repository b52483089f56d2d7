#!/usr/bin/env bash
# The real program's main window as the desktop sees it, by which a dock or a task bar matches it
# to its desktop entry and shows its icon: under X11 the class of WM_CLASS names the entry and
# _NET_WM_ICON holds the icon's pictures, among them 16, 32 and 128 pixels square; under Wayland
# the window's app_id names the entry.
# Arguments: the program, the desktop entry's name.
set -u
program="$1"
id="$2"
# shellcheck source-path=SCRIPTDIR source=../shell/BackgroundServers.sh
. "$(dirname "$0")/../shell/BackgroundServers.sh"
export XDG_RUNTIME_DIR="$work"
failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
poll 200 grep -qs . "$work/display" || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
QT_QPA_PLATFORM=xcb "$program" >"$work/x11.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Tesvan Diagram$" | head -n 1)
if [ -z "$window" ]; then
    fail "X11: the main window did not appear"
else
    class=$(xprop -id "$window" WM_CLASS)
    [[ "$class" == *", \"$id\"" ]] || fail "X11: $class"
    icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)")
    for size in 16 32 128; do
        grep -qx "Icon ($size x $size)" <<<"$icons" || fail "X11: no $size px icon among: $icons"
    done
fi

socket=wl-identity
weston --backend=headless-backend.so --socket="$socket" >"$work/weston.log" 2>&1 &
pids+=($!)
poll 200 test -S "$work/$socket" || { echo "weston did not start"; exit 1; }
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" \
    >"$work/wayland.log" 2>&1 &
pids+=($!)
# libwayland 1.21 (Debian 12) logs an object as xdg_toplevel@16, 1.23 (Debian 13) as
# xdg_toplevel#16.
poll 200 grep -qs "xdg_toplevel[@#][0-9]*\.set_app_id" "$work/wayland.log" ||
    fail "Wayland: the window gave no app_id"
app_ids=$(grep -o 'set_app_id("[^"]*")' "$work/wayland.log" | sort -u)
[ "$app_ids" = "set_app_id(\"$id\")" ] || fail "Wayland: $app_ids"

[ "$failures" -eq 0 ]
