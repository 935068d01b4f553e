#!/usr/bin/env python3
"""Finds numbers in the game's code that no test holds.

For every whole-number literal on the given lines of a source file, one at a
time: adds one to it, rebuilds the given test binaries, runs them (whole, or
the tests a filter names) and puts the file back. A change that every test
still passes is printed as SURVIVED: no test would notice that number
change. The file is restored on every way out, Ctrl-C and SIGTERM included.

Usage (from the source tree, after a normal build in build/release):
    python3 tools/mutate/mutate.py src/Villagers/VillagerLifeStep.cpp 17-175 \\
        test_Villagers 'VillagerLifeTest.*'
Arguments: the source file, a line range, the test binaries (comma
separated) and an optional gtest filter. Comments, #include lines and
numbers that are part of a word or a decimal are left alone. Each change
costs one incremental build; a few hundred lines take some minutes.
"""
import os
import re
import signal
import subprocess
import sys

NUMBER = re.compile(r'(?<![\w.])(\d+)(?![\w.])')


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
    build = os.path.join(root, 'build', 'release')
    src, span, targets = sys.argv[1], sys.argv[2], sys.argv[3].split(',')
    flt = sys.argv[4] if len(sys.argv) > 4 else '*'
    first, last = (int(x) for x in span.split('-'))
    path = os.path.join(root, src)
    original = open(path).read()
    lines = original.split('\n')
    env = dict(os.environ, SDL_VIDEODRIVER='offscreen', SDL_AUDIODRIVER='dummy',
               KINHOLLOW_BUNDLE=os.path.join(build, 'bin', 'bundle'))

    def restore(*_):
        with open(path, 'w') as f:
            f.write(original)
        sys.exit(1)

    signal.signal(signal.SIGTERM, restore)

    def verdict():
        made = subprocess.run(['cmake', '--build', build, '-j', '6', '--target'] + targets,
                              capture_output=True, text=True)
        if made.returncode != 0:
            return 'does not build'
        for t in targets:
            ran = subprocess.run([os.path.join(build, 'tests', t), '--gtest_brief=1', '--gtest_filter=' + flt],
                                 cwd=os.path.join(build, 'tests'), capture_output=True, text=True, env=env)
            if ran.returncode != 0:
                return 'caught'
        return 'SURVIVED'

    survived = 0
    try:
        for i in range(first - 1, min(last, len(lines))):
            code = lines[i].split('//')[0]
            if code.strip().startswith('#'):
                continue
            for m in NUMBER.finditer(code):
                value = int(m.group(1))
                changed = lines[i][:m.start()] + str(value + 1) + lines[i][m.end():]
                with open(path, 'w') as f:
                    f.write('\n'.join(lines[:i] + [changed] + lines[i + 1:]))
                result = verdict()
                survived += result == 'SURVIVED'
                print(f'{src}:{i + 1}: {value} -> {value + 1}: {result}: {lines[i].strip()[:80]}', flush=True)
    except KeyboardInterrupt:
        pass
    finally:
        with open(path, 'w') as f:
            f.write(original)
        # Leave the build as the tree stands.
        subprocess.run(['cmake', '--build', build, '-j', '6', '--target'] + targets, capture_output=True)
    print(f'{survived} change(s) no test noticed')


if __name__ == '__main__':
    main()
