#!/usr/bin/env python3
"""Lays out the folder a web server publishes for the page: index.html, the service worker,
the web app manifest and its icons, and one folder per build (b/BUILD/) with the code and the
packs, so that two builds never share an address and a cache holds one build whole.

Each pack is its files one after the other (gzipped when that saves a tenth or more); which
pack carries which file of the asset pack is packs.tsv's. The page learns the packs, their
sizes and SHA-256 sums, and the build from a table written into index.html.

usage: make_site.py --js JS --wasm WASM --data DIR --table TSV
                    --page DIR --icons DIR --out DIR
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import sys

# The packs the page fetches before the game starts, and those it fetches once the menus show,
# in this order (an operation's card asking for its own puts that first).
FIRST = 'menus'
SOUNDS_LATE = ['music']  # their sounds may start a moment after the menus show
SHARED = 'operations'
PRAISE = 'praise'  # stands for the praise pack of the game's language
ICON_SIZES = [128, 256, 512]
DATA_AT = '/pack/DATA/'


def read_table(path):
    rows = {}
    with open(path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != 2 or not parts[1]:
                sys.exit(f'{path}:{n}: want "file<TAB>pack", got {line!r}')
            rows[parts[0]] = parts[1]
    return rows


def pack_files(data, table):
    """pack name -> [(path in the page's files, path on disk)], every file of DATA placed."""
    packs = {}
    missing = []
    for dirpath, _, names in os.walk(data):
        for name in names:
            disk = os.path.join(dirpath, name)
            rel = os.path.relpath(disk, data).replace(os.sep, '/')
            if rel not in table:
                missing.append(rel)
                continue
            packs.setdefault(table[rel], []).append((DATA_AT + rel, disk))
    if missing:
        sys.exit('packs.tsv places no pack for: ' + ', '.join(sorted(missing)) +
                 ' (run apps/web/list_packs.sh)')
    for files in packs.values():
        files.sort()
    return packs


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def squeeze(raw):
    """The bytes to publish and whether they are gzipped."""
    packed = gzip.compress(raw, 9, mtime=0)
    return (packed, True) if len(packed) <= len(raw) * 0.9 else (raw, False)


def build_pack(files):
    blob = bytearray()
    entries = []
    for at, disk in files:
        with open(disk, 'rb') as f:
            data = f.read()
        entries.append([at, len(blob), len(data)])
        blob += data
    return bytes(blob), entries


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    for name in ('js', 'wasm', 'data', 'table', 'page', 'icons', 'out'):
        ap.add_argument('--' + name, required=True)
    a = ap.parse_args()

    table = read_table(a.table)
    published = {}  # path in the build's folder -> bytes
    index = {}
    for name, files in sorted(pack_files(a.data, table).items()):
        raw, entries = build_pack(files)
        body, gz = squeeze(raw)
        url = f'packs/{name}.pack' + ('.gz' if gz else '')
        published[url] = body
        index[name] = {'url': url, 'bytes': len(body), 'sha256': sha256(body), 'gzip': gz,
                       'files': entries}
    with open(a.js, 'rb') as f:
        published['pretend-surgery.js'] = f.read()
    with open(a.wasm, 'rb') as f:
        wasm = f.read()
    wasm_gz = gzip.compress(wasm, 9, mtime=0)
    published['pretend-surgery.wasm'] = wasm
    published['pretend-surgery.wasm.gz'] = wasm_gz
    with open(os.path.join(a.page, 'page.js'), 'rb') as f:
        published['page.js'] = f.read()
    templates = {}
    for name in ('index.html', 'sw.js', 'manifest.webmanifest'):
        with open(os.path.join(a.page, name), encoding='utf-8') as f:
            templates[name] = f.read()

    digest = hashlib.sha256()
    for path in sorted(published):
        digest.update(path.encode() + b'\0' + published[path])
    for name in sorted(templates):
        digest.update(templates[name].encode())
    build = digest.hexdigest()[:12]

    parts = {name: [SHARED, name, PRAISE] for name in index
             if name not in (FIRST, SHARED) and name not in SOUNDS_LATE
             and not name.startswith(PRAISE + '-')}
    config = {
        'build': build,
        'base': f'b/{build}/',
        'first': FIRST,
        'later': SOUNDS_LATE + [SHARED, PRAISE] + sorted(parts),
        'soundsLate': SOUNDS_LATE,
        'parts': parts,
        'packs': index,
        'wasm': {'url': 'pretend-surgery.wasm.gz', 'plain': 'pretend-surgery.wasm',
                 'bytes': len(wasm_gz), 'sha256': sha256(wasm_gz)},
    }
    icons = [f'icons/icon-{s}.png' for s in ICON_SIZES]
    shell = ['index.html', 'manifest.webmanifest'] + icons + [
        f'b/{build}/{p}' for p in ('page.js', 'pretend-surgery.js', 'pretend-surgery.wasm.gz',
                                   index[FIRST]['url'])]
    sizes = {f'b/{build}/{p}': len(body) for p, body in published.items()}

    # The folder: the old build's files go, so the server publishes one build only.
    shutil.rmtree(os.path.join(a.out, 'b'), ignore_errors=True)
    base = os.path.join(a.out, 'b', build)
    for path, body in published.items():
        os.makedirs(os.path.dirname(os.path.join(base, path)), exist_ok=True)
        with open(os.path.join(base, path), 'wb') as f:
            f.write(body)
    os.makedirs(os.path.join(a.out, 'icons'), exist_ok=True)
    for s, path in zip(ICON_SIZES, icons):
        shutil.copyfile(os.path.join(a.icons, f'{s}x{s}', 'apps', 'pretend-surgery.png'),
                        os.path.join(a.out, path))
    fill = {
        '@BUILD@': build,
        '@PAGE_CONFIG@': json.dumps(config, separators=(',', ':')),
        '@SHELL@': json.dumps(shell),
        '@SIZES@': json.dumps(sizes, sort_keys=True),
    }
    for name, text in templates.items():
        for key, value in fill.items():
            text = text.replace(key, value)
        with open(os.path.join(a.out, name), 'w', encoding='utf-8') as f:
            f.write(text)
    print(f'make_site: build {build}, {len(index)} packs')


if __name__ == '__main__':
    main()
