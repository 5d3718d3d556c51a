#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the install rules follow what was built.

    check_install_rules.py CMAKE SOURCE_DIR MAIN_BUILD_DIR WORK_DIR

The main build (the window built) installs the game with everything a
desktop needs of it; a build of the same sources configured in WORK_DIR
without the window installs the command-line programs, their data and their
man pages, and nothing of the game: no desktop entry, AppStream file, icons,
help page or man page of a program it did not build, and its package depends
on none of the game's fonts. Nothing is built: the install scripts are read
as CMake runs them (install_list.cmake).
"""

import pathlib
import shutil
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
PROGRAM = "halvorn-pentazo"
# The game's files, as destination patterns under the prefix.
GAME_FILES = (
    f"/prefix/games/{PROGRAM}",
    "/prefix/share/applications/com.example.HalvornPentazo.desktop",
    "/prefix/share/metainfo/com.example.HalvornPentazo.metainfo.xml",
    "/prefix/share/icons/hicolor/scalable/apps/com.example.HalvornPentazo.svg",
    "/prefix/share/icons/hicolor/48x48/apps/com.example.HalvornPentazo.png",
    f"/prefix/share/{PROGRAM}/Pentazo.html",
    f"/prefix/share/man/man6/{PROGRAM}.6.gz",
)
# What the command-line programs need, with or without the window.
TOOL_FILES = (
    "/prefix/games/pentazo-replay",
    "/prefix/games/pentazo-advisor",
    f"/prefix/share/{PROGRAM}/pentazo-values.bin",
    "/prefix/share/man/man6/pentazo-replay.6.gz",
    "/prefix/share/man/man6/pentazo-advisor.6.gz",
    f"/prefix/share/doc/{PROGRAM}/copyright",
)
GAME_DEPENDS = "fonts-wine"


def installed(cmake, build_dir):
    listing = subprocess.run([cmake, f"-DBUILD_DIR={build_dir}", "-P", HERE / "install_list.cmake"],
                             capture_output=True, text=True, check=True)
    return {line.split(": ", 1)[1] for line in listing.stderr.splitlines() if line.startswith("installed: ")}


def package_depends(build_dir):
    config = (pathlib.Path(build_dir) / "CPackConfig.cmake").read_text(encoding="utf-8")
    return GAME_DEPENDS in config


def check(what, files, wanted, unwanted, depends, game):
    problems = [f"{what} does not install {name}" for name in wanted if name not in files]
    problems += [f"{what} installs {name}, of a program it did not build" for name in unwanted if name in files]
    if depends != game:
        problems.append(f"{what}'s package {'lacks' if game else 'depends on'} {GAME_DEPENDS}")
    return problems


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    cmake, source, main_build, work = argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    subprocess.run([cmake, "-S", source, "-B", work, "-DPENTAZO_BUILD_UI=OFF", "-DPENTAZO_BUILD_TESTS=OFF",
                    "-DPENTAZO_BUILD_BENCH=OFF"], capture_output=True, text=True, check=True)
    problems = check("the main build", installed(cmake, main_build), GAME_FILES + TOOL_FILES, (),
                     package_depends(main_build), True)
    problems += check("a build without the window", installed(cmake, work), TOOL_FILES, GAME_FILES,
                      package_depends(work), False)
    shutil.rmtree(work, ignore_errors=True)
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print("the install rules follow what was built")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
