# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the project's scripts: where the tree is, and installing the
# Debian packages a step needs when they are missing.

PENTAZO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export PENTAZO_ROOT

# Package lists, one package a line, '#' starts a comment.
pentazo_package_list() {
    local list
    for list in "$@"; do
        sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$PENTAZO_ROOT/scripts/packages/$list.txt"
    done
}

# Installs what is missing of the named lists with apt-get, through sudo when
# not root. On a system without apt-get it names the packages and fails.
pentazo_ensure_packages() {
    local wanted missing=() pkg
    wanted=$(pentazo_package_list "$@")
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Please install these packages (or their equivalents) first:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Installing ${missing[*]} needs root, and sudo is not available." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

pentazo_jobs() {
    nproc 2>/dev/null || echo 2
}

# The compiler of the sanitizer and fuzzing builds, named with its version:
# the one whose sanitizer and libFuzzer runtimes the clang list installs. It
# compiles those builds in about two thirds of g++'s time, and adds its own
# warnings to those g++ gives in the main build.
PENTAZO_CLANG=clang++-14

# The symbolizer of that clang's version, which names the frames of the
# sanitizers' reports; their suppressions of Qt's own faults match those names.
# Without it the runtime looks for an unversioned llvm-symbolizer on the PATH
# and, finding none, complains on every program's error output.
pentazo_clang_symbolizer() {
    local compiler
    compiler=$(readlink -f "$(command -v "$PENTAZO_CLANG")")
    if [ ! -x "$(dirname "$compiler")/llvm-symbolizer" ]; then
        echo "no llvm-symbolizer beside $compiler (scripts/packages/clang.txt installs it)" >&2
        return 1
    fi
    echo "$(dirname "$compiler")/llvm-symbolizer"
}

# Removes a build folder that an earlier run configured with a compiler other
# than COMPILER: on such a change CMake starts the cache afresh and silently
# drops the options given with it (the sanitizers, say).
pentazo_forget_other_compiler() {
    local dir=$1 compiler=$2 cached
    cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
    if [ -n "$cached" ] && [ "$(basename "$cached")" != "$(basename "$compiler")" ]; then
        echo "$dir/ was configured with $cached; building it afresh with $compiler"
        rm -rf "$dir"
    fi
}

# What every build of the test run shares. Each target is compiled as one
# combined file (a unity build): the Qt and GoogleTest headers are then
# parsed once a target instead of once a file, which costs less than making
# and loading precompiled headers, so those are left out. The test
# builds fail on any warning.
PENTAZO_TEST_BUILD_OPTIONS=(-G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# The main build in build/: what scripts/test builds and tests, and what the
# stages that reuse it (valgrind) run. Line tables are all the debug
# information its stack traces need; full -g doubles the compile time.
PENTAZO_MAIN_BUILD_OPTIONS=("${PENTAZO_TEST_BUILD_OPTIONS[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DPENTAZO_BUILD_UI=ON -DPENTAZO_BUILD_TESTS=ON)

# The game alone, as scripts/run and scripts/screenshot build it: in a folder
# of its own, without the tests, so that it never reconfigures the test
# run's build/ (nor the test run it), whichever runs first. Compiled as the
# main build is, but a warning does not keep a player from the game.
PENTAZO_GAME_BUILD_DIR=build-game
PENTAZO_GAME_BUILD_OPTIONS=(-G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DPENTAZO_BUILD_UI=ON -DPENTAZO_BUILD_TESTS=OFF
    -DPENTAZO_BUILD_BENCH=OFF)

# For a build that checks the code again under a sanitizer: the value table
# the main build (or else the game's build) has made, to copy, so that the
# table is not solved once more by the slow instrumented solver at build time
# (the advisor's tests still solve it there and compare); otherwise the build
# makes its own.
pentazo_value_table_option() {
    local table
    for table in "$PENTAZO_ROOT/build/bin/pentazo-values.bin" "$PENTAZO_ROOT/$PENTAZO_GAME_BUILD_DIR/bin/pentazo-values.bin"; do
        if [ -f "$table" ]; then
            echo "-DPENTAZO_VALUE_TABLE_FROM=$table"
            return 0
        fi
    done
    echo "-DPENTAZO_VALUE_TABLE_FROM="
}

# Whether the build folder DIR is configured, with every -DNAME=VALUE of the
# options that follow as its cache holds it.
pentazo_configured_as() {
    local dir=$1 option name value cached
    shift
    [ -f "$dir/build.ninja" ] && [ -f "$dir/CMakeCache.txt" ] || return 1
    for option in "$@"; do
        [[ $option == -D* ]] || continue
        name=${option#-D}
        value=${name#*=}
        name=${name%%=*}
        name=${name%%:*}
        cached=$(sed -n "s/^${name}:[A-Z]*=//p" "$dir/CMakeCache.txt")
        [ "$cached" = "$value" ] || return 1
    done
}

# Configures build/ as the main build, unless it is so already: a folder
# left by something else (an older scripts/run, a build by hand without the
# tests) is configured again, with its own options.
pentazo_configure_main_build() {
    pentazo_configured_as "$PENTAZO_ROOT/build" "${PENTAZO_MAIN_BUILD_OPTIONS[@]}" && return 0
    cmake -S "$PENTAZO_ROOT" -B "$PENTAZO_ROOT/build" "${PENTAZO_MAIN_BUILD_OPTIONS[@]}"
}

# Configures the game's own build folder (PENTAZO_GAME_BUILD_DIR), unless it
# is so already.
pentazo_configure_game_build() {
    local dir=$PENTAZO_ROOT/$PENTAZO_GAME_BUILD_DIR
    pentazo_configured_as "$dir" "${PENTAZO_GAME_BUILD_OPTIONS[@]}" && return 0
    cmake -S "$PENTAZO_ROOT" -B "$dir" "${PENTAZO_GAME_BUILD_OPTIONS[@]}"
}

# Runs a command and says how long it took, in wall time and in CPU time
# (steadier on a shared machine), with the load average at its end:
# "[time] LABEL: N s (CPU C s, load L)". With PENTAZO_TIME_LOG set, the line
# is also added to that file for a summary.
pentazo_timed() {
    local label=$1 started=$SECONDS status=0 cpu line before after
    shift
    # `times` must run in this shell, not in a subshell, to see its children.
    before=$(mktemp)
    after=$(mktemp)
    times >"$before"
    "$@" || status=$?
    times >"$after"
    cpu=$(awk 'FNR == 2 { split($1 " " $2, t, /[ms ]+/); c = 60 * t[1] + t[2] + 60 * t[3] + t[4];
                          if (FILENAME == ARGV[1]) a = c; else b = c }
               END { printf "%.0f", b - a }' "$before" "$after")
    rm -f "$before" "$after"
    line="[time] $label: $((SECONDS - started)) s (CPU $cpu s, load $(cut -d' ' -f1 /proc/loadavg))"
    [ "$status" -eq 0 ] || line+=" FAILED"
    echo "$line"
    if [ -n "${PENTAZO_TIME_LOG:-}" ]; then echo "$line" >>"$PENTAZO_TIME_LOG"; fi
    return "$status"
}
