#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control data and its files,
# runs lintian on it, unpacks it into a temporary root and uses the unpacked
# program from another working directory on an X server. The same program with
# its data folder taken away must show the error boxes, which proves the check.
# Usage: package_test.sh <build folder> <source folder> <screenshot prefix>
set -euo pipefail
build="$1"
source="$2"
shots="$3"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log") ||
  { cat "$scratch/cpack.log"; exit 1; }
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$scratch/out/kelvox_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "no $deb; made: $(ls "$scratch/out")"; exit 1; }
echo "package: ${deb##*/}, $(stat -c %s "$deb") bytes"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Every library the program is linked with comes from a package that Depends
# names, as dpkg-shlibdeps finds them: a list written by hand would miss the
# next Qt module the program takes up.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/kelvox >"$scratch/kelvox"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
for library in $(objdump -p "$scratch/kelvox" | awk '$1 == "NEEDED" {print $2}'); do
  owner="$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -1)"
  owner="${owner%%:*}"
  [[ -n "$owner" ]] || { echo "no package holds $library"; exit 1; }
  [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] ||
    { echo "$owner ($library) missing from Depends"; exit 1; }
done
for tool in gtest gmock benchmark xvfb xdotool clang; do
  [[ "$depends" != *"$tool"* ]] || { echo "test tool $tool in Depends"; exit 1; }
done
[[ "$(dpkg-deb -f "$deb" Section)" == education ]] || { echo "section is not education"; exit 1; }

if lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1; then
  cat "$scratch/lintian.log"
else
  cat "$scratch/lintian.log"
  echo "lintian reports errors"
  exit 1
fi

dpkg-deb -x "$deb" "$scratch/root"
"$here/check_installed_files.sh" "$scratch/root/usr" "$source"
"$here/try_program.sh" "$scratch/root/usr/bin/kelvox" works "$shots"

mv "$scratch/root/usr/share/kelvox" "$scratch/data-moved-away"
"$here/try_program.sh" "$scratch/root/usr/bin/kelvox" fails "$shots"
