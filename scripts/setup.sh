# Shared by ./run and ./run-tests, which source it from the project's root.

# The packages of the sections of packages.txt that are named, or of every section when none is.
listed_packages() {
    awk -v wanted=" $* " '
        /^[[:space:]]*(#|$)/ { next }
        /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        wanted == "  " || index(wanted, " " section " ") { print $1 }
    ' packages.txt
}

# install_packages [SECTION...]: installs whichever packages of those sections of packages.txt are missing.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(listed_packages "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that the equivalents of these packages are installed." >&2
        echo "  ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the presets say, for telling whether a build folder was configured from the presets as they are now.
presets_stamp() {
    local file
    for file in CMakePresets.json CMakeUserPresets.json; do
        [[ ! -f $file ]] || cat "$file"
    done | sha256sum | cut -d' ' -f1
}

# build PRESET [cmake --build options]: configures the preset if need be and builds it.
# Ninja configures again by itself when a CMakeLists.txt changes, but not when a preset's cache variables do. Then the
# folder is configured afresh, as a cache variable that a preset no longer sets would otherwise stay in the cache. The
# compiled objects stay, and ninja compiles again only those whose commands the new cache changes. A configuring that
# fails leaves no stamp, so that the next build configures again rather than build from a cache that is half made.
build() {
    local preset=$1 stamp
    shift
    stamp=$(presets_stamp)
    if [[ ! -f build/$preset/build.ninja || $(cat "build/$preset/presets.stamp" 2>/dev/null) != "$stamp" ]]; then
        rm -f "build/$preset/presets.stamp"
        cmake --preset "$preset" --fresh --log-level=WARNING || return
        echo "$stamp" >"build/$preset/presets.stamp"
    fi
    # A build that has nothing to do says nothing, so that the game's own words come first.
    cmake --build --preset "$preset" "$@" |
        sed -u -E '/^(ninja: no work to do\.|\[[0-9]+\/[0-9]+\] Re-checking globbed directories\.\.\.)$/d'
    return "${PIPESTATUS[0]}"
}

# build_tests PRESET: builds everything, with the tests. A folder that was configured without them, as ./run does on a
# machine that lacks what they need, is configured again.
build_tests() {
    [[ -f build/$1/tests/CTestTestfile.cmake ]] || rm -f "build/$1/presets.stamp"
    build "$1"
}
