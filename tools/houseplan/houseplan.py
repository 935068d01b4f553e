#!/usr/bin/env python3
"""Builds the house's content map, waypoints and background tiles from the
readable house plan (data/house/house.plan).

Outputs:
  <bundle>/cmap.dat             65536 little-endian u32 cells, row-major
  <bundle>/wpts.dat             five little-endian (i32 x, i32 y) points
  <atlas>/MapX<c>Y<r>.jpg.khi   sixteen 512 x 512 staged atlas images
  --preview FILE                the whole floor plan as a 512 x 512 PNG

The plan is a list of statements, one a line; '#' starts a comment. All
coordinates are world pixels, rectangles are x1 y1 x2 y2 with both corners
included; a rectangle covers every 8 x 8 cell it touches. Later statements
overwrite earlier ones cell by cell.

  ground T                     terrain of every cell before anything else
  zone NAME x1 y1 x2 y2 [T] [open]
                               part of the house (floor terrain T, default 7);
                               walls rise where a zone meets the yard (not
                               for an open zone, such as a deck) or another
                               zone; rectangles of one name form one zone
  lock NAME x1 y1 x2 y2 T ROOM OBJECT [open]
                               a locked area: a zone whose cells block and
                               carry terrain T, room ROOM and object OBJECT
  door x1 y1 x2 y2             clears the walls in the rectangle
  wall x1 y1 x2 y2             a free-standing wall
  patch x1 y1 x2 y2 T          yard ground of terrain T (dirt, shore, water)
  block x1 y1 x2 y2            blocking cells that keep their terrain
  object ID x1 y1 x2 y2        cells carry the object or hot-spot id
  room ID x1 y1 x2 y2          cells carry the room id
  trigger N x1 y1 x2 y2        cells carry the walk-over trigger N
  waypoint I x y               waypoint I (0-4)
"""
import argparse
import os
import struct
import sys
import zlib

SIZE = 256
CELL = 8
WALL_TERRAIN = 1


def encode(blocking, terrain, obj, room, extra):
    return ((1 if blocking else 0)
            | ((terrain & 7) << 1)
            | ((obj & 0x7F) << 11)
            | ((room & 0x7F) << 18)
            | ((extra & 0xF) << 25)
            | (((obj >> 7) & 1) << 29)
            | (((terrain >> 3) & 3) << 30))


class Plan:
    def __init__(self):
        self.terrain = [[0] * SIZE for _ in range(SIZE)]
        self.blocking = [[False] * SIZE for _ in range(SIZE)]
        self.obj = [[0] * SIZE for _ in range(SIZE)]
        self.room = [[0] * SIZE for _ in range(SIZE)]
        self.extra = [[0] * SIZE for _ in range(SIZE)]
        self.zone = [[-1] * SIZE for _ in range(SIZE)]
        self.zone_names = []
        self.open_zones = []
        self.waypoints = [(1024, 1024)] * 5
        self.walls_built = False

    def cells(self, x1, y1, x2, y2):
        c1, c2 = max(0, min(x1, x2) // CELL), min(SIZE - 1, max(x1, x2) // CELL)
        r1, r2 = max(0, min(y1, y2) // CELL), min(SIZE - 1, max(y1, y2) // CELL)
        for r in range(r1, r2 + 1):
            for c in range(c1, c2 + 1):
                yield r, c

    def add_zone(self, name, rect, terrain, locked=None, open_side=False):
        if name in self.zone_names:
            index = self.zone_names.index(name)
        else:
            index = len(self.zone_names)
            self.zone_names.append(name)
            self.open_zones.append(open_side)
        for r, c in self.cells(*rect):
            self.zone[r][c] = index
            self.terrain[r][c] = terrain
            self.blocking[r][c] = locked is not None
            if locked:
                self.room[r][c], self.obj[r][c] = locked

    def build_walls(self):
        """A wall cell wherever a zone cell touches the yard, and on the first
        cell of a zone where it meets another zone (walls one cell thick)."""
        if self.walls_built:
            return
        self.walls_built = True
        walls = []
        for r in range(SIZE):
            for c in range(SIZE):
                z = self.zone[r][c]
                if z < 0:
                    continue
                wall = False
                for dr, dc in ((0, -1), (-1, 0), (0, 1), (1, 0)):
                    rr, cc = r + dr, c + dc
                    if not (0 <= rr < SIZE and 0 <= cc < SIZE):
                        continue
                    other = self.zone[rr][cc]
                    if other < 0 and not self.open_zones[z]:
                        wall = True
                    elif other >= 0 and other != z and (dr < 0 or dc < 0):
                        wall = True
                if wall:
                    walls.append((r, c))
        for r, c in walls:
            self.make_wall(r, c)

    def make_wall(self, r, c):
        self.terrain[r][c] = WALL_TERRAIN
        self.blocking[r][c] = True
        self.room[r][c] = 0
        self.obj[r][c] = 0

    def unwall(self, r, c):
        """A door cell takes the floor of a free neighbour of its zone; a door
        between locked areas belongs to one of them and opens with it."""
        if self.terrain[r][c] != WALL_TERRAIN:
            return
        locked = None
        for dr, dc in ((0, 1), (1, 0), (0, -1), (-1, 0)):
            rr, cc = r + dr, c + dc
            if not (0 <= rr < SIZE and 0 <= cc < SIZE) or self.zone[rr][cc] < 0 \
                    or self.terrain[rr][cc] == WALL_TERRAIN:
                continue
            if not self.blocking[rr][cc]:
                self.terrain[r][c] = self.terrain[rr][cc]
                self.blocking[r][c] = False
                return
            locked = locked or (rr, cc)
        if locked:
            rr, cc = locked
            self.terrain[r][c] = self.terrain[rr][cc]
            self.room[r][c] = self.room[rr][cc]
            self.obj[r][c] = self.obj[rr][cc]
        else:
            self.terrain[r][c] = 7
            self.blocking[r][c] = False


def parse(path):
    plan = Plan()
    with open(path, encoding='utf-8') as f:
        for lineno, line in enumerate(f, 1):
            words = line.split('#', 1)[0].split()
            if not words:
                continue
            try:
                apply(plan, words)
            except (ValueError, IndexError) as e:
                sys.exit('%s:%d: %s (%s)' % (path, lineno, line.strip(), e))
    plan.build_walls()
    return plan


def ints(words):
    return [int(w) for w in words]


def apply(plan, w):
    op = w[0]
    if op == 'ground':
        t = int(w[1])
        for row in plan.terrain:
            row[:] = [t] * SIZE
    elif op == 'zone':
        open_side = w[-1] == 'open'
        args = w[:-1] if open_side else w
        rect = ints(args[2:6])
        plan.add_zone(w[1], rect, int(args[6]) if len(args) > 6 else 7, None, open_side)
    elif op == 'lock':
        open_side = w[-1] == 'open'
        rect = ints(w[2:6])
        t, room, obj = ints(w[6:9])
        plan.add_zone(w[1], rect, t, (room, obj), open_side)
    elif op in ('door', 'wall', 'patch', 'block'):
        plan.build_walls()
        rect = ints(w[1:5])
        for r, c in plan.cells(*rect):
            if op == 'door':
                plan.unwall(r, c)
            elif op == 'wall':
                plan.make_wall(r, c)
            elif op == 'patch':
                if plan.terrain[r][c] != WALL_TERRAIN:
                    plan.terrain[r][c] = int(w[5])
            else:
                plan.blocking[r][c] = True
    elif op in ('object', 'room', 'trigger'):
        plan.build_walls()
        value = int(w[1])
        layer = {'object': plan.obj, 'room': plan.room, 'trigger': plan.extra}[op]
        for r, c in plan.cells(*ints(w[2:6])):
            layer[r][c] = value
    elif op == 'waypoint':
        i, x, y = ints(w[1:4])
        plan.waypoints[i] = (x, y)
    else:
        raise ValueError('unknown statement ' + op)


def write_cmap(plan, path):
    out = bytearray()
    for r in range(SIZE):
        for c in range(SIZE):
            out += struct.pack('<I', encode(plan.blocking[r][c], plan.terrain[r][c], plan.obj[r][c],
                                             plan.room[r][c], plan.extra[r][c]))
    with open(path, 'wb') as f:
        f.write(out)


def write_waypoints(plan, path):
    with open(path, 'wb') as f:
        for x, y in plan.waypoints:
            f.write(struct.pack('<ii', x, y))


# Floor-plan colours (r, g, b) by terrain.
COLOURS = {
    0: (96, 140, 70), 1: (92, 64, 44), 2: (106, 154, 74), 3: (150, 116, 76), 4: (120, 180, 200),
    5: (56, 112, 190), 6: (170, 124, 80), 7: (222, 204, 170),
}
LOCKED = (150, 150, 150)


def pixel(plan, x, y):
    r, c = y // CELL, x // CELL
    t = plan.terrain[r][c]
    if 8 <= t <= 17:
        rgb = LOCKED if ((x + y) // 6) % 3 else (120, 120, 120)
    else:
        rgb = COLOURS.get(t, (200, 100, 200))
    if t == 7 and (x % 32 == 0 or y % 32 == 0):
        rgb = tuple(v - 14 for v in rgb)
    elif t == 2 and ((x * 7 + y * 13) % 23) == 0:
        rgb = tuple(v - 18 for v in rgb)
    elif t == 5 and (y + (x // 16) * 3) % 12 == 0:
        rgb = tuple(min(255, v + 30) for v in rgb)
    if plan.blocking[r][c] and t not in (1,) and not 8 <= t <= 17:
        rgb = tuple(v * 3 // 4 for v in rgb)
    return rgb


def write_tiles(plan, folder):
    os.makedirs(folder, exist_ok=True)
    flags = 1 | 2 | 4 | 8   # opaque, on-demand page, may be PVRTC, page of its own
    for col in range(4):
        for row in range(4):
            name = 'MapX%dY%d.jpg' % (col, row)
            body = bytearray()
            for y in range(row * 512, row * 512 + 512):
                for x in range(col * 512, col * 512 + 512):
                    red, green, blue = pixel(plan, x, y)
                    body += bytes((red, green, blue, 255))
            header = struct.pack('<4sIII64siiII', b'KHI1', 512, 512, flags, name.encode(), 0, 0, 0, 0)
            with open(os.path.join(folder, name + '.khi'), 'wb') as f:
                f.write(header + body)


def write_preview(plan, path):
    rows = []
    for y in range(0, 2048, 4):
        rows.append(b'\x00' + b''.join(bytes(pixel(plan, x, y)) for x in range(0, 2048, 4)))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 512, 512, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b''))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('plan')
    ap.add_argument('--bundle', help='folder for cmap.dat and wpts.dat')
    ap.add_argument('--atlas', help='folder for the staged background tiles')
    ap.add_argument('--preview', help='write a PNG of the whole plan')
    ap.add_argument('--stamp', help='file touched when everything is written')
    args = ap.parse_args()
    plan = parse(args.plan)
    if args.bundle:
        os.makedirs(args.bundle, exist_ok=True)
        write_cmap(plan, os.path.join(args.bundle, 'cmap.dat'))
        write_waypoints(plan, os.path.join(args.bundle, 'wpts.dat'))
    if args.atlas:
        write_tiles(plan, args.atlas)
    if args.preview:
        write_preview(plan, args.preview)
    if args.stamp:
        with open(args.stamp, 'w') as f:
            f.write('ok\n')


if __name__ == '__main__':
    main()
