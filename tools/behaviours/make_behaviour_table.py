#!/usr/bin/env python3
"""Writes src/Villagers/Behaviours/BehaviorTable.inc from our behaviour list.

Usage: make_behaviour_table.py [LIST [OUT.inc]]
(defaults: behaviour_list.txt beside this script, and the table in src/)

Every row gets the stand-in script (an empty slot gets NoScript). The rows
were made once this way; since then a group of scripts that lands changes its
rows' script column in the table by hand, so running this again would undo
that. The list is checked first: ids run 0, 1, 2, ... without a gap, keys are
unique eBehavior_ names, groups are file names, and a slot without a script
has neither texts nor an argument block.
"""
import os
import re
import sys

from list_lines import list_lines

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_LIST = os.path.join(HERE, "behaviour_list.txt")
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "src", "Villagers", "Behaviours", "BehaviorTable.inc"))

HEADER = """\
// Behaviour table rows, one per behaviour id in id order:
//   BEHAVIOUR(id, key, script, flags, group, text)
// id      the behaviour id; the rows run 0, 1, 2, ... without a gap.
// key     the id's name in eBehavior, made from its usual doing text.
// script  the function that builds the behaviour's plan, declared from this
//         row in namespace BehaviorScripts; NoScript for an empty slot (a
//         start of it does nothing and answers false); Standin until the
//         group's file lands (records the start, builds nothing).
// flags   BehaviorFlag_TakesArgument when the script receives the starter's
//         argument block, else BehaviorFlag_None.
// group   the file Villagers/Behaviours/<group>.cpp that holds the script
//         (None for an empty slot).
// text    the usual doing text as the game shows it, or nullptr when the
//         script sets none of its own; the other texts it may choose follow
//         in a comment.
// The rows were written by tools/behaviours/make_behaviour_table.py from our
// behaviour list (tools/behaviours/behaviour_list.txt). A group lands by
// adding its file and putting its function names into its rows' script
// column here.
"""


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
        if group != "-" and not re.fullmatch(r"[A-Z][A-Za-z0-9]*", group):
            fail(line_no, "group %s is not a file name" % group)
        if block not in ("yes", "no"):
            fail(line_no, "block is %s, not yes or no" % block)
        if group == "-" and (texts or block == "yes"):
            fail(line_no, "a slot without a script has no texts and no block")
        keys.add(key)
        rows.append((int(id_text), key, group, block == "yes", texts))
    return rows


def format_row(row):
    behaviour_id, key, group, takes_block, texts = row
    empty = group == "-"
    script = "NoScript" if empty else "Standin"
    flags = "BehaviorFlag_TakesArgument" if takes_block else "BehaviorFlag_None"
    text = c_string(texts[0]) if texts else "nullptr"
    line = "BEHAVIOUR(%d, %s, %s, %s, %s, %s)" % (
        behaviour_id, key, script, flags, "None" if empty else group, text)
    if len(texts) > 1:
        line += " // or " + ", ".join(c_string(t) for t in texts[1:])
    return line


def main():
    list_path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_LIST
    out_path = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    rows = read_rows(list_path)
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(HEADER)
        for row in rows:
            out.write(format_row(row) + "\n")
    print("%s: %d rows" % (out_path, len(rows)))


if __name__ == "__main__":
    main()
