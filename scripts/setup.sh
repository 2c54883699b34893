# Shared by ./run and ./run-tests, which source it from the project's root.

# Installs whichever packages of packages.txt are missing.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' packages.txt)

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
    cmake --build --preset "$preset" "$@"
}
