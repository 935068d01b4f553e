#!/usr/bin/env python3
"""Checks make_condition_table.py: the committed rows are what our list
makes, and a list that sets a field twice, names a disabled id in a
condition line or an enabled one in a values line, or misuses a field is
refused with its line named.

Usage: test_make_condition_table.py (exits non-zero on the first failure)
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "make_condition_table.py")

ENABLED = "enabled\t2-4, 6\n"
# (what the list holds after the enabled line, what the refusal must say)
REFUSED = [
    ("minHealth\t10\t2, 3\nminHealth\t15\t3\n", "line 3: minHealth of id 3 is given twice"),
    ("needsDay\t1\t2-3, 3\n", "line 2: an id is named twice"),
    ("values\t5\tminAge 7, minAge 7\n", "line 2: minAge of id 5 is given twice"),
    ("minAge\t280\t5\n", "line 2: id 5 is not enabled"),
    ("values\t4\tminAge 7\n", "line 2: id 4 is enabled"),
    ("needsDay\t2\t2\n", "line 2: flag needsDay takes 0 or 1"),
    ("weight\t10\t2\n", "line 2: weight is not a condition field"),
    ("needsSickness[7]\t1\t2\n", "line 2: needsSickness[7] is not a condition field"),
    ("minAge\t7\t440-442\n", "line 2: ids 440-442 are outside"),
]


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def main():
    failures = []
    done = run("--check")
    if done.returncode != 0:
        failures.append("committed rows: " + done.stderr.strip())
    with tempfile.TemporaryDirectory() as tmp:
        list_path = os.path.join(tmp, "list.txt")
        out_path = os.path.join(tmp, "out.inc")
        with open(list_path, "w", encoding="utf-8") as f:
            f.write(ENABLED + "needsDay\t1\t2\nvalues\t5\tneedsSickness[6] 1, notSick 0\n")
        done = run(list_path, out_path)
        rows = open(out_path, encoding="utf-8").read() if done.returncode == 0 else ""
        for row in ("BEHAVIOUR_CONDITIONS(2, true, SET(needsDay, true))",
                    "BEHAVIOUR_CONDITIONS(5, false, SET(notSick, false) SET(needsSickness[6], true))",
                    "BEHAVIOUR_CONDITIONS(441, false, )"):
            if row not in rows:
                failures.append("a good list does not give %s" % row)
        for body, message in REFUSED:
            with open(list_path, "w", encoding="utf-8") as f:
                f.write(ENABLED + body)
            done = run(list_path, out_path)
            if done.returncode == 0 or message not in done.stderr:
                failures.append("%r was not refused with %r: %s" % (body, message, done.stderr.strip()))
    for failure in failures:
        print("FAIL " + failure)
    checks = 1 + 3 + len(REFUSED)
    print("%d passed, %d failed" % (checks - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
