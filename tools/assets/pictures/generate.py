#!/usr/bin/env python3
"""Writes every picture of the pack: SVG -> rsvg-convert -> optipng -> assets/DATA/<name>.png, plus
manifest.tsv and assets/parts.tsv (named boxes inside pictures, in node space: x, y from the
bottom-left, in pixels).

usage: generate.py [--out DIR] [--manifest FILE] [--parts FILE] [--svg DIR] [--only SUBSTRING]...
                   [--no-optimise]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import registry  # noqa: E402
import levels  # noqa: E402
import skeleton  # noqa: E402

levels.load_pictures()  # each module registers its pictures

ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))


def render(p, svgdir, outdir, optimise):
    svg = os.path.join(svgdir, p.name[:-4] + '.svg')
    png = os.path.join(outdir, p.name)
    with open(svg, 'w') as fh:
        fh.write(p.svg())
    r = subprocess.run(['rsvg-convert', '-w', str(p.w), '-h', str(p.h), '-o', png, svg],
                       capture_output=True, text=True)
    if r.returncode != 0:
        return '%s: rsvg-convert failed: %s' % (p.name, r.stderr.strip())
    if optimise:
        subprocess.run(['optipng', '-quiet', '-o2', '-strip', 'all', png], capture_output=True)
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--out', default=os.path.join(ROOT, 'assets', 'DATA'))
    ap.add_argument('--manifest', default=os.path.join(HERE, 'manifest.tsv'))
    ap.add_argument('--parts', default=os.path.join(ROOT, 'assets', 'parts.tsv'),
                    help='where the named parts of pictures are listed')
    ap.add_argument('--svg', help='keep the SVG sources in this folder')
    ap.add_argument('--only', action='append', default=[], help='render only names containing this')
    ap.add_argument('--no-optimise', action='store_true')
    a = ap.parse_args()
    if not shutil.which('rsvg-convert'):
        sys.exit('rsvg-convert is missing: apt-get install librsvg2-bin')
    optimise = not a.no_optimise
    if optimise and not shutil.which('optipng'):
        # Without it every picture comes out a different (larger) file than the pack's.
        sys.exit('optipng is missing: apt-get install optipng (or scripts/setup --assets); '
                 '--no-optimise renders without it, but the files then differ from the pack\'s')
    os.makedirs(a.out, exist_ok=True)
    svgdir = a.svg or tempfile.mkdtemp(prefix='pictures-svg-')
    os.makedirs(svgdir, exist_ok=True)
    todo = [p for p in registry.PICTURES if not a.only or any(s in p.name for s in a.only)]
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as ex:
        errors = [e for e in ex.map(lambda p: render(p, svgdir, a.out, optimise), todo) if e]
    if not a.svg:
        shutil.rmtree(svgdir, ignore_errors=True)
    for e in errors:
        print(e, file=sys.stderr)
    if not a.only or any(s in 'Skeleton_Doctor.json' for s in a.only):
        skeleton.write_skeleton(a.out)
    if not a.only:
        with open(a.manifest, 'w') as fh:
            fh.write('name\tkind\tsize\tshows\treason\n')
            for p in sorted(registry.PICTURES, key=lambda p: p.name.lower()):
                fh.write('%s\tpicture\t%dx%d\t%s\t%s\n' % (p.name, p.w, p.h, p.shows, p.reason))
            fh.write(skeleton.MANIFEST_ROW)
        with open(a.parts, 'w') as fh:
            fh.write('name\tpart\tx\ty\tw\th\n')
            for row in sorted(registry.PARTS):
                fh.write('%s\t%s\t%.0f\t%.0f\t%.0f\t%.0f\n' % row)
    print('pictures: %d rendered%s' % (len(todo) - len(errors), ', %d failed' % len(errors) if errors else ''))
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
