#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop finds there: the desktop
# file and the AppStream metainfo pass their validators, every icon size is in the hicolor
# theme. Then builds the Debian package, checks its dependencies, unpacks it into another
# scratch root and starts the unpacked program on the X display (run this under xvfb-run).
# Usage: install_and_package.sh BUILD_FOLDER SOURCE_FOLDER APP_ID
set -uo pipefail
build=$1
source=$2
id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# 1. Install into a scratch root.
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
share="$scratch/root/usr/share"
[ -x "$scratch/root/usr/bin/velmiro" ] || fail "no usr/bin/velmiro"

desktop="$share/applications/$id.desktop"
# desktop-file-validate exits 0 on some errors: any output at all counts as a failure.
output=$(desktop-file-validate "$desktop" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$output" ]; then
    fail "desktop-file-validate: $output"
fi

metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"

[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 22 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -s "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # Width and height stand big-endian at bytes 16 and 20 of a PNG file.
    width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    height=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "${size}x${size} icon is ${width}x${height}"
done

# 2. The Debian package.
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack"
deb=$(ls "$scratch"/package/*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    fail "no .deb was built"
else
    depends=$(dpkg-deb -f "$deb" Depends)
    recommends=$(dpkg-deb -f "$deb" Recommends)
    for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2; do
        grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    grep -q qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
    contents=$(dpkg-deb -c "$deb")
    grep -q "usr/share/applications/$id.desktop" <<<"$contents" || fail "package lacks the desktop file"
    dpkg-deb -x "$deb" "$scratch/unpacked" || fail "dpkg-deb -x"
    "$source/tests/e2e/ende_closes_program.sh" "$scratch/unpacked/usr/bin/velmiro" ||
        fail "the unpacked program did not start and end"
fi

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "PASS: installed files validate; the package depends on Qt and the font, and its program runs"
