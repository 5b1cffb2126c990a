#!/usr/bin/env bash
# Makes the Windows installer kelvox-<version>-windows-x64.exe from a built
# Windows tree (scripts/build.sh windows), in that tree:
#   package-windows.sh [<Windows build tree>]
# The installed folder holds, as the Linux install does,
#   bin\          kelvox.exe with the Qt and compiler run-time DLLs it loads
#                 and Qt's plugins for Windows, the bacterium picture and the style
#   share\kelvox\ the help texts and samples
#   translations\ Qt's own texts of its dialogs, in the program's languages
#   licenses\     the licences of Kelvox, Qt and the GCC and MinGW-w64 run-times
# Needs Debian's nsis, and qt6-translations-l10n for Qt's texts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$(cd "${1:-$root/build-windows}" && pwd)"
triplet=x86_64-w64-mingw32
compiler="$triplet-g++-posix"

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$tree/CMakeCache.txt"; }
version="$(cache_value CMAKE_PROJECT_VERSION)"
qt="$(cd "$(cache_value Qt6_DIR)/../../.." && pwd)"
installer="$tree/kelvox-$version-windows-x64.exe"
work="$tree/package"
stage="$work/Kelvox"
rm -rf "$work"
mkdir -p "$work"

cmake --install "$tree" --prefix "$stage" --strip >/dev/null

# The plugins Kelvox needs: the Windows platform, its native style, and the
# JPEG reader of the bacterium picture. Qt finds them beside the program.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll; do
  mkdir -p "$stage/bin/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$stage/bin/$plugin"
done

# Every DLL that the program and its plugins load, and those that these load,
# from Qt and the compiler; the system's own DLLs are in no such folder.
dll_folders=("$qt/bin" "$(dirname "$("$compiler" -print-file-name=libstdc++-6.dll)")"
             "$(dirname "$("$compiler" -print-file-name=libwinpthread-1.dll)")")
imports() { "$triplet-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
pending=("$stage/bin/kelvox.exe" "$stage"/bin/*/*.dll)
while ((${#pending[@]})); do
  binary="${pending[0]}"
  pending=("${pending[@]:1}")
  while read -r dll; do
    [[ -e "$stage/bin/$dll" ]] && continue
    for folder in "${dll_folders[@]}"; do
      if [[ -f "$folder/$dll" ]]; then
        cp "$folder/$dll" "$stage/bin/$dll"
        "$triplet-strip" --strip-unneeded "$stage/bin/$dll"
        pending+=("$stage/bin/$dll")
        break
      fi
    done
  done < <(imports "$binary")
done

# Qt's texts of the standard dialogs for the languages the program speaks,
# where Qt looks for them: translations\ beside bin\.
mkdir -p "$stage/translations"
for qm in "$root"/i18n/kelvox_*.ts; do
  language="$(basename "$qm" .ts)"
  language="${language#kelvox_}"
  cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done

mkdir -p "$stage/licenses"
cp "$root/assets/debian/copyright" "$stage/licenses/Kelvox.txt"
cp "$qt/licenses/"* "$stage/licenses/"
cp "/usr/share/doc/gcc-mingw-w64-base/copyright" "$stage/licenses/GCC-run-time.txt"
cp "/usr/share/doc/mingw-w64-x86-64-dev/copyright" "$stage/licenses/MinGW-w64-run-time.txt"

# The installer's lists: every file to install and remove, and the folders,
# the deepest first, to remove once they are empty.
windows_path() { tr '/' '\\' <<<"$1"; }
(
  cd "$stage"
  find . -type d | sort | while read -r folder; do
    folder="${folder#.}"
    echo "SetOutPath \"\$INSTDIR$(windows_path "$folder")\""
    find ".$folder" -maxdepth 1 -type f | sort | while read -r file; do
      echo "File \"$stage/${file#./}\""
    done
  done >"$work/files.nsh"
  find . -type f | sed 's|^\./||' | sort | while read -r file; do
    echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""
  done >"$work/uninstall-files.nsh"
  find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r folder; do
    echo "RMDir \"\$INSTDIR\\$(windows_path "$folder")\""
  done >"$work/folders.nsh"
)

size_kb="$(du -sk "$stage" | cut -f 1)"
makensis -V2 -NOCD "-DVERSION=$version" "-DOUTFILE=$installer" "-DLISTS=$work" \
  "-DSIZE_KB=$size_kb" "-DICON=$root/assets/icons/org.kelvox.Kelvox.ico" \
  "$root/assets/windows/kelvox.nsi" >"$work/makensis.log" 2>&1 ||
  { cat "$work/makensis.log" >&2; exit 1; }
echo "$installer"
