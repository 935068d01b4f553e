#!/usr/bin/env python3
"""Fails, naming file and line, wherever the source crosses a layer:

  - a framework file (src/vyoFrameWork/) includes a game header: a path in
    one of the game's folders, a file at the top of src/, or a relative path
    that climbs out of the framework;
  - a framework file outside src/vyoFrameWork/Platform/ includes a header of
    the platform layer (the framework links nothing of it: it asks the
    interfaces of core/ and net/ that the platform installs);
  - a file outside the platform layer includes SDL, EGL, libsndfile or
    libcurl headers;
  - a file outside src/vyoFrameWork/graphics/ includes a GL header or calls
    a gl function (only the renderer draws);
  - a simulation file (the folders in SIMULATION) includes a header of
    Scenes/ or Dialogs/: the simulation asks the screens through the game's
    own interface. The files that still did when the rule came are listed in
    layer_exceptions.txt, one a line; the list only shrinks: a listed file
    that keeps to its layer now, or no longer exists, fails too.

Includes are read after comments are taken out, with any spacing between
'#' and 'include'. The build runs this over src/ (a violation fails
`cmake --build`), and so does CTest.

Usage: check_layers.py [--exceptions FILE] [--stamp FILE] [SOURCE_FOLDER]
(default: the src/ and the exception list beside this script)
"""
import argparse
import os
import posixpath
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FRAMEWORK = "vyoFrameWork"
FRAMEWORK_FOLDERS = ("core", "graphics", "toolkit", "sound", "net", "Platform")
PLATFORM = FRAMEWORK + "/Platform/"
GRAPHICS = FRAMEWORK + "/graphics/"
SIMULATION = ("Game", "House", "Inventory", "NPC", "Villagers", "Utils", "Events", "Achievements", "Collectables")
SCREENS = ("Scenes", "Dialogs")
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")

PLATFORM_LIBRARY = re.compile(r"^(SDL2/|SDL[A-Za-z0-9_]*\.h$|EGL/|sndfile\.hh?$|curl/)")
GL_HEADER = re.compile(r"^(GLES[0-9]*/|GL/|KHR/)")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
GL_CALL = re.compile(r"\bgl[A-Z][A-Za-z0-9_]*[ \t]*\(")


def blank_comments_and_strings(text):
    """The text with every comment, string and character literal replaced by
    spaces (newlines kept, so line numbers stay). Include names survive: a
    quoted include is restored from the original line by the caller."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        two = text[i:i + 2]
        if two == "//":
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif two == "/*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^()\\ \n]{0,16})\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i + m.end())
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + (c if j - i >= 2 else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def includes(text):
    """(line, bracket, target) of every include outside comments."""
    blanked = blank_comments_and_strings(text)
    lines = text.split("\n")
    found = []
    for number, line in enumerate(blanked.split("\n"), 1):
        if not re.match(r"^[ \t]*#[ \t]*include\b", line):
            continue
        m = INCLUDE.match(lines[number - 1])
        if m:
            found.append((number, m.group(1), m.group(2)))
    return found, blanked


def gl_calls(blanked):
    for number, line in enumerate(blanked.split("\n"), 1):
        if re.match(r"^[ \t]*#", line):
            continue
        m = GL_CALL.search(line)
        if m:
            yield number, m.group(0).rstrip("( \t")


class Tree:
    def __init__(self, src):
        self.src = os.path.realpath(src)
        self.game_folders = {name for name in os.listdir(self.src)
                             if os.path.isdir(os.path.join(self.src, name)) and name != FRAMEWORK}
        self.top_files = {name for name in os.listdir(self.src)
                          if os.path.isfile(os.path.join(self.src, name)) and name.endswith(SOURCE_SUFFIXES)}

    def files(self):
        for root, dirs, names in os.walk(self.src):
            dirs.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(root, name)
                    yield os.path.relpath(full, self.src).replace(os.sep, "/")

    def resolve(self, rel, bracket, target):
        """Where an include lands, as a path below src/ ('' when it names a
        library header outside the tree)."""
        folder = posixpath.dirname(rel)
        if ".." in target.split("/") or target.startswith("./"):
            for base in (folder, FRAMEWORK):
                resolved = posixpath.normpath(posixpath.join(base, target))
                if not resolved.startswith("../") and os.path.exists(os.path.join(self.src, resolved)):
                    return resolved
            resolved = posixpath.normpath(posixpath.join(folder, target))
            return "" if resolved.startswith("../") else resolved
        if bracket == '"' and os.path.exists(os.path.join(self.src, folder, target)):
            return posixpath.normpath(posixpath.join(folder, target))
        first = target.split("/")[0]
        if "/" in target and first in FRAMEWORK_FOLDERS:
            return FRAMEWORK + "/" + target
        if ("/" in target and first in self.game_folders) or target in self.top_files:
            return target
        return ""


def read_exceptions(path):
    listed = []
    if not os.path.exists(path):
        return listed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                listed.append((number, line))
    return listed


def check(src, exceptions_path):
    """Every violation as 'path:line: what', in file order."""
    tree = Tree(src)
    listed = read_exceptions(exceptions_path)
    excepted = {name for _, name in listed}
    reports, screen_users = [], set()
    for rel in tree.files():
        with open(os.path.join(tree.src, rel), encoding="utf-8", errors="replace") as f:
            found, blanked = includes(f.read())
        in_framework = rel.startswith(FRAMEWORK + "/")
        in_platform = rel.startswith(PLATFORM)
        in_graphics = rel.startswith(GRAPHICS)
        in_simulation = rel.split("/")[0] in SIMULATION
        where = lambda line: "src/%s:%d" % (rel, line)
        for line, bracket, target in found:
            landed = tree.resolve(rel, bracket, target)
            if in_framework and landed and not landed.startswith(FRAMEWORK + "/"):
                reports.append('%s: the framework includes the game header "%s"' % (where(line), target))
            if in_framework and not in_platform and landed.startswith(PLATFORM):
                reports.append('%s: the framework outside the platform layer includes its header "%s"'
                               % (where(line), target))
            if not landed and not in_platform and PLATFORM_LIBRARY.match(target):
                reports.append('%s: "%s" belongs to the platform layer (src/vyoFrameWork/Platform/)'
                               % (where(line), target))
            if not landed and not in_graphics and GL_HEADER.match(target):
                reports.append('%s: "%s" belongs to the renderer (src/vyoFrameWork/graphics/)' % (where(line), target))
            if in_simulation and landed.split("/")[0] in SCREENS:
                screen_users.add("src/" + rel)
                if "src/" + rel not in excepted:
                    reports.append('%s: the simulation includes the screen header "%s"' % (where(line), target))
        if not in_graphics:
            for line, name in gl_calls(blanked):
                reports.append("%s: %s is used outside the renderer (src/vyoFrameWork/graphics/)"
                               % (where(line), name))
    shown = os.path.relpath(exceptions_path, os.path.dirname(tree.src))
    for number, name in listed:
        if name not in screen_users:
            reports.append("%s:%d: %s includes no screen header (or is gone): take its line out"
                           % (shown, number, name))
    return reports


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("src", nargs="?", default=os.path.join(HERE, "..", "..", "src"))
    parser.add_argument("--exceptions", default=os.path.join(HERE, "layer_exceptions.txt"))
    parser.add_argument("--stamp", help="written when every include keeps to its layer")
    args = parser.parse_args()
    if args.stamp and os.path.exists(args.stamp):
        os.remove(args.stamp)
    reports = check(args.src, args.exceptions)
    for report in reports:
        print(report, file=sys.stderr)
    if reports:
        print("check-layers: %d place(s) cross a layer" % len(reports), file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("ok\n")
    print("check-layers: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
