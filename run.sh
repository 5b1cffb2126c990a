#!/usr/bin/env bash
# Installs what is missing, builds Kelvox and starts it. The program reads its
# sample and help files from the working directory: the project root.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" main --target kelvox
cd "$root"
exec "$root/build/app/kelvox" "$@"
