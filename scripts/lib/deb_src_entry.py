#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a deb822 sources entry that adds source packages (deb-src) for every
archive the machine's own apt sources take binary packages from: the same
mirror, suites, components and keys.

    deb_src_entry.py [SOURCES_FOLDER]     (default /etc/apt)

Prints nothing when the machine's sources already have deb-src entries.
"""

import pathlib
import sys


def deb822_stanzas(text):
    stanzas, current, key = [], {}, None
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if current:
                stanzas.append(current)
            current, key = {}, None
        elif line[0] in " \t" and key:
            current[key] += "\n" + line
        elif ":" in line:
            key, value = line.split(":", 1)
            current[key.strip()] = value.strip()
    if current:
        stanzas.append(current)
    return stanzas


def one_line_entries(text):
    """'deb [options] URI SUITE COMPONENT...' lines as stanzas."""
    stanzas = []
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] not in ("deb", "deb-src"):
            continue
        kind, words = words[0], words[1:]
        stanza = {"Types": kind}
        if words and words[0].startswith("["):
            options = []
            while words:
                word = words.pop(0)
                options.append(word.strip("[]"))
                if word.endswith("]"):
                    break
            for option in filter(None, options):
                name, _, value = option.partition("=")
                if name == "signed-by":
                    stanza["Signed-By"] = value
        if len(words) >= 2:
            stanza.update({"URIs": words[0], "Suites": words[1], "Components": " ".join(words[2:])})
            stanzas.append(stanza)
    return stanzas


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else "/etc/apt")
    stanzas = []
    for path in sorted((root / "sources.list.d").glob("*.sources")):
        stanzas += deb822_stanzas(path.read_text(encoding="utf-8"))
    for path in [root / "sources.list", *sorted((root / "sources.list.d").glob("*.list"))]:
        if path.is_file():
            stanzas += one_line_entries(path.read_text(encoding="utf-8"))
    stanzas = [s for s in stanzas if s.get("Enabled", "yes").lower() != "no"]
    if any("deb-src" in s.get("Types", "").split() for s in stanzas):
        return 0
    out = []
    for stanza in stanzas:
        if "deb" not in stanza.get("Types", "").split():
            continue
        fields = {"Types": "deb-src"}
        fields.update({k: v for k, v in stanza.items() if k not in ("Types", "Enabled")})
        out.append("\n".join(f"{k}: {v}" for k, v in fields.items()))
    print("\n\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
