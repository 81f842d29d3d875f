#!/usr/bin/env python3
"""Writes the core's WebAssembly as a script that the page can carry inside itself: one line,
const TOVIX_WASM = "<the bytes in base64>", which core.js decodes.
Usage: wasm_script.py OUTPUT.js INPUT.wasm"""
import base64
import pathlib
import sys


def main():
    output, wasm = sys.argv[1:]
    text = base64.b64encode(pathlib.Path(wasm).read_bytes()).decode("ascii")
    pathlib.Path(output).write_text(f'const TOVIX_WASM = "{text}";\n', encoding="ascii")


main()
