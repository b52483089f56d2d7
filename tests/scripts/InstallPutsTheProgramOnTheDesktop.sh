#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a package would, and checks what the desktop gets:
# the program, a desktop entry that desktop-file-validate accepts and that names the program, its
# icon and its places in the menu, and the icon in the hicolor theme, each picture as large as the
# folder it is in says. The installed program starts from a folder outside the build.
# Arguments: the build folder, the desktop entry's name, the sizes of the icon's pictures.
set -u
build="$1"
id="$2"
shift 2
sizes=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"
    rm -f "$prefix.log"
    exit 1
fi
rm -f "$prefix.log"

# Nothing more and nothing less than these.
expected=(bin/tesvan "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg")
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] ||
    fail "the files installed are not those wanted: $(diff <(echo "$wanted") <(echo "$installed"))"
[ -x "$prefix/bin/tesvan" ] || fail "bin/tesvan is not executable"

entry="$prefix/share/applications/$id.desktop"
if [ -f "$entry" ]; then
    # Its hints pass: the one it gives, of Education and Science both being main categories,
    # puts the program in both menus, as wanted.
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    ! grep -E "(error|warning):" <<<"$report" || fail "desktop-file-validate finds fault"
    # Each row: a key and the value it must have (a pattern).
    while read -r key value; do
        line=$(grep "^$key=" "$entry")
        # shellcheck disable=SC2053 # the value is a pattern
        [[ "${line#*=}" == $value ]] || fail "the entry's $key is '${line#*=}', not '$value'"
    done <<ROWS
Type Application
Name Tesvan Diagram
Comment ?*
Exec tesvan
Icon $id
StartupWMClass $id
Categories Education;Science;Physics;
ROWS
fi

# A PNG's width and height stand as two 4-byte numbers at bytes 16 to 23.
for size in "${sizes[@]}"; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" | awk '{
        print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8
    }')
    [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null ||
    fail "the scalable icon is no SVG"

# The installed program reads nothing from the source or build folders: it starts and runs on.
(cd "$prefix" && QT_QPA_PLATFORM=offscreen timeout 2 bin/tesvan >/dev/null 2>&1)
status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status"

[ "$failures" -eq 0 ]
