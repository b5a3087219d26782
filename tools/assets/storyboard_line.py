#!/usr/bin/env python3
"""One line of a contact sheet: screenshots side by side, each with a caption under it.

usage: storyboard_line.py OUT.png PICTURE=CAPTION...

The pictures are the game's own screenshots (--storyboard DIR or --screenshot S:FILE), shown
at a quarter of their size; needs rsvg-convert and optipng (scripts/setup --assets).
"""
import base64
import struct
import subprocess
import sys

W, H, GAP, TEXT = 192, 256, 8, 34


def size(png):
    with open(png, 'rb') as fh:
        head = fh.read(24)
    return struct.unpack('>II', head[16:24])


def esc(s):
    return s.replace('&', '&amp;').replace('<', '&lt;')


def main():
    if len(sys.argv) < 3 or any('=' not in a for a in sys.argv[2:]):
        sys.exit(__doc__)
    out, items = sys.argv[1], [a.split('=', 1) for a in sys.argv[2:]]
    width = len(items) * (W + GAP) + GAP
    height = H + TEXT + 2 * GAP
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><rect width="%d" height="%d" fill="#ffffff"/>' % (width, height, width, height)]
    for i, (png, caption) in enumerate(items):
        w, h = size(png)
        k = min(W / w, H / h)
        x, y = GAP + i * (W + GAP) + (W - w * k) / 2, GAP + (H - h * k) / 2
        with open(png, 'rb') as fh:
            b64 = base64.b64encode(fh.read()).decode()
        svg.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" xlink:href="data:image/png;base64,%s"/>'
                   % (x, y, w * k, h * k, b64))
        lines = caption.split('|')
        for j, line in enumerate(lines):
            svg.append('<text x="%.1f" y="%d" font-family="DejaVu Sans" font-size="12" text-anchor="middle">%s</text>'
                       % (GAP + i * (W + GAP) + W / 2, GAP + H + 14 + 14 * j, esc(line)))
    svg.append('</svg>')
    r = subprocess.run(['rsvg-convert', '-o', out], input=''.join(svg).encode(), capture_output=True)
    if r.returncode != 0:
        sys.exit('storyboard_line: rsvg-convert failed: %s' % r.stderr.decode().strip())
    subprocess.run(['optipng', '-quiet', '-o2', '-strip', 'all', out], check=True)
    print(out)


if __name__ == '__main__':
    main()
