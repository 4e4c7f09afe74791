#!/usr/bin/env bash
# natlight-cli writes the printouts as PDF: read them back with pdftotext and
# look for the header lines and the table rows.
# Usage: cli_pdf_test.sh NATLIGHT_CLI
set -uo pipefail
cli=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/natlight-test-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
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

# --- month: the September 1997 example at 56.00 / 37.37, Moscow winter time --
"$cli" month --month 1997-09 --zone 3 --lat 56.00 --lon 37.37 --height 0 --place ВЛАДИВОСТОК \
  --pdf "$work/month.pdf" >/dev/null || fail "month --pdf exit status"
[ "$(pdfinfo "$work/month.pdf" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "month.pdf is not one page"
expect_text "$work/month.pdf" \
  "ТАБЛИЦА" \
  "условий естественного освещения на СЕНТЯБРЬ 1997 года" \
  "для пункта ВЛАДИВОСТОК с координатами 56.00 с.ш. 37.37 в.д." \
  "(время МОСКОВСКОЕ зимнее)" \
  "Число Восход Заход Рассвет Темнота Число Восход Заход Рассвет Темнота" \
  " 1 5.34 19.23 4.54 20.02 17 " \
  " 24 6.18 18.22 5.41 18.59" \
  " 16 6.03 18.43 5.25 19.21"
# Day 31 of September prints nothing after day 15 of the left half.
text_of "$work/month.pdf" | grep -qE "^ 15 [0-9.]+ [0-9.]+ [0-9.]+ [0-9.]+ *$" || fail "month.pdf: row 15 has a right half"

# The southern and western hemispheres, Greenwich; a polar day in words.
"$cli" month --month 1997-06 --zone 0 --lat -35.30 --lon -136.00 --height 0 --place МЫС \
  --pdf "$work/south.pdf" >/dev/null || fail "month --pdf south"
expect_text "$work/south.pdf" "для пункта МЫС с координатами 35.30 ю.ш. 136.00 з.д." "(время ГРИНВИЧСКОЕ зимнее)"
"$cli" month --month 1997-06 --zone 3 --lat 70.00 --lon 37.37 --height 0 --place X \
  --pdf "$work/polar.pdf" >/dev/null || fail "month --pdf polar"
expect_text "$work/polar.pdf" " 1 полярный день 17 полярный день"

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
