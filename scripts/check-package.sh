#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 system, as a user's machine
# would, and runs it there. A minimal root (mmdebstrap, variant apt) is made from
# the archive this machine's apt uses; apt installs the package into it and
# resolves its Depends alone (nothing it merely recommends, so that a missing
# dependency cannot hide behind a recommended one). Then, before anything else is
# added, every library of the programs and of Qt's plugins must be found,
# velorim-cli calculates and prints the example sheets, and velorim --help speaks
# German; only then are the checking tools installed (Xvfb, xdotool, poppler) to
# read the printed PDF back and to start velorim on a display in English and
# German: its main window must show, and its standard buttons must be translated.
#
# Usage: scripts/check-package.sh [PACKAGE.deb]
# Without a package it builds one with scripts/package.sh. Runs as root (it
# mounts and chroots; otherwise through sudo). The base root is kept in
# build/cleanroot/ for the day, the downloaded packages for good; the root the
# package went into is removed at the end, whatever happened.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
say() { printf 'check-package [%4d s]: %s\n' $((SECONDS - started)) "$*"; }
fail() {
    printf 'check-package: FAILED: %s\n' "$*" >&2
    exit 1
}

if (($# > 1)); then
    echo "usage: scripts/check-package.sh [PACKAGE.deb]" >&2
    exit 2
fi
if (($# == 1)); then
    [ -f "$1" ] || fail "there is no package $1"
    deb=$(realpath -- "$1")
else
    scripts/package.sh
    debs=(build/package/velorim_*.deb)
    deb=$(realpath -- "${debs[0]}")
fi
if [ "$(id -u)" -ne 0 ]; then
    exec sudo -- "$PWD/scripts/check-package.sh" "$deb"
fi
command -v mmdebstrap >/dev/null || fail "mmdebstrap is not installed (scripts/setup.sh installs it)"

work=$PWD/build/cleanroot
root=$work/root
archives=$work/archives
mkdir -p "$archives/partial"

# What is mounted at or under the root, deepest first.
mounts_in_root() {
    findmnt -rn -o TARGET | awk -v root="$root" '$0 == root || index($0, root "/") == 1' | sort -r
}

remove_root() {
    [ -e "$root" ] || return 0
    # Whatever still runs in there (a display server left by a check cut short)
    # holds its mounts: end it first, by its process id.
    local process
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ]; then
            kill -KILL "${process#/proc/}" 2>/dev/null || true
        fi
    done
    local target
    while read -r target; do
        [ -n "$target" ] || continue
        umount "$target" 2>/dev/null || umount -l "$target" || true
    done < <(mounts_in_root)
    # Never delete through a mount: that could reach into the host.
    if [ -n "$(mounts_in_root)" ]; then
        printf 'check-package: %s is still mounted; left as it is\n' "$root" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}
# The long commands run in the background and are waited for: a signal to this
# script is then acted on at once, not once they are done.
helper=""
run_waited() {
    "$@" &
    helper=$!
    local status=0
    wait "$helper" || status=$?
    helper=""
    return "$status"
}
stop_helper() {
    [ -n "$helper" ] || return 0
    kill -TERM "$helper" 2>/dev/null || true
    wait "$helper" 2>/dev/null || true
}
trap 'stop_helper; remove_root || true' EXIT
trap 'exit 130' INT TERM HUP

# The base: Debian's essential packages and apt, from the sources this machine's
# apt reads. Kept for the day; another day, or other sources, make a new one.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$file" ] && sources+=("$file")
done
((${#sources[@]})) || fail "this machine's apt has no sources"
include=()
grep -qs 'https://' "${sources[@]}" && include+=(--include=ca-certificates)
key=$(date -u +%Y%m%d)-$(cat "${sources[@]}" | sha256sum | cut -c1-12)
base=$work/base-$key.tar
if [ ! -f "$base" ]; then
    say "making a minimal Debian 12 root ($base)"
    rm -f "$work"/base-*.tar "$work"/base-*.tar.part
    # The package lists stay in it: apt resolves the package's Depends from them.
    run_waited timeout 1800 mmdebstrap --mode=root --variant=apt --format=tar --skip=cleanup/apt/lists \
        "${include[@]}" bookworm "$base.part" "${sources[@]}"
    mv "$base.part" "$base"
fi

remove_root || fail "an earlier root is still in use"
# In memory: unpacking is quicker there, and the root goes at once with its mount.
mkdir -p "$root"
mount -t tmpfs -o size=8g,mode=0755 tmpfs "$root"
tar -xf "$base" -C "$root"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount --bind "$archives" "$root/var/cache/apt/archives"

# in_root SECONDS [NAME=VALUE...] COMMAND...: runs in the root with a plain
# environment (no display, no language), ended after SECONDS.
in_root() {
    local seconds=$1
    shift
    run_waited timeout --kill-after=10 "$seconds" chroot "$root" /usr/bin/env -i \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
# apt_install LOG PACKAGE...: apt's long output goes to build/cleanroot/LOG, and
# is shown when it fails; what it installed is counted here.
apt_install() {
    local log=$work/$1
    shift
    if ! in_root 1200 apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "$@" >"$log" 2>&1; then
        cat "$log" >&2
        fail "apt could not install $*"
    fi
    grep -E '^(Need to get|[0-9]+ upgraded)' "$log" || true
}
# expect WHAT TEXT OUTPUT: fails unless OUTPUT contains TEXT.
expect() {
    if [[ "$3" != *"$2"* ]]; then
        printf '%s\n' "$3" >&2
        fail "$1: \"$2\" is missing above"
    fi
}

in_root 60 chown _apt:root /var/cache/apt/archives/partial
name=$(basename "$deb")
cp "$deb" "$root/tmp/$name"
say "installing $name with apt"
apt_install apt-package.log "/tmp/$name"
expect "the package's status" "install ok installed" "$(in_root 60 dpkg-query -W -f='${Status}' velorim)"
# The package's file types reach the MIME database (through its trigger), so that
# a file manager opens worksheet files with velorim.
for type in cm1 cm2 cm3; do
    [ -f "$root/usr/share/mime/application/x-velorim-$type.xml" ] || fail "the MIME database lacks .$type files"
done

say "looking up the libraries of the programs and of Qt's plugins"
# No library names the plugin that puts windows on an X display: Qt looks for it
# only when the first window opens.
[ -n "$(find "$root/usr/lib" -path '*/qt6/plugins/platforms/libqxcb.so')" ] ||
    fail "Qt's X11 platform plugin (libqxcb.so) is not installed"
missing=$(in_root 300 sh -c 'for f in /usr/bin/velorim /usr/bin/velorim-cli $(find /usr/lib -path "*/qt6/plugins/*" -name "*.so"); do
    ldd "$f" | sed -n "s|^[[:space:]]*\(.*not found\)|$f: \1|p"; done')
[ -z "$missing" ] || fail "libraries not found:
$missing"

say "running velorim-cli on the example sheets"
mkdir -p "$root/tmp/check"
cp tests/data/length_example.json tests/data/worked_example.cm1 "$root/tmp/check/"
expect "velorim-cli --version" "velorim-cli " "$(in_root 60 velorim-cli --version)"
expect "velorim-cli calculate" "1 of 2 clubs matched; 1 could not be matched: 6." \
    "$(in_root 60 velorim-cli calculate /tmp/check/length_example.json)"
expect "velorim-cli calculate on a worksheet file" "Assembled Club MOI" \
    "$(in_root 60 velorim-cli calculate /tmp/check/worked_example.cm1)"
in_root 120 velorim-cli print --calculate /tmp/check/length_example.json /tmp/check/sheet.pdf ||
    fail "velorim-cli print could not print the example sheet"
[ -s "$root/tmp/check/sheet.pdf" ] || fail "velorim-cli print wrote no PDF"

say "asking velorim for its help in German"
help=$(in_root 60 LANGUAGE=de velorim --help) || fail "velorim --help failed"
expect "velorim --help in German (ours)" "MOI-Matching für Golfschlägerbauer." "$help"
expect "velorim --help in German (Qt's)" "Aufruf:" "$help"

say "installing the checking tools"
apt_install apt-tools.log xvfb xauth poppler-utils xdotool

printed=$(in_root 60 pdftotext -layout /tmp/check/sheet.pdf -) || fail "pdftotext could not read the printed sheet"
expect "the printed sheet" "MOI Matching by Length" "$printed"
expect "the printed sheet's results" "2799.4" "$printed"

# On a display of its own: the program's normal start (splash, then the main
# window, found by its title), then its self-check, which reports what the
# shown window says.
cat >"$root/tmp/check/window.sh" <<'EOF'
#!/bin/sh
set -u
velorim --new-window &
program=$!
windows=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velorim$')
shown=$?
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
[ "$shown" -eq 0 ] && [ -n "$windows" ] || { echo "no main window within 60 s" >&2; exit 1; }
echo "main window: $windows"
exec velorim --self-check
EOF
chmod +x "$root/tmp/check/window.sh"
for case in "en:Cancel: Cancel" "de:Cancel: Abbrechen"; do
    language=${case%%:*}
    say "starting velorim on a display in language $language"
    report=$(in_root 240 LANGUAGE="$language" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        /tmp/check/window.sh) || {
        printf '%s\n' "$report" >&2
        fail "velorim did not show its window in language $language"
    }
    printf '%s\n' "$report"
    expect "the window's language" "language: $language" "$report"
    expect "the window's title" "window: Velorim" "$report"
    expect "the standard Cancel button" "${case#*:}" "$report"
done

say "passed: $name installs with apt on a clean Debian 12, and runs"
