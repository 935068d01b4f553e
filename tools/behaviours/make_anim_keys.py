#!/usr/bin/env python3
"""Writes src/Villagers/Behaviours/AnimKeys.inc: one key per animation name
the game has, the built-in ones (src/Villagers/VillagerAnimsBuiltin.inc)
and those only "anims.dat" holds (tools/anims/LoadedAnims.inc), so that a
script names an animation by key and a name the data lacks does not
compile.

Usage: make_anim_keys.py [--check] [OUT.inc]
With --check nothing is written: the run fails when OUT.inc differs from
what the two tables make. Two names that give one key are refused.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILTIN = os.path.join(ROOT, "src", "Villagers", "VillagerAnimsBuiltin.inc")
LOADED = os.path.join(ROOT, "tools", "anims", "LoadedAnims.inc")
DEFAULT_OUT = os.path.join(ROOT, "src", "Villagers", "Behaviours", "AnimKeys.inc")

HEADER = """\
// The animation names a behaviour script may play, one key each:
//   ANIM_KEY(key, "name")
// the built-in animations first, in table order, then those of "anims.dat".
// Written by tools/behaviours/make_anim_keys.py from
// Villagers/VillagerAnimsBuiltin.inc and tools/anims/LoadedAnims.inc; add a
// name there and run it again, never edit this file.
"""


def names(path):
    with open(path, encoding="utf-8") as f:
        return re.findall(r'^VILLAGER_ANIM\("([^"]+)"', f.read(), re.M)


def key_of(name):
    # The name as it is, each run of other characters one underscore, so
    # that "Twirl CW" and "TwirlCW" stay apart.
    return "eAnim_" + re.sub(r"[^A-Za-z0-9]+", "_", name).strip("_")


def make():
    out, seen = [HEADER], {}
    for name in names(BUILTIN) + names(LOADED):
        key = key_of(name)
        if key in seen:
            if seen[key] == name:
                continue
            sys.exit("make_anim_keys: %r and %r both give %s" % (seen[key], name, key))
        seen[key] = name
        out.append('ANIM_KEY(%s, "%s")\n' % (key, name))
    return "".join(out)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    path = args[0] if args else DEFAULT_OUT
    text = make()
    if check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("make_anim_keys: %s is not what the animation tables make; run the generator" % path)
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
