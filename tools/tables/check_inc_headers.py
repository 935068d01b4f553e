#!/usr/bin/env python3
"""Fails on a table file (.inc) whose opening comment does not say how it
was made: "Written by hand", or written by which tool or test.

Usage: check_inc_headers.py [--self-test] FOLDER...
(every .inc under the folders; --self-test first checks the check itself on
a planted folder)
"""
import os
import re
import sys
import tempfile

SAYS_HOW = re.compile(r"written by|by hand", re.IGNORECASE)


def opening_comment(path):
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("//"):
                break
            lines.append(line[2:].strip())
    return " ".join(lines)


def silent_files(folders):
    found = []
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                if name.endswith(".inc") and not SAYS_HOW.search(opening_comment(path)):
                    found.append(path)
    return found


def self_test():
    planted = {
        "hand.inc": ("// The rows.\n// Written by hand.\nROW(1)\n", True),
        "tool.inc": ("// Rows written by tools/x/make.py; do not edit.\nROW(1)\n", True),
        "silent.inc": ("// The rows, one per id.\nROW(1)\n", False),
        "late.inc": ("ROW(1)\n// Written by hand.\n", False),
        "empty.inc": ("", False),
    }
    with tempfile.TemporaryDirectory() as tmp:
        for name, (text, _) in planted.items():
            with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
                f.write(text)
        found = {os.path.basename(p) for p in silent_files([tmp])}
    wrong = [name for name, (_, says) in planted.items() if (name in found) == says]
    for name in wrong:
        print("self-test: %s judged wrongly" % name, file=sys.stderr)
    return not wrong


def main():
    args = sys.argv[1:]
    if "--self-test" in args:
        args.remove("--self-test")
        if not self_test():
            sys.exit(1)
    found = silent_files(args)
    for path in found:
        print("%s: the opening comment does not say how the file was made" % path, file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
