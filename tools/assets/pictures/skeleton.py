"""The sample skeleton: the splash screen's little doctor in two pieces, a body and a waving arm,
and the skeleton file that hangs them on bones (Skeleton_Doctor.json, our own JSON format).

Drawn in view units y down; the arm's pivot (the shoulder) is at the bottom centre of its picture.
"""
import json
import os

from registry import picture
from style import *

BODY_W, BODY_H = 240, 300
ARM_W, ARM_H = 64, 150


@picture('Skeleton_Body.png', BODY_W, BODY_H,
         'the sample skeleton\'s body: the little doctor without his right arm',
         'the engine demo and the skeleton tests; shown unscaled', stretch=None)
def body(c, p):
    cx = BODY_W / 2
    for s in (-1, 1):  # legs and shoes
        c.rect(cx + s * 28 - 16, 228, 32, 50, r=10, fill=SHIRT_D, sw=4)
        c.ellipse(cx + s * 32, 282, 26, 12, fill=DARK, sw=4)
    c.rect(cx - 70, 130, 140, 110, r=26, fill=WHITE, sw=5)  # coat
    c.path('M%s,%s L%s,%s L%s,%s' % (f(cx - 22), f(134), f(cx), f(180), f(cx + 22), f(134)),
           fill=SHIRT, sw=4)
    c.rect(cx - 96, 140, 34, 80, r=16, fill=WHITE, sw=4)  # the left arm, at his side
    c.circle(cx - 79, 226, 15, fill=SKIN, sw=4)
    c.rect(cx - 16, 110, 32, 26, r=10, fill=SKIN, sw=4)  # neck
    hy = 70
    c.ellipse(cx, hy, 64, 60, fill=SKIN, sw=5)
    c.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx - 66), f(hy), f(cx - 66), f(hy - 76), f(cx + 66), f(hy - 78), f(cx + 66), f(hy),
        f(cx + 36), f(hy - 44), f(cx - 36), f(hy - 44), f(cx - 66), f(hy)), fill=HAIR, sw=5)
    for ex in (cx - 24, cx + 24):
        eye(c, ex, hy + 6, 12, look=(0.1, 0.1))
    cheeks(c, cx - 44, cx + 44, hy + 26, 11)
    smile(c, cx, hy + 34, 36, open_mouth=True)


@picture('Skeleton_Arm.png', ARM_W, ARM_H,
         'the sample skeleton\'s right arm, raised, the hand at the top',
         'the engine demo and the skeleton tests; its pivot is the bottom centre', stretch=None)
def arm(c, p):
    cx = ARM_W / 2
    c.rect(cx - 17, 30, 34, ARM_H - 34, r=16, fill=WHITE, sw=4)
    c.circle(cx, 24, 18, fill=SKIN, sw=4)


def skeleton_file():
    """Bones: root at the feet, body above it, the arm at the right shoulder. Rotations are in
    degrees anticlockwise; a negative key turns the arm clockwise (a wave outwards)."""
    wave = [[0, 0], [0.3, -35], [0.6, 0], [0.9, -35], [1.2, 0]]
    return {
        'bones': [
            {'name': 'root'},
            {'name': 'body', 'parent': 'root', 'y': 0},
            {'name': 'arm', 'parent': 'body', 'x': 62, 'y': 160},
        ],
        'slots': [
            {'name': 'arm', 'bone': 'arm', 'picture': 'Skeleton_Arm.png', 'x': 0,
             'y': ARM_H / 2 - 10},
            {'name': 'body', 'bone': 'body', 'picture': 'Skeleton_Body.png', 'x': 0,
             'y': BODY_H / 2},
        ],
        'animations': [
            {'name': 'wave', 'duration': 1.2, 'bones': [{'bone': 'arm', 'rotate': wave}]},
            {'name': 'tap_jump', 'duration': 0.5,
             'bones': [{'bone': 'root', 'translate': [[0, 0, 0], [0.25, 0, 40], [0.5, 0, 0]]}]},
            {'name': 'fade_arm', 'duration': 1.0, 'slots': [{'slot': 'arm', 'alpha': [[0, 1], [1, 0]]}]},
        ],
    }


MANIFEST_ROW = ('Skeleton_Doctor.json\tskeleton\t-\tthe sample skeleton: the little doctor\'s body '
                'and waving arm on three bones, with the animations wave, tap_jump and fade_arm\t'
                'the engine demo and the skeleton tests\n')


def write_skeleton(out_dir):
    path = os.path.join(out_dir, 'Skeleton_Doctor.json')
    with open(path, 'w') as fh:
        json.dump(skeleton_file(), fh, indent=1, sort_keys=True)
        fh.write('\n')
    return path
