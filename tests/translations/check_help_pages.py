#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the help page in each language keeps in step with the English
one, help/Pentazo.html, and uses the program's own words.

    check_help_pages.py --root SOURCE_ROOT --languages L...

- help/Pentazo_L.html exists for every language, says <html lang="L">, and
  has the English page's structure: the same blocks (headings, paragraphs,
  lists and their items, tables and their cells, definitions, pictures) in
  the same order, the same ids, and the same links to the same places.
- Each picture it shows is the English page's in its language
  (Pentazo-window.png is Pentazo-window_L.png), and is in help/.
- Every text the page quotes from the program (<span class="caption"> and
  class="msg", and such paragraphs) is what the program shows in that
  language: a text of its catalogue translations/pentazo_L.ts (of the
  sources, for the English page), each blank (%1) standing for anything;
  a menu's path ("Game > Coach") names each of its items so.
"""

import argparse
import html
import html.parser
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from check_catalogues import Catalogue  # noqa: E402

# The elements that make a page's structure; inline ones (b, em, span, a) may differ.
BLOCKS = {"main", "nav", "h1", "h2", "h3", "p", "ul", "ol", "li", "table", "thead", "tbody", "tr", "th", "td",
          "dl", "dt", "dd", "pre", "img"}
QUOTED = {"caption", "msg"}
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.language = None
        self.blocks, self.ids, self.links, self.pictures = [], [], [], []
        self.quoted = []
        self._open_quotes = []  # [tag, text] of each quoting element still open

    def handle_starttag(self, tag, attrs):
        values = dict(attrs)
        if tag == "html":
            self.language = values.get("lang")
        if tag in BLOCKS:
            self.blocks.append(tag)
        if values.get("id"):
            self.ids.append(values["id"])
        if tag == "a" and values.get("href"):
            self.links.append(values["href"])
        if tag == "img":
            self.pictures.append(values.get("src") or "")
        if set((values.get("class") or "").split()) & QUOTED:
            self._open_quotes.append([tag, ""])
        elif self._open_quotes:
            self._open_quotes.append([tag, None])

    def handle_endtag(self, tag):
        if not self._open_quotes or self._open_quotes[-1][0] != tag:
            return
        _, text = self._open_quotes.pop()
        if text is not None:
            self.quoted.append(" ".join(text.split()))

    def handle_data(self, data):
        for quote in self._open_quotes:
            if quote[1] is not None:
                quote[1] += data


def read_page(path):
    page = Page()
    page.feed(path.read_text(encoding="utf-8"))
    return page


def pattern_of(text):
    """A regular expression that a text of the program matches, its blanks standing for anything."""
    text = " ".join(text.replace("&&", "\0").replace("&", "").replace("\0", "&").split())
    parts = PLACEHOLDER.split(text)
    return re.compile(r"\s*.*?\s*".join(re.escape(part.strip() if len(parts) > 1 else part) for part in parts),
                      re.S)


def program_texts(root, language):
    folder = root / "translations"
    if language == "en":
        catalogue = Catalogue(folder / "pentazo.ts")
        return [pattern_of(key[1]) for key in catalogue.messages]
    catalogue = Catalogue(folder / f"pentazo_{language}.ts")
    return [pattern_of(form) for forms, _ in catalogue.messages.values() for form in forms if form]


def said_by_program(text, patterns):
    text = " ".join(text.replace("\u00a0", " ").split())
    return all(any(p.fullmatch(" ".join(part.split())) for p in patterns) for part in text.split(" > "))


def unlike(name, what, english, translated):
    if english == translated:
        return []
    for index, (a, b) in enumerate(zip(english, translated)):
        if a != b:
            return [f"{name}: {what} {index + 1} is {b!r} where the English page has {a!r}"]
    return [f"{name}: {len(translated)} {what}s where the English page has {len(english)}"]


def local_picture(source, language):
    path = pathlib.PurePosixPath(source)
    return str(path.with_name(f"{path.stem}_{language}{path.suffix}"))


def check_page(root, english, language):
    name = f"Pentazo_{language}.html"
    path = root / "help" / name
    if not path.is_file():
        return [f"{name}: missing"]
    page = read_page(path)
    problems = []
    if page.language != language:
        problems.append(f'{name}: <html lang="{page.language}">, not "{language}"')
    problems += unlike(name, "block", english.blocks, page.blocks)
    problems += unlike(name, "id", english.ids, page.ids)
    problems += unlike(name, "link", english.links, page.links)
    problems += unlike(name, "picture", [local_picture(p, language) for p in english.pictures], page.pictures)
    problems += [f"{name}: shows {p}, which is not in help/" for p in page.pictures if not (path.parent / p).is_file()]
    return problems


def check_quotes(root, path, page, language):
    patterns = program_texts(root, language)
    return [f"{path.name}: quotes \"{text}\", which the program does not say in {language}"
            for text in page.quoted if not said_by_program(text, patterns)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--languages", required=True, nargs="+")
    arguments = parser.parse_args()
    root = arguments.root
    english_path = root / "help" / "Pentazo.html"
    english = read_page(english_path)
    problems = check_quotes(root, english_path, english, "en")
    for language in arguments.languages:
        page_problems = check_page(root, english, language)
        path = root / "help" / f"Pentazo_{language}.html"
        if path.is_file():
            page_problems += check_quotes(root, path, read_page(path), language)
        problems += page_problems
    for problem in problems:
        print(f"FAILED: {problem}")
    if problems:
        print("(docs/TRANSLATING.md says how a page is kept in step with the English one)")
        return 1
    print(f"[figures] help pages: {' '.join(arguments.languages)} in step with the English one, "
          f"{len(english.blocks)} blocks and {len(english.quoted)} of the program's own words each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
