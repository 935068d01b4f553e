#!/usr/bin/env python3
"""Writes src/Villagers/BehaviorConditions.inc from our condition list.

Usage: make_condition_table.py [--check] [LIST [OUT.inc]]
(defaults: condition_list.txt beside this script, and the table in src/)

With --check nothing is written: the run fails when OUT.inc differs from
what the list makes, so a hand edit of the rows shows.

The list is refused, naming its line, when a field is not one of the
profile's condition fields (read from Villagers/BehaviorProfile.h), a flag
takes a value other than 0 or 1, an id is outside 0..441, a condition line
names an id that is not enabled, a values line names one that is, or the
same field of the same id is given twice (even with the same value).
"""
import os
import re
import sys

from list_lines import list_lines

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, "..", "..", "src"))
DEFAULT_LIST = os.path.join(HERE, "condition_list.txt")
DEFAULT_OUT = os.path.join(SRC, "Villagers", "BehaviorConditions.inc")
PROFILE_HEADER = os.path.join(SRC, "Villagers", "BehaviorProfile.h")

NUM_IDS = 442
SICKNESS_KINDS = 7  # eSickness_NumberOf
# Fields the table never sets: the id is the row's own, the weights are the
# learned part of the profile, and enabled has its own column.
NOT_CONDITIONS = {"id", "weight", "minWeight", "maxWeight", "enabled"}

HEADER = """\
// Starting conditions of the behaviours, one row per behaviour id in id order:
//   BEHAVIOUR_CONDITIONS(id, enabled, settings)
// id        the behaviour id; the rows run 0, 1, 2, ... 441 without a gap.
// enabled   true when the behaviour choice may pick the id at all; an id
//           that is not enabled runs only when something starts it by id.
// settings  the fields of CBehaviorProfile that the id's profile gets over
//           the profile defaults, each as SET(field, value), in the order
//           of the profile's fields, none twice; needsSickness[k] is the
//           flag of sickness kind k. Empty when the id keeps every default.
//           Ids that are not enabled may carry settings too; they are
//           written like the others and never make the id choosable.
// The rows are written by tools/behaviours/make_condition_table.py from our
// condition list (tools/behaviours/condition_list.txt); edit the list and
// run the script, never the rows.
"""


def fail(line_no, message):
    sys.exit("condition list line %d: %s" % (line_no, message))


def read_profile_fields():
    """The condition fields in declaration order, each with its kind."""
    fields = []
    with open(PROFILE_HEADER, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*(bool|i32)\s+(\w+)(\[eSickness_NumberOf\])?\s*=", line)
            if not m or m.group(2) in NOT_CONDITIONS:
                continue
            kind, name, is_array = m.group(1), m.group(2), m.group(3)
            names = ["%s[%d]" % (name, k) for k in range(SICKNESS_KINDS)] if is_array else [name]
            fields.extend((n, "flag" if kind == "bool" else "number") for n in names)
    return fields


def parse_ids(line_no, text):
    ids = []
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", part)
        if not m:
            fail(line_no, "%r is not an id or a range a-b" % part)
        first = int(m.group(1))
        last = int(m.group(2)) if m.group(2) else first
        if last < first or last >= NUM_IDS:
            fail(line_no, "ids %s are outside 0..%d or run backwards" % (part, NUM_IDS - 1))
        ids.extend(range(first, last + 1))
    if len(set(ids)) != len(ids):
        fail(line_no, "an id is named twice")
    return ids


def parse_value(line_no, kinds, field, text):
    if field not in kinds:
        fail(line_no, "%s is not a condition field of the profile" % field)
    if not re.fullmatch(r"-?\d+", text):
        fail(line_no, "value %r of %s is not a whole number" % (text, field))
    value = int(text)
    if kinds[field] == "flag" and value not in (0, 1):
        fail(line_no, "flag %s takes 0 or 1, not %d" % (field, value))
    return value


def read_list(path, kinds):
    enabled = None
    settings = [dict() for _ in range(NUM_IDS)]

    def put(line_no, ids, field, value, must_be_enabled):
        for i in ids:
            if (i in enabled) != must_be_enabled:
                fail(line_no, "id %d is %s" % (i, "not enabled" if must_be_enabled else "enabled"))
            if field in settings[i]:
                fail(line_no, "%s of id %d is given twice" % (field, i))
            settings[i][field] = value

    for line_no, cols in list_lines(path):
        if cols[0] == "enabled":
            if enabled is not None or len(cols) != 2:
                fail(line_no, "one enabled line with one id list comes first")
            enabled = set(parse_ids(line_no, cols[1]))
            continue
        if enabled is None:
            fail(line_no, "the enabled line comes first")
        if len(cols) != 3:
            fail(line_no, "needs three tab-separated columns")
        if cols[0] == "values":
            ids = parse_ids(line_no, cols[1])
            for setting in cols[2].split(","):
                parts = setting.split()
                if len(parts) != 2:
                    fail(line_no, "setting %r is not 'field value'" % setting.strip())
                put(line_no, ids, parts[0], parse_value(line_no, kinds, parts[0], parts[1]), False)
        else:
            value = parse_value(line_no, kinds, cols[0], cols[1])
            put(line_no, parse_ids(line_no, cols[2]), cols[0], value, True)
    if enabled is None:
        sys.exit("condition list: no enabled line")
    return enabled, settings


def format_rows(fields, enabled, settings):
    order = [name for name, _ in fields]
    kinds = dict(fields)
    lines = [HEADER]
    for i in range(NUM_IDS):
        sets = []
        for name in sorted(settings[i], key=order.index):
            value = settings[i][name]
            text = ("true" if value else "false") if kinds[name] == "flag" else str(value)
            sets.append("SET(%s, %s)" % (name, text))
        lines.append("BEHAVIOUR_CONDITIONS(%d, %s, %s)\n" % (i, "true" if i in enabled else "false", " ".join(sets)))
    return "".join(lines)


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    list_path = args[0] if len(args) > 0 else DEFAULT_LIST
    out_path = args[1] if len(args) > 1 else DEFAULT_OUT
    fields = read_profile_fields()
    enabled, settings = read_list(list_path, dict(fields))
    text = format_rows(fields, enabled, settings)
    if check:
        with open(out_path, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s differs from what %s makes" % (out_path, list_path))
        print("%s: up to date" % out_path)
        return
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(text)
    print("%s: %d rows, %d enabled" % (out_path, NUM_IDS, len(enabled)))


if __name__ == "__main__":
    main()
