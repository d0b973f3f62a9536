#!/usr/bin/env bash
# Where each language's help pages stand against the English ones: the English pages
# with no translation yet, and the translations made before their English page last
# changed (by the last commit that touched each file; a file with changes not yet
# committed counts as changed now). It also says where help/<language>/MISSING, the
# list the tests hold the pages to, no longer agrees. A report: it always exits 0.
# Usage: scripts/help-status.sh [LANGUAGE...] (default: every language folder in help/)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 0

# When FILE last changed, in seconds since 1970: now if it has changes not committed.
changed() {
    if [ -n "$(git status --porcelain -- "$1" 2>/dev/null)" ]; then
        date +%s
    else
        git log -1 --format=%ct -- "$1" 2>/dev/null
    fi
}

day() { date -u -d "@$1" '+%Y-%m-%d %H:%M UTC'; }

if [ $# -gt 0 ]; then
    languages=("$@")
else
    languages=()
    for folder in help/*/; do
        [ -d "$folder" ] || continue
        languages+=("$(basename "$folder")")
    done
fi

english_pages=(help/*.html)
total=${#english_pages[@]}
for language in "${languages[@]}"; do
    missing=()
    stale=()
    for english in "${english_pages[@]}"; do
        name=$(basename "$english")
        translated="help/$language/$name"
        if [ ! -f "$translated" ]; then
            missing+=("$name")
            continue
        fi
        english_time=$(changed "$english")
        translated_time=$(changed "$translated")
        if [ -n "$english_time" ] && [ -n "$translated_time" ] && [ "$translated_time" -lt "$english_time" ]; then
            stale+=("$name (translated $(day "$translated_time"), English changed $(day "$english_time"))")
        fi
    done
    echo "$language: $((total - ${#missing[@]})) of $total pages translated"
    if [ ${#missing[@]} -gt 0 ]; then
        echo "  not translated yet:"
        printf '    %s\n' "${missing[@]}"
    fi
    if [ ${#stale[@]} -gt 0 ]; then
        echo "  older than their English page:"
        printf '    %s\n' "${stale[@]}"
    fi
    listed=$(grep -v '^[[:space:]]*$' "help/$language/MISSING" 2>/dev/null | sed 's/[[:space:]]*$//' | sort)
    actual=$(printf '%s\n' "${missing[@]}" | grep -v '^$' | sort)
    if [ "$listed" != "$actual" ]; then
        echo "  help/$language/MISSING does not agree (the tests fail until it does):"
        comm -23 <(echo "$actual") <(echo "$listed") | grep -v '^$' | sed 's/^/    not listed but missing: /'
        comm -13 <(echo "$actual") <(echo "$listed") | grep -v '^$' | sed 's/^/    listed but not missing: /'
    fi
    for translated in help/"$language"/*.html; do
        [ -f "$translated" ] || continue
        [ -f "help/$(basename "$translated")" ] || echo "  no English page to stand for: $translated"
    done
done
exit 0
