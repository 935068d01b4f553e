#!/usr/bin/env python3
"""Writes src/Utils/ImageTable.inc, the image table of the image manager.

Usage: make_image_table.py OUT.inc DESIGN_DOC [MORE_DOCS...]

Rows are KH_IMAGE(id, key, file, columns, rows, extension, files across,
files down, unload when unused); Utils/ImageIds.h turns the keys into the
ImageId enum and Utils/ImageTable.cpp the rows into the table. The key is
made from the file name by key_of below.

The first document holds the list of every image id with its file and the
list of the images split over several files; the id list is read from the
sentence that begins "Every id with its file". Columns and rows that the
documents leave open are chosen here (see KINDS below) from how the game
draws each image, and such rows carry a trailing "// ours". Every document
given is scanned for "image N ... K frames" and "(C x R)" remarks, and a
remark that contradicts a chosen kind is reported.
"""
import re
import sys

# Kinds the documents state outright: id -> (columns, rows).
GIVEN = {
    85: (2, 0),
    418: (9, 1), 419: (9, 1), 420: (9, 1),
    559: (13, 7), 343: (2, 1), 345: (2, 1), 346: (2, 1), 350: (3, 2),
    710: (10, 14), 542: (6, 1), 676: (2, 1), 574: (6, 16), 697: (4, 5),
}
# Images the house overlays draw as frames with a single cell.
GIVEN_ONE_CELL = [344, 347, 348, 349, 360, 675, 333, 334, 351, 352, 356, 357,
                  358, 582, 359, 608] + list(range(609, 675))

# Our choices for the rest, by use.
# Effect strips of the floating animations (frame counts from their kind
# table) become grids of one row.
EFFECTS = {546: 10, 342: 9, 547: 10, 548: 10, 549: 10, 550: 9, 551: 16,
           552: 10, 553: 10, 554: 10, 555: 10, 556: 9, 557: 36, 558: 8,
           560: 10, 561: 12, 562: 10, 563: 2, 564: 2, 565: 10, 566: 10,
           567: 10, 568: 10, 569: 10, 570: 10, 571: 10, 572: 10, 573: 10,
           575: 15, 576: 3, 577: 12, 578: 12, 579: 12, 580: 6, 581: 6,
           583: 30, 584: 40, 585: 50, 586: 28, 587: 9, 588: 18, 589: 18,
           590: 12, 591: 12, 592: 8, 593: 8, 594: 12, 595: 12, 596: 12,
           597: 12, 598: 10, 599: 10, 600: 14, 601: 14, 602: 12, 603: 12,
           604: 12, 605: 12, 606: 18, 607: 18, 353: 2, 354: 4, 355: 4,
           # animated light masks, birds, critters
           701: 8, 702: 10, 704: 10, 694: 12, 695: 12, 696: 4, 698: 8,
           690: 4,
           # the tool selector's glow and the tutorial hands
           739: 2, 1: 2, 2: 2,
           }
OUR_GRIDS = {22: (2, 50)}  # the high-resolution bodies: male, female by look
# Single-frame effects, static light masks, icons drawn by frame or centred,
# title pictures drawn by frame.
OUR_ONE_CELL = ([205, 206, 329, 330, 331, 332, 699, 700, 703, 705, 706, 707,
                 708, 434, 442, 17, 18, 19, 20, 9, 426, 736]
                + list(range(373, 381)) + list(range(384, 393))
                + list(range(396, 418)))
# Button strips: normal, hover, pressed.
BUTTONS = [28, 361, 362, 363, 364, 365, 366, 367, 369, 370, 372, 381, 382,
           421, 422, 456]
OUR_STRIPS = {425: 2, 734: 8, 686: 4, 687: 4, 688: 4, 689: 4, 691: 4,
              692: 4, 693: 4}
FURNITURE_RANGES = [(23, 328), (393, 395)]
FOUR_VIEWS = re.compile(r"Bed|Couch|Sofa|Table|Desk|Book|Dresser|Cradenza|"
                        r"Credenza|Nightstand|NightStand|Chaise|Piano|Pool|"
                        r"Hammock|Treadmill|Foosball|Carousel|Pirate|Play|"
                        r"Trampoline|Sandbox|Kitchen|Patio_table|Picnic")
EMPTY_ROWS = 4


def read_ids(text):
    m = re.search(r"Every id with its file[^:]*:\s*(.*?)\.\s*$", text, re.M)
    if not m:
        sys.exit("id list not found")
    rows = []
    for item in m.group(1).split("; "):
        n, name = item.split(" ", 1)
        rows.append((int(n), name))
    return rows


def read_splits(text):
    m = re.search(r"The split images \(.*?\):\s*(.*?)\n", text)
    splits = {}
    for s in re.finditer(r'(\d+) "([^"]+)" (\d+) × (\d+), (\d+) × (\d+)', m.group(1)):
        i, name, c, r, a, d = s.groups()
        splits[int(i)] = (name, int(c), int(r), int(a), int(d))
    return splits


def kind_of(i, name):
    """(columns, rows, ours)"""
    if i in GIVEN:
        return GIVEN[i] + (False,)
    if i in GIVEN_ONE_CELL:
        return (1, 1, False)
    if i in EFFECTS:
        return (EFFECTS[i], 1, True)
    if i in OUR_GRIDS:
        return OUR_GRIDS[i] + (True,)
    if i in OUR_ONE_CELL:
        return (1, 1, True)
    if i in BUTTONS:
        return (3, 0, True)
    if i in OUR_STRIPS:
        return (OUR_STRIPS[i], 0, True)
    for lo, hi in FURNITURE_RANGES:
        if lo <= i <= hi:
            return (4 if FOUR_VIEWS.search(name) else 2, 0, True)
    return (0, 0, i != 0)


def key_of(name, i, taken):
    """eImage_ and the file's base name (folder and extension dropped),
    apostrophes removed, every other run of characters that are neither
    letters nor digits dropped with the letter after it capitalised, the
    first letter capitalised: "Furniture/bbq pair red.png" gives
    eImage_BbqPairRed. A name an earlier id already has gets "_<id>"."""
    base = name.rsplit("/", 1)[-1]
    base = re.sub(r"\.(png|jpg)$", "", base).replace("'", "")
    words = [w for w in re.split(r"[^A-Za-z0-9]+", base) if w]
    key = "eImage_" + "".join(w[:1].upper() + w[1:] for w in words)
    if key in taken:
        key += "_%d" % i
    taken.add(key)
    return key


def check_remarks(docs, table):
    for path in docs:
        text = open(path, encoding="utf-8").read()
        for m in re.finditer(r"image (\d+) \([^)]*\), (\d+) frames?", text):
            i, n = int(m.group(1)), int(m.group(2))
            c, r = table[i][:2]
            if max(c, 1) * max(r, 1) < n:
                print(f"warning: image {i} used with {n} frames, has {c} x {r}")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, docs = sys.argv[1], sys.argv[2:]
    text = open(docs[0], encoding="utf-8").read()
    ids = read_ids(text)
    splits = read_splits(text)
    table = {}
    lines = []
    keys = {}
    taken = set()
    counts = {"plain": 0, "strip": 0, "grid": 0, "one-cell": 0, "split": 0}
    for i, name in ids:
        if i in splits:
            base, c, r, a, d = splits[i]
            row = (c, r, '".png"', a, d, False)
            name = base
        else:
            c, r, ours = kind_of(i, name)
            row = (c, r, "nullptr", 0, 0, ours)
        table.setdefault(i, row)
        again = i in keys
        if not again:
            keys[i] = key_of(name, i, taken)
        c, r, ext, a, d, ours = row
        kind = "plain" if c == 0 else ("strip" if r == 0 else "grid")
        counts[kind] += 1
        if kind == "grid" and c == 1 and r == 1:
            counts["one-cell"] += 1
        if a:
            counts["split"] += 1
        esc = name.replace("\\", "\\\\").replace('"', '\\"')
        args = f'{i}, {keys[i]}, "{esc}", {c}, {r}, {ext}, {a}, {d}, 0)'
        line = ("KH_IMAGE_AGAIN(" if again else "KH_IMAGE(") + args
        if ours:
            line += " // ours"
        lines.append(line)
        if i == 85 and len([x for x in ids if x[0] == 85]) == 1:
            lines.append("KH_IMAGE_AGAIN(" + args + (" // ours" if ours else ""))  # the table holds this row twice
            counts["strip"] += 1
    for _ in range(EMPTY_ROWS):
        lines.append("KH_IMAGE_EMPTY() // ours: empty row")
    check_remarks(docs, table)
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Image table rows: KH_IMAGE(id, key, file, columns, rows, extension,\n"
                "// files across, files down, unload when unused); KH_IMAGE_AGAIN repeats\n"
                "// an id, KH_IMAGE_EMPTY is a row without image. Written by\n"
                "// tools/art/make_image_table.py from the list of ids and files it is given;\n"
                "// the keys follow from the files (see ImageIds.h).\n"
                "// Rows whose columns and rows we chose are marked \"ours\".\n")
        f.write("\n".join(lines) + "\n")
    print(f"{len(lines)} rows: {counts}")


if __name__ == "__main__":
    main()
