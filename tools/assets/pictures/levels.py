"""The game's level table, Classes/shell/LevelTable.h, read as text: one LEVEL(...) row per level.

The pictures of an operation come from the module its row names; the level cards are the
rows' card pictures. A new operation is one more row there (and its module here).
"""
import importlib
import os
import re

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'Classes',
                     'shell', 'LevelTable.h')
ROW = re.compile(r'^LEVEL\((.*)\)\s*$')


def rows():
    with open(TABLE) as fh:
        return [[f.strip() for f in m.group(1).split(',')] for m in map(ROW.match, fh) if m]


def cards():
    """The card pictures, level 1 first."""
    return [r[2].strip('"') for r in rows()]


def load_pictures():
    """Registers every picture: the shared ones, the menus' and each level's module."""
    for name in ['common', 'menus', 'skeleton'] + [r[3] for r in rows()]:
        importlib.import_module(name)
