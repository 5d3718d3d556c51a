#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles the Windows resource script with MinGW's windres, reads the object
back and checks the program's identity in it: the icon MAINICON (one 48 x 48
image in 256 colours with a transparency mask), the manifest and the version
information.

    check_windows_resources.py RESOURCE_SCRIPT PROJECT_VERSION [PROGRAM.exe]

Given a built program, the same is read back from the program instead, and
its icon (taken out with icoutils' wrestool) must be the script's icon file.

RESOURCE_SCRIPT is the build's copy, written by CMake with the version filled
in and the icon and the manifest named by their full paths.

Exit status 77 (skipped) when windres or a C preprocessor is missing.
"""

import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
WINDRES = "x86_64-w64-mingw32-windres"


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def compile_and_decompile(script):
    """The resources as windres writes them back: one block of text each."""
    with tempfile.TemporaryDirectory() as work:
        obj = pathlib.Path(work) / "pentazo.o"
        # The script includes no header, so the host's preprocessor does
        # instead of the MinGW compiler this machine lacks.
        compiled = subprocess.run([WINDRES, "--preprocessor=cpp", "-O", "coff", "-o", obj, script.name],
                                  cwd=script.parent, capture_output=True, text=True)
        if compiled.returncode != 0:
            fail(f"windres could not compile {script.name}:\n{compiled.stderr}")
        back = subprocess.run([WINDRES, "-J", "coff", "-O", "rc", "-i", obj],
                              capture_output=True, text=True, check=True)
    return back.stdout


def read_back_program(program):
    """The resources of a built program, as windres writes them back."""
    back = subprocess.run([WINDRES, "-O", "rc", "-i", program], capture_output=True, text=True)
    if back.returncode != 0:
        fail(f"windres could not read the resources of {program}:\n{back.stderr}")
    return back.stdout


def icon_images(data):
    """An icon file's directory entries with the bytes of each image."""
    _, _, count = struct.unpack_from("<HHH", data, 0)
    images = []
    for index in range(count):
        entry = data[6 + 16 * index:6 + 16 * (index + 1)]
        size, offset = struct.unpack_from("<II", entry, 8)
        images.append((entry[:8], data[offset:offset + size]))
    return images


def check_program_icon(program, icon_file):
    with tempfile.TemporaryDirectory() as work:
        extracted = pathlib.Path(work) / "MAINICON.ico"
        subprocess.run(["wrestool", "-x", "--type=14", "--name=MAINICON", "-o", extracted, program], check=True)
        if not extracted.is_file() or icon_images(extracted.read_bytes()) != icon_images(icon_file.read_bytes()):
            fail(f"the icon MAINICON of {program} is not {icon_file.name}")


def section(text, header):
    match = re.search(rf"^{header}$(.*?)^END$", text, re.MULTILINE | re.DOTALL)
    if not match:
        fail(f"no resource starts with {header!r}")
    return match.group(1)


def check_icon(text, icon_file):
    if not re.search(r'^"MAINICON" 14 /\* RT_GROUP_ICON', text, re.MULTILINE):
        fail("no icon group named MAINICON")
    data = icon_file.read_bytes()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if (reserved, kind, count) != (0, 1, 1):
        fail(f"{icon_file.name} should hold exactly one icon image, holds {count}")
    width, height, colours, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    header_size, bmp_width, bmp_height, _, bmp_bits = struct.unpack_from("<IiiHH", data, offset)
    if (width, height, bmp_width) != (48, 48, 48) or bits not in (0, 8) or bmp_bits != 8:
        fail(f"{icon_file.name} is {width} x {height} at {bmp_bits} bits, not 48 x 48 at 8 bits")
    # A bitmap icon's height counts the colour rows and the mask rows.
    if bmp_height != 96:
        fail(f"{icon_file.name} has no transparency mask")
    mask_row = 48 // 8 + 2  # 48 bits padded to 32-bit words
    mask = data[offset + size - 48 * mask_row:offset + size]
    if not any(mask):
        fail(f"{icon_file.name}'s mask makes no pixel transparent")


def check_manifest(text, project_version):
    manifest = section(text, r"1 24 /\* RT_MANIFEST \*/")
    # The program's own identity carries its version, in four parts.
    own = f'name=""Halvorn.Pentazo"" version=""{project_version}.0""'
    for needed in (own, 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""',
                   'level=""asInvoker"" uiAccess=""false""'):
        if needed not in manifest:
            fail(f"the manifest lacks {needed}")
    if "dpiAware" in manifest:
        fail("the manifest declares DPI awareness, which Qt sets itself")


def check_version(text, project_version):
    version = section(text, r"1 VERSIONINFO")
    numbers = ", ".join(project_version.split(".") + ["0"])
    dotted = project_version + ".0"
    for line in (f"FILEVERSION {numbers}", f"PRODUCTVERSION {numbers}", "FILEOS 0x4", "FILETYPE 0x1"):
        if not re.search(rf"^\s*{line}$", version, re.MULTILINE):
            fail(f"VERSIONINFO lacks {line!r}")
    if re.search(r"^\s*FILEFLAGS ", version, re.MULTILINE):
        fail("VERSIONINFO sets flags")
    tables = re.findall(r'BLOCK "([0-9A-Fa-f]{8})"', version)
    if tables != ["040904E4"]:
        fail(f"expected the one string table 040904E4, found {tables}")
    strings = dict(re.findall(r'VALUE "(\w+)", "([^"]*)"', version))
    expected = {"CompanyName": "Halvorn", "FileDescription": "Halvorn Pentazo",
                "FileVersion": dotted, "ProductVersion": dotted,
                "InternalName": "halvorn-pentazo", "OriginalFilename": "halvorn-pentazo.exe",
                "ProductName": "Halvorn Pentazo",
                "Comments": "", "LegalCopyright": "", "LegalTrademarks": ""}
    if strings != expected:
        fail(f"string table: expected {expected}, got {strings}")
    translations = re.findall(r'VALUE "Translation", (.*)$', version, re.MULTILINE)
    if [t.strip() for t in translations] != ["0x409, 1252"]:
        fail(f"expected the one translation 0x409, 1252, got {translations}")


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    program = argv[3] if len(argv) == 4 else None
    needed = (WINDRES, "wrestool") if program else (WINDRES, "cpp")
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return SKIP
    script = pathlib.Path(argv[1]).resolve()
    text = read_back_program(program) if program else compile_and_decompile(script)
    icon = re.search(r'^MAINICON\s+ICON\s+"([^"]+)"', script.read_text(encoding="utf-8"), re.MULTILINE)
    if not icon:
        fail(f"{script.name} names no MAINICON file")
    check_icon(text, script.parent / icon.group(1))
    if program:
        check_program_icon(program, script.parent / icon.group(1))
    check_manifest(text, argv[2])
    check_version(text, argv[2])
    print(f"{program or script.name}: icon, manifest and version information as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
