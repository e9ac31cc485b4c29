#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# What `velmiro --arbeitsblatt PATH` does with what already stands at PATH, one row per case:
# a device, a FIFO, a folder, a symbolic link, a read-only or missing folder, the program's own
# sheet, one annotated since, another program's PDF and a text file; each without and with
# --ueberschreiben. Only a regular file is ever replaced, and only through a new file renamed
# into place; every refusal names its reason and suggests --ueberschreiben only where that
# helps; what is refused stays as it was. With FORMAT moodle or gift the same for a question
# bank (--moodle, --gift, --qti): its own file is one it wrote, one edited since is changed, and a sheet
# of the program's is not its own.
# Usage: worksheet_files.sh PROGRAM [pdf|moodle|gift|qti]
set -uo pipefail
program=$1
format=${2:-pdf}
case $format in
pdf)
    write_option=--arbeitsblatt file=blatt.pdf own="eigen.pdf"
    not_ours="kein PDF von Velmiro; --ueberschreiben ersetzt sie."
    changed="wurde aber seither verändert; --ueberschreiben ersetzt sie."
    ;;
moodle | gift | qti)
    write_option=--$format own="eigen.txt"
    file=fragen.$(case $format in moodle) echo xml ;; gift) echo txt ;; *) echo zip ;; esac)
    not_ours="keine Fragensammlung von Velmiro; --ueberschreiben ersetzt sie."
    changed="ist eine Fragensammlung von Velmiro, wurde aber seither verändert; --ueberschreiben ersetzt sie."
    ;;
esac
failed=0
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
export LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 LANGUAGE=de
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# What stands at a path, for comparing before and after: its type, inode and content digest.
fingerprint() {
    if [ -L "$1" ]; then
        echo "link $(readlink "$1")"
    elif [ -f "$1" ]; then
        echo "file $(stat -c %i "$1") $(sha256sum <"$1" | cut -c1-64)"
    else
        stat -c '%F %t:%T' "$1" 2>/dev/null || echo "nothing"
    fi
}

sheet() { "$program" "$write_option" "$1" --seed "${2:-5}" >/dev/null 2>&1; }

# The cases: each prepares $work/CASE/$file (or refuses to, and says why: the row is then
# skipped).
prepare() {
    local dir=$work/$1 target=$work/$1/$file
    rm -rf "$dir"
    mkdir -p "$dir"
    case $1 in
    device) mknod "$target" c 1 7 2>/dev/null || { echo "mknod needs root"; return 1; } ;;
    fifo) mkfifo "$target" ;;
    folder) mkdir "$target" ;;
    link-to-other)
        echo "Notizen" >"$dir/notizen.txt"
        ln -s notizen.txt "$target"
        ;;
    link-to-own)
        sheet "$dir/$own"
        ln -s "$own" "$target"
        ;;
    read-only-folder)
        chmod 555 "$dir"
        ;;
    missing-folder) rmdir "$dir" ;;
    own) sheet "$target" ;;
    annotated)
        if [ "$format" != pdf ]; then
            # A teacher's edit of a question.
            sheet "$target"
            sed -i 's/Aufgabe 1/Aufgabe 01/' "$target"
            return
        fi
        # A viewer saves a note as an incremental update: new objects, a new cross-reference
        # section and trailer after the old end; the information still names this program.
        sheet "$target"
        local start
        start=$(grep -a -o 'startxref[[:space:]]*[0-9]*' "$target" | tail -1 | grep -o '[0-9]*$')
        local offset
        offset=$(stat -c %s "$target")
        printf '%s\n' "90 0 obj" "<< /Type /Annot /Subtype /Text /Rect [50 700 70 720]" \
            "/Contents (Bitte sauberer schreiben) >>" "endobj" "xref" "90 1" \
            "$(printf '%010d 00000 n \n' "$offset")" "trailer" "<< /Size 91 /Prev $start >>" \
            "startxref" "$((offset + 100))" "%%EOF" >>"$target"
        ;;
    other-pdf) printf '%%PDF-1.4\n%% of another program\n' >"$target" ;;
    other-bank)
        # The platform's own export, which names no program.
        if [ "$format" = qti ]; then
            printf 'PK\005\006%018d' 0 | tr 0 '\000' >"$target" # an empty zip
        else
            printf '<?xml version="1.0" encoding="UTF-8"?>\n<quiz>\n</quiz>\n' >"$target"
        fi
        ;;
    own-sheet) "$program" --arbeitsblatt "$target" --seed 5 >/dev/null 2>&1 ;;
    text) echo "notiz: kein PDF" >"$target" ;;
    esac
}

# Whether the file is the new one, of seed 6.
made() {
    if [ "$format" = pdf ]; then
        pdftotext "$1" - 2>/dev/null | grep -q "Startwert 6"
    else
        grep -a -q "Startwert 6" "$1"
    fi
}

# row CASE OPTION STATUS TEXT REPLACED: what the program ends with, a part of its message, and
# whether blatt.pdf is afterwards a new sheet (yes) or as it was (no). The message must not
# mention --ueberschreiben where the option is no help: NOHINT in TEXT's place checks that too.
row() {
    local name=$1 option=$2 status=$3 text=$4 replaced=$5
    local dir=$work/$name target=$work/$name/$file why
    if ! why=$(prepare "$name"); then
        echo "skip: $name $option: $why"
        return
    fi
    local before
    before=$(fingerprint "$target")
    local run=("$program" "$write_option" "$target" --seed 6)
    if [ "$name" = read-only-folder ] && [ "$(id -u)" -eq 0 ]; then
        # Root writes into any folder: the program runs as nobody, as a teacher would.
        chmod 755 "$work"
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups -- "${run[@]}")
    fi
    [ -n "$option" ] && run+=("$option")
    local output actual
    # Qt's note on a missing runtime folder is no part of the program's message.
    timeout 30 "${run[@]}" >"$work/said" 2>&1
    actual=$?
    output=$(grep -v '^QStandardPaths: ' "$work/said")
    local after
    after=$(fingerprint "$target")
    local problems=()
    [ "$actual" -ne "$status" ] && problems+=("status $actual, not $status")
    [[ "$output" != *"$text"* ]] && problems+=("no \"$text\" in the message")
    if [ "$status" -ne 0 ] && [[ "$option" != "--ueberschreiben" ]] &&
        [[ "$output" == *--ueberschreiben* ]] && [ "$replaced" = never ]; then
        problems+=("suggests --ueberschreiben, which cannot help")
    fi
    if [ "$option" = "--ueberschreiben" ] && [ "$replaced" = never ] &&
        [[ "$output" == *--ueberschreiben* ]]; then
        problems+=("suggests --ueberschreiben, which did not help")
    fi
    case $replaced in
    yes)
        # A new inode: the sheet was renamed into place, not written into the old file.
        if [ "${before#file }" = "$before" ] || [ "$(echo "$before" | cut -d' ' -f2)" = "$(echo "$after" | cut -d' ' -f2)" ] ||
            [[ "$after" != file* ]] || ! made "$target"; then
            problems+=("not replaced by the new sheet ($before -> $after)")
        fi
        ;;
    no | never)
        [ "$before" != "$after" ] && problems+=("changed: $before -> $after")
        ;;
    esac
    if [ -d "$dir" ] && ls -a "$dir" | grep -q -v -x -F -e . -e .. -e "$file" -e "$own" -e notizen.txt; then
        problems+=("left behind: $(ls -a "$dir" | tr '\n' ' ')")
    fi
    if ((${#problems[@]} > 0)); then
        echo "FAIL: $name $option -> $actual: ${problems[*]}"
        echo "    $output"
        failed=1
    else
        echo "ok: $name $option -> $actual: ${output:-written}"
    fi
}

# case              option             status text                                   replaced
row device          ""                 2 "ist keine gewöhnliche Datei, sondern ein Gerät" never
row device          --ueberschreiben   2 "ist keine gewöhnliche Datei, sondern ein Gerät" never
row fifo            ""                 2 "sondern eine benannte Pipe"             never
row fifo            --ueberschreiben   2 "sondern eine benannte Pipe"             never
row folder          ""                 2 "sondern ein Ordner"                     never
row folder          --ueberschreiben   2 "sondern ein Ordner"                     never
row link-to-other   ""                 2 "sondern ein symbolischer Verweis"       never
row link-to-other   --ueberschreiben   2 "sondern ein symbolischer Verweis"       never
row link-to-own     ""                 2 "sondern ein symbolischer Verweis"       never
row read-only-folder ""                1 "In den Ordner $work/read-only-folder darf nicht geschrieben werden." never
row missing-folder  ""                 1 "Den Ordner $work/missing-folder gibt es nicht." never
row own             ""                 0 ""                                       yes
row annotated       ""                 2 "$changed"                               no
row annotated       --ueberschreiben   0 ""                                       yes
row other-pdf       ""                 2 "$not_ours"                              no
row other-pdf       --ueberschreiben   0 ""                                       yes
row text            ""                 2 "$not_ours"                              no
row text            --ueberschreiben   0 ""                                       yes
if [ "$format" != pdf ]; then
    row other-bank  ""                 2 "$not_ours"                              no
    row other-bank  --ueberschreiben   0 ""                                       yes
    row own-sheet   ""                 2 "$not_ours"                              no
fi

exit "$failed"
