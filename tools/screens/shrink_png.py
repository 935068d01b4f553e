#!/usr/bin/env python3
"""Rewrites an 8-bit RGB or RGBA PNG as a compressed RGB PNG: the rows
filtered ("up" or "sub", whichever is smaller) and deflated at the highest
level, optionally cut to a rectangle.

Usage: shrink_png.py IN.png OUT.png [X Y W H]
"""
import struct
import sys
import zlib


def read_rgba(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit('%s: not a PNG' % path)
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', body[:10])
            if depth != 8 or colour not in (2, 6):
                sys.exit('%s: not 8-bit RGB or RGBA' % path)
            px = 4 if colour == 6 else 3
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * px
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - px] if x >= px else 0
            b = prev[x]
            c = prev[x - px] if x >= px else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if px == 4 else bytes(v for i in range(0, stride, 3) for v in (*line[i:i + 3], 255)))
        prev = line
    return w, h, rows


def write_rgb(path, w, h, rows):
    out, prev = bytearray(), bytes(w * 3)
    for line in rows:
        rgb = bytes(b for i, b in enumerate(line) if i % 4 != 3)
        sub = bytes((rgb[x] - (rgb[x - 3] if x >= 3 else 0)) & 255 for x in range(len(rgb)))
        up = bytes((rgb[x] - prev[x]) & 255 for x in range(len(rgb)))
        out += b'\x01' + sub if sum(min(v, 256 - v) for v in sub) <= sum(min(v, 256 - v) for v in up) else b'\x02' + up
        prev = rgb

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(bytes(out), 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    if len(sys.argv) not in (3, 7):
        sys.exit(__doc__)
    w, h, rows = read_rgba(sys.argv[1])
    if len(sys.argv) == 7:
        x, y, cw, ch = (int(v) for v in sys.argv[3:])
        cw, ch = min(cw, w - x), min(ch, h - y)
        rows = [r[4 * x:4 * (x + cw)] for r in rows[y:y + ch]]
        w, h = cw, ch
    write_rgb(sys.argv[2], w, h, rows)
