#!/usr/bin/env bash
# The Debian package made by cpack from this build, unpacked into a temporary
# root as dpkg would install it: the programs start from there and answer,
# the menu entry's arguments are the program's own, the menu entry, metadata
# and manual pages pass their checks, and the release notes name the
# package's version.
# Usage: package_test.sh BUILD_DIR VERSION WORK_DIR
set -euo pipefail
build=$1 version=$2 work=$3

fails=0
fail() {
  echo "FAIL: $*" >&2
  fails=$((fails + 1))
}
expect_eq() { # what want got
  [ "$3" = "$2" ] || fail "$1: want '$2', got '$3'"
}

rm -rf "$work"
mkdir -p "$work/pkg" "$work/root"
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/natlight_"$version"_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root
bin=$root/usr/bin

# The programs, run from the unpacked tree. --version needs no display.
expect_eq "natlight-cli --version" "natlight-cli $version" "$("$bin/natlight-cli" --version)"
expect_eq "natlight --version" "natlight $version" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/natlight" --version)"
day=$("$bin/natlight-cli" day --date 1997-09-24 --zone 3 --lat 56.00 --lon 37.37 --height 0)
expect_eq "day: sunrise line" "ВОСХОД   СОЛНЦА  (час. мин)    6.18" "$(sed -n 2p <<<"$day")"
expect_eq "day: end of the television day" \
  "КОНЕЦ   ТЕЛЕВИЗИОННОГО   ДНЯ   19.17   АЗИМУТ СОЛНЦА    281 гр   ВЫСОТА СОЛНЦА  -8.7 гр" \
  "$(sed -n 7p <<<"$day")"

# natlight-cli finds its printing library in the unpacked tree, relative to
# itself, and writes a printout with it.
[ -s "$(echo "$root"/usr/lib/*/natlight/natlight-render.so)" ] || fail "no printing library under usr/lib/*/natlight"
"$bin/natlight-cli" month --month 1997-09 --zone 3 --lat 56.00 --lon 37.37 --height 0 --pdf "$work/month.pdf" ||
  fail "natlight-cli month --pdf from the unpacked tree"
[ "$(head -c 5 "$work/month.pdf" 2>/dev/null)" = "%PDF-" ] || fail "natlight-cli month --pdf wrote no PDF"

# The menu entry starts the program with arguments it understands (a refused
# argument would end it with status 2 before --version is answered).
desktop=$root/usr/share/applications/natlight.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
read -r -a exec_words <<<"$exec_line"
expect_eq "Exec program" "natlight" "${exec_words[0]}"
QT_QPA_PLATFORM=offscreen "$bin/natlight" "${exec_words[@]:1}" --version >/dev/null ||
  fail "natlight does not take the menu entry's arguments: $exec_line"

# Every file a desktop, a software centre and man look for.
for f in usr/share/icons/hicolor/scalable/apps/natlight.svg \
  usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/natlight.png \
  usr/share/metainfo/io.github.natlight.natlight.metainfo.xml \
  usr/share/man/man1/natlight.1.gz usr/share/man/man1/natlight-cli.1.gz \
  usr/share/doc/natlight/copyright usr/share/doc/natlight/changelog.gz \
  usr/share/natlight/schema/{common,position,day,month,year,route,window-texts,batch-request,batch-answer}.schema.json; do
  [ -s "$root/$f" ] || fail "missing $f"
done
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net --pedantic "$root" >/dev/null || fail "appstreamcli validate-tree"
for page in natlight natlight-cli; do
  warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# The library dependencies were found by dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libstdc++6* ]] || fail "Depends without the libraries: $depends"

# Release notes of this version.
expect_eq "changelog's newest entry" "natlight ($version) unstable; urgency=medium" \
  "$(zcat "$root/usr/share/doc/natlight/changelog.gz" | head -1)"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/io.github.natlight.natlight.metainfo.xml" ||
  fail "metainfo has no <release> of $version"

[ "$fails" -eq 0 ] || exit 1
echo "package $(basename "$deb") unpacked and checked"
