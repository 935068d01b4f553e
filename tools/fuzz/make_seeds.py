#!/usr/bin/env python3
"""Seeds of the fuzz targets from the generated bundle: every file a target
reads, as the build wrote it.

usage: make_seeds.py <bundle folder> <seed folder>

Makes one folder per target below the seed folder (named after the target
without "fuzz_"). The PVRTC target gets the blocks of every PVRTC page
behind the size byte it reads; pages too large to fuzz in a short run are
left out.
"""
import glob
import os
import shutil
import struct
import sys

MAX_PVR_BYTES = 300 * 1024
PVRTC2, PVRTC4 = 0x18, 0x19


def copy(files, seeds, target):
    folder = os.path.join(seeds, target)
    os.makedirs(folder, exist_ok=True)
    for f in files:
        shutil.copy(f, folder)
    return len(files)


def pvrtc_seed(path):
    """The size byte of the PVRTC target, then the page's blocks."""
    with open(path, "rb") as f:
        data = f.read()
    _, height, width, _, flags = struct.unpack_from("<5I", data)
    fmt = flags & 0xFF
    if fmt not in (PVRTC2, PVRTC4):
        return None
    log_w, log_h = width.bit_length() - 1, height.bit_length() - 1
    if not (3 <= log_w <= 10 and 3 <= log_h <= 10):
        return None
    mode = (log_w - 3) | ((log_h - 3) << 3) | (0x40 if fmt == PVRTC2 else 0)
    return bytes([mode]) + data[52:]


def furniture_block(records):
    """A furniture block: the count, then 64 bytes per record (id, serial,
    effect, flags, rotation, x, y, reserved, four users, four stamps)."""
    data = struct.pack("<i", len(records))
    for rid, flags, rotation, x, y in records:
        data += struct.pack("<8i", rid, 1, -1, flags, rotation, x, y, 0) + struct.pack("<4i", -1, -1, -1, -1) + bytes(16)
    return data + bytes(4 + 512 * 64 - len(data))


def furniture_seeds(seeds):
    """A new game's couch in the bar, and a furnished house whose pieces
    overlap, with a pet and pieces in the bar."""
    folder = os.path.join(seeds, "FurnitureBlock")
    os.makedirs(folder, exist_ok=True)
    blocks = {
        "couch.seed": [(451, 0, 0, 0, 0)],
        "house.seed": [(451, 1, 0, 400, 600), (439, 1, 2, 420, 610), (486, 1, 1, 1000, 1200), (572, 1, 64, 700, 700),
                       (515, 0, 0, 0, 0), (740, 5, 3, 1500, 300)],
    }
    for name, records in blocks.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(furniture_block(records))
    return len(blocks)


def main():
    bundle, seeds = sys.argv[1], sys.argv[2]
    pvrs = [p for p in sorted(glob.glob(os.path.join(bundle, "tp*.pvr"))) if os.path.getsize(p) <= MAX_PVR_BYTES]
    here = os.path.dirname(os.path.abspath(__file__))
    counts = {
        "AtlasIndex": copy(sorted(glob.glob(os.path.join(bundle, "tp*.dat"))), seeds, "AtlasIndex"),
        "Pvr": copy(pvrs, seeds, "Pvr"),
        "ContentMap": copy([os.path.join(bundle, "cmap.dat")], seeds, "ContentMap"),
        "Waypoints": copy([os.path.join(bundle, "wpts.dat")], seeds, "Waypoints"),
        "TextOverrides": copy([os.path.join(bundle, "sm.xml")], seeds, "TextOverrides"),
        "Ini": copy([os.path.join(here, "seeds", "vyo.ini")], seeds, "Ini"),
        "Footprint": copy(sorted(glob.glob(os.path.join(bundle, "*.fmap"))), seeds, "Footprint"),
    }
    counts["FurnitureBlock"] = furniture_seeds(seeds)
    # The animation target's first byte chooses the file: 0 "anims.dat", 1 "animpts.dat".
    folder = os.path.join(seeds, "AnimFiles")
    os.makedirs(folder, exist_ok=True)
    counts["AnimFiles"] = 0
    for selector, name in ((0, "anims.dat"), (1, "animpts.dat")):
        path = os.path.join(bundle, name)
        if os.path.exists(path):
            with open(path, "rb") as f, open(os.path.join(folder, name), "wb") as out:
                out.write(bytes([selector]) + f.read())
            counts["AnimFiles"] += 1
    # The pets' target: 0 and "petanimpts.dat"; 1 and a block of two pets.
    folder = os.path.join(seeds, "PetFiles")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(bundle, "petanimpts.dat"), "rb") as f, open(os.path.join(folder, "petanimpts.dat"), "wb") as out:
        out.write(bytes([0]) + f.read())
    two_pets = struct.pack("<BBHHHfiIi", 1, 0, 0, 572, 0, 1.0, 0, 7, 0) + struct.pack("<BBHHHfiIi", 1, 0, 2, 582, 0, 0.12, 0, 9, 0)
    with open(os.path.join(folder, "pets.bin"), "wb") as out:
        out.write(bytes([1]) + two_pets + bytes(720 - len(two_pets)))
    counts["PetFiles"] = 2
    folder = os.path.join(seeds, "Pvrtc")
    os.makedirs(folder, exist_ok=True)
    counts["Pvrtc"] = 0
    for p in pvrs:
        seed = pvrtc_seed(p)
        if seed:
            with open(os.path.join(folder, os.path.basename(p) + ".seed"), "wb") as f:
                f.write(seed)
            counts["Pvrtc"] += 1
    empty = [t for t, n in counts.items() if n == 0]
    if empty:
        sys.exit("make_seeds: no seeds for " + ", ".join(empty))


if __name__ == "__main__":
    main()
