#!/usr/bin/env python3
"""Draws the drafts box's upload-state icons (16 pt) and the picker's selection mark (26 pt),
written @2x straight to PNG, supersampled, without any imaging library. Run from this folder;
the matching SVGs in svg/ show the state icons' shapes."""
import math, struct, zlib

SS = 4
WHITE = (255, 255, 255)

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r

def rect(x0, y0, w, h):
    return lambda x, y: x0 <= x <= x0 + w and y0 <= y <= y0 + h

def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    def inside(x, y):
        s = [side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside

def segment(p, q, width):
    def inside(x, y):
        px, py = q[0] - p[0], q[1] - p[1]
        t = max(0, min(1, ((x - p[0]) * px + (y - p[1]) * py) / (px * px + py * py)))
        return math.hypot(x - p[0] - t * px, y - p[1] - t * py) <= width / 2
    return inside

# Shapes on a 24-unit grid, painted in order: (shape, colour).
ICONS = {
    'icon_toPause_draftState': [(circle(12, 12, 10.5), (58, 142, 230)), (rect(8, 7, 2.8, 10), WHITE), (rect(13.2, 7, 2.8, 10), WHITE)],
    'icon_toStart_draftState': [(circle(12, 12, 10.5), (58, 142, 230)), (triangle((9.5, 7.2), (9.5, 16.8), (17.1, 12)), WHITE)],
    'icon_waiting_draftState': [(circle(12, 12, 10.5), (154, 154, 154)), (segment((12, 6.5), (12, 12), 2.2), WHITE), (segment((12, 12), (15.8, 14.4), 2.2), WHITE)],
    'image_selected_tag': [(circle(12, 12, 10.5), (46, 170, 90)), (segment((7, 12.5), (10.5, 16), 2.4), WHITE), (segment((10.5, 16), (17.2, 8.6), 2.4), WHITE)],
    'icon_failure_draftState': [(circle(12, 12, 10.5), (229, 72, 61)), (rect(10.7, 5.8, 2.6, 8.2), WHITE), (circle(12, 17.4, 1.5), WHITE)],
}

def render(shapes, SIZE):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) * 24 / SIZE
                    y = (py + (sy + 0.5) / SS) * 24 / SIZE
                    colour = None
                    for shape, fill in shapes:
                        if shape(x, y):
                            colour = fill
                    if colour:
                        for i in range(3):
                            acc[i] += colour[i]
                        acc[3] += 1
            n = SS * SS
            alpha = acc[3] / n
            rgb = [int(round(acc[i] / acc[3])) if acc[3] else 0 for i in range(3)]
            row += bytes(rgb + [int(round(alpha * 255))])
        rows.append(bytes(row))
    return b''.join(rows)

def png(pixels, SIZE):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(pixels, 9)) + chunk(b'IEND', b'')

for name, shapes in ICONS.items():
    with open('../%s@2x.png' % name, 'wb') as out:
        size = 52 if name == 'image_selected_tag' else 32
        out.write(png(render(shapes, size), size))
