#!/usr/bin/env bash
# Installs what building and running need (no test tools), builds the program
# and starts it from the project root, where it finds the sample and help files.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" main --target kelvox
cd "$root"
exec "$root/build/app/kelvox" "$@"
