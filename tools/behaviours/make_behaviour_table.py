#!/usr/bin/env python3
"""Writes the behaviour table and the group files of the groups not landed.

Usage: make_behaviour_table.py [--check] [LIST [FOLDER]]
(defaults: behaviour_list.txt beside this script, and
src/Villagers/Behaviours/)

FOLDER receives BehaviorTable.inc, one row per id whose script column names
the row's own function (the key without its eBehavior_ prefix; NoScript for
an empty slot) and whose text column names the string of its usual doing
text; BehaviorTexts.inc, a string row for every doing text of the list that
the string table (src/Utils/StringTable.inc) has no row for, from id 3000
on; and one <Group>.cpp per group of the list's group column, defining each
of its rows' functions as a call of the walking stand-in.

A group file is rewritten only while it is still what this script writes:
its own opening lines and stand-in definitions, nothing else. A group lands
by rewriting its file; from the first line of its own the file is the
group's, and it is never touched again (a file that still defines some rows
as stand-ins is kept too). A landed file that lacks a definition of one of
its rows is named, since the game would not link.

With --check nothing is written: the run fails when the table or a group
file that is not landed differs from what the list makes.

The list is checked first: ids run 0, 1, 2, ... without a gap, keys are
unique eBehavior_ names, groups are file names, and a slot without a script
has neither texts nor an argument block.
"""
import os
import re
import sys

from list_lines import list_lines

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_LIST = os.path.join(HERE, "behaviour_list.txt")
DEFAULT_FOLDER = os.path.normpath(os.path.join(HERE, "..", "..", "src", "Villagers", "Behaviours"))
TABLE_NAME = "BehaviorTable.inc"
TEXTS_NAME = "BehaviorTexts.inc"
STRING_TABLE = os.path.normpath(os.path.join(HERE, "..", "..", "src", "Utils", "StringTable.inc"))
FIRST_TEXT_ID = 3000
# Files of the folder that belong to no group: the stand-in and the pieces
# every group shares (their building functions, texts, animation keys,
# shared routines and checked block values).
NOT_GROUPS = {"Standin.cpp", "ScriptSteps.cpp", "BehaviorText.cpp", "AnimKeys.cpp", "SharedRoutines.cpp",
              "SharedRoutinesKitchen.cpp", "BlockValues.cpp"}

TABLE_HEADER = """\
// Behaviour table rows, one per behaviour id in id order:
//   BEHAVIOUR(id, key, script, flags, group, text)
// id      the behaviour id; the rows run 0, 1, 2, ... without a gap.
// key     the id's name in eBehavior, made from its usual doing text.
// script  the function that builds the behaviour's plan, declared from this
//         row in namespace BehaviorScripts: the key without its prefix, or
//         NoScript for an empty slot (a start of it does nothing and
//         answers false).
// flags   BehaviorFlag_TakesArgument when the script receives the starter's
//         argument block, else BehaviorFlag_None.
// group   the file Villagers/Behaviours/<group>.cpp that defines the script
//         (None for an empty slot).
// text    the string key of the usual doing text, or eString_None when the
//         script sets none of its own; the text itself and the other texts
//         it may choose follow in a comment.
// Written by tools/behaviours/make_behaviour_table.py from our behaviour
// list (tools/behaviours/behaviour_list.txt); change the list and run it
// again, never this file. A group lands by rewriting its own file.
"""

TEXTS_HEADER = """\
// The doing texts of the behaviours that the string table has no row for,
// one string row each: KH_STRING(id, key, "text"), ids from 3000 on in the
// order the behaviour list first gives them.
// Written by tools/behaviours/make_behaviour_table.py from our behaviour
// list; the texts are the game's, the ids and keys ours.
"""

GROUP_HEADER = """\
// The behaviour scripts of the group {group}, not written yet: each hands
// its villager to the walking stand-in. Written by
// tools/behaviours/make_behaviour_table.py from our behaviour list. The
// group lands by rewriting this file with its scripts; the generator then
// leaves the file alone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/Standin.h"
"""

PLAIN_DEFINITION = "void BehaviorScripts::%s(CVillager& v) { BehaviorStandin::PlanWalkAbout(v); }"
BLOCK_DEFINITION = "void BehaviorScripts::%s(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }"
STANDIN_DEFINITION = re.compile(r"void BehaviorScripts::\w+\(CVillager& v(, const i32\*)?\) "
                                r"\{ BehaviorStandin::PlanWalkAbout\(v\); \}")


def fail(line_no, message):
    sys.exit("behaviour list line %d: %s" % (line_no, message))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_rows(path):
    rows = []
    keys = set()
    for line_no, fields in list_lines(path):
        if len(fields) < 4:
            fail(line_no, "needs id, key, group and block")
        id_text, key, group, block = fields[:4]
        texts = fields[4:]
        if not id_text.isdigit() or int(id_text) != len(rows):
            fail(line_no, "id %s where %d comes next" % (id_text, len(rows)))
        if not re.fullmatch(r"eBehavior_[A-Z][A-Za-z0-9]*", key) or key in keys:
            fail(line_no, "key %s is not a new eBehavior_ name" % key)
        if group != "-" and (not re.fullmatch(r"[A-Z][A-Za-z0-9]*", group)
                             or group + ".cpp" in NOT_GROUPS or group == "None"):
            fail(line_no, "group %s is not a file name" % group)
        if block not in ("yes", "no"):
            fail(line_no, "block is %s, not yes or no" % block)
        if group == "-" and (texts or block == "yes"):
            fail(line_no, "a slot without a script has no texts and no block")
        keys.add(key)
        rows.append((int(id_text), key, group, block == "yes", texts))
    return rows


def script_name(key):
    return key[len("eBehavior_"):]


def string_keys():
    """{text: key} of the string table's rows, and the set of its keys."""
    with open(STRING_TABLE, encoding="utf-8") as f:
        table = f.read()
    keys, by_text = set(), {}
    for m in re.finditer(r'^KH_STRING(_AGAIN)?\((\d+), (\w+), "((?:[^"\\]|\\.)*)"\)', table, re.M):
        keys.add(m.group(3))
        if not m.group(1):
            by_text.setdefault(m.group(4), m.group(3))
    return by_text, keys


def text_key(text, taken):
    base = "eSay" + "".join(w[:1].upper() + w[1:] for w in re.findall(r"[A-Za-z0-9]+", text))
    key, n = base, 2
    while key in taken:
        key, n = "%s%d" % (base, n), n + 1
    return key


def text_rows(rows):
    """{text: key} for every doing text, and the new rows [(id, key, text)]."""
    by_text, taken = string_keys()
    keys, new_rows = {}, []
    for row in rows:
        for text in row[4]:
            if text in keys:
                continue
            c_text = c_string(text)[1:-1]
            if c_text in by_text:
                keys[text] = by_text[c_text]
                continue
            key = text_key(text, taken)
            taken.add(key)
            keys[text] = key
            new_rows.append((FIRST_TEXT_ID + len(new_rows), key, text))
    return keys, new_rows


def format_row(row, keys):
    behaviour_id, key, group, takes_block, texts = row
    empty = group == "-"
    script = "NoScript" if empty else script_name(key)
    flags = "BehaviorFlag_TakesArgument" if takes_block else "BehaviorFlag_None"
    text = keys[texts[0]] if texts else "eString_None"
    line = "BEHAVIOUR(%d, %s, %s, %s, %s, %s)" % (
        behaviour_id, key, script, flags, "None" if empty else group, text)
    if texts:
        line += " // " + c_string(texts[0])
    if len(texts) > 1:
        line += "; or " + ", ".join("%s %s" % (keys[t], c_string(t)) for t in texts[1:])
    return line


def table_text(rows):
    keys, _ = text_rows(rows)
    return TABLE_HEADER + "".join(format_row(row, keys) + "\n" for row in rows)


def texts_text(rows):
    _, new_rows = text_rows(rows)
    return TEXTS_HEADER + "".join('KH_STRING(%d, %s, %s) // ours: id, key\n' % (i, k, c_string(t))
                                  for i, k, t in new_rows)


def groups_of(rows):
    """{group: [(function name, takes block)]} in id order."""
    groups = {}
    for _, key, group, takes_block, _ in rows:
        if group != "-":
            groups.setdefault(group, []).append((script_name(key), takes_block))
    return groups


def group_text(group, scripts):
    lines = [GROUP_HEADER.format(group=group), "\n"]
    for name, takes_block in scripts:
        lines.append((BLOCK_DEFINITION if takes_block else PLAIN_DEFINITION) % name + "\n")
    return "".join(lines)


def is_generated(text, group):
    """Whether a group file holds nothing but what this script writes."""
    header = GROUP_HEADER.format(group=group).splitlines()
    lines = text.splitlines()
    if lines[:len(header)] != header:
        return False
    return all(not line or STANDIN_DEFINITION.fullmatch(line) for line in lines[len(header):])


def read_text(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def missing_definitions(text, scripts):
    return [name for name, _ in scripts if not re.search(r"\bBehaviorScripts::%s\(" % name, text)]


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    list_path = args[0] if args else DEFAULT_LIST
    folder = args[1] if len(args) > 1 else DEFAULT_FOLDER
    rows = read_rows(list_path)
    groups = groups_of(rows)
    problems = []
    kept = []

    for name, wanted in ((TABLE_NAME, table_text(rows)), (TEXTS_NAME, texts_text(rows))):
        path = os.path.join(folder, name)
        if read_text(path) != wanted:
            if check:
                problems.append("%s is not what the list makes" % path)
            else:
                write_text(path, wanted)
    for group, scripts in sorted(groups.items()):
        path = os.path.join(folder, group + ".cpp")
        current = read_text(path)
        wanted = group_text(group, scripts)
        if current is not None and not is_generated(current, group):
            kept.append(group)
            missing = missing_definitions(current, scripts)
            if missing:
                problems.append("%s has landed but defines no %s" % (path, ", ".join(missing)))
        elif current != wanted:
            if check:
                problems.append("%s is not what the list makes" % path)
            else:
                write_text(path, wanted)
    for name in sorted(os.listdir(folder)):
        group = name[:-len(".cpp")]
        if name.endswith(".cpp") and name not in NOT_GROUPS and group not in groups:
            problems.append("%s belongs to no group of the list" % os.path.join(folder, name))

    print("%s: %d rows, %d groups, landed and kept: %s" % (
        folder, len(rows), len(groups), ", ".join(kept) if kept else "none"))
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
