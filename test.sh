#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and
# window tests, the same again built with AddressSanitizer and UBSan (leaks
# checked at the end of every test program), the smoke test on Xvfb, each fuzz
# target for a bounded time, the core's tests built for WebAssembly (run under
# Node.js), for Windows the program, its installer and the core's tests, run
# under Wine (Qt for Windows is built on the first run, then reused), and the
# web page in a real browser; the numbers and messages of the other targets
# must equal the native build's. One CTest run reports them all.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh" test
# The browser tests' modules, exactly as the lock file names them.
if [[ ! "$root/web/node_modules/.package-lock.json" -nt "$root/web/package-lock.json" ]]; then
  (cd "$root/web" && npm ci --no-audit --no-fund)
fi
for tree in main asan fuzz wasm windows web; do
  echo "== building $tree"
  log="$root/build-$tree.log"
  if ! "$root/scripts/build.sh" "$tree" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "build of $tree failed; the whole log is in $log"
    exit 1
  fi
done

all="$root/build-all"
mkdir -p "$all"
printf 'subdirs("%s" "%s" "%s" "%s" "%s" "%s")\n' "$root/build" "$root/build-asan" "$root/build-fuzz" \
  "$root/build-wasm" "$root/build-windows" "$root/build-web" > "$all/CTestTestfile.cmake"
cd "$all"
ctest --output-on-failure -j "$(nproc)"
