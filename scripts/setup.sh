#!/usr/bin/env bash
# Shared set-up for scripts/run, scripts/package and scripts/test: install what is missing,
# configure, build.
# Usage: source scripts/setup.sh [run|package|test]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PURPOSE="${1:-run}"
# The program alone builds apart from the tests, so switching scripts rebuilds nothing.
if [ "$PURPOSE" = test ]; then
    BUILD_DIR="${KESTROVA_BUILD_DIR:-$ROOT/build/release}"
else
    BUILD_DIR="${KESTROVA_BUILD_DIR:-$ROOT/build/program}"
fi

wanted_packages() {
    while read -r line; do
        line="${line%%#*}"
        [ -n "${line// }" ] || continue
        case "$line" in
            test:*) [ "$PURPOSE" = test ] && echo "${line#test: }" ;;
            package:*) [ "$PURPOSE" != run ] && echo "${line#package: }" ;;
            *) echo "$line" ;;
        esac
    done < "$ROOT/scripts/packages.txt"
}

install_missing() {
    local missing=()
    for pkg in $(wanted_packages); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local tests=OFF
    [ "$PURPOSE" = test ] && tests=ON
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS="$tests"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

install_missing
configure_and_build
