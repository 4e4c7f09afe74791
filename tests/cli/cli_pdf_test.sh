#!/usr/bin/env bash
# natlight-cli writes the printouts as PDF: read them back with pdftotext and
# look for the header lines and the table rows.
# Usage: cli_pdf_test.sh NATLIGHT_CLI [static|shared]  (how the C++ runtime is linked)
set -uo pipefail
cli=$1
runtime=${2:-static}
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

# The precise mode is named in both printouts' headers, and only there.
"$cli" month --month 1997-09 --zone 3 --lat 56.00 --lon 37.37 --height 0 --place X --precise \
  --pdf "$work/month_precise.pdf" >/dev/null || fail "month --precise --pdf"
expect_text "$work/month_precise.pdf" "ТАБЛИЦА Точный расчет" " 24 6.18 18.23 5.41 19.00"
"$cli" route --dir "$work/route" --precise --pdf "$work/route_precise.pdf" >/dev/null || fail "route --precise --pdf"
expect_text "$work/route_precise.pdf" "НА АЭРОДРОМАХ Точный расчет"
for plain in "$work/month.pdf" "$work/route.pdf"; do
  text_of "$plain" | grep -qF "Точный" && fail "$plain names the precise mode"
done

# An unwritable PDF is refused with one line on stderr and no file.
err=$("$cli" route --dir "$work/route" --pdf "$work/no/such/dir/x.pdf" 2>&1 >/dev/null)
status=$?
[ $status = 2 ] || fail "unwritable route pdf: exit status $status"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "unwritable route pdf: stderr is not one line: $err"
grep -qF "Не удалось записать файл" <<<"$err" || fail "unwritable route pdf: message: $err"

# --- a printout that cannot be written: status 2, one line, nothing left ----
month_args=(month --month 1997-09 --zone 3 --lat 56.00 --lon 37.37 --height 0)
# refused WHAT MESSAGE COMMAND...: the command ends with status 2 and MESSAGE
# as its one line on stderr.
refused() {
  local what=$1 message=$2; shift 2
  local err status
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  [ $status = 2 ] || fail "$what: exit status $status"
  [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "$what: stderr is not one line: $err"
  grep -qF -- "$message" <<<"$err" || fail "$what: message: $err"
}
refused "pdf on /dev/full" "Не удалось записать файл /dev/full" "$cli" "${month_args[@]}" --pdf /dev/full

# A full disk, as a file size limit of 8 KiB makes it (with SIGXFSZ ignored a
# write past it fails as on a full disk): no new file and no temporary one,
# and an earlier file of that name stays as it was.
mkdir "$work/full"
echo "earlier" >"$work/full/kept.pdf"
full() { (trap '' XFSZ; ulimit -f 8; "$@"); }
refused "pdf on a full disk" "Не удалось записать файл $work/full/new.pdf" \
  full "$cli" "${month_args[@]}" --pdf "$work/full/new.pdf"
refused "pdf over a file on a full disk" "Не удалось записать файл" \
  full "$cli" "${month_args[@]}" --pdf "$work/full/kept.pdf"
[ "$(ls -A "$work/full")" = kept.pdf ] || fail "full disk left files: $(ls -A "$work/full")"
[ "$(cat "$work/full/kept.pdf")" = earlier ] || fail "full disk changed the earlier file"
refused "route pdf on a full disk" "Не удалось записать файл" \
  full "$cli" route --dir "$work/route" --pdf "$work/full/route.pdf"
[ ! -e "$work/full/route.pdf" ] || fail "route pdf on a full disk left a file"
# A chart likewise: nothing left, the earlier file as it was.
echo "earlier" >"$work/full/kept.png"
refused "chart on a full disk" "Не удалось записать файл" \
  full "$cli" "${month_args[@]}" --chart "$work/full/chart.png"
refused "chart over a file on a full disk" "Не удалось записать файл" \
  full "$cli" "${month_args[@]}" --chart "$work/full/kept.png"
[ ! -e "$work/full/chart.png" ] || fail "chart on a full disk left a file"
[ "$(cat "$work/full/kept.png")" = earlier ] || fail "chart on a full disk changed the earlier file"
rm "$work/full/kept.png"

# A file name that is not UTF-8 keeps its bytes.
name=$(printf 'month-\xff\xfe.pdf')
"$cli" "${month_args[@]}" --pdf "$work/$name" >/dev/null || fail "pdf with a non-UTF-8 name: exit status"
[ -s "$work/$name" ] || fail "pdf with a non-UTF-8 name: not written under its own name: $(ls "$work")"

# --- the route example: both files or neither ------------------------------
refused "example on a full disk" "Не удалось записать файлы примера" \
  bash -c "trap '' XFSZ; ulimit -f 0; exec \"\$0\" route --example \"\$1\"" "$cli" "$work/ex0"
[ -z "$(ls -A "$work/ex0" 2>/dev/null)" ] || fail "example on a full disk left: $(ls -A "$work/ex0")"
# astr1.dat cannot be replaced (a folder of that name): astr2.dat is not
# written either, and an earlier astr2.dat stays.
mkdir -p "$work/ex1/astr1.dat"
echo "earlier" >"$work/ex1/astr2.dat"
refused "example half writable" "Не удалось записать файлы примера" "$cli" route --example "$work/ex1"
[ "$(cat "$work/ex1/astr2.dat")" = earlier ] || fail "example half writable changed astr2.dat"
[ "$(ls -A "$work/ex1" | sort | tr '\n' ' ')" = "astr1.dat astr2.dat " ] ||
  fail "example half writable left: $(ls -A "$work/ex1")"
rm -rf "$work/ex1/astr1.dat"
refused "example half writable, no earlier file" "Не удалось записать файлы примера" \
  bash -c 'mkdir -p "$1/astr1.dat" && rm -f "$1/astr2.dat" && exec "$0" route --example "$1"' "$cli" "$work/ex1"
[ ! -e "$work/ex1/astr2.dat" ] || fail "example half writable wrote astr2.dat"

# --- a printout and a chart of one request: both written or neither --------
echo "earlier" >"$work/both.pdf"
refused "month pdf and an unwritable chart" "Не удалось записать файл" \
  "$cli" "${month_args[@]}" --pdf "$work/both.pdf" --chart "$work/no/such/dir/c.png"
[ "$(cat "$work/both.pdf")" = earlier ] || fail "an unwritable chart let the month's pdf be replaced"
refused "month pdf refused, chart writable" "Не удалось записать файл" \
  "$cli" "${month_args[@]}" --pdf "$work/no/such/dir/m.pdf" --chart "$work/c.png"
[ ! -e "$work/c.png" ] || fail "a refused pdf let the month's chart be written"

# --- Qt only for printouts --------------------------------------------------
day_args=(day --date 1997-09-24 --zone 3 --lat 56.00 --lon 37.37 --height 0 --json)
loaded=$(LD_DEBUG=files "$cli" "${day_args[@]}" 2>&1 >/dev/null | grep -c 'file=.*libQt6' || true)
[ "$loaded" = 0 ] || fail "day loads Qt ($loaded libraries)"
loaded=$(LD_DEBUG=files "$cli" "${month_args[@]}" --pdf "$work/qt.pdf" 2>&1 >/dev/null | grep -c 'file=.*libQt6Gui' || true)
[ "$loaded" != 0 ] || fail "month --pdf does not load Qt: is the printing library used?"
# Without Qt nothing needs the shared C++ runtime either: the program starts
# with the C library alone (the XML library of the imports is linked in).
if [ "$runtime" = static ]; then
  shared=$(ldd "$cli" | grep -E 'libstdc\+\+|libgcc_s|libpugixml' || true)
  [ -z "$shared" ] || fail "natlight-cli starts with the shared C++ runtime: $shared"
fi
# A copy of the program without its printing library beside it answers all
# else and says so for a printout.
mkdir "$work/bin"
cp "$cli" "$work/bin/natlight-cli"
"$work/bin/natlight-cli" "${day_args[@]}" >/dev/null || fail "a copy without the printing library: day"
refused "a copy without the printing library: pdf" "Нет библиотеки печати" \
  "$work/bin/natlight-cli" "${month_args[@]}" --pdf "$work/bin/m.pdf"

[ $failures = 0 ] && echo "all PDF checks passed"
exit $((failures > 0))
