#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every relative link of the README, the manuals in docs/ and
the help pages (Pentazo.html, and Pentazo_LANGUAGE.html in each other
language) leads somewhere: the file or folder it names exists, and the
anchor after '#' is a heading of that Markdown file (as the forge renders
its ids) or an id of that HTML page. Links to the web are left alone.

    check_doc_links.py SOURCE_ROOT
"""

import html.parser
import pathlib
import re
import sys
import urllib.parse

# Markdown's inline links and pictures, and HTML's href and src in Markdown.
MARKDOWN_LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
HTML_LINK = re.compile(r"""\b(?:href|src)\s*=\s*"([^"]+)\"""")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")


def markdown_text(path):
    """The file's lines with code blocks blanked and inline code removed, so
    that an example's brackets are not taken for links."""
    lines, fenced, previous_blank = [], False, True
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.lstrip().startswith("```"):
            fenced = not fenced
            lines.append("")
            continue
        indented = line.startswith("    ") and previous_blank
        if fenced or indented:
            lines.append("")
            continue
        previous_blank = not line.strip()
        lines.append(re.sub(r"`[^`]*`", lambda code: code.group(0) if HEADING.match(line) else "", line))
    return lines


def heading_id(text):
    """The id the forge gives a Markdown heading: lower case, its formatting
    and punctuation dropped, spaces made hyphens."""
    text = re.sub(r"[`*_]|\[([^\]]*)\]\([^)]*\)", lambda m: m.group(1) or "", text).lower()
    return re.sub(r"[^\w\- ]", "", text).replace(" ", "-")


def markdown_anchors(path):
    anchors, seen = set(), {}
    for line in markdown_text(path):
        heading = HEADING.match(line)
        if not heading:
            continue
        anchor = heading_id(heading.group(2))
        count = seen.get(anchor, 0)
        seen[anchor] = count + 1
        anchors.add(anchor if count == 0 else f"{anchor}-{count}")
    return anchors


class HtmlPage(html.parser.HTMLParser):
    """A page's ids, and the targets of its links and pictures."""

    def __init__(self):
        super().__init__()
        self.ids, self.targets = set(), []

    def handle_starttag(self, tag, attrs):
        values = dict(attrs)
        if values.get("id"):
            self.ids.add(values["id"])
        if tag == "a" and values.get("name"):
            self.ids.add(values["name"])
        for attribute in ("href", "src"):
            if values.get(attribute):
                self.targets.append(values[attribute])


def html_page(path):
    page = HtmlPage()
    page.feed(path.read_text(encoding="utf-8"))
    return page


def anchors_of(path):
    if path.suffix == ".md":
        return markdown_anchors(path)
    if path.suffix in (".html", ".htm"):
        return html_page(path).ids
    return None


def links_of(path):
    if path.suffix == ".md":
        for number, line in enumerate(markdown_text(path), 1):
            for pattern in (MARKDOWN_LINK, HTML_LINK):
                for target in pattern.findall(line):
                    yield number, target
    else:
        for target in html_page(path).targets:
            yield 0, target


def broken_links(root, path):
    for number, target in links_of(path):
        if urllib.parse.urlsplit(target).scheme:
            continue  # the web, mail
        name, _, anchor = target.partition("#")
        name = urllib.parse.unquote(name)
        where = f"{path.relative_to(root)}:{number}" if number else str(path.relative_to(root))
        linked = (path.parent / name).resolve() if name else path.resolve()
        if not linked.exists():
            yield f"{where}: {target}: no such file"
            continue
        if root.resolve() not in linked.parents and linked != root.resolve():
            yield f"{where}: {target}: outside the source tree"
            continue
        if anchor:
            anchors = anchors_of(linked)
            if anchors is not None and anchor not in anchors:
                yield f"{where}: {target}: no such anchor in {linked.name}"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    # The help page in English and in each other language.
    documents = [root / "README.md", *sorted((root / "docs").glob("*.md")),
                 *sorted((root / "help").glob("Pentazo*.html"))]
    broken, links = [], 0
    for document in documents:
        links += sum(1 for _ in links_of(document))
        broken += broken_links(root, document)
    for problem in broken:
        print(f"FAILED: {problem}", file=sys.stderr)
    if broken:
        return 1
    print(f"{links} links of {len(documents)} documents lead where they say")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
