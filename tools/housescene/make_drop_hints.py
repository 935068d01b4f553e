#!/usr/bin/env python3
"""Writes src/Scenes/HouseSceneDropHints.inc: what the status line says
while a villager hangs over each spot of the house, one row per spot:
DROP_HINT(spot, string key, condition). The spots and their texts are the
list below; the keys are looked up in the string table."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# spot: (string id, condition)
HINTS = {1: 2200, 2: 2201, 4: 2230, 6: 2205, 7: 2206, 14: 2214, 15: 2215, 18: 2217, 19: 2218,
         22: 2221, 25: 2224, 26: 2225, 27: (2226, 'Track0AtLeast2'), 28: (2227, 'Track0AtLeast2'),
         29: (2228, 'Track1Is3'), 30: 2229, 34: 2233, 35: 2260, 36: 2261, 37: 2262, 39: 2234,
         41: 2266, 42: 2267, 49: 2207, 52: 2258, 53: 2254, 54: 2256, 55: 2255, 56: 2251,
         57: 2251, 58: 2252, 59: 2253, 61: 2259}
for spot in range(9, 14):
    HINTS[spot] = 2209 + spot - 9
for spot, sid in zip(range(76, 83), (2239, 2238, 2235, 2236, 2237, 2240, 2241)):
    HINTS[spot] = sid
for spot in range(93, 102):
    HINTS[spot] = 2242 + spot - 93
for spot, sid in zip(range(102, 110), (4, 3, 5, 6, 10, 9, 7, 8)):
    HINTS[spot] = sid
# Spots over which nothing is said.
SILENT = (5, 8, 20, 21, 23, 24, 32)


def main():
    keys = {}
    for line in (ROOT / 'src/Utils/StringTable.inc').read_text().splitlines():
        m = re.match(r'KH_STRING\((\d+), (\w+),', line)
        if m:
            keys[int(m.group(1))] = m.group(2)
    rows = []
    for spot in sorted(list(HINTS) + list(SILENT)):
        if spot in SILENT:
            rows.append(f'DROP_HINT({spot}, eString_None, Silent)')
            continue
        sid, cond = HINTS[spot] if isinstance(HINTS[spot], tuple) else (HINTS[spot], 'Always')
        rows.append(f'DROP_HINT({spot}, {keys[sid]}, {cond})')
    out = ['// Written by tools/housescene/make_drop_hints.py; do not edit by hand.',
           '// DROP_HINT(spot, string, condition): "He"/"She" and the string while a',
           '// villager hangs over the spot; Silent spots say nothing.'] + rows
    (ROOT / 'src/Scenes/HouseSceneDropHints.inc').write_text('\n'.join(out) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
