#!/usr/bin/env python3
"""Writes the page's translations, from the same Qt Linguist files as the desktop's, as one
script that sets TOVIX_TRANSLATIONS: {language: {context: {English: translation}}}.
Usage: translations.py OUTPUT.js TS_FILE..."""
import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

# The contexts whose texts the page shows: its controls', the rules', the cues' errors and its own.
CONTEXTS = {"TForm1", "TQuiz", "Sound", "WebPage"}


def read(ts_file):
    texts = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        if name not in CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete"):
                continue
            if translation.text:
                texts.setdefault(name, {})[message.findtext("source")] = translation.text
    return texts


def main():
    output, *ts_files = sys.argv[1:]
    languages = {}
    for ts_file in ts_files:
        language = pathlib.Path(ts_file).stem.removeprefix("tovix_")
        languages[language] = read(ts_file)
    text = json.dumps(languages, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    pathlib.Path(output).write_text(f"const TOVIX_TRANSLATIONS = {text};\n", encoding="utf-8")


main()
