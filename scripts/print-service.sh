#!/usr/bin/env bash
# A private print service for the tests: its own cupsd with its configuration,
# spool, logs and socket in one folder, two PDF printer queues that write each job
# into that folder as the printer would receive it, and nothing of the system's
# print service touched.
#
# Usage: scripts/print-service.sh start DIR   prints the CUPS_SERVER to use
#        scripts/print-service.sh stop DIR
#
# The queues use the "Generic PDF Printer" driver that ships with cups-filters: CUPS
# runs its filters over each job (page size, orientation, copies) and hands the PDF
# to a small backend that keeps it, with the job's id, user, title, copies and
# options, in DIR/printed/QUEUE/job-N.pdf and job-N.job. "VelorimTest" is the
# default printer, "VelorimSecond" another one to choose.
set -euo pipefail

ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
queues=(VelorimTest VelorimSecond)

die() {
    echo "print-service: $*" >&2
    exit 1
}

# The cupsd this folder started, if it still runs.
running_pid() {
    local folder=$1 pid
    [ -f "$folder/cupsd.pid" ] || return 1
    pid=$(cat "$folder/cupsd.pid")
    [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$folder/etc/cupsd.conf" || return 1
    echo "$pid"
}

stop() {
    local folder=$1 pid
    [ -e "$folder" ] || return 0
    folder=$(readlink -f "$folder")
    pid=$(running_pid "$folder") || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
    rm -f "$folder/cupsd.pid"
}

# As root, cupsd runs the filters as the user "lp": the folder must be reachable for it.
reachable_for_filters() {
    [ "$(id -u)" -ne 0 ] && return 0
    id lp >/dev/null 2>&1 || return 1
    runuser -u lp -- test -x "$1" 2>/dev/null
}

start() {
    local asked=$1 folder cupsd
    cupsd=$(PATH="$PATH:/usr/sbin:/sbin" command -v cupsd) || die "cupsd is not installed (Debian package cups)"
    command -v lpadmin >/dev/null || die "lpadmin is not installed (Debian package cups-client)"
    [ -f "$ppd" ] || die "$ppd is missing (Debian package cups-filters)"

    stop "$asked"
    [ -L "$asked" ] && rm -rf "$(readlink -f "$asked")" && rm -f "$asked"
    rm -rf "$asked"
    mkdir -p "$asked"
    folder=$(readlink -f "$asked")
    # A socket path has room for about 100 characters; the filters must reach the folder.
    if [ ${#folder} -gt 80 ] || ! reachable_for_filters "$folder"; then
        rmdir "$folder"
        folder=$(mktemp -d /tmp/velorim-print-service.XXXXXX)
        ln -s "$folder" "$asked"
    fi
    chmod 755 "$folder"
    mkdir -p "$folder"/{etc,spool,cache,state,log,bin/backend,printed}
    for queue in "${queues[@]}"; do
        mkdir -p "$folder/printed/$queue"
    done
    for part in filter daemon monitor notifier driver; do
        [ -e "/usr/lib/cups/$part" ] && ln -s "/usr/lib/cups/$part" "$folder/bin/$part"
    done

    # Mode 0700: as root, cupsd runs such a backend as root, so it may write here.
    cat >"$folder/bin/backend/velorim-capture" <<'BACKEND'
#!/bin/sh
# Keeps each job as the printer receives it: the PDF after CUPS's filters (any
# job control lines before it left out), and the job's id, user, title, copies
# and options, one a line.
if [ $# -eq 0 ]; then
    echo 'direct velorim-capture "Unknown" "Velorim test printer"'
    exit 0
fi
out=${DEVICE_URI#velorim-capture:}
received="$out/job-$1.received"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$received" || exit 1
start=$(grep -abo '%PDF-' "$received" | head -n 1 | cut -d: -f1)
[ -n "$start" ] || { echo "ERROR: job $1 holds no PDF" >&2; exit 1; }
tail -c +"$((start + 1))" "$received" >"$out/job-$1.part" || exit 1
printf '%s\n' "$1" "$2" "$3" "$4" "$5" >"$out/job-$1.job"
chmod 644 "$out/job-$1.part" "$out/job-$1.job"
mv "$out/job-$1.part" "$out/job-$1.pdf"
rm -f "$received"
exit 0
BACKEND
    chmod 700 "$folder/bin/backend/velorim-capture"

    cat >"$folder/etc/cups-files.conf" <<EOF
ServerRoot $folder/etc
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
ServerBin $folder/bin
DataDir /usr/share/cups
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Printcap $folder/printcap
SystemGroup $(id -gn)
FileDevice No
EOF
    cat >"$folder/etc/cupsd.conf" <<EOF
Listen $folder/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
    setsid "$cupsd" -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
        </dev/null >"$folder/log/cupsd.out" 2>&1 &
    echo $! >"$folder/cupsd.pid"
    for _ in $(seq 100); do
        [ -S "$folder/cups.sock" ] && break
        running_pid "$folder" >/dev/null || break
        sleep 0.1
    done
    if [ ! -S "$folder/cups.sock" ]; then
        cat "$folder/log/cupsd.out" "$folder/log/error_log" >&2 2>/dev/null || true
        stop "$folder"
        die "cupsd did not start"
    fi

    export CUPS_SERVER="$folder/cups.sock"
    for queue in "${queues[@]}"; do
        # lpadmin says drivers are deprecated: true, and beside the point here.
        lpadmin -p "$queue" -E -v "velorim-capture:$folder/printed/$queue" -P "$ppd" \
            -o printer-is-shared=false 2>/dev/null || {
            stop "$folder"
            die "the queue $queue could not be added"
        }
    done
    lpadmin -d "${queues[0]}"
    echo "CUPS_SERVER=$folder/cups.sock"
}

case "${1:-}" in
start) start "${2:?folder}" ;;
stop) stop "${2:?folder}" ;;
*) die "usage: $0 start|stop DIR" ;;
esac
