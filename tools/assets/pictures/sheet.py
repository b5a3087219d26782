#!/usr/bin/env python3
"""Contact sheet of the picture pack: every picture with its name, on a few PNG pages.

Pictures that the game shows in its 0.8-squashed layers are shown squashed here too, as the
player sees them. usage: sheet.py DATA_DIR OUT_DIR [--only SUBSTRING]...
"""
import base64
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import registry  # noqa: E402
import levels  # noqa: E402

levels.load_pictures()

COLS, ROWS, CW, CH = 6, 5, 250, 240


def esc(s):
    return s.replace('&', '&amp;').replace('<', '&lt;')


def page(items, data):
    w, h = COLS * CW, ROWS * CH
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><defs><pattern id="ck" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#a9b6c4"/><rect width="8" height="8" fill="#c6d0da"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#c6d0da"/></pattern></defs>'
           '<rect width="%d" height="%d" fill="#ffffff"/>' % (w, h, w, h)]
    for i, p in enumerate(items):
        x, y = (i % COLS) * CW, (i // COLS) * CH
        path = os.path.join(data, p.name)
        if not os.path.exists(path):
            continue
        with open(path, 'rb') as fh:
            b64 = base64.b64encode(fh.read()).decode()
        sw = p.w * (0.8 if p.stretch == 'x' else 1)
        sh = p.h * (0.8 if p.stretch == 'y' else 1)
        k = min((CW - 16) / sw, (CH - 40) / sh, 1.0 if max(sw, sh) < 200 else 9)
        dw, dh = sw * k, sh * k
        ox, oy = x + (CW - dw) / 2, y + 6 + (CH - 40 - dh) / 2
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="url(#ck)" stroke="#bbb"/>' % (ox, oy, dw, dh))
        out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" preserveAspectRatio="none" '
                   'xlink:href="data:image/png;base64,%s"/>' % (ox, oy, dw, dh, b64))
        out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="12" text-anchor="middle">%s</text>'
                   % (x + CW / 2, y + CH - 20, esc(p.name)))
        out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="10" fill="#777" text-anchor="middle">'
                   '%dx%d</text>' % (x + CW / 2, y + CH - 7, p.w, p.h))
    out.append('</svg>')
    return ''.join(out)


def scene_page(title, rows, data, pics):
    import scenes
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="768" '
           'height="1064"><rect width="768" height="1064" fill="#222"/>']
    for name, x, y, ex in rows:
        p = pics.get(name)
        path = os.path.join(data, name)
        if p is None or not os.path.exists(path):
            continue
        with open(path, 'rb') as fh:
            b64 = base64.b64encode(fh.read()).decode()
        ax, ay = ex.get('anchor', (0.5, 0.5))
        sx, sy = ex.get('sx', 1.0), ex.get('sy', 1.0)
        w, h = p.w * sx, p.h * sy * 0.8
        X, Y = scenes.layer_to_screen(x, y)
        tr = ' transform="rotate(%s %s %s)"' % (ex['rot'], X, Y) if ex.get('rot') else ''
        if ex.get('flip'):
            tr = ' transform="translate(%.1f 0) scale(-1 1)%s"' % (2 * (X - ax * w) + w, tr[12:-1] and ' ' + tr[12:-1] or '')
        out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" opacity="%s" preserveAspectRatio="none"%s '
                   'xlink:href="data:image/png;base64,%s"/>' % (X - ax * w, Y - (1 - ay) * h, w, h, ex.get('op', 1), tr, b64))
    out.append('<rect y="1024" width="768" height="40" fill="#fff"/><text x="10" y="1050" font-family="DejaVu Sans" '
               'font-size="20">%s</text></svg>' % esc(title))
    return ''.join(out)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--only')]
    only = [a.split('=', 1)[1] for a in sys.argv[1:] if a.startswith('--only=')]
    if len(args) != 2:
        sys.exit(__doc__)
    data, out = args
    os.makedirs(out, exist_ok=True)
    pics = [p for p in registry.PICTURES if not only or any(s in p.name for s in only)]
    n = COLS * ROWS
    pages = [pics[i:i + n] for i in range(0, len(pics), n)]

    def one(k):
        svg = os.path.join(out, 'sheet-%02d.svg' % (k + 1))
        with open(svg, 'w') as fh:
            fh.write(page(pages[k], data))
        subprocess.run(['rsvg-convert', '-o', svg[:-4] + '.png', svg], check=True)
        os.remove(svg)
        return svg[:-4] + '.png'
    with ThreadPoolExecutor() as ex:
        for f in ex.map(one, range(len(pages))):
            print(f)
    import scenes
    byname = {p.name: p for p in registry.PICTURES}
    for k, (title, rows) in enumerate(scenes.SCENES):
        if only and not any(s in title for s in only):
            continue
        svg = os.path.join(out, 'scene-%02d.svg' % (k + 1))
        with open(svg, 'w') as fh:
            fh.write(scene_page(title, rows, data, byname))
        subprocess.run(['rsvg-convert', '-o', svg[:-4] + '.png', svg], check=True)
        os.remove(svg)
        print(svg[:-4] + '.png')


if __name__ == '__main__':
    main()
