#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles the build's installer script with NSIS's makensis over a made-up
installation (a program, a file beside it and one in a folder two levels
down, a name with a dollar sign), as scripts/windows does over the real one,
and checks the file lists and the installer:

- the installer is a 64-bit Windows program, as the game is;
- the file lists install each file into its folder, and remove each file and
  then each folder, the deepest first, and no folder with everything in it.

    check_windows_installer_script.py INSTALLER.nsi INSTALLER_FILES.cmake

Exit status 77 (skipped) when makensis or cmake is missing.
"""

import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
MADE_UP = ["halvorn-pentazo.exe", "Pentazo.chm", "plugins/deep/q$t.dll"]


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def machine(program):
    """The machine a Windows program is for, from its PE header."""
    data = program.read_bytes()
    if data[:2] != b"MZ":
        fail(f"{program.name} is no Windows program")
    header, = struct.unpack_from("<I", data, 0x3C)
    if data[header:header + 4] != b"PE\0\0":
        fail(f"{program.name} has no PE header")
    return struct.unpack_from("<H", data, header + 4)[0]


def check_lists(text):
    removed = re.findall(r'^\s*(Delete|RMDir) "(.*)"$', text, re.MULTILINE)
    wanted = [("Delete", "$INSTDIR\\Pentazo.chm"), ("Delete", "$INSTDIR\\halvorn-pentazo.exe"),
              ("Delete", "$INSTDIR\\plugins\\deep\\q$$t.dll"), ("RMDir", "$INSTDIR\\plugins\\deep"),
              ("RMDir", "$INSTDIR\\plugins")]
    if removed != wanted:
        fail(f"the uninstaller's list is {removed}, not {wanted}")
    if re.search(r"RMDir\s+/r", text):
        fail("the uninstaller's list removes a folder with everything in it")
    installed = re.findall(r'^\s*(SetOutPath|File) "(.*)"$', text, re.MULTILINE)
    folders = [target for kind, target in installed if kind == "SetOutPath"]
    if folders != ["$INSTDIR", "$INSTDIR\\plugins\\deep"]:
        fail(f"the installer's folders are {folders}")
    if not re.search(r"^!define PENTAZO_INSTALLED_KB \d+$", text, re.MULTILINE):
        fail("the installed size is not defined")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    script, lists = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    makensis, cmake = shutil.which("makensis"), shutil.which("cmake")
    if not makensis or not cmake:
        print("skipped: makensis or cmake not installed")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        stage = work / "stage"
        for name in MADE_UP:
            (stage / name).parent.mkdir(parents=True, exist_ok=True)
            (stage / name).write_bytes(b"made up\n" * 100)
        manifest = work / "install_manifest.txt"
        manifest.write_text("\n".join(str(stage / name) for name in MADE_UP) + "\n")
        files = work / "installer_files.nsh"
        subprocess.run([cmake, f"-DMANIFEST={manifest}", f"-DPREFIX={stage}", f"-DOUTPUT={files}", "-P", lists],
                       check=True)
        check_lists(files.read_text())
        setup = work / "setup.exe"
        compiled = subprocess.run([makensis, "-V2", "-NOCD", f"-DFILES={files}", f"-DOUTFILE={setup}", script],
                                  capture_output=True, text=True)
        if compiled.returncode != 0:
            fail(f"makensis could not compile {script.name}:\n{compiled.stdout}{compiled.stderr}")
        if machine(setup) != 0x8664:
            fail(f"the installer is for machine {machine(setup):#x}, not x86-64")
        size = setup.stat().st_size
    print(f"{script.name}: compiled over a made-up installation into a 64-bit installer of {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
