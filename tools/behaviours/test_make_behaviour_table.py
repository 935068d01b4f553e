#!/usr/bin/env python3
"""Checks make_behaviour_table.py and the table it writes: the committed
table and group files are what our list makes; a group file that has landed
(wholly or in part) is never rewritten, one the generator still owns is
rewritten when the list changes, and a bad list is refused with its line
named. With --compiler, also that the dispatcher refuses to compile a table
whose ids do not run 0, 1, 2, ... once each.

Usage: test_make_behaviour_table.py [--compiler CXX --src SRC_DIR]
(exits non-zero on the first failure)
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "make_behaviour_table.py")
LIST = os.path.join(HERE, "behaviour_list.txt")

# A group's own scripts, as a landing writes them: no call of the stand-in.
LANDED = """\
// The scripts of the messes.
#include "Villagers/Behaviours/BehaviorScripts.h"

void BehaviorScripts::PickUpSock(CVillager& v, const i32* pBlock) { (void)v; (void)pBlock; }
void BehaviorScripts::ThrowAwayWrapper(CVillager&, const i32*) {}
void BehaviorScripts::PullWeed(CVillager&, const i32*) {}
void BehaviorScripts::CleanCobwebs(CVillager&, const i32*) {}
void BehaviorScripts::CleanDirtSmudge(CVillager&, const i32*) {}
"""

# (what replaces a list line, what the refusal must say)
REFUSED = [
    (("5\teBehavior_PlayCook\t", "6\teBehavior_PlayCook\t"), "line 13: id 6 where 5 comes next"),
    (("6\teBehavior_PlayCookVariant0\t", "5\teBehavior_PlayCookVariant0\t"), "line 14: id 5 where 6 comes next"),
    (("\teBehavior_PlayCookVariant0\t", "\teBehavior_PlayCook\t"), "line 14: key eBehavior_PlayCook is not a new"),
    (("\tPretendPlay\tno\tPlaying cook\n", "\tStandin\tno\tPlaying cook\n"), "line 13: group Standin is not a file name"),
    (("\tPretendPlay\tno\tPlaying cook\n", "\tPretendPlay\tmaybe\tPlaying cook\n"), "line 13: block is maybe"),
    (("7\teBehavior_Unused7\t-\tno", "7\teBehavior_Unused7\t-\tyes"), "line 15: a slot without a script"),
]

failures = []


def expect(ok, message):
    if not ok:
        failures.append(message)


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def edited_list(tmp, old, new):
    text = read(LIST)
    if old not in text:
        sys.exit("the list no longer holds %r" % old)
    path = os.path.join(tmp, "list.txt")
    write(path, text.replace(old, new, 1))
    return path


def check_generator(tmp):
    folder = os.path.join(tmp, "Behaviours")
    os.mkdir(folder)
    write(os.path.join(folder, "Standin.cpp"), "// not a group\n")
    done = run(LIST, folder)
    expect(done.returncode == 0, "a fresh folder: " + done.stderr.strip())
    groups = sorted(n for n in os.listdir(folder) if n.endswith(".cpp") and n != "Standin.cpp")
    expect(len(groups) == 42, "a fresh folder gets %d group files, not 42" % len(groups))
    messes = os.path.join(folder, "Messes.cpp")
    expect("void BehaviorScripts::PickUpSock(CVillager& v, const i32*) { BehaviorStandin::PlanWalkAbout(v); }"
           in read(messes), "a flagged row's stand-in takes the block")
    table = read(os.path.join(folder, "BehaviorTable.inc"))
    expect("BEHAVIOUR(45, eBehavior_PickUpSock, PickUpSock, BehaviorFlag_TakesArgument, Messes, " in table,
           "a row names its own function")
    expect("BEHAVIOUR(7, eBehavior_Unused7, NoScript, BehaviorFlag_None, None, eString_None)" in table,
           "an empty slot is NoScript")
    expect(run("--check", LIST, folder).returncode == 0, "--check passes on what the generator wrote")

    # Row 5 moves from PretendPlay to Messes: both files the generator still
    # owns follow; a landed Messes keeps its text and is told to be missing it.
    moved = edited_list(tmp, "5\teBehavior_PlayCook\tPretendPlay\t", "5\teBehavior_PlayCook\tMesses\t")
    expect(run("--check", moved, folder).returncode != 0, "--check sees a group file the list changed")
    done = run(moved, folder)
    expect(done.returncode == 0, "a moved row: " + done.stderr.strip())
    expect("::PlayCook(" in read(messes) and "::PlayCook(" not in read(os.path.join(folder, "PretendPlay.cpp")),
           "an untouched group file is rewritten when its rows change")
    run(LIST, folder)

    write(messes, LANDED)
    done = run(LIST, folder)
    expect(done.returncode == 0 and read(messes) == LANDED, "a landed file is left as it is: " + done.stderr)
    expect("landed and kept: Messes" in done.stdout, "the landed group is named: " + done.stdout)
    expect(run("--check", LIST, folder).returncode == 0, "--check accepts a landed group")
    done = run(moved, folder)
    expect(read(messes) == LANDED, "a landed file is not rewritten when its rows change")
    expect(done.returncode != 0 and "defines no PlayCook" in done.stderr,
           "a landed file without one of its rows is named: " + done.stderr)
    run(LIST, folder)

    # One script of its own among the stand-ins: the file is the group's.
    partly = read(os.path.join(folder, "Bedtime.cpp")).replace(
        "{ BehaviorStandin::PlanWalkAbout(v); }", "{ (void)v; }", 1)
    write(os.path.join(folder, "Bedtime.cpp"), partly)
    done = run(moved, folder)
    expect(read(os.path.join(folder, "Bedtime.cpp")) == partly, "a partly landed file is not rewritten")
    run(LIST, folder)

    table_path = os.path.join(folder, "BehaviorTable.inc")
    write(table_path, table.replace("PickUpSock, BehaviorFlag", "Standin, BehaviorFlag"))
    expect(run("--check", LIST, folder).returncode != 0, "--check sees a table edited by hand")
    expect(run(LIST, folder).returncode == 0 and read(table_path) == table, "the table is written again whole")

    write(os.path.join(folder, "Gone.cpp"), "// a group the list no longer has\n")
    done = run(LIST, folder)
    expect(done.returncode != 0 and "Gone.cpp belongs to no group" in done.stderr,
           "a file of no group is named: " + done.stderr)
    os.remove(os.path.join(folder, "Gone.cpp"))

    for (old, new), message in REFUSED:
        done = run(edited_list(tmp, old, new), folder)
        expect(done.returncode != 0 and message in done.stderr,
               "%r was not refused with %r: %s" % (new, message, done.stderr.strip()))


def check_compiler(tmp, compiler, src):
    """The dispatcher compiled against a planted table placed first on the
    include path: the committed one compiles, a duplicate or missing id
    does not."""
    committed = read(os.path.join(src, "Villagers", "Behaviours", "BehaviorTable.inc"))
    cases = [
        ("the committed table", committed, None),
        ("a duplicate id", committed.replace("BEHAVIOUR(6, eBehavior_PlayCookVariant0,",
                                             "BEHAVIOUR(5, eBehavior_PlayCookVariant0,"), "each id once"),
        ("a row given twice", committed.replace("BEHAVIOUR(6, ", "BEHAVIOUR(6, eBehavior_Twice, Twice, "
                                                "BehaviorFlag_None, PretendPlay, nullptr)\nBEHAVIOUR(6, ", 1),
         "each id once"),
        ("a missing id", "\n".join(l for l in committed.splitlines() if not l.startswith("BEHAVIOUR(6, ")),
         "each id once"),
    ]
    planted = os.path.join(tmp, "planted")
    os.makedirs(os.path.join(planted, "Villagers", "Behaviours"))
    for name, text, message in cases:
        write(os.path.join(planted, "Villagers", "Behaviours", "BehaviorTable.inc"), text)
        done = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-I", planted, "-I", src,
                               "-I", os.path.join(src, "vyoFrameWork"),
                               os.path.join(src, "Villagers", "Behaviors.cpp")], capture_output=True, text=True)
        if message is None:
            expect(done.returncode == 0, "%s does not compile: %s" % (name, done.stderr[-2000:]))
        else:
            expect(done.returncode != 0 and message in done.stderr,
                   "%s compiles or fails for another reason: %s" % (name, done.stderr[-2000:]))


def main():
    args = sys.argv[1:]
    done = run("--check")
    expect(done.returncode == 0, "committed table and group files: " + done.stderr.strip())
    with tempfile.TemporaryDirectory() as tmp:
        check_generator(tmp)
        if "--compiler" in args:
            compiler = args[args.index("--compiler") + 1]
            src = args[args.index("--src") + 1]
            check_compiler(tmp, compiler, src)
    for failure in failures:
        print("FAIL " + failure)
    print("%d failed" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
