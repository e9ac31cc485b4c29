#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

# Printing through a real print server: starts a CUPS server of its own (its own configuration,
# spool and log folders, reached by a socket in a temporary folder), adds a PDF printer queue
# (cups-pdf), lets the worksheet dialog's test print pages 1 to 2 of the class set in three
# collated copies through the print dialog, reads the pages that reached the printer, prints
# once more after the queue was told to refuse jobs, and stops the server. Nothing of the machine's own print setup is used or changed, but for one
# file: cups-pdf reads a queue's settings only from /etc/cups/cups-pdf-QUEUE.conf, which is
# written for this queue alone and removed again.
# Skips (status 77) only where the server cannot run here: without root (cups-pdf's backend
# runs as root alone) or without the packages of scripts/setup.sh.
# Usage: cups_print.sh WORKSHEETDIALOG_TEST
set -uo pipefail
test_program=$1

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in cupsd lpadmin lpstat cupsreject pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || skip "$tool is missing: scripts/setup.sh installs it"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$ppd" ] || skip "cups-pdf is missing: scripts/setup.sh installs it"
[ "$(id -u)" -eq 0 ] || skip "the print server's PDF backend (cups-pdf) runs only as root"

queue=velmiro-test-$$
work=$(mktemp -d)
queue_settings=/etc/cups/cups-pdf-$queue.conf
server=
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -f "$queue_settings"
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' INT TERM

# The server's folders: the filters run as the user lp and read the spool, write the temporary
# folder; cups-pdf writes its PDF as root.
chmod 755 "$work"
mkdir -p "$work"/{etc/ppd,spool,tmp,cache,state,log,out,pdf-spool}
chgrp lp "$work"/{spool,tmp,cache}
chmod 0710 "$work/spool"
chmod 1770 "$work/tmp"
chmod 0770 "$work/cache"
socket=$work/cups.sock

cat >"$work/cupsd.conf" <<EOF
LogLevel debug
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$work/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
User lp
Group lp
EOF
cat >"$queue_settings" <<EOF
Out $work/out
AnonDirName $work/out
Spool $work/pdf-spool
Log $work/log
Grp root
EOF

cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
server=$!
export CUPS_SERVER=$socket
# lpstat -r ends with 0 whether the scheduler runs or not: its words tell, in the C locale.
for _ in $(seq 1 300); do
    [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "FAIL: the print server did not start:"
        cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tail -30
        exit 1
    fi
    sleep 0.1
done
if [ "$(LC_ALL=C lpstat -r 2>/dev/null)" != "scheduler is running" ]; then
    echo "FAIL: the print server did not answer within 30 s:"
    cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tail -30
    exit 1
fi
# The PDF goes to the printer as PostScript made by pdftocairo, which keeps the text readable to
# pdftotext in the printer's PDF.
if ! lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo -E 2>"$work/log/lpadmin.out"; then
    echo "FAIL: the PDF queue could not be added:"
    cat "$work/log/lpadmin.out"
    exit 1
fi

# The dialog's test prints through the print dialog and checks what the dialog then says.
if ! env QT_QPA_PLATFORM=offscreen VELMIRO_TEST_QUEUE="$queue" "$test_program" printToQueue; then
    echo "FAIL: the worksheet dialog's print to $queue"
    tail -30 "$work/log/error_log"
    exit 1
fi

# The job ends when cups-pdf has written its PDF.
printed=
for _ in $(seq 1 600); do
    printed=$(find "$work/out" -name '*.pdf' -size +0 2>/dev/null | head -1)
    if [ -n "$printed" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
        break
    fi
    sleep 0.1
done
if [ -z "$printed" ]; then
    echo "FAIL: no PDF reached the printer; the server's log:"
    grep -E '\[Job|E \[' "$work/log/error_log" | tail -40
    exit 1
fi

failed=0
pages=$(pdfinfo "$printed" | sed -n 's/^Pages:[[:space:]]*//p')
text=$(pdftotext "$printed" -)
# Pages 1 and 2 of four hold the pupil's line once and the first tasks, each page its number;
# the last tasks stand on page 3, the solution sheet on page 4.
pupil=$(grep -c -E '^(Name|Name:)' <<<"$text")
first_task=$(grep -c -E '^(Aufgabe|Task) 1:' <<<"$text")
numbered=$(grep -c -E '^(Seite [12] von 4|Page [12] of 4)$' <<<"$text")
if [ "$pages" != 6 ]; then
    echo "FAIL: the printer got $pages pages, not 6 (pages 1 to 2, three times)"
    failed=1
fi
if [ "$pupil" != 3 ] || [ "$first_task" != 3 ] || [ "$numbered" != 6 ]; then
    echo "FAIL: the pupil's line stands $pupil times, task 1 $first_task times and the pages'" \
        "numbers $numbered times, not 3, 3 and 6"
    failed=1
fi
if grep -q -E 'Lösungsblatt|Solution sheet|Aufgabe 20:|Task 20:|Seite 3 von|Page 3 of' <<<"$text"; then
    echo "FAIL: a page after page 2 was printed"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "ok: $queue printed $pages pages: pages 1 to 2 of the sheet, three times"

# A queue that refuses jobs: the dialog says that the print service refused it.
cupsreject "$queue"
if ! env QT_QPA_PLATFORM=offscreen VELMIRO_TEST_QUEUE="$queue" VELMIRO_TEST_QUEUE_REFUSES=1 \
    "$test_program" printToQueue; then
    echo "FAIL: the dialog's word on a queue that refuses jobs"
    failed=1
fi
exit "$failed"
