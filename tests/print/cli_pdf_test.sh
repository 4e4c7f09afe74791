#!/usr/bin/env bash
# natlight-cli writes the printouts as PDF: read them back with pdftotext and
# look for the header lines and the table rows.
# Usage: cli_pdf_test.sh NATLIGHT_CLI WORK_DIR
set -uo pipefail
cli=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Text of a PDF with runs of blanks squeezed (spacing follows the fonts).
text_of() { pdftotext -layout "$1" - | tr -s ' '; }

expect_text() {  # file, then the lines it must hold
  local file=$1; shift
  local text; text=$(text_of "$file")
  for want in "$@"; do
    grep -qF -- "$want" <<<"$text" || fail "$file lacks: $want"
  done
}

# --- route: the ready example, solved from its two files -------------------
"$cli" route --example "$work/route" >/dev/null || fail "route --example"
"$cli" route --dir "$work/route" --pdf "$work/route.pdf" >/dev/null || fail "route --pdf exit status"
[ "$(pdfinfo "$work/route.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "route.pdf is not one page"
expect_text "$work/route.pdf" \
  "УСЛОВИЯ ЕСТЕСТВЕННОГО ОСВЕЩЕНИЯ" \
  "при взлете в 16 ч 20 мин 15 ОКТЯБРЯ 2024 года" \
  "( время Московское" \
  "НА АЭРОДРОМАХ" \
  " 1 Внуково 55.36 37.17" \
  " 2 Шереметьево 55.58 37.25" \
  "НА МАРШРУТЕ" \
  " 1 Взлет 55.36 37.17" \
  " Встреча"

# An unwritable PDF is refused with one line on stderr and no file.
err=$("$cli" route --dir "$work/route" --pdf "$work/no/such/dir/x.pdf" 2>&1 >/dev/null)
status=$?
[ $status = 2 ] || fail "unwritable route pdf: exit status $status"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "unwritable route pdf: stderr is not one line: $err"
grep -qF "Не удалось записать файл" <<<"$err" || fail "unwritable route pdf: message: $err"

[ $failures = 0 ] && echo "all PDF checks passed"
exit $((failures > 0))
