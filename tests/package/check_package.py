#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the game's Debian package as a desktop would see it once installed.

    check_package.py stage DIR CPACK CPACK_CONFIG
        builds the .deb into DIR/deb and unpacks it into DIR/root
    check_package.py CHECK DIR [ARG...]
        runs one check on the unpacked package (see CHECKS below)

The installed files name absolute paths (/usr/games/..., the entry's Path=);
the checks look them up under DIR/root. Exit status 77 means a tool that the
check needs is missing, which the test runner reports as skipped.
"""

import configparser
import gzip
import html.parser
import os
import re
import pathlib
import shutil
import signal
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "lib"))
import x11_window  # noqa: E402
from virtual_desktop import DesktopFailed, start_x_server, wait_until  # noqa: E402

SKIP = 77
HELP_FILE = "Pentazo.html"
TABLE_FILE = "pentazo-values.bin"
MAIN_WINDOW_TITLE = "Halvorn Pentazo"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# Debian's place for the programs of its games section.
GAMES_DIR = "usr/games"
# The command-line programs shipped beside the game.
TOOLS = ("pentazo-replay", "pentazo-advisor")
LICENSE = "GPL-3+"


class CheckFailed(Exception):
    pass


def need_tools(*tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        sys.exit(SKIP)


def run(*command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise CheckFailed(f"{' '.join(map(str, command))} failed ({result.returncode}):\n"
                          f"{result.stdout}{result.stderr}")
    return result.stdout


def inside(root, path):
    """Where an installed absolute path lies in the unpacked tree."""
    return root / pathlib.PurePosixPath(path).relative_to("/")


def only_file(folder, pattern):
    found = sorted(folder.glob(pattern))
    if len(found) != 1:
        raise CheckFailed(f"expected one {pattern} in {folder}, found {[p.name for p in found]}")
    return found[0]


def desktop_entry(root):
    path = only_file(root / "usr/share/applications", "*.desktop")
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return path, parser["Desktop Entry"]


def control_fields(stage):
    fields, key = {}, None
    for line in (stage / "control").read_text(encoding="utf-8").splitlines():
        if line[:1] in (" ", "\t"):
            fields[key] += "\n" + line.strip()
        elif ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def depends_list(fields):
    """The package names of Depends in order, alternatives included, versions dropped."""
    names = []
    for clause in fields.get("Depends", "").split(","):
        for alternative in clause.split("|"):
            if alternative.strip():
                names.append(alternative.split("(")[0].split(":")[0].strip())
    return names


def depended_packages(fields):
    return set(depends_list(fields))


def deb822_paragraphs(text):
    """Paragraphs of a Debian control-style file as dicts; continuation lines
    are kept, joined by newlines."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, key = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and key:
                fields[key] += "\n" + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
            else:
                raise CheckFailed(f"not a field or a continuation: {line!r}")
        paragraphs.append(fields)
    return paragraphs


def stage(stage_dir, cpack, cpack_config):
    shutil.rmtree(stage_dir, ignore_errors=True)
    need_tools("dpkg-deb", "dpkg-shlibdeps", "file")
    deb_dir = stage_dir / "deb"
    run(cpack, "--config", cpack_config, "-G", "DEB", "-B", deb_dir)
    deb = only_file(deb_dir, "*.deb")
    run("dpkg-deb", "-x", deb, stage_dir / "root")
    (stage_dir / "control").write_text(run("dpkg-deb", "-f", deb), encoding="utf-8")
    print(f"unpacked {deb.name} into {stage_dir / 'root'}")


def check_control(stage_dir, version, program):
    fields = control_fields(stage_dir)
    expected = {"Package": program, "Version": version, "Section": "games",
                "Architecture": run("dpkg", "--print-architecture").strip()}
    for key, value in expected.items():
        if fields.get(key) != value:
            raise CheckFailed(f"{key}: expected {value!r}, got {fields.get(key)!r}")
    names = depends_list(fields)
    twice = sorted({name for name in names if names.count(name) > 1})
    if twice:
        raise CheckFailed(f"Depends names {twice} more than once: {fields.get('Depends')!r}")
    depends = set(names)
    # Found by dpkg-shlibdeps in the programs' own links; the plugins that Qt
    # loads at run time are checked on the running program.
    for package in ("libc6", "libstdc++6", "libqt6widgets6", "libqt6svg6"):
        if package not in depends:
            raise CheckFailed(f"Depends lacks {package}: {fields.get('Depends')!r}")


def check_desktop_entry(stage_dir):
    need_tools("desktop-file-validate")
    root = stage_dir / "root"
    path, entry = desktop_entry(root)
    report = run("desktop-file-validate", path)
    if report.strip():
        raise CheckFailed(f"desktop-file-validate: {report}")
    if "Game" not in entry["Categories"].split(";"):
        raise CheckFailed(f"not in the games menu: Categories={entry['Categories']}")
    program = inside(root, entry["Exec"].split()[0])
    if not os.access(program, os.X_OK):
        raise CheckFailed(f"Exec={entry['Exec']} is not an installed program")
    # The entry starts the program in its data folder, where it finds its help
    # page and the coach's table first (packaging/data_places.h).
    page = inside(root, entry["Path"]) / HELP_FILE
    if not page.is_file():
        raise CheckFailed(f"{HELP_FILE} is not in Path={entry['Path']}")
    # The page names its pictures relative to itself.
    shows = PagePictures()
    shows.feed(page.read_text(encoding="utf-8"))
    missing = [picture for picture in shows.pictures if not (page.parent / picture).is_file()]
    if missing:
        raise CheckFailed(f"{HELP_FILE} shows {missing}, which are not beside it in Path={entry['Path']}")
    # The coach's table, beside the help page, where the program looks for it.
    if not (inside(root, entry["Path"]) / TABLE_FILE).is_file():
        raise CheckFailed(f"{TABLE_FILE} is not in Path={entry['Path']}")
    if not (root / f"usr/share/icons/hicolor/scalable/apps/{entry['Icon']}.svg").is_file():
        raise CheckFailed(f"Icon={entry['Icon']} is not in the hicolor theme")


class PagePictures(html.parser.HTMLParser):
    """The pictures a page shows, as it names them."""

    def __init__(self):
        super().__init__()
        self.pictures = []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.pictures.append(dict(attrs).get("src") or "")


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise CheckFailed(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_icons(stage_dir):
    root = stage_dir / "root"
    _, entry = desktop_entry(root)
    theme = root / "usr/share/icons/hicolor"
    for size in ICON_SIZES:
        icon = theme / f"{size}x{size}/apps/{entry['Icon']}.png"
        if not icon.is_file():
            raise CheckFailed(f"missing {icon.relative_to(root)}")
        if png_size(icon) != (size, size):
            raise CheckFailed(f"{icon.relative_to(root)} is {png_size(icon)}, not {size} x {size}")


def check_appstream(stage_dir):
    need_tools("appstreamcli")
    root = stage_dir / "root"
    metainfo = only_file(root / "usr/share/metainfo", "*.metainfo.xml")
    run("appstreamcli", "validate", "--no-net", metainfo)
    entry_path, _ = desktop_entry(root)
    text = metainfo.read_text(encoding="utf-8")
    if f"<id>{entry_path.stem}</id>" not in text or \
            f'<launchable type="desktop-id">{entry_path.name}</launchable>' not in text:
        raise CheckFailed(f"{metainfo.name} does not name {entry_path.name} as its id and launchable")


def check_documents(stage_dir):
    """The copyright file in Debian's machine-readable format, naming the
    project's licence, and the changelog of a native package whose top entry
    is this package's version."""
    need_tools("dpkg-parsechangelog")
    fields = control_fields(stage_dir)
    docs = stage_dir / "root/usr/share/doc" / fields["Package"]
    paragraphs = deb822_paragraphs((docs / "copyright").read_text(encoding="utf-8"))
    header, rest = paragraphs[0], paragraphs[1:]
    if header.get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
        raise CheckFailed(f"copyright: no machine-readable Format line: {header}")
    files = [p for p in rest if "Files" in p]
    texts = {p["License"].split("\n")[0] for p in rest if "Files" not in p and "License" in p}
    if not files or any(p.get("License") != LICENSE or not p.get("Copyright") for p in files):
        raise CheckFailed(f"copyright: every Files paragraph must carry a Copyright and License {LICENSE}")
    if LICENSE not in texts:
        raise CheckFailed(f"copyright: no stand-alone License paragraph for {LICENSE}")

    with gzip.open(docs / "changelog.gz", "rb") as packed:
        (stage_dir / "changelog").write_bytes(packed.read())
    for field, expected in (("Source", fields["Package"]), ("Version", fields["Version"])):
        got = run("dpkg-parsechangelog", "-l", stage_dir / "changelog", "-S", field).strip()
        if got != expected:
            raise CheckFailed(f"changelog's top entry: {field} {got!r}, expected {expected!r}")


def check_programs(stage_dir, version, program):
    """Every program is in /usr/games with its man page in section 6, which
    man reads without a warning; the tools answer --help and --version, and
    find their installed data."""
    need_tools("man")
    root = stage_dir / "root"
    if (root / "usr/bin").exists():
        raise CheckFailed(f"usr/bin holds {sorted(p.name for p in (root / 'usr/bin').iterdir())}")
    for name in (program, *TOOLS):
        if not os.access(root / GAMES_DIR / name, os.X_OK):
            raise CheckFailed(f"{GAMES_DIR}/{name} is not an installed program")
        page = root / f"usr/share/man/man6/{name}.6.gz"
        if not page.is_file():
            raise CheckFailed(f"{name} has no man page {page.relative_to(root)}")
        shown = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                               capture_output=True, text=True, env=dict(os.environ, MANWIDTH="80"))
        if shown.returncode != 0 or shown.stderr.strip():
            raise CheckFailed(f"man warns about {page.name}:\n{shown.stderr}")
    for name in TOOLS:
        tool = root / GAMES_DIR / name
        usage = run(tool, "--help")
        if not usage.startswith(f"usage: {name}"):
            raise CheckFailed(f"{name} --help printed {usage[:80]!r}")
        first = run(tool, "--version").splitlines()[0]
        if not first.endswith(f" {version}"):
            raise CheckFailed(f"{name} --version printed {first!r}, not version {version}")
    # The installed programs find their data from their own folder, whatever
    # the working folder: pentazo-advisor reads the shipped table, and says
    # so on standard error when it has to work it out instead.
    advisor = subprocess.run([root / GAMES_DIR / "pentazo-advisor", "expect"], capture_output=True, text=True,
                             cwd=stage_dir)
    if advisor.returncode != 0 or advisor.stderr.strip():
        raise CheckFailed(f"pentazo-advisor did not find its installed table:\n{advisor.stderr}")


def check_lintian(stage_dir):
    """Debian's package checker finds no error and no warning. Its notes
    (informational tags) are printed for the record."""
    need_tools("lintian")
    deb = only_file(stage_dir / "deb", "*.deb")
    result = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-info",
                             "--no-tag-display-limit", deb], capture_output=True, text=True)
    print(result.stdout, end="")
    if result.returncode != 0:
        raise CheckFailed(f"lintian ({result.returncode}):\n{result.stdout}{result.stderr}")


def mapped_run_time_files(pid):
    """The Qt plugins and the fonts that the running program has mapped: what
    it found at run time, which its links do not tell."""
    maps = pathlib.Path(f"/proc/{pid}/maps").read_text()
    files = {line.split()[-1] for line in maps.splitlines() if len(line.split()) == 6}
    return sorted(f for f in files if "/qt6/plugins/" in f or f.endswith((".ttf", ".ttc", ".otf")))


def owning_package(path):
    owner = run("dpkg-query", "--search", path).split(":")[0]
    return owner.strip()


def start_installed(stage_dir, **environment):
    """Starts the installed program as its menu entry does: Exec= in Path=."""
    root = stage_dir / "root"
    _, entry = desktop_entry(root)
    runtime_dir = stage_dir / "runtime"
    runtime_dir.mkdir(mode=0o700, exist_ok=True)
    return subprocess.Popen([inside(root, entry["Exec"].split()[0])], cwd=inside(root, entry["Path"]),
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=dict(os.environ, XDG_RUNTIME_DIR=str(runtime_dir), **environment),
                            text=True)


def end(process):
    if process.poll() is None:
        process.kill()
        process.wait()


def check_program(stage_dir):
    """On the offscreen platform: the program comes up and stays up, the
    packages of the Qt plugins and fonts it loads are among the package's
    dependencies, and SIGTERM, the signal that ends it with the session, ends
    it without a crash."""
    process = start_installed(stage_dir, QT_QPA_PLATFORM="offscreen")
    try:
        if wait_until(lambda: process.poll() is not None, 2.0):
            out, err = process.communicate()
            raise CheckFailed(f"the program ended by itself ({process.returncode}):\n{out}{err}")
        depends = depended_packages(control_fields(stage_dir))
        for loaded in mapped_run_time_files(process.pid):
            package = owning_package(loaded)
            if package not in depends:
                raise CheckFailed(f"the program loaded {loaded} of {package}, which Depends lacks")
        process.send_signal(signal.SIGTERM)
        out, err = process.communicate(timeout=10)
    finally:
        end(process)
    if process.returncode not in (0, -signal.SIGTERM):
        raise CheckFailed(f"the program ended with {process.returncode} on SIGTERM:\n{out}{err}")
    if err.strip():
        raise CheckFailed(f"the program wrote to standard error:\n{err}")


def mapped_files(pid, suffix):
    maps = pathlib.Path(f"/proc/{pid}/maps").read_text()
    return sorted({line.split()[-1] for line in maps.splitlines() if line.endswith(suffix)})


def check_translations(stage_dir, *languages):
    """The catalogue of every language is installed where the program looks
    for it, and the help page in that language beside the English one, with
    the pictures it shows; started under each language, the installed
    program loads that catalogue and Qt's own for the standard buttons,
    whose package the game recommends; started in English, it loads none by
    the time it draws its first text."""
    root = stage_dir / "root"
    _, entry = desktop_entry(root)
    folder = inside(root, entry["Path"]) / "translations"
    recommends = {name.split("(")[0].strip() for name in control_fields(stage_dir).get("Recommends", "").split(",")}
    for language in languages:
        catalogue = folder / f"pentazo_{language}.qm"
        if not catalogue.is_file():
            raise CheckFailed(f"{catalogue.relative_to(root)} is not installed")
        page = inside(root, entry["Path"]) / f"Pentazo_{language}.html"
        if not page.is_file():
            raise CheckFailed(f"{page.relative_to(root)} is not installed")
        shows = PagePictures()
        shows.feed(page.read_text(encoding="utf-8"))
        missing = [picture for picture in shows.pictures if not (page.parent / picture).is_file()]
        if missing:
            raise CheckFailed(f"{page.name} shows {missing}, which are not beside it")
        qt_catalogue = pathlib.Path(f"/usr/share/qt6/translations/qtbase_{language}.qm")
        wanted = [str(catalogue)] + ([str(qt_catalogue)] if qt_catalogue.is_file() else [])
        process = start_installed(stage_dir, QT_QPA_PLATFORM="offscreen", LANGUAGE=language)
        try:
            loaded = wait_until(lambda: process.poll() is None and
                                all(path in mapped_files(process.pid, ".qm") for path in wanted), 60.0)
            if not loaded:
                raise CheckFailed(f"under LANGUAGE={language} the program did not load {wanted} "
                                  f"(program status {process.poll()})")
        finally:
            end(process)
        if qt_catalogue.is_file() and owning_package(str(qt_catalogue)) not in recommends:
            raise CheckFailed(f"{qt_catalogue} comes from {owning_package(str(qt_catalogue))}, which Recommends lacks")
    process = start_installed(stage_dir, QT_QPA_PLATFORM="offscreen", LANGUAGE="", LC_ALL="C.UTF-8")
    try:
        # The fonts are loaded for the first text drawn, after the catalogues would be.
        if not wait_until(lambda: process.poll() is not None or mapped_files(process.pid, ".ttf"), 60.0):
            raise CheckFailed("the program drew no text")
        if process.poll() is not None:
            raise CheckFailed(f"the program ended by itself ({process.returncode})")
        if mapped_files(process.pid, ".qm"):
            raise CheckFailed(f"in English the program loaded {mapped_files(process.pid, '.qm')}")
    finally:
        end(process)


def check_close(stage_dir):
    """On an X server: the main window shows with its title, and a close
    request from outside, as the title bar's close button makes, ends the
    program at once with exit status 0, since nothing was played."""
    need_tools("Xvfb")
    server, display_name = start_x_server("800x600")
    display = None
    try:
        display = x11_window.Display(display_name)
        process = start_installed(stage_dir, QT_QPA_PLATFORM="xcb", DISPLAY=display_name)
        try:
            shown = wait_until(lambda: process.poll() is not None or
                               display.shown_windows_titled(MAIN_WINDOW_TITLE), 60.0)
            if not shown or process.poll() is not None:
                raise CheckFailed(f"no window titled {MAIN_WINDOW_TITLE!r} came up "
                                  f"(program status {process.poll()})")
            for window in display.shown_windows_titled(MAIN_WINDOW_TITLE):
                display.request_close(window)
            if not wait_until(lambda: process.poll() is not None, 60.0):
                raise CheckFailed("the program is still running after its window was asked to close")
            out, err = process.communicate()
        finally:
            end(process)
        if process.returncode != 0:
            raise CheckFailed(f"the program ended with {process.returncode}:\n{out}{err}")
    finally:
        if display:
            display.close()
        end(server)


CHECKS = {
    "control": check_control,
    "desktop-entry": check_desktop_entry,
    "icons": check_icons,
    "appstream": check_appstream,
    "documents": check_documents,
    "programs": check_programs,
    "lintian": check_lintian,
    "program": check_program,
    "close": check_close,
    "translations": check_translations,
}


def main(argv):
    if len(argv) < 3 or (argv[1] != "stage" and argv[1] not in CHECKS):
        print(__doc__, file=sys.stderr)
        return 2
    stage_dir = pathlib.Path(argv[2])
    try:
        if argv[1] == "stage":
            stage(stage_dir, *argv[3:])
        elif not (stage_dir / "control").is_file():
            print("skipped: the package was not built")
            return SKIP
        else:
            CHECKS[argv[1]](stage_dir, *argv[3:])
    except (CheckFailed, DesktopFailed) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
