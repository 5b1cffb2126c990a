#!/bin/sh
# Makes the locales the regional settings test runs under in the folder $1,
# for the C library to find through LOCPATH: the test does not depend on the
# locales the system has generated. localedef exits with 1 when it only warned.
set -u
folder="$1"
mkdir -p "$folder"
for name in de_DE en_ZA fr_CH; do
  [ -d "$folder/$name.UTF-8" ] && continue
  localedef -i "$name" -f UTF-8 "$folder/$name.UTF-8"
  [ $? -le 1 ] || exit 1
done
