# Sourced by the desktop test scripts: a private work folder in $work, the background processes
# whose ids are added to pids ended, last started first, when the script exits, and poll, which
# waits for a server or a window to come.
work=$(mktemp -d)
chmod 700 "$work"
pids=()
end_background() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap end_background EXIT

# Polls a command for up to $1 tenths of a second; true as soon as it succeeds.
poll() {
    local tenths="$1"
    shift
    for ((t = 0; t < tenths; t++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
