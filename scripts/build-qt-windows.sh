#!/usr/bin/env bash
# Builds the Qt libraries that Kelvox for Windows needs (Core, Gui, Widgets,
# PrintSupport and their plugins) from Debian's qt6-base source with Debian's
# MinGW-w64, and installs them into a cache folder outside the project:
#   ${XDG_CACHE_HOME:-~/.cache}/kelvox/qt-windows-<key>
# The key names the Qt version and a digest of the configure options, the
# compiler's version and the toolchain file, so a later run with the same
# ingredients reuses the folder and a changed one gets a folder of its own.
# Prints the folder on its last line of output.
#
# The source comes through an apt configuration of its own (its own source
# list, state and cache below the cache folder): the machine's apt sources,
# lists and cache are not touched. The Qt version is the one of the build
# machine's Qt, whose moc, rcc and uic the Windows build uses.
#
# KELVOX_QT_JOBS sets how many compilers run at once (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$root/cmake/toolchains/mingw-w64.cmake"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/kelvox"
jobs="${KELVOX_QT_JOBS:-$(nproc)}"

# The host Qt's version: the Windows libraries must be the same release as the
# code generators that build against them.
source_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qt_version="${source_version#*:}"
qt_version="${qt_version%%+*}"
qt_version="${qt_version%%-*}"
host_cmake="/usr/lib/$(gcc -print-multiarch)/cmake"
compiler=x86_64-w64-mingw32-g++-posix
compiler_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null ||
                    "$compiler" --version | head -n 1)"

# Only what Kelvox uses. Debian's source has no bundled SQLite nor Wintab, and
# the program needs neither a database, a network, XML nor a tablet; the print
# preview, Markdown and Vulkan are not used either, and FreeType is only an
# alternative to Windows' own font rendering. (Direct2D stays: this release
# builds its DirectWrite font engine only along with it.)
options=(
  -xplatform win32-g++ -qt-host-path /usr -release -shared
  -nomake examples -nomake tests
  -no-dbus -no-opengl -no-icu -no-freetype -no-gif
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml
  -no-feature-testlib -no-feature-tabletevent -no-feature-vulkan
  -no-feature-printpreviewwidget -no-feature-printpreviewdialog
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
)

digest="$( { printf '%s\n' "$source_version" "${options[@]}" "$compiler_version"
             cat "$toolchain"; } | sha256sum | cut -c 1-12)"
prefix="$cache/qt-windows-$qt_version-$digest"
if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

work="$cache/qt-windows-work-$digest"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d"

# deb-src lines for the Debian suites the machine already uses, so the source
# comes from the same mirror as its packages.
apt-get indextargets --format '$(ORIGIN)|$(TARGET_OF)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' |
  awk -F'|' '($1 == "Debian" || $1 == "Debian-Security") && $2 == "deb" && $5 == "main" {
               print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $3 " " $4 " main" }' |
  sort -u > "$work/apt/sources.list"
if [[ ! -s "$work/apt/sources.list" ]]; then
  echo "no Debian suite found in the machine's apt sources" >&2
  exit 1
fi
apt_private=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt"
  -o "Dir::Cache::Archives=$work/apt/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
)
echo "== fetching the source of qt6-base $source_version" >&2
apt-get "${apt_private[@]}" -qq update >&2
(cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$source_version" >&2)
dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/source" >"$work/unpack.log" 2>&1 ||
  { cat "$work/unpack.log" >&2; exit 1; }

echo "== configuring Qt $qt_version for Windows" >&2
mkdir -p "$work/build"
cd "$work/build"
"$work/source/configure" -prefix "$prefix" "${options[@]}" \
  -- -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DQT_HOST_PATH_CMAKE_DIR=$host_cmake" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
echo "== building Qt with $jobs jobs" >&2
cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install . >"$work/install.log" 2>&1 ||
  { tail -n 40 "$work/install.log" >&2; exit 1; }

# Qt's licence texts go with every copy of the libraries.
mkdir -p "$prefix/licenses"
cp "$work/source/LICENSES"/LGPL-3.0-only.txt "$work/source/LICENSES"/GPL-3.0-only.txt \
   "$work/source/LICENSES"/GPL-2.0-only.txt "$prefix/licenses/"
cp "$work/source/debian/copyright" "$prefix/licenses/qt6-base-copyright.txt"
touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
