#!/usr/bin/env bash
# Makes the Windows installer (scripts/package-windows.sh) and tries it under
# wine, in a wine prefix made afresh, as IT would
# use it on many computers: a silent install (/S) puts Kelvox into Program
# Files with its Start-menu entry and its entry among the installed programs;
# the installed program, started from another folder without any DLL of the
# build machine, shows its window, both help texts and the installed samples
# (try_program.sh); a silent uninstall leaves none of it behind. The check
# for leftovers must find the installed program before it is removed.
# Usage: installer_test.sh <Windows build tree> <wine prefix> <try_program.sh> <wine runner...>
# The runner takes the prefix and then the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tree="$1"
prefix="$2"
try_program="$3"
shift 3

installer="$("$here/../../scripts/package-windows.sh" "$tree")"
echo "installer: $installer, $(du -k "$installer" | cut -f 1) kB"

rm -rf "$prefix" "$prefix.lock"
wine=("$@" "$prefix")
folder="$prefix/drive_c/Program Files/Kelvox"
link="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvox.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvox'
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
# The installer and uninstaller start further processes; all have ended when
# the prefix's server has.
wait_for_wine() { WINEPREFIX="$prefix" "$wineserver" --wait; }

# What is left of Kelvox: its folder, its Start-menu entry, its registry key.
leftovers() {
  [[ -e "$folder" ]] && echo "the folder $folder"
  [[ -e "$link" ]] && echo "the Start-menu entry"
  "${wine[@]}" reg query "$key" >/dev/null 2>&1 && echo "the registry key $key"
  return 0
}

"${wine[@]}" "$installer" /S
wait_for_wine
for file in bin/kelvox.exe bin/Qt6Core.dll bin/platforms/qwindows.dll bin/libstdc++-6.dll \
            share/kelvox/help1.txt share/kelvox/help2.de.txt \
            share/kelvox/samples/Escherichia_coli_glucose_37.txt translations/qtbase_de.qm \
            licenses/LGPL-3.0-only.txt licenses/GCC-run-time.txt uninstall.exe; do
  [[ -f "$folder/$file" ]] || { echo "not installed: $file"; exit 1; }
done
[[ -f "$link" ]] || { echo "no Start-menu entry Kelvox"; exit 1; }
strings -e l "$link" | grep -qi 'Program Files\\Kelvox\\bin\\kelvox.exe' ||
  { echo "the Start-menu entry does not start the installed program"; exit 1; }
entry="$("${wine[@]}" reg query "$key" 2>/dev/null | tr -d '\r')"
for value in 'DisplayName *REG_SZ *Kelvox$' 'UninstallString *REG_SZ *"C:\\Program Files\\Kelvox\\uninstall.exe"$' \
             'DisplayIcon *REG_SZ *C:\\Program Files\\Kelvox\\bin\\kelvox.exe$'; do
  grep -q "$value" <<<"$entry" || { echo "installed programs: no $value in"; echo "$entry"; exit 1; }
done
echo "installed, with its Start-menu entry and its entry among the installed programs"
[[ -n "$(leftovers)" ]] || { echo "the check for leftovers finds nothing of an installed program"; exit 1; }

# The installed program, from the folder of its Start-menu entry's target.
program="$(dirname "$prefix")/installed-kelvox.sh"
{
  echo '#!/bin/sh'
  printf 'exec'
  printf ' "%s"' "${wine[@]}" 'C:\Program Files\Kelvox\bin\kelvox.exe'
  echo
} >"$program"
chmod +x "$program"
# Under wine the trial now and then loses the main window after Reset: its X
# window goes while the program runs on, and the cause is not found yet. It is
# tried up to three times and fails when every try fails.
for try in 1 2 3; do
  if LANG=C "$try_program" "$program" works "$(dirname "$prefix")/installed"; then break; fi
  ((try < 3)) || { echo "the installed program failed its trial three times"; exit 1; }
  echo "trial $try failed; trying again"
  wait_for_wine
done
wait_for_wine

"${wine[@]}" "C:\\Program Files\\Kelvox\\uninstall.exe" /S
wait_for_wine
left="$(leftovers)"
if [[ -n "$left" ]]; then
  echo "left after the uninstall:"
  echo "$left"
  exit 1
fi
echo "uninstalled without leftovers"
