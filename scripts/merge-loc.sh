#!/usr/bin/env bash
# Merges one-language text files into the localization table.
#
#   scripts/merge-loc.sh [--table FILE] [--dir DIR] CODE...   fill column CODE from DIR/CODE.tsv
#   scripts/merge-loc.sh [--table FILE] [--dir DIR] --all     every DIR/<CODE>.tsv that exists
#   scripts/merge-loc.sh [--table FILE] --init EN_FILE        new table: header rows, EN everywhere else
#
# A language file is UTF-8, "RowId<TAB>CODE" then one "ROW_ID<TAB>text" line per row, in table order, with the
# table's escapes (\n, \t, \\). The merge refuses a file whose row ids or order differ from the table's, an empty
# text, a placeholder set that differs from the English cell's, or any other curly brace; on any error the table
# is left untouched. The six header rows are fixed and always kept from the table.
set -euo pipefail

CODES=(EN FR DE IT ZH JA KO TR ES PT RU NL DA SV NB FI)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TABLE="$ROOT/src/Localization/Localization.tsv"
DIR="/work/brief/loc"
INIT=""
ALL=0
REQUESTED=()

usage() { sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 2; }

while [[ $# -gt 0 ]]; do
    case "$1" in
        --table) TABLE="$2"; shift 2 ;;
        --dir) DIR="$2"; shift 2 ;;
        --init) INIT="$2"; shift 2 ;;
        --all) ALL=1; shift ;;
        -h|--help) usage ;;
        -*) echo "merge-loc: unknown option $1" >&2; usage ;;
        *) REQUESTED+=("$1"); shift ;;
    esac
done

column_of() {
    local i
    for i in "${!CODES[@]}"; do
        [[ "${CODES[$i]}" == "$1" ]] && { echo $((i + 2)); return 0; }
    done
    return 1
}

tmp="$(mktemp "${TABLE}.XXXXXX")"
trap 'rm -f "$tmp"' EXIT

if [[ -n "$INIT" ]]; then
    LC_ALL=C awk -F'\t' -v OFS='\t' -v src="$INIT" '
    function fail(msg) { printf "%s:%d: error: %s\n", src, NR, msg > "/dev/stderr"; bad = 1; exit 1 }
    BEGIN {
        split("EN FR DE IT ZH JA KO TR ES PT RU NL DA SV NB FI", code, " ")
        split("English|Français|Deutsch|Italiano|中国人|日本語|한국인|Türkçe|Español|Português|Русский|Nederlands|dansk|svenska|norsk|suomalainen", native, "|")
        split("English French German Italian Chinese Japanese Korean Turkish Spanish Portuguese Russian Dutch Danish Swedish Norwegian Finnish", sysname, " ")
    }
    { sub(/\r$/, "") }
    NR == 1 { if ($0 != "RowId\tEN") fail("expected the header \"RowId<TAB>EN\"")
              line = "RowId"; for (i = 1; i <= 16; i++) line = line OFS code[i]; print line; next }
    NF != 2 { fail("expected 2 tab-separated fields, found " NF) }
    $2 == "" { fail("empty text for " $1) }
    $1 == "HEADER_CODE" { line = $1; for (i = 1; i <= 16; i++) line = line OFS code[i]; print line; next }
    $1 == "HEADER_VALUE" { line = $1; for (i = 1; i <= 16; i++) line = line OFS native[i]; print line; next }
    $1 ~ /^HEADER_(SYSTEM_CODE|VALUE_[345])$/ { line = $1; for (i = 1; i <= 16; i++) line = line OFS sysname[i]; print line; next }
    { line = $1; for (i = 1; i <= 16; i++) line = line OFS $2; print line }
    ' "$INIT" > "$tmp"
    mv "$tmp" "$TABLE"
    trap - EXIT
    echo "merge-loc: wrote $TABLE from $INIT"
    exit 0
fi

[[ -f "$TABLE" ]] || { echo "merge-loc: no table at $TABLE (use --init first)" >&2; exit 1; }
if [[ $ALL -eq 1 ]]; then
    for c in "${CODES[@]}"; do [[ -f "$DIR/$c.tsv" ]] && REQUESTED+=("$c"); done
fi
[[ ${#REQUESTED[@]} -gt 0 ]] || usage

cp "$TABLE" "$tmp"
for code in "${REQUESTED[@]}"; do
    col="$(column_of "$code")" || { echo "merge-loc: $code is not a language code of the table" >&2; exit 1; }
    src="$DIR/$code.tsv"
    [[ -s "$src" ]] || { echo "merge-loc: missing or empty $src" >&2; exit 1; }
    out="$(mktemp "${TABLE}.XXXXXX")"
    # Pass 1 reads the language file, pass 2 the table; the column is replaced only when every check passes.
    if ! LC_ALL=C awk -F'\t' -v OFS='\t' -v code="$code" -v col="$col" -v src="$src" '
        function fail(file, line, msg) { printf "%s:%d: error: %s\n", file, line, msg > "/dev/stderr"; bad = 1; exit 1 }
        # The sorted, de-duplicated placeholders of a text, or "!" when it holds any other brace.
        function placeholders(s,    rest, seen, out, n, k, keys, i, j, t) {
            rest = s; out = ""; n = 0; split("", seen)
            while (match(rest, /\{[0-9]+\}/)) { seen[substr(rest, RSTART, RLENGTH)] = 1; rest = substr(rest, 1, RSTART - 1) " " substr(rest, RSTART + RLENGTH) }
            if (rest ~ /[{}]/) return "!"
            for (k in seen) keys[++n] = k
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (keys[j] < keys[i]) { t = keys[i]; keys[i] = keys[j]; keys[j] = t }
            for (i = 1; i <= n; i++) out = out keys[i]
            return out
        }
        FNR == NR {
            sub(/\r$/, "")
            if (FNR == 1) { if ($0 != "RowId\t" code) fail(src, FNR, "expected the header \"RowId<TAB>" code "\""); next }
            if (NF != 2) fail(src, FNR, "expected 2 tab-separated fields, found " NF)
            if ($2 ~ /^[ ]*$/) fail(src, FNR, "empty text for " $1)
            ids[FNR] = $1; texts[FNR] = $2; count = FNR
            next
        }
        {
            if (FNR == 1) { if ($col != code) fail(FILENAME, FNR, "column " col " of the table is not " code); print; next }
            if (FNR > count) fail(src, count, "the file ends at this line but the table goes on with " $1)
            if (ids[FNR] != $1) fail(src, FNR, "row id " ids[FNR] " where the table has " $1)
            if ($1 !~ /^HEADER_/) {
                mine = placeholders(texts[FNR]); english = placeholders($2)
                if (mine == "!") fail(src, FNR, "a curly brace that is no placeholder in " $1)
                if (mine != english) fail(src, FNR, "placeholders \"" mine "\" differ from the English \"" english "\" in " $1)
                $col = texts[FNR]
            } else if ($col != texts[FNR] && $2 != texts[FNR]) {
                printf "%s:%d: warning: header row %s kept as \"%s\"\n", src, FNR, $1, $col > "/dev/stderr"
            }
            print
            rows = FNR
        }
        END { if (!bad && rows != count) fail(src, rows + 1, "the file has rows past the end of the table") }
    ' "$src" "$tmp" > "$out"; then
        rm -f "$out"
        echo "merge-loc: $code not merged; the table is unchanged" >&2
        exit 1
    fi
    mv "$out" "$tmp"
    echo "merge-loc: merged $code from $src"
done
mv "$tmp" "$TABLE"
trap - EXIT
