#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translators' catalogues against the sources and each other.

    check_catalogues.py --root SOURCE_ROOT --languages L... --sources DIR...
                        --desktop-entry FILE --metainfo FILE --lupdate LUPDATE OPTION...

- The sources, read afresh by lupdate with the build's options, hold exactly
  the texts of the template translations/pentazo.ts: a text marked in the
  sources but missing from the catalogues, or one left over, fails the check
  (cmake --build BUILD --target pentazo_lupdate brings them up to date).
- Every language has its catalogue translations/pentazo_L.ts, with the same
  texts, each translated and finished; there is no catalogue of a language the
  build leaves out.
- A translation keeps its text's placeholders (%1, %2..., and %n in a text
  with plural forms, in each of its forms), its numbers, its spaces at
  either end and its keyboard mnemonics (&). A name (a category, a history
  row, a part of the window on the help page's picture) may spell out a
  number as a word.
- The desktop entry and the AppStream listing carry each of their texts in
  every language.
"""

import argparse
import collections
import configparser
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The groups whose texts are names, in which "3 of a Kind" may be "Brelan".
NAME_GROUPS = {"Category", "ZeroPrompt", "History", "HelpPictures"}
PLACEHOLDER = re.compile(r"%L?(\d+|n)")
NUMBER = re.compile(r"\d+")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")


class Catalogue:
    def __init__(self, path):
        self.path = path
        root = ET.parse(path).getroot()
        self.language = root.get("language")
        self.messages = {}
        for context in root.iter("context"):
            group = context.findtext("name")
            for message in context.iter("message"):
                key = (group, message.findtext("source"), message.findtext("comment") or "")
                translation = message.find("translation")
                # A text with plural forms has one translation a form.
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if message.get("numerus") != "yes":
                    forms = [translation.text or ""]
                self.messages[key] = (forms, translation.get("type"))


def fresh_texts(root, lupdate, options, sources):
    """The texts lupdate finds in the sources now."""
    with tempfile.TemporaryDirectory() as scratch:
        output = pathlib.Path(scratch) / "pentazo.ts"
        done = subprocess.run([lupdate, *options, *sources, "-ts", str(output)], cwd=root, capture_output=True,
                              text=True)
        if done.returncode != 0 or not output.exists():
            sys.exit(f"lupdate failed ({done.returncode}):\n{done.stdout}{done.stderr}")
        return set(Catalogue(output).messages)


def differences(expected, found):
    problems = []
    for key in sorted(expected - found):
        problems.append(f"missing {key[0]} {key[1]!r}")
    for key in sorted(found - expected):
        problems.append(f"left over {key[0]} {key[1]!r}")
    return problems


def ends(text):
    return text[:len(text) - len(text.lstrip())], text[len(text.rstrip()):]


def mnemonics(text):
    return text.replace("&&", "").count("&")


def translation_problems(key, translation):
    group, source, _ = key
    problems = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        problems.append("its placeholders differ")
    spelled_out = group in NAME_GROUPS and not PLACEHOLDER.search(source)
    if not spelled_out and sorted(NUMBER.findall(PLACEHOLDER.sub("", source))) != \
            sorted(NUMBER.findall(PLACEHOLDER.sub("", translation))):
        problems.append("its numbers differ")
    if ends(source) != ends(translation):
        problems.append("its spaces at either end differ")
    if mnemonics(source) != mnemonics(translation):
        problems.append("its mnemonics (&) differ")
    return [f"{group} {source!r} -> {translation!r}: {problem}" for problem in problems]


def check_catalogues(root, languages, texts):
    problems = []
    folder = root / "translations"
    template = Catalogue(folder / "pentazo.ts")
    problems += [f"pentazo.ts: {p}" for p in differences(texts, set(template.messages))]
    problems += [f"pentazo.ts: {key[0]} {key[1]!r} is translated in the template"
                 for key, (forms, _) in template.messages.items() if any(forms)]
    built = {path.name for path in folder.glob("pentazo_*.ts")}
    for extra in sorted(built - {f"pentazo_{language}.ts" for language in languages}):
        problems.append(f"{extra}: not built; add its language to PENTAZO_LANGUAGES")
    for language in languages:
        path = folder / f"pentazo_{language}.ts"
        if not path.exists():
            problems.append(f"{path.name}: missing")
            continue
        catalogue = Catalogue(path)
        name = path.name
        if catalogue.language != language:
            problems.append(f"{name}: language {catalogue.language!r}, not {language!r}")
        problems += [f"{name}: {p}" for p in differences(texts, set(catalogue.messages))]
        for key, (forms, state) in sorted(catalogue.messages.items()):
            if state is not None or not all(forms):
                problems.append(f"{name}: {key[0]} {key[1]!r} is {state or 'untranslated'}")
            else:
                for text in forms:
                    problems += [f"{name}: {p}" for p in translation_problems(key, text)]
    return problems


def check_desktop_entry(path, languages):
    # The entry's template has @NAMES@ for the build; they are values like any other here.
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read_string(path.read_text(encoding="utf-8"))
    entry = parser["Desktop Entry"]
    problems = []
    for key in DESKTOP_KEYS:
        if key not in entry:
            continue
        for language in languages:
            translated = entry.get(f"{key}[{language}]")
            if not translated:
                problems.append(f"{path.name}: no {key}[{language}]")
            elif key == "Keywords" and not translated.endswith(";"):
                problems.append(f"{path.name}: {key}[{language}] does not end with ';'")
    for key in entry:
        found = re.fullmatch(r"([A-Za-z]+)\[([^]]+)\]", key)
        if found and found.group(2) not in languages:
            problems.append(f"{path.name}: {key} is in a language the program does not speak")
    return problems


def check_metainfo(path, languages):
    problems = []
    root = ET.parse(path).getroot()
    parents = [root, root.find("description")] + list(root.iter("screenshot"))
    for parent in parents:
        counts = collections.Counter((child.tag, child.get(XML_LANG)) for child in parent)
        for tag in sorted({tag for tag, language in counts if language is None}):
            if tag not in ("name", "summary", "p", "caption"):
                continue
            for language in languages:
                if counts[(tag, language)] != counts[(tag, None)]:
                    problems.append(f"{path.name}: {counts[(tag, None)]} <{tag}> in English in <{parent.tag}>, "
                                    f"{counts[(tag, language)]} in {language}")
        for tag, language in counts:
            if language is not None and language not in languages:
                problems.append(f"{path.name}: <{tag} xml:lang=\"{language}\"> in a language the program does not speak")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--languages", required=True, nargs="+")
    parser.add_argument("--sources", required=True, nargs="+")
    parser.add_argument("--desktop-entry", required=True, type=pathlib.Path)
    parser.add_argument("--metainfo", required=True, type=pathlib.Path)
    parser.add_argument("--lupdate", required=True, nargs=argparse.REMAINDER)
    arguments = parser.parse_args()

    texts = fresh_texts(arguments.root, arguments.lupdate[0], arguments.lupdate[1:], arguments.sources)
    problems = check_catalogues(arguments.root, arguments.languages, texts)
    problems += check_desktop_entry(arguments.desktop_entry, arguments.languages)
    problems += check_metainfo(arguments.metainfo, arguments.languages)
    for problem in problems:
        print(f"FAILED: {problem}")
    if problems:
        print("(cmake --build BUILD --target pentazo_lupdate brings the catalogues up to date with the sources; "
              "docs/TRANSLATING.md tells the rest)")
        return 1
    print(f"[figures] catalogues: {len(texts)} texts, each translated in {' '.join(arguments.languages)}; "
          f"the menu entry and the software centre listing too")
    return 0


if __name__ == "__main__":
    sys.exit(main())
