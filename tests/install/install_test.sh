#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix, as `cmake --install` does
# for a user, and checks what arrived.
# Usage: install_test.sh <build folder> <source folder>
set -euo pipefail
build="$1"
source="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
"$(dirname "$0")/check_installed_files.sh" "$scratch/prefix" "$source"
