#!/usr/bin/env bash
# Tries the Debian package on a bare Debian root, as a school's machine would get it: installs it
# with apt-get, starts the installed program on a virtual X display, checks that its window
# appears under the desktop entry's name with an icon, and saves a screenshot to look at.
# Usage, as root with mmdebstrap installed: scripts/try-package.sh PACKAGE.deb RELEASE SHOT.png
# RELEASE is a Debian release's name (bookworm, trixie). The root is built from the release's
# own mirror in a temporary folder and removed afterwards; ROOT in the environment keeps it there.
set -euo pipefail
deb=$(realpath "$1")
release="$2"
shot=$(realpath "$3")
root="${ROOT:-$(mktemp -d /var/tmp/tesvan-try.XXXXXX)}"
cleanup() {
    umount -R -l "$root/proc" "$root/sys" "$root/dev" 2>/dev/null || true
    # Never removed while anything is mounted in it: /dev is the machine's own.
    if [ -z "${ROOT:-}" ] && ! grep -q " $root/" /proc/mounts; then
        rm -rf "$root"
    fi
}
trap cleanup EXIT
log="$root.log"
echo "Making a bare $release root in $root (output in $log)"
mmdebstrap --variant=apt "$release" "$root" >"$log" 2>&1
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
cp "$deb" "$root/tmp/"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive bash -c "$1"
}
echo "Installing $(basename "$deb")"
in_root "apt-get update -q && apt-get install -y ./tmp/$(basename "$deb")" >>"$log" 2>&1
grep -E "^[0-9]+ upgraded, [0-9]+ newly installed" "$log" | tail -n 1
# The tools of the try, after the package, so that they bring nothing it lacks.
in_root "apt-get install -y xvfb xauth xdotool x11-utils x11-apps netpbm" >>"$log" 2>&1
# The virtual display picks a free number itself: X's abstract sockets are shared with the
# machine outside the root.
# shellcheck disable=SC2016 # expanded in the root
in_root '
    set -u
    exec 3>/tmp/display
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s /tmp/display ] && break; sleep 0.1; done
    export DISPLAY=":$(cat /tmp/display)"
    tesvan >/tmp/tesvan.log 2>&1 &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Tesvan Diagram$" | head -n 1)
    status=0
    if [ -z "$window" ]; then
        echo "The window did not appear."
        status=1
    else
        sleep 2
        xprop -id "$window" WM_CLASS
        xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" |
            tr "\n" " "
        echo
        xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >/tmp/shot.png
    fi
    echo "What the program said:"
    sed "s/^/    /" /tmp/tesvan.log
    kill "$program" "$xvfb"
    exit "$status"
'
cp "$root/tmp/shot.png" "$shot"
echo "The screenshot is in $shot"
