#!/usr/bin/env bash
# Checks that the build folder follows the presets: it is configured when it has none, again when the presets have
# changed since or the tests are wanted of a folder configured without them, and not when they are as they were. A
# stand-in cmake records what it is asked; then the real one shows that a cache variable which a preset no longer sets
# is gone from the cache, that putting back the presets from before a configuring that failed gives a folder that
# builds, and that a build with nothing to do says nothing. Stand-ins for the package tools show that the game's own
# packages are installed without those of the tests.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT

mkdir -p "$project/scripts" "$project/bin"
cp "$source_dir/scripts/setup.sh" "$project/scripts/"
cat >"$project/bin/cmake" <<'STANDIN'
#!/usr/bin/env bash
echo "$*" >>calls
if [[ $1 == --preset && -f fails ]]; then
    exit 1
elif [[ $1 == --preset ]]; then
    mkdir -p "build/$2"
    touch "build/$2/build.ninja"
fi
STANDIN
chmod +x "$project/bin/cmake"
cd "$project"
export PATH=$project/bin:$PATH
source scripts/setup.sh

failures=0
# expect_configured WHAT TIMES [COMMAND]: the command, build by default, configures the folder that many times and builds.
expect_configured() {
    local what=$1 expected=$2 command=${3-build} configured
    : >calls
    "$command" release
    configured=$(grep -c -- '^--preset release' calls || true)
    if [[ $configured != "$expected" ]]; then
        echo "FAILED: $what: configured $configured times, not $expected" >&2
        failures=$((failures + 1))
    fi
    grep -q -- '^--build --preset release' calls || { echo "FAILED: $what: not built" >&2; failures=$((failures + 1)); }
}

echo '{"version": 3, "one": 1}' >CMakePresets.json
expect_configured "a new folder" 1
expect_configured "unchanged presets" 0
echo '{"version": 3, "one": 2}' >CMakePresets.json
expect_configured "changed presets" 1
expect_configured "unchanged again" 0
echo '{"version": 3}' >CMakeUserPresets.json
expect_configured "a user's presets added" 1
rm build/release/build.ninja
expect_configured "a folder without its build file" 1
expect_configured "the tests wanted of a folder configured without them" 1 build_tests
mkdir -p build/release/tests
touch build/release/tests/CTestTestfile.cmake
expect_configured "the tests wanted of a folder that has them" 0 build_tests
touch fails
echo '{"version": 3, "one": 3}' >CMakePresets.json
: >calls
build release || true
rm fails
expect_configured "presets whose configuring failed" 1

cat >packages.txt <<'LIST'
# A comment
[game]
game-one

game-two # and its reason
[tests]
test-one
LIST
cat >"$project/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
exit 1
STANDIN
cat >"$project/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
words="$*"
[[ $1 == update ]] || echo "${words#*--no-install-recommends }" >>installed
STANDIN
printf '%s\n' '#!/usr/bin/env bash' 'exec "$@"' >"$project/bin/sudo"
chmod +x "$project/bin/dpkg-query" "$project/bin/apt-get" "$project/bin/sudo"
expect_installed() {
    local what=$1 expected=$2
    : >installed
    shift 2
    install_packages "$@" 2>/dev/null
    if [[ $(cat installed) != "$expected" ]]; then
        echo "FAILED: $what: installed '$(cat installed)', not '$expected'" >&2
        failures=$((failures + 1))
    fi
}
expect_installed "the game's packages" "game-one game-two" game
expect_installed "every package" "game-one game-two test-one"

mkdir "$project/real"
cd "$project/real"
PATH=${PATH#"$project/bin:"}
printf '%s\n' 'project(nothing NONE)' 'if(FAIL)' '    message(FATAL_ERROR "asked to fail")' 'endif()' >CMakeLists.txt
write_presets() {
    cat >CMakePresets.json <<PRESETS
{"version": 3, "cmakeMinimumRequired": {"major": 3, "minor": 25},
 "configurePresets": [{"name": "release", "generator": "Ninja", "binaryDir": "\${sourceDir}/build/\${presetName}",
                       "cacheVariables": {$1}}],
 "buildPresets": [{"name": "release", "configurePreset": "release"}]}
PRESETS
}
expect_cached() {
    local what=$1 variable=$2 expected=$3 found
    build release >/dev/null 2>&1 || { echo "FAILED: $what: the real cmake did not build" >&2; failures=$((failures + 1)); }
    found=$(grep -c "^$variable:" build/release/CMakeCache.txt || true)
    if [[ $found != "$expected" ]]; then
        echo "FAILED: $what: $variable is in the cache $found times, not $expected" >&2
        failures=$((failures + 1))
    fi
}
write_presets '"KEPT": "1", "REMOVED": "1"'
expect_cached "a variable that a preset sets" REMOVED 1
write_presets '"KEPT": "1"'
expect_cached "a variable that the preset no longer sets" REMOVED 0
expect_cached "a variable that the preset still sets" KEPT 1
# A configuring that fails takes the folder's build rules with it, and the stamp of the presets before must go too.
write_presets '"KEPT": "1", "FAIL": "1"'
if build release >/dev/null 2>&1; then
    echo "FAILED: presets whose configuring fails: built" >&2
    failures=$((failures + 1))
fi
write_presets '"KEPT": "1"'
expect_cached "the presets from before a failed configuring" KEPT 1
said=$(build release 2>&1)
if [[ -n $said ]]; then
    echo "FAILED: a build with nothing to do said: $said" >&2
    failures=$((failures + 1))
fi

((failures == 0)) && echo "The build folder follows its presets."
exit "$failures"
