#!/usr/bin/env python3
"""Translation sources of the program: refresh them from the code, or check them.

  translations.py check  --lupdate LUPDATE --root ROOT --languages "id my ..."
  translations.py update --lupdate LUPDATE --root ROOT --languages "id my ..."

The texts come from the C++ code under src/ and the QML (src/qml, qml/) when it exists.
`check` runs lupdate into a temporary copy of translations/vpnclient_<code>.ts (the
committed files stay untouched) and fails when
  - a language has no translation file, or a file names no language;
  - a source text has no translation, or a translation is unfinished or empty;
  - a translation is obsolete (its source text is gone from the code);
  - a translation drops or adds a placeholder (%1, %L1, %n) or the accelerator (&).
`update` runs the same lupdate on the committed files.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")
# One "&" before a letter marks an accelerator; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(?=\w)")


def source_dirs(root):
    dirs = [os.path.join(root, "src")]
    qml = os.path.join(root, "qml")
    if os.path.isdir(qml):
        dirs.append(qml)
    return dirs


def run_lupdate(lupdate, root, ts_files):
    command = [lupdate, "-silent", "-locations", "none", "-no-ui-lines",
               "-extensions", "cpp,h,qml,js"] + source_dirs(root) + ["-ts"] + ts_files
    result = subprocess.run(command, cwd=root, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        raise SystemExit("lupdate failed")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def accelerators(text):
    return len(ACCELERATOR.findall(text or ""))


def check_file(path, code):
    """Returns the faults of one translation file as lines of text."""
    faults = []
    name = os.path.basename(path)
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return [f"{name}: not a readable translation file: {error}"]
    if root.tag != "TS" or not root.get("language"):
        faults.append(f"{name}: the file names no language")
    count = 0
    for context in root.iter("context"):
        context_name = context.findtext("name", default="")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source", default="")
            where = f"{name}: {context_name}: '{source}'"
            translation = message.find("translation")
            if translation is None:
                faults.append(f"{where}: no translation")
                continue
            kind = translation.get("type", "")
            if kind in ("obsolete", "vanished"):
                faults.append(f"{where}: obsolete (the text is no longer in the code)")
                continue
            if kind == "unfinished":
                faults.append(f"{where}: no translation or unfinished")
                continue
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            for text in texts:
                if not text.strip():
                    faults.append(f"{where}: empty translation")
                elif placeholders(text) != placeholders(source):
                    if not (forms and placeholders(text) == [p for p in placeholders(source)
                                                             if p != "%n"]):
                        faults.append(f"{where}: placeholders {placeholders(source)} became "
                                      f"{placeholders(text)} in '{text}'")
                elif accelerators(source) != accelerators(text):
                    faults.append(f"{where}: the accelerator '&' is lost in '{text}'")
    if count == 0:
        faults.append(f"{name}: no texts at all")
    return faults


def main():
    return main_with(sys.argv[1:])


def main_with(arguments):
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["check", "update"])
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--root", required=True)
    parser.add_argument("--languages", required=True)
    args = parser.parse_args(arguments)

    codes = [c for c in re.split(r"[;\s]+", args.languages) if c]
    folder = os.path.join(args.root, "translations")
    files = {code: os.path.join(folder, f"vpnclient_{code}.ts") for code in codes}
    faults = [f"vpnclient_{c}.ts: missing" for c, p in files.items() if not os.path.isfile(p)]
    if faults:
        print("\n".join(faults))
        return 1

    if args.mode == "update":
        run_lupdate(args.lupdate, args.root, list(files.values()))
        return 0

    with tempfile.TemporaryDirectory(prefix="varnel-ts-") as temp:
        copies = {}
        for code, path in files.items():
            copies[code] = os.path.join(temp, os.path.basename(path))
            shutil.copyfile(path, copies[code])
        run_lupdate(args.lupdate, args.root, list(copies.values()))
        for code, path in copies.items():
            faults += check_file(path, code)
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} fault(s); refresh with the target translations-update and "
              f"translate in translations/")
        return 1
    print(f"{len(codes)} languages, every text translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
