#!/usr/bin/env python3
"""Writes the page as one HTML file, its style sheet and scripts put in where the source links
them, so that the game needs one request to start, not a second round after the first.
Usage: inline.py OUTPUT.html SOURCE.html FOLDER... (where to find the linked files, in order)"""
import pathlib
import re
import sys


def main():
    output, source, *folders = sys.argv[1:]

    def read(name):
        for folder in folders:
            path = pathlib.Path(folder, name)
            if path.is_file():
                text = path.read_text(encoding="utf-8")
                # What would end the element early, or a script's text as HTML reads it.
                if re.search(r"</(script|style)|<!--", text, re.IGNORECASE):
                    sys.exit(f"inline.py: {name} cannot be put inside the page as it is")
                return text
        sys.exit(f"inline.py: no {name} in {' '.join(folders)}")

    html = pathlib.Path(source).read_text(encoding="utf-8")
    html, sheets = re.subn(r'<link rel="stylesheet" href="([^"]+)">',
                           lambda link: f"<style>\n{read(link[1])}</style>", html)
    html, scripts = re.subn(r'<script src="([^"]+)"></script>',
                            lambda script: f"<script>\n{read(script[1])}</script>", html)
    if not sheets or not scripts:
        sys.exit("inline.py: no style sheet or no script linked from " + source)
    pathlib.Path(output).write_text(html, encoding="utf-8")


main()
