# shellcheck shell=bash
# What the scripts share. Set-up and building write to standard error only and read no input, so
# that standard input and output belong to the program that is started afterwards.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores=$(getconf _NPROCESSORS_ONLN)
shopt -s nullglob
# shellcheck disable=SC2034 # used by format and lint
sources=("$root"/{board,engine,frontend,text,tests/*,bench,fuzz}/*.{h,cpp})

# Installs those of the given Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "This needs what Debian calls: $*. Install your system's packages for them if it fails."
        return
    fi
    local package missing=() asRoot=()
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages with apt-get: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || asRoot=(sudo)
    "${asRoot[@]}" apt-get update
    "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# configure PRESET
configure() {
    need g++ make cmake pkgconf libre2-dev libabsl-dev
    [ "$1" = release ] || need clang libclang-rt-dev llvm
    cmake -S "$root" --preset "$1" --log-level=WARNING
    buildDir=$root/build-$1
    [ "$1" != release ] || buildDir=$root/build
} >&2 </dev/null

# build PRESET TARGET...
build() {
    configure "$1"
    cmake --build "$buildDir" --parallel "$cores" --target "${@:2}"
} >&2 </dev/null
