#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the compiled help Pentazo.chm and the files it is made from:

- the project help/Pentazo.hhp names a contents file, an index file and a
  full-text search, and its viewer window shows them in a navigation pane
  with a width;
- every entry of the contents (Pentazo.hhc) and of the index (Pentazo.hhk)
  leads to an anchor that the page Pentazo.html has, and every section of the
  page (each h2 and h3 with an id) is in the contents;
- every picture the page shows lies beside it and is among the project's
  files;
- the .chm holds the page, its pictures, the contents and the index, both
  also in their binary forms (#TOCIDX; $WWKeywordLinks/), and the full-text
  search index ($FIftiMain), read from its own directory.

    check_windows_help.py HELP_FOLDER [Pentazo.chm]

Without a .chm the help is compiled into a temporary folder with chmcmd (Free
Pascal's, in Debian's fp-utils); exit status 77 (skipped) when it is missing.
"""

import html.parser
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
PAGE = "Pentazo.html"


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


class Anchors(html.parser.HTMLParser):
    """The ids of a page's elements, of its h2 and h3 sections in order, and
    the pictures it shows."""

    def __init__(self):
        super().__init__()
        self.ids, self.sections, self.pictures = set(), [], []

    def handle_starttag(self, tag, attrs):
        element_id = dict(attrs).get("id")
        if element_id:
            self.ids.add(element_id)
            if tag in ("h2", "h3"):
                self.sections.append(element_id)
        if tag == "img":
            self.pictures.append(dict(attrs).get("src") or "")


class Sitemap(html.parser.HTMLParser):
    """The Local targets of a contents or index file, in order."""

    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        values = dict(attrs)
        if tag == "param" and (values.get("name") or "").lower() == "local":
            self.targets.append(values.get("value") or "")


def parse(parser, path):
    parser.feed(path.read_text(encoding="utf-8"))
    return parser


def project_sections(project):
    """The project's [OPTIONS] (with lower-case keys), [WINDOWS] and the list
    of [FILES]."""
    sections, section = {"OPTIONS": {}, "WINDOWS": {}, "FILES": []}, None
    for line in project.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith(";"):
            continue
        if line.startswith("["):
            section = line.strip("[]")
        elif section == "FILES":
            sections[section].append(line)
        elif section in sections and "=" in line:
            key, value = line.split("=", 1)
            sections[section][key.strip().lower() if section == "OPTIONS" else key.strip()] = value.strip()
    return sections


def check_window(windows, name):
    """The viewer's window: its three panes shown, the navigation pane with a
    width (without one, Wine's viewer shows no contents, index or search)."""
    if name not in windows:
        fail(f"Pentazo.hhp defines no window {name!r}")
    fields = [field.strip('"') for field in windows[name].split(",")]
    if fields[1:3] != ["Pentazo.hhc", "Pentazo.hhk"]:
        fail(f"the window {name!r} shows {fields[1:3]}, not the contents and the index")
    style, width = int(fields[9] or "0", 0), int(fields[10] or "0")
    tri_pane, search_tab = 0x20, 0x400
    if style & (tri_pane | search_tab) != tri_pane | search_tab:
        fail(f"the window {name!r} has no navigation pane with a search tab (style {style:#x})")
    if width <= 0:
        fail(f"the window {name!r} gives its navigation pane no width")


def check_sources(folder):
    sections = project_sections(folder / "Pentazo.hhp")
    options = sections["OPTIONS"]
    wanted = {"contents file": "Pentazo.hhc", "index file": "Pentazo.hhk", "full-text search": "Yes",
              "default topic": PAGE}
    for key, value in wanted.items():
        if options.get(key) != value:
            fail(f"Pentazo.hhp: {key} is {options.get(key)!r}, not {value!r}")
    check_window(sections["WINDOWS"], options.get("default window", ""))
    page = parse(Anchors(), folder / PAGE)
    for picture in page.pictures:
        if not (folder / picture).is_file():
            fail(f"{PAGE} shows {picture!r}, which is not beside it")
        if picture not in sections["FILES"]:
            fail(f"{PAGE} shows {picture}, which Pentazo.hhp does not list among its files")
    for sitemap in ("Pentazo.hhc", "Pentazo.hhk"):
        targets = parse(Sitemap(), folder / sitemap).targets
        if not targets:
            fail(f"{sitemap} has no entries")
        for target in targets:
            name, _, anchor = target.partition("#")
            if name != PAGE or (anchor and anchor not in page.ids):
                fail(f"{sitemap} leads to {target}, which {PAGE} does not have")
        if sitemap == "Pentazo.hhc":
            listed = [t.partition("#")[2] for t in targets]
            missing = [s for s in page.sections if s not in listed]
            if missing:
                fail(f"the sections {missing} of {PAGE} are not in the contents")
            contents, sections = len(targets), len(page.sections)
    return contents, sections, len(parse(Sitemap(), folder / "Pentazo.hhk").targets), page.pictures


def encoded_int(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def chm_names(chm):
    """The names in a .chm's directory: its ITSF header leads to the ITSP
    directory, whose PMGL chunks list every name."""
    data = chm.read_bytes()
    if data[:4] != b"ITSF":
        fail(f"{chm} is no compiled help file")
    directory, _ = struct.unpack_from("<QQ", data, 0x48)
    if data[directory:directory + 4] != b"ITSP":
        fail(f"{chm} has no directory where its header says")
    header_size, = struct.unpack_from("<I", data, directory + 8)
    chunk_size, = struct.unpack_from("<I", data, directory + 0x10)
    chunks, = struct.unpack_from("<I", data, directory + 0x2C)
    names = []
    for index in range(chunks):
        start = directory + header_size + index * chunk_size
        chunk = data[start:start + chunk_size]
        if chunk[:4] != b"PMGL":
            continue
        free, = struct.unpack_from("<I", chunk, 4)
        at = 0x14
        while at < chunk_size - free:
            length, at = encoded_int(chunk, at)
            names.append(chunk[at:at + length].decode("utf-8"))
            at += length
            for _ in range(3):  # section, offset, length
                _, at = encoded_int(chunk, at)
    return names


def check_chm(chm, pictures):
    names = set(chm_names(chm))
    wanted = {f"/{PAGE}": "the page", "/Pentazo.hhc": "the contents", "/#TOCIDX": "the binary contents",
              "/Pentazo.hhk": "the index", "/$WWKeywordLinks/BTree": "the binary index",
              "/$FIftiMain": "the full-text search index", "/#WINDOWS": "the viewer's window"}
    wanted.update({f"/{picture}": "the page's picture" for picture in pictures})
    missing = [f"{what} ({name})" for name, what in wanted.items() if name not in names]
    if missing:
        fail(f"{chm.name} lacks {', '.join(missing)}")
    pages = sorted(n for n in names if re.search(r"\.html?$", n))
    if pages != [f"/{PAGE}"]:
        fail(f"{chm.name} should hold the one page {PAGE}, holds {pages}")
    return sorted(wanted)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    folder = pathlib.Path(argv[1])
    contents, sections, index, pictures = check_sources(folder)
    with tempfile.TemporaryDirectory() as work:
        if len(argv) == 3:
            chm = pathlib.Path(argv[2])
        else:
            compiler = shutil.which("chmcmd")
            if not compiler:
                print("skipped: chmcmd not installed")
                return SKIP
            for name in ("Pentazo.hhp", "Pentazo.hhc", "Pentazo.hhk", PAGE, *pictures):
                shutil.copy(folder / name, work)
            subprocess.run([compiler, "Pentazo.hhp"], cwd=work, check=True, capture_output=True)
            chm = pathlib.Path(work) / "Pentazo.chm"
        found = check_chm(chm, pictures)
    print(f"{chm.name}: contents of {contents} entries covering the page's {sections} sections, an index of "
          f"{index} terms, {len(pictures)} pictures, and {', '.join(found)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
