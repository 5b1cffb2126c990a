#!/usr/bin/env bash
# Checks an installed Kelvox below a prefix: the program and its manual page,
# its help texts in every language and samples, the web site, the desktop entry and AppStream data (both
# validated) and the icon at every size, each PNG as large as its folder says.
# Usage: check_installed_files.sh <prefix> <source folder>
set -euo pipefail
prefix="$1"
source="$2"
id=org.kelvox.Kelvox
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[[ -x "$prefix/bin/kelvox" ]] || fail "no program $prefix/bin/kelvox"
[[ -f "$prefix/share/man/man1/kelvox.1.gz" ]] || fail "no manual page"
for text in help1{,.de,.es,.fr}.txt help2{,.de,.es,.fr}.txt; do
  cmp -s "$source/$text" "$prefix/share/kelvox/$text" || fail "share/kelvox/$text differs or is missing"
done
for sample in "$source"/samples/*.txt; do
  cmp -s "$sample" "$prefix/share/kelvox/samples/${sample##*/}" ||
    fail "share/kelvox/samples/${sample##*/} differs or is missing"
done

# The web edition's site, once built beside the program (test.sh builds it).
if [[ -f "$source/build-web/site/index.html" ]]; then
  cmp -s "$source/build-web/site/index.html" "$prefix/share/kelvox/web/index.html" ||
    fail "share/kelvox/web/index.html differs or is missing"
fi

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$desktop" ]] && desktop-file-validate "$desktop" || fail "desktop entry missing or invalid"
grep -qx 'Categories=Education;Biology;' "$desktop" || fail "desktop entry not in the Education menu"
[[ -f "$metainfo" ]] && appstreamcli validate --no-net "$metainfo" || fail "metainfo missing or invalid"

icons="$prefix/share/icons/hicolor"
[[ -f "$icons/scalable/apps/$id.svg" ]] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$id.png"
  if [[ ! -f "$png" ]]; then
    fail "no icon of $size pixels"
    continue
  fi
  # The width and height stand as 32-bit big-endian numbers in the PNG header.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$width" == "$size" && "$height" == "$size" ]] || fail "$png is $width x $height"
done

((failures == 0)) || { echo "$failures checks failed"; exit 1; }
echo "installed files complete below $prefix"
