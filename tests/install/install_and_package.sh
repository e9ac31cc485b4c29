#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch root and checks what a desktop finds there: the desktop
# file and the AppStream metainfo pass their validators, every icon size is in the hicolor
# theme, the English and German manual pages format without a warning and man shows each in
# its language, the program
# is hardened. Then builds the Debian package, checks its dependencies and versions, runs
# lintian on it (no error, no warning), installs and purges it in a scratch dpkg root, unpacks
# it and starts the unpacked program on the X display (run this under with_display.sh). Last,
# the sources' licence information with `reuse lint`.
# Usage: install_and_package.sh BUILD_FOLDER SOURCE_FOLDER APP_ID [hardened|not-hardened]
set -uo pipefail
build=$1
source=$2
id=$3
hardening=${4:-hardened}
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

# The manual pages, English by default and German under man/de: no warning from groff or man,
# a NAME line that lexgrog reads (as mandb does for whatis and apropos), and man finds the
# English page by default and the German one for `-L de` and under a German locale (made in
# the scratch folder when the machine has none). man takes the pages' folder from PATH.
declare -A name_line=([man1]='"velmiro - one number' [de/man1]='"velmiro - eine Zahl')
for dir in man1 de/man1; do
    page="$share/man/$dir/velmiro.1.gz"
    if [ ! -s "$page" ]; then
        fail "no manual page in $dir"
        continue
    fi
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page in $dir has warnings: $warnings"
    lexgrog "$page" | grep -qF "${name_line[$dir]}" ||
        fail "lexgrog reads no NAME line in $dir: $(lexgrog "$page")"
done
german_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    mkdir -p "$scratch/locale"
    if localedef -i de_DE -f UTF-8 "$scratch/locale/de_DE.UTF-8" >/dev/null 2>&1; then
        export LOCPATH="$scratch/locale"
    else
        german_locale=
        echo "NOTE: no German locale here; LANG=de_DE.UTF-8 man is not checked"
    fi
fi
show_man() {
    env -u MANPATH -u LC_ALL -u LC_MESSAGES -u LANGUAGE PATH="$scratch/root/usr/bin:/usr/bin:/bin" \
        MANPAGER=cat MANWIDTH=80 "$@" velmiro 2>&1
}
shown=$(show_man LANG=C.UTF-8 man)
grep -q -- '--zahl N, --number N' <<<"$shown" && grep -q '^ENTERING NUMBERS' <<<"$shown" ||
    fail "man velmiro does not show the English page: $shown"
shown=$(show_man LANG=C.UTF-8 man -L de)
grep -q '^ZAHLEN EINGEBEN' <<<"$shown" || fail "man -L de velmiro does not show the German page: $shown"
if [ -n "$german_locale" ]; then
    shown=$(show_man LANG="$german_locale" man)
    grep -q '^ZAHLEN EINGEBEN' <<<"$shown" ||
        fail "LANG=$german_locale man velmiro does not show the German page: $shown"
fi

# Hardened as a Debian package, when the build is (the sanitizer build is not): PIE, stack
# protector, relocations read-only and bound at start.
# Control-flow protection is not asked for: Debian 12's C start files carry no CET marking,
# so no program linked there gets one, whatever its own objects have.
check_hardening() {
    if [ "$hardening" = hardened ]; then
        report=$(hardening-check --nocfprotection "$1" 2>&1) || fail "hardening-check: $report"
    fi
}
check_hardening "$scratch/root/usr/bin/velmiro"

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
    for wanted in qt6-wayland fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-symbola; do
        grep -q "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
    done
    contents=$(dpkg-deb -c "$deb")
    grep -q "usr/share/applications/$id.desktop" <<<"$contents" || fail "package lacks the desktop file"
    # The package, its changelog and its metainfo name the same version.
    version=$(dpkg-deb -f "$deb" Version)
    changelog_version=$(zcat "$share/doc/velmiro/changelog.gz" | dpkg-parsechangelog -l - -S Version)
    metainfo_version=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
    [ "$changelog_version" = "$version" ] && [ "$metainfo_version" = "$version" ] ||
        fail "versions differ: package $version, changelog $changelog_version, metainfo $metainfo_version"
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$share/doc/velmiro/copyright" || fail "the copyright file is not machine-readable"

    # lintian: any error or warning fails; informational and pedantic notes are shown.
    lintian_output=$(lintian --display-info --pedantic "$deb" 2>&1)
    grep -E '^[A-Z]: ' <<<"$lintian_output"
    if grep -qE '^[EW]: ' <<<"$lintian_output"; then
        fail "lintian reports errors or warnings"
    fi

    # Installed and purged with dpkg in a scratch root (its database knows nothing else, so the
    # dependencies are forced): every file goes in, and everything goes out again.
    dpkg_root="$scratch/dpkg-root"
    mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates"
    touch "$dpkg_root/var/lib/dpkg/status"
    dpkg_in_root=(fakeroot dpkg --root="$dpkg_root" --log=/dev/null --force-depends)
    "${dpkg_in_root[@]}" --install "$deb" >/dev/null 2>&1 || fail "dpkg --install"
    [ -x "$dpkg_root/usr/bin/velmiro" ] || fail "dpkg --install put no usr/bin/velmiro"
    "${dpkg_in_root[@]}" --purge velmiro >/dev/null 2>&1 || fail "dpkg --purge"
    left=$(find "$dpkg_root" -path "$dpkg_root/var/lib/dpkg" -prune -o ! -type d -print)
    [ -z "$left" ] || fail "dpkg --purge left files behind: $left"

    dpkg-deb -x "$deb" "$scratch/unpacked" || fail "dpkg-deb -x"
    check_hardening "$scratch/unpacked/usr/bin/velmiro"
    "$source/tests/e2e/ende_closes_program.sh" "$scratch/unpacked/usr/bin/velmiro" ||
        fail "the unpacked program did not start and end"
fi

# 3. Every source file states its licence and copyright (REUSE).
reuse_output=$(reuse --root "$source" lint 2>&1) || fail "reuse lint: $reuse_output"

if [ $failures -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "PASS: installed files validate; the package is lintian-clean, depends on Qt and the font,"
echo "installs and purges cleanly, and its hardened program runs; the sources are REUSE-compliant"
