# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Windows build steps: the cache outside the clone that later runs
# reuse, Wine run without a desktop's questions, and GoogleTest built for MinGW.

PENTAZO_WINDOWS_CACHE="${PENTAZO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/halvorn-pentazo}"
PENTAZO_MINGW_TOOLCHAIN="$PENTAZO_ROOT/cmake/mingw-w64-x86_64.cmake"
PENTAZO_WINE=/usr/lib/wine/wine64
export PENTAZO_WINDOWS_CACHE

# Wine in its own prefix, quiet, and without the Mono and Gecko installers it
# would offer to fetch when a prefix is made; nor does it copy the shortcuts a
# Windows installer makes into the host's own menus (winemenubuilder).
pentazo_wine_env() {
    export WINEPREFIX="$PENTAZO_WINDOWS_CACHE/wine-$1"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINEARCH=win64
}

# Starts Wine's server, kept 5 s after its last program, and its services,
# making the prefix when there is none, all without the caller's output.
pentazo_wine_start() {
    mkdir -p "$WINEPREFIX"
    # Fails when a server runs already, which is as good.
    "$(dirname "$PENTAZO_WINE")/wineserver" -p5 </dev/null >/dev/null 2>&1 || true
    "$PENTAZO_WINE" wineboot </dev/null >/dev/null 2>&1 ||
        { echo "wineboot failed in $WINEPREFIX" >&2; return 1; }
}

# A name safe in a path for a Debian package version.
pentazo_version_tag() {
    printf '%s' "$1" | tr -c 'A-Za-z0-9.+-' '_'
}

# Builds GoogleTest for MinGW from Debian's sources once per googletest and
# compiler version, and prints its CMake package folder.
pentazo_mingw_gtest() {
    local version compiler prefix work
    version=$(dpkg-query -W -f='${Version}' googletest)
    compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
    prefix="$PENTAZO_WINDOWS_CACHE/googletest-$(pentazo_version_tag "$version")-mingw-$compiler"
    if [ ! -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
        mkdir -p "$PENTAZO_WINDOWS_CACHE"
        work=$(mktemp -d "$PENTAZO_WINDOWS_CACHE/googletest.XXXXXX")
        # -O0: the framework's own speed counts for nothing in the tests, and
        # it compiles in 40% of the time of Release's -O3.
        cmake -S /usr/src/googletest -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PENTAZO_MINGW_TOOLCHAIN" \
            -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O0 -DNDEBUG" -DBUILD_GMOCK=OFF \
            -DCMAKE_INSTALL_PREFIX="$work/prefix" >/dev/null
        cmake --build "$work/build" --parallel "$(pentazo_jobs)" >/dev/null
        cmake --install "$work/build" >/dev/null
        # A run beside this one may have finished first; either copy will do.
        mv -T "$work/prefix" "$prefix" 2>/dev/null || true
        rm -rf "$work"
    fi
    printf '%s\n' "$prefix/lib/cmake/GTest"
}
