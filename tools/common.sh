# What ./run, ./test and their kin share. Sourced from the project's root.

fail() {
    printf '\n%s\n' "$*" >&2
    exit 1
}

# Asks nothing of apt when every package is there.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This script is for Debian 12. Elsewhere, install the equivalents of tools/packages.txt and use CMake's presets."
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | sort -u) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } ||
        fail "The packages could not be installed. Check the network, then run as root: apt-get install ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    { { [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING; } &&
        cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"; } ||
        fail "The build failed; the first error above says why. If memory ran out, try again with JOBS=2. To start afresh, remove build/$preset."
}
