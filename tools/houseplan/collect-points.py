#!/usr/bin/env python3
"""Lists the world places that a text of behaviour descriptions names, as
candidate lines for data/house/fixed-points.txt.

    collect-points.py [FILE...]      (standard input without a file)

The text is read as written for people: "(x, y)" is a walk target,
"(x1–x2, y1–y2)" a box whose every point may be drawn, "near (x, y) w×h"
(12×12 when no size follows) a box around a point, "area n" a content-map
object. Each candidate is printed with the line it came from, the behaviour
whose entry it belongs to ("**id n" starts an entry) and the expansion items
(225-234, or their Expansion... names) that the same paragraph mentions, so
that a reader can decide which house each place needs. The output is a
worksheet, not data: offsets such as "effect 38 at (10, 10)" and numbers that
only look like points ("(92, 79)" naming two behaviours) are listed too, and
marked "small" when both numbers are below 50; the reader drops them.
Places given relative to something else (a free cell of an object shifted
by some pixels, a point beside where the villager stands) are not
recognised: the reader finds them in the text.
"""
import re
import sys

EXPANSIONS = {
    'ExpansionDeck': 225, 'ExpansionLaundry': 226, 'ExpansionAux1': 227, 'ExpansionBedroom1': 228,
    'ExpansionBedroom2': 229, 'ExpansionBathroom2': 230, 'ExpansionLivingroom2': 231,
    'ExpansionDiningroom': 232, 'ExpansionLivingroom1': 233, 'ExpansionReardeck': 234,
}
DASH = '[–-]'
NUM = r'(\d+)'
BOX = re.compile(r'\(%s%s%s, %s%s%s\)' % (NUM, DASH, NUM, NUM, DASH, NUM))
NEAR = re.compile(r'near \(%s, %s\)(?: %s×%s)?' % (NUM, NUM, NUM, NUM))
AROUND = re.compile(r'%s × %s (?:px )?box (?:around|centred on) \(%s, %s\)' % (NUM, NUM, NUM, NUM))
TABLE_NEAR = re.compile(r'\| \(%s, %s\) \| %s × %s \|' % (NUM, NUM, NUM, NUM))
POINT = re.compile(r'\(%s, %s\)' % (NUM, NUM))
AREA = re.compile(r'\bareas? (\d+(?:(?:, | or | and | → )\d+)*)')
ENTRY = re.compile(r'^(?:\*\*ids? (\d+)|`(\w+::\w+)`)')


def expansions_named(paragraph):
    found = set()
    for name, item in EXPANSIONS.items():
        if name in paragraph:
            found.add(item)
    # Bare numbers are too common to count ("hot spot 230"); an item number
    # is one that the text calls an item.
    for m in re.finditer(r'\bitems? ((?:(?:22[5-9]|23[0-4])(?:, | or | and )?)+)', paragraph):
        found.update(int(v) for v in re.findall(r'\d+', m.group(1)))
    return sorted(found)


def candidates(line):
    """Yields (kind, numbers) for every place in one line, in line order."""
    taken = []
    found = []

    def claim(m):
        taken.append(m.span())

    def free(m):
        return all(m.end() <= a or m.start() >= b for a, b in taken)

    for pattern, kind in ((AROUND, 'around'), (TABLE_NEAR, 'around'), (NEAR, 'near'), (BOX, 'box')):
        for m in pattern.finditer(line):
            if not free(m):
                continue
            claim(m)
            g = [int(v) for v in m.groups() if v is not None]
            if kind == 'around':
                if pattern is AROUND:
                    g = [g[2], g[3], g[0], g[1]]
                kind_out = 'near'
            elif kind == 'near':
                g = g + [12, 12] if len(g) == 2 else g
                kind_out = 'near'
            else:
                g = [g[0], g[2], g[1], g[3]]
                kind_out = 'box'
            found.append((m.start(), kind_out, g))
    for m in POINT.finditer(line):
        if free(m):
            found.append((m.start(), 'point', [int(v) for v in m.groups()]))
    for m in AREA.finditer(line):
        ids = [int(v) for v in re.findall(r'\d+', m.group(1))]
        found.append((m.start(), 'area', ids))
    for _, kind, numbers in sorted(found, key=lambda f: f[0]):
        yield kind, numbers


def main():
    paths = sys.argv[1:] or ['-']
    for path in paths:
        text = sys.stdin.read() if path == '-' else open(path, encoding='utf-8').read()
        lines = text.splitlines()
        entry = '-'
        seen = set()
        # A paragraph is a run of lines without a blank one; its expansion
        # mentions are shared by every place in it.
        paragraph_of = []
        start = 0
        for i, line in enumerate(lines + ['']):
            if not line.strip():
                block = '\n'.join(lines[start:i])
                paragraph_of.extend([block] * (i - start + 1))
                start = i + 1
        for number, line in enumerate(lines, 1):
            m = ENTRY.search(line)
            if m:
                entry = 'id ' + m.group(1) if m.group(1) else m.group(2)
            items = expansions_named(paragraph_of[number - 1])
            for kind, values in candidates(line):
                # One line per place and entry: a script walks to its places
                # many times, the house needs each of them once.
                key = (kind, tuple(values), entry)
                if key in seen:
                    continue
                seen.add(key)
                notes = ['line %d' % number, entry]
                if items:
                    notes.append('mentions ' + ' '.join(map(str, items)))
                if kind in ('point', 'box') and max(values[0], values[1]) < 50:
                    notes.append('small')
                print('%-28s # %s' % (' '.join([kind] + [str(v) for v in values]), ', '.join(notes)))


if __name__ == '__main__':
    main()
