#!/usr/bin/env python3
"""Lays out the browser page's folder around the compiled game (called by scripts/build-web.sh).

web-page.py PACKAGE PAGE

- Packs the assets in PACKAGE into two downloads: lustra-first.data with what the first screens need (the patterns
  of web/first.txt) and lustra-rest.data with the rest, fetched while the player plays. The first one also holds,
  for each later picture, its PNG header (the game reads a picture's size before drawing it), and an empty file for
  each later sound, so the game finds every name from the start.
- Leaves the share pictures (one for each jewel level, shared only when the player asks) as files of their own
  under PAGE/assets, fetched when one is shared; the first package holds their PNG headers.
- Also writes each later language table as a file of its own under PAGE/assets: the page fetches the player's one
  beside the first package, so a start in that language does not wait for the rest.
- Writes index.html and sw.js with the page's texts, the files' sizes and a version made from the files' contents,
  so a changed build is a new version for the service worker.
"""
import fnmatch
import hashlib
import json
import os
import struct
import sys

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web')
PNG_HEADER = 33  # the signature and the IHDR chunk, which holds width and height
APART = ['pictures/share_*']  # fetched one by one when asked for, never as part of a package
TABLES = 'lang/*.tsv'  # the language tables: the later ones also lie beside the page, one a file


def assets(package):
    for folder, _, names in os.walk(package):
        for name in sorted(names):
            full = os.path.join(folder, name)
            yield os.path.relpath(full, package).replace(os.sep, '/'), full


def write_file(path, data):
    # Rewritten only when it changed, so an unchanged file keeps its time and its cached copies.
    if os.path.exists(path) and open(path, 'rb').read() == data:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + '.new', 'wb') as out:
        out.write(data)
    os.replace(path + '.new', path)


def write_pack(path, files, header=None):
    header = dict(header or {}, files=[[name, len(data)] for name, data in files])
    head = json.dumps(header, separators=(',', ':')).encode()
    write_file(path, struct.pack('<I', len(head)) + head + b''.join(data for _, data in files))


def first_patterns():
    lines = open(os.path.join(WEB, 'first.txt'), encoding='utf-8').read().splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith('#')]


def pack(package, page):
    patterns = first_patterns()
    first, rest, later, apart, matched = [], [], [], [], set()
    for name, full in assets(package):
        data = open(full, 'rb').read()
        hits = [p for p in patterns if fnmatch.fnmatchcase(name, p)]
        if hits:
            matched.update(hits)
            first.append((name, data))
            continue
        if any(fnmatch.fnmatchcase(name, p) for p in APART):
            write_file(os.path.join(page, 'assets', name), data)
            apart.append(name)
        else:
            rest.append((name, data))
            later.append(name)
            if fnmatch.fnmatchcase(name, TABLES):
                write_file(os.path.join(page, 'assets', name), data)
        first.append((name, data[:PNG_HEADER] if name.endswith('.png') else b''))
    # A pattern that names nothing is a misspelt asset, which would quietly come late.
    unmatched = [p for p in patterns if p not in matched]
    if unmatched:
        sys.exit('web-page: web/first.txt names no asset with ' + ', '.join(unmatched))
    write_pack(os.path.join(page, 'lustra-first.data'), first, {'later': later, 'apart': apart})
    write_pack(os.path.join(page, 'lustra-rest.data'), rest)
    return ['assets/' + name for name in later if fnmatch.fnmatchcase(name, TABLES)]


def texts(package):
    rows = [line.split('\t') for line in open(os.path.join(WEB, 'texts.tsv'), encoding='utf-8').read().splitlines()
            if line and not line.startswith('#')]
    keys, table = rows[0][1:], {}
    for row in rows[1:]:
        entry = dict(zip(keys, row[1:]))
        lang = os.path.join(package, 'lang', row[0] + '.tsv')
        for line in open(lang, encoding='utf-8').read().splitlines():
            key, _, value = line.partition('\t')
            if key == 'BtnRetry':
                entry['retry'] = value
        table[row[0]] = entry
    return table


# What the page downloads before the game starts, and the files the service worker keeps for an offline start.
BEFORE_START = ['lustra.js', 'lustra.wasm', 'lustra-first.data']
PAGE_FILES = ['index.html', 'lustra.js', 'lustra.wasm', 'lustra-first.data', 'lustra-rest.data',
              'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable.png']


def fill(template, page, values):
    text = open(os.path.join(WEB, template), encoding='utf-8').read()
    for mark, value in values.items():
        if mark not in text:
            sys.exit(f'web-page: {template} has no {mark}')
        text = text.replace(mark, value)
    open(os.path.join(page, template), 'w', encoding='utf-8').write(text)


def main():
    package, page = sys.argv[1], sys.argv[2]
    tables = pack(package, page)
    sizes = {name: os.path.getsize(os.path.join(page, name)) for name in BEFORE_START}
    digest = hashlib.sha256()
    for name in ['lustra.js', 'lustra.wasm', 'lustra-first.data', 'lustra-rest.data', 'manifest.webmanifest']:
        digest.update(open(os.path.join(page, name), 'rb').read())
    for template in ['index.html', 'sw.js', 'texts.tsv']:
        digest.update(open(os.path.join(WEB, template), 'rb').read())
    version = digest.hexdigest()[:12]
    fill('index.html', page, {'/*@TEXTS@*/{}': json.dumps(texts(package), ensure_ascii=False, separators=(',', ':')),
                              '/*@SIZES@*/{}': json.dumps(sizes), '@VERSION@': version})
    # The later language tables are kept too, so an offline start in the player's language has its table at once.
    fill('sw.js', page, {'@VERSION@': version, '/*@FILES@*/[]': json.dumps(PAGE_FILES + tables)})
    print(f'web-page: version {version}, first {sizes["lustra-first.data"]} bytes, '
          f'rest {os.path.getsize(os.path.join(page, "lustra-rest.data"))} bytes')


if __name__ == '__main__':
    main()
