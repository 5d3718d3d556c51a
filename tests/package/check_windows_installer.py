#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the Windows installer under Wine, plays the installed game and
uninstalls it, as a player would, in a Wine prefix of its own:

- the installer, copied to drive C: (Wine's drive Z: to the host's files is
  taken away), installs without a word with /S, for the current user;
- it made the Start-menu shortcut "Halvorn Pentazo" to the installed program,
  with the program's icon, and the entry in the system's list of programs
  (DisplayName, DisplayVersion, Publisher, DisplayIcon, EstimatedSize,
  UninstallString, QuietUninstallString);
- the program named by the shortcut, started in the shortcut's folder, shows
  its window and plays one turn: three rolls, two dice held, Chance scored
  (the window is photographed then: installed-window.png); a close request
  and Yes end it with exit status 0;
- the entry's QuietUninstallString removes it again: the prefix's files and
  registry (every key and value of system.reg and user.reg), listed before
  the install, after it, after the uninstall and after a restart of Wine's
  Windows (which removes what the uninstaller left for the next start: its
  own copy in the user's temporary folder), hold nothing of the game's then.

    check_windows_installer.py WINE SETUP.exe VERSION WORK_DIR

WINEPREFIX and the other Wine settings come from the environment; the prefix
should be new. The screenshots, the program's output and the three listings
go into WORK_DIR; what the uninstall left that was not there before is
reported.
"""

import os
import pathlib
import re
import shlex
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
from virtual_desktop import wait_until  # noqa: E402
from windows_game import (CHANCE_CELL, CHANCE_SELECTOR, ROLL_BUTTON, CheckFailed,  # noqa: E402
                          run_on_wine_desktop, same_picture, wait_for_main_window, wine_program, wine_server)

PRODUCT = "Halvorn Pentazo"
PUBLISHER = "Halvorn"
PROGRAM = "halvorn-pentazo.exe"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\com.example.HalvornPentazo"
SESSION_MANAGER = r"HKLM\System\CurrentControlSet\Control\Session Manager"
# Names by which a file, a key or a value is the game's.
OURS = re.compile(r"pentazo|halvorn", re.IGNORECASE)


def run_wine(wine, env, *arguments, cwd=None, timeout=300):
    """A Windows program to its end, and then Wine's server to its own, so
    that the registry files are written out."""
    finished = subprocess.run([wine, *arguments], env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=timeout)
    subprocess.run([wine_server(wine), "-w"], env=env, timeout=timeout)
    return finished.returncode


# The prefix as files and registry.

def registry(prefix):
    """Every key of the prefix's registry files with its values, as
    {"HKLM\\key" or "HKCU\\key": {name: value as written}}; Wine's own
    bookkeeping (the time stamps) left out."""
    keys = {}
    for hive, file_name in (("HKLM", "system.reg"), ("HKCU", "user.reg")):
        current = None
        lines = iter((prefix / file_name).read_text(encoding="utf-8", errors="replace").splitlines())
        for line in lines:
            while line.endswith("\\"):
                line = line[:-1] + next(lines, "").lstrip()
            if line.startswith("["):
                name = line[1:line.rindex("]")].replace("\\\\", "\\")
                current = keys.setdefault(f"{hive}\\{name}", {})
            elif current is not None and (line.startswith('"') or line.startswith("@=")):
                name, _, value = line.partition("=") if line.startswith("@") else _split_value(line)
                current[name] = value
    return keys


def _split_value(line):
    match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
    if not match:
        return line, "=", ""
    return match.group(1).replace("\\\\", "\\"), "=", match.group(2)


def string_value(raw):
    """A REG_SZ value as written in a registry file, unquoted."""
    if not raw.startswith('"'):
        raise CheckFailed(f"not a string value: {raw}")
    return raw[1:-1].replace('\\"', '"').replace("\\\\", "\\")


def files(prefix):
    """The files and folders of drive C:, a folder's name ending in '/'."""
    drive_c = prefix / "drive_c"
    return {str(path.relative_to(drive_c)) + ("/" if path.is_dir() else "") for path in drive_c.rglob("*")}


def snapshot(prefix, work, name):
    state = {"files": files(prefix), "registry": registry(prefix)}
    with (work / f"{name}.txt").open("w", encoding="utf-8") as listing:
        for path in sorted(state["files"]):
            print(f"file {path}", file=listing)
        for key, values in sorted(state["registry"].items()):
            print(f"key {key}", file=listing)
            for value_name, value in sorted(values.items()):
                print(f"    {value_name} = {value}", file=listing)
    return state


def changes(before, after):
    """What `after` has that `before` has not: files, keys, and values new or changed."""
    added_files = sorted(after["files"] - before["files"])
    added_keys, changed_values = [], []
    for key, values in after["registry"].items():
        if key not in before["registry"]:
            added_keys.append(key)
            continue
        for name, value in values.items():
            if before["registry"][key].get(name) != value:
                changed_values.append(f"{key} : {name} = {value}")
    return added_files, sorted(added_keys), sorted(changed_values)


# The shortcut.

def shortcut(path):
    """A shell link's target path, working folder and icon location (MS-SHLLINK)."""
    data = path.read_bytes()
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise CheckFailed(f"{path.name} is no shell link")
    flags, = struct.unpack_from("<I", data, 0x14)
    at = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # HasLinkInfo
        size, header, info_flags, _, local_base = struct.unpack_from("<IIIII", data, at)
        if info_flags & 0x1:
            end = data.index(b"\0", at + local_base)
            target = data[at + local_base:end].decode("cp1252")
        at += size
    unicode = bool(flags & 0x80)
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative path"), (0x10, "working folder"), (0x20, "arguments"),
                      (0x40, "icon")):
        if flags & bit:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            length = count * 2 if unicode else count
            strings[name] = data[at:at + length].decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            at += length
    return target, strings.get("working folder", ""), strings.get("icon", "")


def host_path(prefix, windows_path):
    """Where a path on Wine's drive C: is among the prefix's files."""
    drive, _, rest = windows_path.partition(":")
    if drive.lower() != "c":
        raise CheckFailed(f"{windows_path} is not on drive C:")
    return prefix / "drive_c" / pathlib.PureWindowsPath(rest.lstrip("\\")).as_posix()


# The installed game, one turn.

def play_one_turn(wine, target, folder, screen, env, report):
    with wine_program(wine, target, folder, screen, env) as program:
        main = wait_for_main_window(program, screen, report)
        chance = main.area(*CHANCE_CELL)
        empty = screen.shot("chance-before", chance)
        main.roll()
        main.hold(1, 3)
        main.roll()
        main.roll()
        main.click(*CHANCE_SELECTOR)
        time.sleep(0.3)
        screen.shot("installed-window", main.framed_area)
        # Score, where Roll was: Chance never asks, so the score is written at once.
        main.click(*ROLL_BUTTON)
        if not wait_until(lambda: not same_picture(empty, screen.shot("chance-after", chance), env), 10.0, 0.5):
            raise CheckFailed("Chance's score cell is as empty after the score as before")
        report("one turn played: three rolls, dice 1 and 3 held for the last two, Chance chosen and scored")
        main.close_with_yes(program, report)


def installed_kilobytes(folder):
    """The size of the installed files, the uninstaller left out, as the entry gives it."""
    size = sum(path.stat().st_size for path in folder.rglob("*")
               if path.is_file() and not path.name.startswith("Uninstall "))
    return (size + 1023) // 1024


def check_entry(prefix, keys, version, report):
    entry = keys.get(f"HKCU\\{UNINSTALL_KEY}")
    if entry is None:
        raise CheckFailed(f"no entry HKCU\\{UNINSTALL_KEY} in the list of programs")
    values = {name: string_value(value) for name, value in entry.items() if value.startswith('"')}
    for name, wanted in (("DisplayName", PRODUCT), ("DisplayVersion", version), ("Publisher", PUBLISHER)):
        if values.get(name) != wanted:
            raise CheckFailed(f"the entry's {name} is {values.get(name)!r}, not {wanted!r}")
    folder = values.get("InstallLocation", "")
    if values.get("DisplayIcon") != f"{folder}\\{PROGRAM},0":
        raise CheckFailed(f"the entry's DisplayIcon is {values.get('DisplayIcon')!r}")
    size = entry.get("EstimatedSize", "")
    measured = installed_kilobytes(host_path(prefix, folder))
    if not size.startswith("dword:") or int(size[6:], 16) != measured:
        raise CheckFailed(f"the entry's EstimatedSize is {size!r}, the files take {measured} KB")
    for name in ("UninstallString", "QuietUninstallString"):
        if not values.get(name, "").startswith(f'"{folder}\\'):
            raise CheckFailed(f"the entry's {name} {values.get(name)!r} is not in {folder}")
    if " /S" not in values["QuietUninstallString"]:
        raise CheckFailed("the entry's QuietUninstallString does not ask for silence (/S)")
    report(f"the list of programs has {PRODUCT} {version} by {PUBLISHER}, "
           f"{int(size[6:], 16)} KB, in {folder}")
    return folder, values["QuietUninstallString"]


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    wine, setup, version, work = argv[1], pathlib.Path(argv[2]), argv[3], pathlib.Path(argv[4]).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    prefix = pathlib.Path(os.environ["WINEPREFIX"])
    env = dict(os.environ)

    def report(line):
        print(f"[figures] wine installer: {line}", flush=True)

    def check(screen, started):
        (prefix / "dosdevices" / "z:").unlink(missing_ok=True)
        downloads = prefix / "drive_c" / "users" / "Public" / "Downloads"
        downloads.mkdir(parents=True, exist_ok=True)
        shutil.copy(setup, downloads / setup.name)
        subprocess.run([wine_server(wine), "-w"], env=env, timeout=120)
        report(f"prefix ready in {time.monotonic() - started:.1f} s")
        before = snapshot(prefix, work, "1-before-install")

        started = time.monotonic()
        status = run_wine(wine, env, f"C:\\users\\Public\\Downloads\\{setup.name}", "/S")
        if status != 0:
            raise CheckFailed(f"the silent install ended with status {status}")
        installed = snapshot(prefix, work, "2-installed")
        added_files, added_keys, changed = changes(before, installed)
        report(f"installed silently in {time.monotonic() - started:.1f} s: {len(added_files)} files and folders, "
               f"{len(added_keys)} keys and {len(changed)} values new or changed")
        for item in added_files + added_keys:
            if OURS.search(item):
                report(f"installed: {item}")

        folder, quiet_uninstall = check_entry(prefix, installed["registry"], version, report)
        links = [path for path in added_files if path.endswith(f"Start Menu\\Programs\\{PRODUCT}.lnk".replace(
            "\\", "/"))]
        if len(links) != 1:
            raise CheckFailed(f"no Start-menu shortcut {PRODUCT}.lnk among the new files")
        target, start_in, icon = shortcut(prefix / "drive_c" / links[0])
        report(f"Start-menu shortcut {links[0]} -> {target} (start in {start_in or 'its folder'}, icon {icon})")
        if target != f"{folder}\\{PROGRAM}" or not host_path(prefix, target).is_file():
            raise CheckFailed(f"the shortcut leads to {target}, not to the installed {PROGRAM}")
        if icon and not icon.lower().startswith(target.lower()):
            raise CheckFailed(f"the shortcut's icon is {icon}, not the program's")

        play_one_turn(wine, target, host_path(prefix, start_in or folder), screen, env, report)
        subprocess.run([wine_server(wine), "-w"], env=env, timeout=120)

        started = time.monotonic()
        uninstaller, *arguments = shlex.split(quiet_uninstall.replace("\\", "/"))
        status = run_wine(wine, env, uninstaller.replace("/", "\\"), *arguments)
        if status != 0:
            raise CheckFailed(f"the silent uninstall ended with status {status}")
        uninstalled = snapshot(prefix, work, "3-uninstalled")
        report(f"uninstalled silently in {time.monotonic() - started:.1f} s")
        pending = uninstalled["registry"].get(SESSION_MANAGER, {}).get("PendingFileRenameOperations")
        if pending:
            report(f"to be removed at the next start of Windows: {pending}")
        # That start, as Wine makes it: what was left for it is removed then.
        run_wine(wine, env, "wineboot", "--restart")
        after = snapshot(prefix, work, "4-restarted")
        left_files, left_keys, left_values = changes(before, after)
        ours = [item for item in left_files + left_keys + left_values if OURS.search(item)]
        if host_path(prefix, folder).exists():
            ours.append(f"the folder {folder}")
        # The uninstaller runs from a copy in the user's temporary folder,
        # which it can only mark for removal at the next start.
        copies = [path for path in left_files if re.search(r"/Temp/~nsu[^/]*\.tmp/.", path)]
        if ours or copies:
            raise CheckFailed(f"the uninstall left the game's {ours + copies}")
        for path in left_files:
            report(f"after the uninstall and a restart, new on drive C: {path}")
        for key in left_keys:
            report(f"after the uninstall and a restart, a new registry key: {key}")
        report(f"after the uninstall and a restart, {len(left_values)} values of Wine's own are new or changed "
               f"(none of them the game's; listed in 4-restarted.txt against 1-before-install.txt)")
        report("nothing of the game is left in the prefix's files and registry")

    return run_on_wine_desktop(wine, env, work, check, ["screenshots", "listings"], (subprocess.TimeoutExpired,))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
