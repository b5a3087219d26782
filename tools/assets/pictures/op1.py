"""The first operation (heart): the room, the patient on the bed, the chest in all its stages,
the heart with its covers and bones, the zoom popup of the heart, and the twenty-one tools.
The second and third operations reuse the room and the patient.

Layout numbers are the layer coordinates of the heart operations' scene (y up, the scene moved
down by 130 as the second operation places it); the first operation's own numbers are 130 lower.
"""
import math
from registry import add, picture, area, hand_tool, icon, tip_view, part, find, working_end, SQUASH
from style import *

area('operation 1')
OFF = 130


def L1(x, y):
    """A first-operation layer point in the shared heart-scene coordinates."""
    return (x, y + OFF)


# ================================================================ the room and the patient
# 56 px taller than the window: the operations that move their layer down place the room a
# little low, and the extra wall and floor keep the window's edges covered there too.
ROOM_PAD = 28


@picture('Ph1_bg.png', 768, 1024 + 2 * ROOM_PAD,
         'the operating room: mint walls, a lamp, tiled floor and the long bed',
         'full screen and 56 px taller (y scale 1.25 in the 0.8 layer, so 1:1 on screen; no bare '
         'edge where the layer is moved down)', stretch=None)
def room(c, p):
    c.rect(0, 0, 768, 1024 + 2 * ROOM_PAD, fill='#e6f8f2', stroke=None)
    c.rect(0, 1024 + ROOM_PAD, 768, ROOM_PAD, fill='#b5d1ea', stroke=None)
    mark = c.begin()
    room_inside(c)
    c.end(mark, tr='translate(0,%d)' % ROOM_PAD)


def room_inside(c):
    c.rect(0, 0, 768, 1024, fill=c.lin('#e6f8f2', '#c9ece2'), stroke=None)
    for x in range(0, 768, 96):
        c.rect(x, 0, 48, 1024, fill=WHITE, stroke=None, op=0.18)
    c.rect(0, 700, 768, 18, fill=MINT, stroke=None, op=0.5)
    # ceiling lamp
    c.path('M300,0 L330,70 L438,70 L468,0 Z', fill=STEEL, sw=4)
    c.ellipse(384, 74, 88, 16, fill=LEMON, sw=4)
    c.ellipse(384, 74, 60, 8, fill=WHITE, stroke=None, op=0.8)
    # wall sign with a cross
    c.rect(600, 120, 110, 110, r=22, fill=WHITE, sw=4)
    c.rect(641, 140, 28, 70, r=6, fill=CORAL, stroke=None)
    c.rect(620, 161, 70, 28, r=6, fill=CORAL, stroke=None)
    # a tall window left of the bed, below the level button wherever an operation places the room
    c.rect(14, 178, 72, 150, r=14, fill=c.lin('#bfe9ff', '#e8f7ff'), sw=4)
    c.line(50, 180, 50, 326, sw=4)
    c.line(16, 250, 84, 250, sw=4)
    c.ellipse(32, 212, 11, 14, fill=WHITE, stroke=None, op=0.9)
    # floor
    c.rect(0, 880, 768, 144, fill=c.lin('#cfe3f5', '#b5d1ea'), stroke=None)
    for x in range(-40, 800, 80):
        c.line(x, 880, x - 60, 1024, stroke=WHITE, sw=3, op=0.5)
    c.line(0, 940, 768, 940, stroke=WHITE, sw=3, op=0.5)
    # the bed's foot end: the head end (headboard and the top of the mattress) is drawn with the
    # pillow, so it lies where the patient lies in every operation that shows him
    c.rect(BED_X0, BED_BG_TOP, BED_X1 - BED_X0, 1024, fill=bed_fill(c), stroke=None)
    c.line(BED_X0, BED_BG_TOP, BED_X0, 1024 + ROOM_PAD, sw=5)
    c.line(BED_X1, BED_BG_TOP, BED_X1, 1024 + ROOM_PAD, sw=5)
    c.line(BED_X0 + 20, BED_BG_TOP, BED_X0 + 20, 1024 + ROOM_PAD, stroke='#cfe0f2', sw=4)
    c.line(BED_X1 - 20, BED_BG_TOP, BED_X1 - 20, 1024 + ROOM_PAD, stroke='#cfe0f2', sw=4)
    for x in (150, 618):
        c.rect(x - 10, 1064, 20, 100, fill=STEEL_D, sw=3)


# The bed in screen units (x from the left, as drawn in both the room and the pillow picture).
# Its foot end is in the room and its head end in the pillow picture, which overlap: the room's
# part starts at BED_BG_TOP (screen, first operation), and the pillow picture's mattress reaches
# at least 70 below that in the first operation and 100 in the others (their room sits 26
# higher and their patient 26 lower), so the join is always covered.
BED_X0, BED_X1 = 110, 658
BED_BG_TOP = 400


def bed_fill(c):
    # Across the bed only, so the room's part and the pillow picture's part match where they meet.
    return c.lin('#ffffff', '#eaf2fb', 0, 0, 1, 0)


def body_frame(p):
    return p.frame((297, 512))


def draw_patient(c, p, eyes_closed_only=False, asleep=False):
    P = body_frame(p)
    k = SQUASH

    def E(x, y, rx, ry, **kw):
        X, Y = P(x, y)
        return c.ellipse(X, Y, rx, ry * k, **kw)

    def path_pts(points, **kw):
        return c.path(smooth_closed([P(x, y) for x, y in points]), **kw)

    hx, hy = 392, 868          # head centre
    if eyes_closed_only:
        for ex in (hx - 42, hx + 42):
            X, Y = P(ex, hy + 6)
            c.ellipse(X, Y, 21, 20, fill=SKIN, stroke=None)
            c.path('M%s,%s q21,14 42,0' % (f(X - 21), f(Y - 2)), fill=None, sw=5)
            c.path('M%s,%s l-7,6 M%s,%s l7,6' % (f(X - 17), f(Y + 5), f(X + 17), f(Y + 5)), fill=None, sw=3)
        if asleep:
            # the open smile covered by a small, calm one
            hX, hY = P(hx, hy)
            c.rect(hX - 33, hY + 52, 66, 35, r=14, fill=SKIN, stroke=None)
            smile(c, hX, hY + 62, 34, sw=4.5)
        return
    # blanket over the legs
    path_pts([(190, 345), (400, 330), (610, 345), (625, 10), (175, 10)], fill=c.lin('#c8b8ff', '#a993f2'), sw=5)
    for yy in (260, 170, 80):
        c.path(smooth_open([P(200, yy), P(400, yy + 18), P(600, yy)]), fill=None, stroke=WHITE, sw=4, op=0.45)
    # arms (behind the torso)
    for side in (-1, 1):
        sh = (397 + side * 150, 650)
        el = (397 + side * 208, 445)
        wr = (397 + side * 222, 272)
        c.path(smooth_open([P(*sh), P(*el), P(*wr)]), fill=None, stroke=OUT, sw=66)
        c.path(smooth_open([P(*sh), P(*el), P(*wr)]), fill=None, stroke=SKIN, sw=58)
        X, Y = P(wr[0] + side * 4, wr[1] - 40)
        c.ellipse(X, Y, 34, 40, fill=SKIN, sw=4)
        c.path('M%s,%s q%s,-10 %s,6' % (f(X - side * 8), f(Y - 26), f(side * 16), f(side * 26)), fill=None, sw=3)
    # shorts
    path_pts([(250, 360), (397, 352), (545, 360), (556, 300), (397, 290), (240, 300)], fill=SHORTS, sw=5)
    # torso
    torso = [(397, 712), (490, 700), (556, 655), (566, 560), (548, 440), (545, 350), (397, 338),
             (250, 350), (247, 440), (228, 560), (238, 655), (305, 700)]
    path_pts(torso, fill=SKIN, sw=5)
    # gentle side shading (kept away from the middle of the chest, where the chest pictures lie)
    for side in (-1, 1):
        X, Y = P(397 + side * 150, 500)
        c.ellipse(X, Y, 18, 130, fill=SKIN_D, stroke=None, op=0.35)
    X, Y = P(397, 372)
    c.ellipse(X, Y, 8, 6, fill=SKIN_D, sw=3)                  # belly button
    # neck and head
    X, Y = P(395, 735)
    c.rect(X - 42, Y - 40, 84, 60, r=20, fill=SKIN, sw=5)
    c.path('M%s,%s q42,22 84,0' % (f(X - 42), f(Y + 8)), fill=None, stroke=SKIN_D, sw=5)
    hX, hY = P(hx, hy)
    for side in (-1, 1):
        c.ellipse(hX + side * 122, hY + 10, 24, 30, fill=SKIN, sw=5)
    c.ellipse(hX, hY, 122, 112, fill=SKIN, sw=5)
    # hair
    c.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(hX - 124), f(hY - 4), f(hX - 130), f(hY - 120), f(hX + 130), f(hY - 130), f(hX + 124), f(hY - 4),
        f(hX + 100), f(hY - 50), f(hX + 40), f(hY - 62), f(hX + 10), f(hY - 40),
        f(hX - 30), f(hY - 70), f(hX - 100), f(hY - 50), f(hX - 124), f(hY - 4)), fill=HAIR, sw=5)
    c.path('M%s,%s q30,-26 66,-20' % (f(hX - 70), f(hY - 78)), fill=None, stroke=HAIR_D, sw=5)
    # face
    for ex in (hx - 42, hx + 42):
        X, Y = P(ex, hy + 6)
        eye(c, X, Y, 19, look=(0.15, 0.2))
    cheeks(c, hX - 78, hX + 78, hY + 34, 18)
    smile(c, hX, hY + 58, 52, open_mouth=True)
    c.path('M%s,%s q6,10 0,14' % (f(hX), f(hY + 16)), fill=None, stroke=SKIN_D, sw=4)
    for ex in (hx - 42, hx + 42):
        X, Y = P(ex, hy + 42)
        c.path('M%s,%s q16,-10 32,0' % (f(X - 16), f(Y)), fill=None, sw=4)


@picture('Ph1_body.png', 720, 1000, 'the patient: a smiling boy lying on his back, bare chest, arms at his sides, '
         'orange shorts and a lilac blanket', 'the chest midline (x 397) and the head (about 392, 850) sit where '
         'the tools and markers act; 720x1000 so the arms and the head fit')
def body(c, p):
    draw_patient(c, p)


def mouth_box(p):
    """The open mouth of draw_patient, in view units of picture p."""
    hX, hY = body_frame(p)(392, 868)
    return (hX - 26, hY + 58, hX + 26, hY + 79)


part('Ph1_body.png', 'mouth', mouth_box(find('Ph1_body.png')))


@picture('Ph1_body1.png', 720, 1000, 'closed eyes only, drawn to lie exactly over the open eyes of Ph1_body.png',
         'same size and position as Ph1_body.png, so the blink lines up')
def body_blink(c, p):
    draw_patient(c, p, eyes_closed_only=True)


@picture('Ph1_bodyAsleep.png', 720, 1000, 'the patient asleep: closed eyes and a small calm smile, drawn to lie '
         'exactly over the face of Ph1_body.png', 'same size and position as Ph1_body.png; shown from the '
         'breathing mask until the operation is over')
def body_asleep(c, p):
    draw_patient(c, p, eyes_closed_only=True, asleep=True)


PILLOW_AT = (388, 875)       # the pillow sprite's place in the heart scenes' coordinates
HEADBOARD_TOP = 16           # view units from the pillow picture's top


@picture('Ph1_Pillow.png', 600, 500, 'the head end of the bed: a blue headboard, the top of the white '
         'mattress and a soft white pillow with a blue stripe, under the head',
         'the bed\'s head end comes with the pillow, so it lies where the patient lies in every operation '
         '(the room holds the foot end); its headboard stays below the level button')
def pillow(c, p):
    # x of the bed as in the room: the picture's left edge is at 388 - 300 = 88 on screen
    dx = PILLOW_AT[0] - p.w / 2
    x0, x1 = BED_X0 - dx, BED_X1 - dx
    head = HEADBOARD_TOP                         # 184 above the pillow's middle
    c.rect(x0 - 14, head, x1 - x0 + 28, 62, r=28, fill=c.lin('#b4d7ff', '#8fbde9'), sw=5)
    c.rect(x0, head + 42, x1 - x0, p.vh, r=36, fill=bed_fill(c), sw=5)
    c.rect(x0 + 20, head + 64, x1 - x0 - 40, p.vh, r=26, fill=None, stroke='#cfe0f2', sw=4)
    m = c.begin()
    c.path(smooth_closed([(20, 40), (220, 18), (420, 40), (428, 200), (220, 226), (14, 200)]),
           fill=c.lin(WHITE, '#e3eef9'), sw=5)
    c.path(smooth_open([(40, 120), (220, 100), (400, 120)]), fill=None, stroke=SKY, sw=8, op=0.6)
    for x, y in ((20, 40), (420, 40), (428, 200), (14, 200)):
        c.circle(x, y, 7, fill=WHITE, sw=3)
    c.end(m, tr='translate(%s %s)' % (f((p.vw - 440) / 2), f(p.vh / 2 - 120)))


def headboard_box():
    p = find('Ph1_Pillow.png')
    dx = PILLOW_AT[0] - p.w / 2
    return (BED_X0 - dx - 14, HEADBOARD_TOP, BED_X1 - dx + 14, HEADBOARD_TOP + 62)


part('Ph1_Pillow.png', 'headboard', headboard_box())


# ================================================================ the chest
CHEST = (397, 497)
HOLE = (405, 497)        # centre of the fully opened chest


def chest_pic(name, w, h, draw, shows, reason=''):
    return add(name, w, h, draw, shows, reason)


def line_pic(kind):
    def d(c, p):
        P = p.frame(CHEST)
        x = P(399, 0)[0]
        y0, y1 = P(0, 622)[1], P(0, 366)[1]
        if kind == 'mark':
            c.line(x, y0, x, y1, stroke='#8a63e8', sw=7, dash='16 10')
        elif kind == 'cut':
            c.line(x, y0, x, y1, stroke=RED_D, sw=5)
            c.line(x, y0 + 4, x, y1 - 4, stroke=RED_L, sw=2, op=0.8)
        elif kind == 'open':
            c.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (f(x), f(y0), f(x - 16), f((y0 + y1) / 2), f(x), f(y1),
                                                           f(x + 16), f((y0 + y1) / 2), f(x), f(y0)),
                   fill=c.lin(RED_D, RED, 0, 0, 1, 0, RED_D), stroke=FLESH_D, sw=4)
            c.line(x, y0 + 10, x, y1 - 10, stroke='#8c1f35', sw=3)
        else:  # blood
            import random
            rnd = random.Random(7)
            for i in range(14):
                yy = y0 + 12 + i * (y1 - y0 - 24) / 13
                xx = x + rnd.uniform(-18, 18)
                r = rnd.uniform(9, 15)
                c.ellipse(xx, yy, r * 1.25, r, fill=BLOOD, stroke=RED_D, sw=2.5, rot=rnd.uniform(-30, 30))
            c.line(x, y0 + 6, x, y1 - 6, stroke=BLOOD, sw=16)
            for xx, yy in ((x - 30, y0 + 70), (x + 28, y0 + 140), (x - 26, y1 - 50)):
                c.path(drop_path(xx, yy, 7), fill=BLOOD, stroke=RED_D, sw=2.5)
            for i in range(6):
                c.ellipse(x + rnd.uniform(-15, 15), y0 + 20 + i * 36, 4, 6, fill=RED_L, stroke=None, op=0.7)
    return d


chest_pic('Tool6Line.png', 40, 300, line_pic('mark'), 'a dashed purple marker line down the middle of the chest')
chest_pic('Tool1Line1.png', 40, 300, line_pic('cut'), 'a thin red cut along the marker line')
chest_pic('Tool1Line2.png', 60, 300, line_pic('open'), 'the cut, opened a little: a red slit with pink edges')
chest_pic('Tool1Line3.png', 120, 300, line_pic('blood'), 'blood blobs and drops along the cut',
          'its box (120x300 around the chest work point) is where the wiping tool counts, so it is wide '
          'enough to rub without aiming')


def chest_upper(k):
    def d(c, p):
        P = p.frame(CHEST)
        cx, cy = P(*HOLE)
        cx = P(397 + (HOLE[0] - 397) * (k - 1) / 4, 0)[0]
        rx = 8 + 27.5 * (k - 1)
        ry = (122 + 2 * (k - 1)) * SQUASH
        ox, oy = rx + 26, ry + 30
        skin = c.begin()
        c.ellipse(cx, cy, ox + 4, oy + 10, fill=SKIN, stroke=None)
        c.end(skin, filt=c.blur(4))
        c.ellipse(cx, cy, ox - 2, oy + 4, fill=SKIN, stroke=None)
        if k > 1:
            c.ellipse(cx, cy, rx + 12, ry + 10, fill=FLESH, stroke=None, op=0.9)
        c.ellipse(cx, cy, rx + 3, ry + 3, fill=FLESH_D, stroke=None)
        c.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000" style="mix-blend-mode:normal"/>'
              % (f(cx), f(cy), f(rx), f(ry)))
        # punch the hole: redraw everything through a mask that removes the inner ellipse
        inner = ''.join(c.body[-1:])
        c.body.pop()
        m = c.mask('<rect x="0" y="0" width="%s" height="%s" fill="#fff"/>' % (f(p.vw), f(p.vh)) +
                   '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000"/>' % (f(cx), f(cy), f(rx), f(ry)))
        body = ''.join(c.body)
        c.body[:] = ['<g mask="%s">%s</g>' % (m, body)]
        c.ellipse(cx, cy, rx, ry, fill=None, stroke=OUT, sw=3, op=0.8)
        if k > 1:
            for side in (-1, 1):
                c.path('M%s,%s q%s,%s 0,%s' % (f(cx + side * (rx + 8)), f(cy - ry * 0.7), f(side * 12), f(ry * 0.7),
                                                f(ry * 1.4)), fill=None, stroke=WHITE, sw=3, op=0.5)
    return d


def chest_red(k):
    def d(c, p):
        P = p.frame(CHEST)
        cx, cy = P(397, 497)
        rx = 22 + 27.5 * (k - 1)
        ry = (132 + 2 * (k - 1)) * SQUASH
        c.ellipse(cx, cy, rx, ry, fill=c.rad('#c63a52', '#7e1b31', cx=0.5, cy=0.45, r=0.6), stroke=None)
        for i in range(5):
            c.ellipse(cx + (i - 2) * rx * 0.35, cy + (i % 2) * 14 - 10, rx * 0.12, ry * 0.6, fill='#e0566c',
                      stroke=None, op=0.35)
    return d


for k in range(1, 6):
    chest_pic('Phase1_HeartOpenPartUpper%d.png' % k, 320, 330, chest_upper(k),
              'the chest skin around the opening, frame %d of 5: %s' % (k, 'a closed slit' if k == 1 else
                                                                       'the opening wider' if k < 5 else
                                                                       'fully open, pink edges'),
              'same size and centre in all five frames so the opening grows in place' if k == 1 else '')
    chest_pic('Phase1_HeartOpenPartRed%d.png' % k, 320, 330, chest_red(k),
              'the deep red inside of the chest behind the heart, frame %d of 5' % k)


@picture('Ph1_InnerHeart1.png', 170, 200, 'a cute red cartoon heart with a sleepy smile, resting')
def inner_heart1(c, p):
    draw_inner_heart(c, p, 1.0)


@picture('Ph1_InnerHeart2.png', 170, 200, 'the same heart a little bigger: the beat')
def inner_heart2(c, p):
    draw_inner_heart(c, p, 1.08)


def draw_inner_heart(c, p, s):
    cx, cy = p.vw / 2, p.vh / 2 + 4
    w, h = 150 * s, 140 * s
    c.path(heart_path(cx, cy, w, h), fill=c.rad(HEART_L, HEART_D, cx=0.35, cy=0.3), sw=5)
    c.path('M%s,%s q-6,-30 14,-42 M%s,%s q8,-26 -6,-40' % (f(cx - 18), f(cy - h * 0.26), f(cx + 20), f(cy - h * 0.26)),
           fill=None, stroke='#9a6bd6', sw=9)
    shine(c, cx - w * 0.25, cy - h * 0.2, 16 * s, 9 * s)
    for ex in (-1, 1):
        c.path('M%s,%s q10,8 20,0' % (f(cx + ex * 22 - 10), f(cy)), fill=None, sw=4)
    c.path('M%s,%s q10,10 20,0' % (f(cx - 10), f(cy + 20)), fill=None, sw=4)
    cheeks(c, cx - 40, cx + 40, cy + 14, 11)


def cover(side):
    def d(c, p):
        w, h = p.vw, p.vh
        c.rect(-20 if side < 0 else 6, 6, w + 14, h - 12, r=40, fill=c.lin('#ffd3de', '#f6a9bb', 0, 0, 1, 0), sw=4)
        for i in range(6):
            y = 24 + i * (h - 48) / 5
            c.path(smooth_open([(10, y), (w * 0.5, y + 10), (w - 10, y - 6)]), fill=None, stroke='#ef93a8',
                   sw=3, op=0.7)
        seam = w - 6 if side < 0 else 6
        c.line(seam, 10, seam, h - 10, stroke='#d66f88', sw=5)
    return d


add('Ph1_HeartCover2.png', 136, 250, cover(-1), 'left pink membrane that covers the heart',
    'with its right twin it covers the whole opening in the bones (x 283 to 535)')
add('Ph1_HeartCover1.png', 136, 250, cover(1), 'right pink membrane that covers the heart',
    'with its left twin it covers the whole opening in the bones (x 283 to 535)')


def bone_cover(side):
    def d(c, p):
        w, h = p.vw, p.vh
        c.rect(-30 if side < 0 else 6, 6, w + 24, h - 12, r=50, fill=c.lin('#fff0e8', '#f3cfc4', 0, 0, 1, 0), sw=5)
        for i in range(9):
            y = 20 + i * (h - 40) / 8
            c.path(smooth_open([(8, y), (w * 0.5, y + 12), (w - 8, y - 4)]), fill=None, stroke='#e6b4a8', sw=4, op=0.8)
        seam = w - 6 if side < 0 else 6
        c.line(seam, 10, seam, h - 10, stroke='#d9998c', sw=6)
    return d


add('Ph1_HeartBoneCover2.png', 180, 360, bone_cover(-1), 'left pale tissue flap over the rib bones',
    'shown at 0.7: 126x252, meeting its twin in the middle and covering both bones')
add('Ph1_HeartBoneCover1.png', 180, 360, bone_cover(1), 'right pale tissue flap over the rib bones',
    'shown at 0.7: 126x252, meeting its twin in the middle and covering both bones')

BONE2_RX, BONE2_RY = 98, 114     # layer units, the removable middle piece (the saw path runs around it)


@picture('Ph1_HeartBone1.png', 270, 290, 'the rib bones around the heart, with an oval gap in the middle',
         'its gap is exactly the removable piece Ph1_HeartBone2.png, drawn at the same centre')
def bone1(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    rx, ry = BONE2_RX - 4, (BONE2_RY - 4) * SQUASH
    ox, oy = p.vw / 2 - 8, p.vh / 2 - 8
    hole = c.mask('<rect width="%s" height="%s" fill="#fff"/><ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000"/>'
                  % (f(p.vw), f(p.vh), f(cx), f(cy), f(rx), f(ry)))
    outer = c.clip('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx), f(cy), f(ox), f(oy)))
    g = c.begin()
    c.ellipse(cx, cy, ox, oy, fill=BONE, stroke=None)
    for i in range(7):
        y = 22 + i * (p.vh - 44) / 6
        c.line(0, y, p.vw, y, stroke=BONE_D, sw=10)
    c.end(g, clip=outer)
    c.ellipse(cx, cy, ox, oy, fill=None, sw=5)
    c.end(g, mask=hole)
    c.ellipse(cx, cy, rx, ry, fill=None, stroke=OUT, sw=4)


@picture('Ph1_HeartBone2.png', 206, 240, 'the oval middle piece of the ribs (it can be lifted out), with a '
         'faint dotted edge', 'box 206x240: the piece the assistant holds and the player drags back into place '
         '(held at 70 degrees its box is about 290x270, easy to grab)')
def bone2(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    rx, ry = BONE2_RX, BONE2_RY * SQUASH
    c.ellipse(cx, cy, rx, ry, fill=c.rad(WHITE, BONE_D, cx=0.4, cy=0.35, r=0.8), sw=5)
    for i in range(5):
        y = cy - ry * 0.7 + i * ry * 0.35
        half = rx * math.sqrt(max(0.0, 1 - ((y - cy) / ry) ** 2)) - 10
        c.line(cx - half, y, cx + half, y, stroke=BONE_D, sw=9)
    c.rect(cx - 16, cy - ry + 12, 32, 2 * ry - 24, r=14, fill=BONE, stroke=BONE_D, sw=3)
    c.ellipse(cx, cy, rx - 8, ry - 8, fill=None, stroke='#cdb991', sw=2.5, op=0.9)


@picture('Ph1_Cutterhint.png', 50, 62, 'a small glowing dot of the cutting path around the bone',
         'box 50x62 (50x50 on screen): the saw counts a dot when its tip comes within about 25 px of it')
def cutter_hint(c, p):
    c.circle(25, 25, 19, fill=c.radial_alpha(LEMON, stops=((0, 0.8), (1, 0))), stroke=None)
    c.circle(25, 25, 9, fill=WHITE, stroke=GOLD_D, sw=3.5)


@picture('taka.png', 56, 20, 'one neat blue cross stitch', 'box 56x20: the eleven stitches lie 20 apart along the '
         'cut, so their boxes touch and a needle drawn down the cut meets each one; turned 90 degrees in the heart '
         'repair popup (box 20x56) each of the four is an easy target', stretch=None)
def taka(c, p):
    c.path('M8,4 L48,16 M8,16 L48,4', fill=None, stroke='#2e5fb8', sw=4)
    c.line(4, 10, 52, 10, stroke='#2e5fb8', sw=3)
    for x in (6, 50):
        c.circle(x, 10, 3, fill=SKIN_D, stroke=None)


@picture('Taka_Lotion.png', 150, 300, 'a shiny cream smear over the stitched cut',
         'its box (150x300 over the cut) is where rubbing with the lotion counts')
def lotion(c, p):
    g = c.begin()
    c.path(blob_path(p.vw / 2, p.vh / 2, 52, 112, bumps=8, amp=0.1, seed=3), fill='#fff7fb', stroke=None)
    c.end(g, op=0.85, filt=c.blur(3))
    for i in range(5):
        sparkle(c, 40 + (i % 2) * 70, 40 + i * 42, 8, WHITE)
    c.path(blob_path(p.vw / 2, p.vh / 2, 46, 104, bumps=8, amp=0.1, seed=3), fill=None, stroke='#f4cde0', sw=3)


@picture('TakaPatto.png', 300, 120, 'a big plaster with a soft pad, laid along the cut (shown turned 90 degrees)',
         'drawn lengthwise and turned upright by the game; 300 long covers all eleven stitches', stretch='x')
def patto(c, p):
    w, h = p.vw, p.vh
    c.rect(4, 10, w - 8, h - 20, r=30, fill='#ffe2c7', sw=4)
    c.rect(w * 0.22, 24, w * 0.56, h - 48, r=14, fill=WHITE, stroke='#e8c9a6', sw=3)
    for i in range(4):
        for j in range(2):
            c.circle(22 + i * 8 + (j * 4), 38 + j * 40, 3, fill='#e8c9a6', stroke=None)
            c.circle(w - 22 - i * 8 - (j * 4), 38 + j * 40, 3, fill='#e8c9a6', stroke=None)
    heart = heart_path(w / 2, h / 2, 34, 30)
    c.path(heart, fill=PINK, stroke=None, op=0.8)


# ================================================================ readings and helpers
@picture('Tool1ProgressBack.png', 74, 320, 'an empty glass progress tube with a frame')
def prog_back(c, p):
    c.rect(6, 6, p.vw - 12, p.vh - 12, r=28, fill=WHITE, sw=5)
    c.rect(16, 16, p.vw - 32, p.vh - 32, r=18, fill='#e9f0f7', stroke=STEEL_D, sw=3)
    sparkle(c, p.vw / 2, 6, 9, GOLD)


@picture('Tool1ProgressBar.png', 42, 288, 'the progress filling: green to yellow with soft stripes')
def prog_bar(c, p):
    c.rect(0, 0, p.vw, p.vh, r=14, fill=c.lin(LEMON, GREEN, 0, 0, 0, 1), stroke=None)
    for i in range(10):
        c.path('M0,%s l%s,-16 v10 l-%s,16 z' % (f(10 + i * 24), f(p.vw), f(p.vw)), fill=WHITE, stroke=None, op=0.25)


def heart_meter(beat):
    def d(c, p):
        w, h = p.vw, p.vh
        c.rect(6, 6, w - 12, h - 12, r=22, fill='#3d4a66', sw=5)
        c.rect(18, 18, w - 36, h - 52, r=12, fill='#1f2b45', stroke=None)
        pts_ = [(24, 70), (60, 70), (72, 50 if beat else 62), (84, 96 if beat else 78), (96, 30 if beat else 58),
                (108, 70), (166, 70)]
        c.polyline(pts_, stroke='#6cff9e', sw=5)
        s = 1.25 if beat else 1.0
        c.path(heart_path(w - 40, 44, 34 * s, 30 * s), fill=HEART, stroke=WHITE, sw=2.5)
        for i in range(3):
            c.circle(40 + i * 26, h - 22, 7, fill=(CORAL, LEMON, MINT)[i], stroke=None)
    return d


add('Tool2_HeartMeter1.png', 190, 170, heart_meter(False), 'a little heart monitor with a calm green line')
add('Tool2_HeartMeter2.png', 190, 170, heart_meter(True), 'the heart monitor on a beat: a spike and a bigger heart')


@picture('Tool4Blood.png', 34, 50, 'one round drop of blood')
def blood_drop(c, p):
    c.path(drop_path(17, 27, 11), fill=c.rad(RED_L, BLOOD), stroke=RED_D, sw=3)
    shine(c, 13, 24, 3, 5, op=0.8, rot=0)


# Where the drop of blood appears, in the heart scenes' first-operation layer: the lancet's tip.
TOOL4_TIP = (407, 408)
TOOL4_AT = (402, 693)


@picture('Tool4Hand.png', 780, 640, 'the doctor\'s hand in a blue glove and mint sleeve, reaching in from the '
         'right edge with a little coral lancet pen whose tip touches the skin for the blood test',
         'the lancet\'s tip lies 285 below the picture centre and 5 right of it, where the drop of blood appears; '
         '780 wide so the sleeve reaches past the right edge of the window')
def tool4_hand(c, p):
    left = TOOL4_AT[0] - p.w / 2
    tx, ty = p.local(TOOL4_TIP[0] - left, TOOL4_TIP[1] - (TOOL4_AT[1] - p.h / 2))
    glove, dark = '#b9ddff', '#8fc0ef'
    # the sleeve, from beyond the right edge down to the wrist
    wrist = (tx + 62, ty - 112)
    sleeve = [(p.vw + 60, ty - 330), (tx + 240, ty - 230), (wrist[0] + 60, wrist[1] - 36)]
    for col, w in ((OUT, 108), (MINT, 100)):
        c.path(smooth_open(sleeve), fill=None, stroke=col, sw=w)
    c.path(smooth_open([(tx + 250, ty - 262), (tx + 300, ty - 206)]), fill=None, stroke=MINT_D, sw=6, op=0.6)
    for col, w in ((OUT, 76), ('#d6ecff', 68)):
        c.path(smooth_open([(wrist[0] + 40, wrist[1] - 24), (wrist[0] + 14, wrist[1] - 8)]), fill=None, stroke=col, sw=w)
    # the lancet pen, held upright with its tip down on the skin
    m = c.begin()
    c.path(rrect_path(-13, -150, 26, 120, 12), fill=c.lin(CORAL, CORAL_D, 0, 0, 1, 0), sw=SW)
    c.rect(-8, -30, 16, 22, r=4, fill=STEEL, sw=3)
    c.path('M-4,-8 L0,0 L4,-8 Z', fill=STEEL_D, sw=2)
    c.rect(-13, -162, 26, 16, r=6, fill=WHITE, sw=3)
    c.end(m, tr='translate(%s %s) rotate(-12)' % (f(tx), f(ty)))
    # the gloved hand around the pen: a fist with the thumb over it
    m = c.begin()
    c.path(rrect_path(-40, -42, 92, 80, 32), fill=glove, sw=5)
    for i in range(3):
        c.path(rrect_path(-52, -34 + i * 24, 40, 22, 11), fill=glove, sw=4)
    c.path(rrect_path(-30, -58, 64, 24, 12), fill=glove, sw=4)
    c.path('M20,-30 q10,26 0,52', fill=None, stroke=dark, sw=4)
    c.end(m, tr='translate(%s %s) rotate(-12)' % (f(tx + 18), f(ty - 104)))


@picture('Ph1_Hand.png', 400, 560, 'the assistant\'s hand in a blue glove and green sleeve, fingers ready to hold',
         'it comes in from the right; its fingers close at 113 left and 214 above its centre, where the bone is held')
def helper_hand(c, p):
    gx, gy = p.local(87, 494)          # where the fingers close on the bone
    sleeve = [(gx + 150, gy + 120), (gx + 230, gy + 250), (gx + 330, gy + 420)]
    c.path(smooth_open(sleeve), fill=None, stroke=OUT, sw=124)
    c.path(smooth_open(sleeve), fill=None, stroke=MINT, sw=116)
    c.path(smooth_open([(gx + 132, gy + 96), (gx + 166, gy + 140)]), fill=None, stroke=OUT, sw=92)
    c.path(smooth_open([(gx + 132, gy + 96), (gx + 166, gy + 140)]), fill=None, stroke='#d6ecff', sw=84)
    glove, dark = '#b9ddff', '#8fc0ef'
    # an open gloved hand reaching up and left: four fingers side by side, the thumb below them
    m = c.begin()
    for i in range(4):
        y = -33 + i * 22
        c.path(rrect_path(-96 + abs(i - 1.5) * 8, y - 10, 90, 20, 10), fill=glove, sw=4)
    c.path(rrect_path(-20, -44, 96, 92, 34), fill=glove, sw=5)
    c.path(rrect_path(-6, 34, 70, 22, 11), fill=glove, sw=4, extra=' transform="rotate(-35 0 45)"')
    c.path('M10,-30 q-10,30 0,60', fill=None, stroke=dark, sw=4)
    c.end(m, tr='translate(%s %s) rotate(45)' % (f(gx + 70), f(gy + 60)))


# ================================================================ the zoom popup of the heart
@picture('Ph1_ZoomBG.png', 768, 1024, 'a dreamy blue backdrop with soft bubbles behind a close-up',
         'full screen (y scale 1.25 in the first operation, 1.5 in the second)', stretch=None)
def zoom_bg(c, p):
    c.rect(0, 0, 768, 1024, fill=c.rad('#d6f1ff', '#7fb8e6', cx=0.5, cy=0.45, r=0.8), stroke=None, op=0.96)
    import random
    rnd = random.Random(4)
    for i in range(18):
        c.circle(rnd.uniform(0, 768), rnd.uniform(0, 1024), rnd.uniform(14, 46), fill=WHITE, stroke=None,
                 op=rnd.uniform(0.12, 0.3))
    for i in range(10):
        sparkle(c, rnd.uniform(20, 748), rnd.uniform(20, 1000), rnd.uniform(8, 16), WHITE, 0.8)


ZH = (386, 656)           # zoom heart position (its own layer; the same numbers in both heart operations)


def zoom_heart_shape(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    w, h = 640, 560
    d = heart_path(cx, cy, w, h)
    c.path(d, fill=c.rad('#ff9aab', '#e0405d', cx=0.35, cy=0.3, r=0.8), sw=6)
    c.path('M%s,%s C%s,%s %s,%s %s,%s' % (f(cx - 40), f(cy - 150), f(cx - 80), f(cy - 40), f(cx - 40), f(cy + 60),
                                           f(cx + 10), f(cy + 180)), fill=None, stroke='#c93755', sw=8, op=0.6)
    c.path('M%s,%s C%s,%s %s,%s %s,%s' % (f(cx + 150), f(cy - 120), f(cx + 120), f(cy - 30), f(cx + 170),
                                           f(cy + 40), f(cx + 120), f(cy + 120)), fill=None, stroke='#c93755', sw=6,
           op=0.5)
    c.path('M%s,%s q-30,-70 30,-110 M%s,%s q40,-60 -10,-120' % (f(cx - 60), f(cy - 200), f(cx + 60), f(cy - 200)),
           fill=None, stroke='#9a6bd6', sw=26)
    c.path('M%s,%s q-30,-70 30,-110 M%s,%s q40,-60 -10,-120' % (f(cx - 60), f(cy - 200), f(cx + 60), f(cy - 200)),
           fill=None, stroke='#b993f0', sw=16)
    shine(c, cx - 200, cy - 130, 60, 26)
    shine(c, cx + 190, cy - 150, 26, 12, op=0.4)
    for ex in (-1, 1):
        c.path('M%s,%s q22,18 44,0' % (f(cx + ex * 70 - 22), f(cy + 30)), fill=None, sw=7)
    c.path('M%s,%s q30,26 60,0' % (f(cx - 30), f(cy + 92)), fill=None, sw=7)
    cheeks(c, cx - 130, cx + 130, cy + 70, 30)


# Taller than the heart, so that its vessels end round above it, inside the picture.
ZOOM_HEART_SIZE = (680, 840)


@picture('Ph1_ZoomHeart.png', *ZOOM_HEART_SIZE, 'the heart seen up close: big, rosy and smiling',
         reason='640 wide on screen so the six dirt spots (x 77 to 580) all lie on it; taller than the '
         'heart so the vessels end round inside it')
def zoom_heart(c, p):
    zoom_heart_shape(c, p)


# The ring stands a little above the heart's middle and spans the window, 3 px inside each side and
# the top: wide enough that the spot at the far left of the heart (x 77) lies inside it, and the
# tools worked on the spots with it.
RING_R, RING_W = 370, 22
RING_UP = 34


@picture('Ph1_ZoomHeartPopup.png', 776, 1050, 'a magnifying-glass ring with sparkles around the close-up heart',
         'centred on the close-up heart\'s place; the ring drawn %d px above it, so it stays inside the '
         'window while every dirt spot lies inside the ring' % RING_UP)
def zoom_ring(c, p):
    cx, cy = p.vw / 2 - 2, p.vh / 2 - RING_UP
    r = RING_R
    c.circle(cx, cy, r, fill=None, stroke=OUT, sw=RING_W)
    c.circle(cx, cy, r, fill=None, stroke=c.lin('#ffe9a6', GOLD_D), sw=RING_W - 7)
    c.circle(cx, cy, r, fill=None, stroke=WHITE, sw=3, op=0.6)
    c.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(cx - 312), f(cy - 146), f(r - 26), f(r - 26), f(cx - 125), f(cy - 322)),
           fill=None, stroke=WHITE, sw=12, op=0.5)
    for a in (30, 150, 250, 330):
        t = math.radians(a)
        sparkle(c, cx + r * math.cos(t), cy + r * math.sin(t), 18, WHITE)


def heart_dirt(kind, seed, toward=(0, 0)):
    """`toward`: how far the spot is drawn off its picture's middle (towards the ring's middle)."""
    def d(c, p):
        cx, cy = p.vw / 2 + toward[0], p.vh / 2 + toward[1]
        if kind == 'goo':
            c.path(blob_path(cx, cy, 34, 30, bumps=6, amp=0.22, seed=seed), fill=c.rad('#d6ff8a', '#7fcf3c'), sw=3.5)
            for i in range(3):
                c.circle(cx - 14 + i * 14, cy - 6 + (i % 2) * 12, 5, fill='#f1ffc9', stroke=None, op=0.8)
            eye(c, cx - 10, cy - 2, 6)
            eye(c, cx + 10, cy - 2, 6)
        elif kind == 'crust':
            rx, ry, amp = (31, 26, 0.18) if toward[0] else (36, 30, 0.25)
            c.path(blob_path(cx, cy, rx, ry, bumps=8, amp=amp, seed=seed),
                   fill=c.rad('#d9a56f', BROWN_D), sw=3.5)
            for i in range(5):
                a = i * 1.3 + seed
                c.circle(cx + 16 * math.cos(a), cy + 12 * math.sin(a), 4, fill='#7a4c2c', stroke=None)
        else:
            for i in range(7):
                a = i * 2 * math.pi / 7
                c.circle(cx + 24 * math.cos(a), cy + 20 * math.sin(a), 11, fill=PURPLE, sw=3)
            c.circle(cx, cy, 20, fill=c.rad('#e6c9ff', PURPLE_D), sw=3.5)
            eye(c, cx - 7, cy - 2, 5)
            eye(c, cx + 7, cy - 2, 5)
    return d


for n, kind, what in (('1', 'goo', 'green slime blob with two tiny eyes'), ('2', 'crust', 'brown crusty dirt'),
                      ('3', 'fuzz', 'purple fuzzy mould with tiny eyes')):
    for m in '12':
        # the spot at the heart's far left is drawn a little smaller, towards the ring's middle
        toward = (6, 1) if n + m == '22' else (0, 0)
        add('Popup_HeartDirt%s%s.png' % (n, m), 84, 105, heart_dirt(kind, int(n + m), toward),
            'on the close-up heart: a ' + what,
            'box 84x105 (84 on screen): the cleaning tool only has to touch it, spots lie far apart')


# ================================================================ instruments
def grip_dot(c):
    """A faint finger pad where the player holds the tool."""
    c.circle(0, 0, 9, fill=WHITE, stroke=None, op=0.0)


def capsule(c, x1, y1, x2, y2, w, fill, stroke=OUT, sw=SW):
    c.line(x1, y1, x2, y2, stroke=stroke, sw=w + 2 * sw)
    c.line(x1, y1, x2, y2, stroke=fill, sw=w)


# The mask's cup, from the finger (view units): centred on the point the game counts (the tip,
# -10 and +150 points from the finger), so that a cup put on the ring is a cup that counts.
MASK_CUP = tip_view((-10, 150))
MASK_R = (46, 40)


def t_mask(c, icon=False):
    """A breathing mask: a see-through cup over the mouth, a short tube to the squeeze bag that
    the finger holds, and the hose to the machine trailing down."""
    mx, my = MASK_CUP
    rx, ry = MASK_R
    hose = [(0, 40), (20, 120), (-16, 220), (24, 330), (-10, 440), (10, 520)] if not icon else \
        [(0, 40), (24, 70), (10, 100)]
    for col, w in ((OUT, 14), (LAV, 8)):
        c.path(smooth_open(hose), fill=None, stroke=col, sw=w)
    for col, w in ((OUT, 16), (SKY, 10)):
        c.path(smooth_open([(mx, my + ry - 4), (mx + 10, my + ry + 40), (0, -40)]), fill=None, stroke=col, sw=w)
    # the squeeze bag in the hand
    c.ellipse(0, 4, 30, 44, fill=c.lin(MINT, MINT_D, 0, 0, 1, 0), sw=SW)
    c.rect(-8, -26, 16, 36, r=8, fill=WHITE, stroke=None, op=0.45)
    c.rect(-14, -50, 28, 14, r=5, fill=STEEL, sw=3)
    # the strap and the cup
    for side in (-1, 1):
        c.path('M%s,%s q%s,-4 %s,-14' % (f(mx + side * (rx - 4)), f(my), f(side * 14), f(side * 22)),
               fill=None, stroke=MINT_D, sw=7)
    c.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(mx), f(my - ry - 6), f(mx + rx + 8), f(my - ry + 4), f(mx + rx + 4), f(my + ry + 2), f(mx), f(my + ry),
        f(mx - rx - 4), f(my + ry + 2), f(mx - rx - 8), f(my - ry + 4), f(mx), f(my - ry - 6)),
        fill=c.rad('#eafaff', '#9fdcf2', cx=0.4, cy=0.35, r=0.8), sw=SW, op=0.9)
    c.ellipse(mx, my + 4, rx * 0.55, ry * 0.5, fill=None, stroke=WHITE, sw=4, op=0.8)
    c.circle(mx, my + ry - 2, 8, fill=SKY_D, sw=3)
    sparkle(c, mx - rx * 0.45, my - ry * 0.45, 7)


EXT_MASK = (-90, -200, 70, 530)


def t_stethoscope(c, icon=False, tip=(150, -116)):
    tx, ty = tip
    tube = [(tx - 4, ty + 26), (tx - 40, ty + 80), (0, 0), (-70, 30), (-120, 40)]
    for col, w in ((OUT, 16), (CORAL, 10)):
        c.path(smooth_open(tube), fill=None, stroke=col, sw=w)
    for col, w in ((OUT, 12), (STEEL_D, 6)):
        c.path(smooth_open([(-120, 40), (-170, -10), (-200, -60)]), fill=None, stroke=col, sw=w)
        c.path(smooth_open([(-120, 40), (-180, 50), (-222, 20)]), fill=None, stroke=col, sw=w)
    c.circle(-200, -64, 9, fill=STEEL_D, sw=3)
    c.circle(-224, 16, 9, fill=STEEL_D, sw=3)
    c.circle(-120, 40, 9, fill=STEEL, sw=3)
    c.rect(tx - 10, ty + 14, 20, 22, r=6, fill=STEEL, sw=3)
    c.circle(tx, ty, 28, fill=steel(c), sw=SW)
    c.circle(tx, ty, 18, fill=SKY, sw=3)
    shine(c, tx - 8, ty - 8, 6, 3)


EXT_STETH = (-240, -150, 185, 95)


def t_syringe(c, icon=False, pushed=False):
    rod = 20 if pushed else 48
    c.rect(-22, rod - 2, 44, 12, r=5, fill=STEEL, sw=3)
    c.rect(-5, 0, 10, rod, fill=STEEL_D, sw=3)
    c.rect(-30, -6, 60, 12, r=6, fill=SKY, sw=3)
    c.path(rrect_path(-17, -118, 34, 114, 8), fill=c.lin('#eefaff', '#cfe8f7', 0, 0, 1, 0), sw=SW)
    fill_top = -4 - (8 if pushed else 94)
    c.rect(-13, fill_top, 26, -4 - fill_top, r=4, fill='#9ee6c8', stroke=None, op=0.9)
    c.rect(-13, -4 - (16 if pushed else 0), 26, 12, fill=DARK, stroke=None, op=0.7)
    for i in range(4):
        c.line(6, -100 + i * 22, 14, -100 + i * 22, stroke=SKY_D, sw=2.5)
    c.rect(-7, -132, 14, 16, r=3, fill=STEEL, sw=3)
    c.line(0, -132, -10, -160, stroke=STEEL_D, sw=4)
    c.line(0, -132, -10, -160, stroke=WHITE, sw=1.5, op=0.7)


EXT_SYR = (-36, -165, 36, 64)


def t_marker(c, icon=False):
    c.path(rrect_path(-15, -82, 30, 126, 12), fill=c.lin('#b49bff', LAV_D, 0, 0, 1, 0), sw=SW)
    c.rect(-15, 10, 30, 36, r=10, fill='#8a63e8', sw=SW)
    c.path('M-13,-80 L-4,-104 L4,-104 L13,-80 Z', fill=CREAM, sw=3.5)
    c.path('M-4,-102 L0,-112 L4,-102 Z', fill='#8a63e8', sw=2.5)
    c.rect(-6, -60, 5, 44, r=2, fill=WHITE, stroke=None, op=0.5)


EXT_MARKER = (-24, -118, 24, 52)


SCALPEL_TIP = (-100, -132)   # between the two heart operations' tips (+170 and +160 up)


def scalpel_end():
    """The blade's last stretch, from the finger in view units: its point lies on the tip."""
    tx, ty = SCALPEL_TIP
    L = math.hypot(tx, ty)
    ux, uy = tx / L, ty / L
    return ((ux * (L - 14), uy * (L - 14)), (abs(ux) * 14 + 8, abs(uy) * 14 + 8))


def t_scalpel(c, icon=False, tip=SCALPEL_TIP):
    tx, ty = tip
    a = math.degrees(math.atan2(ty, tx))
    m = c.begin()
    L = math.hypot(tx, ty)
    c.path(rrect_path(-30, -11, 110, 22, 10), fill=c.lin(SKY, SKY_D), sw=SW)
    for i in range(4):
        c.line(-10 + i * 16, -6, -10 + i * 16, 6, stroke=WHITE, sw=3, op=0.6)
    c.rect(-44, -6, 16, 12, r=2, fill=STEEL_D, sw=3)
    c.path('M-44,-6 L-%s,-1 Q-%s,8 -%s,10 L-44,7 Z' % (f(L), f(L - 12), f(L - 46)), fill=steel(c, False), sw=3.5)
    c.line(-50, 2, -L + 26, 4, stroke=WHITE, sw=2, op=0.8)
    c.end(m, tr='rotate(%.2f)' % (a + 180))


EXT_SCALPEL = (-115, -150, 80, 62)


def t_gauze(c, icon=False):
    for s in (-1, 1):
        c.path('M%s,30 L%s,-70' % (f(s * 10), f(s * 4)), fill=None, stroke=OUT, sw=9)
        c.path('M%s,30 L%s,-70' % (f(s * 10), f(s * 4)), fill=None, stroke=STEEL, sw=5)
        c.circle(s * 14, 38, 12, fill=None, stroke=OUT, sw=9)
        c.circle(s * 14, 38, 12, fill=None, stroke=STEEL, sw=5)
    c.path(blob_path(0, -102, 38, 30, bumps=7, amp=0.1, seed=5), fill=WHITE, sw=SW)
    for i in range(3):
        c.line(-24, -112 + i * 10, 24, -112 + i * 10, stroke='#dfe7ef', sw=2)


EXT_GAUZE = (-45, -138, 45, 56)


def t_forceps(c, icon=False, kind='forceps', tip=(150, 72)):
    """Tools held at the left end whose jaws work at `tip` (right and below)."""
    tx, ty = tip
    a = math.degrees(math.atan2(ty, tx))
    L = math.hypot(tx, ty)
    m = c.begin()
    if kind == 'hook':
        c.path(rrect_path(-40, -12, 70, 24, 12), fill=c.lin(CORAL, CORAL_D), sw=SW)
        c.line(30, 0, L - 10, 0, stroke=OUT, sw=12)
        c.line(30, 0, L - 10, 0, stroke=STEEL, sw=7)
        c.path('M%s,0 q18,0 18,16 q0,14 -14,14' % f(L - 12), fill=None, stroke=OUT, sw=12)
        c.path('M%s,0 q18,0 18,16 q0,14 -14,14' % f(L - 12), fill=None, stroke=STEEL, sw=7)
    elif kind == 'forceps':
        for s in (-1, 1):
            c.path('M-36,%s L%s,%s L%s,%s' % (f(s * 16), f(L * 0.55), f(s * 6), f(L), f(s * 2)), fill=None, stroke=OUT, sw=12)
            c.path('M-36,%s L%s,%s L%s,%s' % (f(s * 16), f(L * 0.55), f(s * 6), f(L), f(s * 2)), fill=None, stroke=STEEL, sw=7)
        c.circle(-38, 0, 17, fill=LEMON, sw=SW)
    else:   # clamp with ring handles
        for s in (-1, 1):
            c.circle(-30, s * 18, 14, fill=None, stroke=OUT, sw=11)
            c.circle(-30, s * 18, 14, fill=None, stroke=MINT, sw=6)
            c.path('M-18,%s Q%s,%s %s,%s' % (f(s * 12), f(L * 0.4), f(s * 4), f(L), f(-s * 3)), fill=None, stroke=OUT, sw=12)
            c.path('M-18,%s Q%s,%s %s,%s' % (f(s * 12), f(L * 0.4), f(s * 4), f(L), f(-s * 3)), fill=None, stroke=STEEL, sw=7)
        c.circle(L * 0.3, 0, 6, fill=STEEL_D, sw=3)
    c.end(m, tr='rotate(%.2f)' % a)


EXT_FORCEPS = (-60, -42, 178, 92)
FORCEPS_END = ((141, 68), (14, 14))    # the jaws (or the hook's bend) at the tip


def t_saw(c, icon=False, spin=False):
    c.path(rrect_path(-20, -56, 40, 110, 16), fill=c.lin(LEMON, LEMON_D, 0, 0, 1, 0), sw=SW)
    for i in range(3):
        c.line(-10, -20 + i * 18, 10, -20 + i * 18, stroke=LEMON_D, sw=3)
    c.rect(-8, -76, 16, 24, r=4, fill=STEEL_D, sw=3)
    m = c.begin()
    c.poly(star_points(0, 0, 40, 33, n=14), fill=steel(c), sw=3.5)
    c.circle(0, 0, 22, fill=STEEL_L, sw=3)
    c.circle(0, 0, 7, fill=CORAL, sw=3)
    c.end(m, tr='translate(0 -104) rotate(%s)' % (13 if spin else 0))
    if spin:
        for a in (200, 240, 300, 340):
            r = math.radians(a)
            c.path('M%s,%s A50,50 0 0 1 %s,%s' % (f(50 * math.cos(r)), f(-104 + 50 * math.sin(r)),
                                                   f(50 * math.cos(r + 0.4)), f(-104 + 50 * math.sin(r + 0.4))),
                   fill=None, stroke=WHITE, sw=4)
        sparkle(c, 30, -150, 8, LEMON)


EXT_SAW = (-50, -150, 50, 60)


def t_suction(c, icon=False):
    # the nozzle up top (the working end), the tube down to the squeeze bulb under the finger:
    # on the spot at the heart's right the bulb hangs inside the ring, not beyond it
    tube = [(0, -6), (-2, 24), (-4, 48)]
    c.path(smooth_open(tube), fill=None, stroke=OUT, sw=22)
    c.path(smooth_open(tube), fill=None, stroke='#d8f2ff', sw=14)
    c.path('M-1,-26 L0,-4', fill=None, stroke=OUT, sw=12)
    c.path('M-1,-26 L0,-4', fill=None, stroke=STEEL_D, sw=6)
    c.ellipse(-4, 84, 36, 40, fill=c.rad('#9ff0c9', MINT_D), sw=SW)
    shine(c, -16, 70, 12, 7)


EXT_SUCTION = (-42, -34, 34, 126)


def t_brush(c, icon=False):
    c.path(rrect_path(-40, -10, 196, 22, 11), fill=c.lin(SKY, SKY_D), sw=SW)
    c.path(rrect_path(-104, -22, 70, 40, 10), fill=WHITE, sw=SW)
    for i in range(8):
        c.line(-98 + i * 8.5, -20, -98 + i * 8.5, -34, stroke=LEMON_D, sw=5)
    c.line(-100, -34, -38, -34, stroke=OUT, sw=2.5)
    c.circle(140, 1, 5, fill=WHITE, stroke=None)


EXT_BRUSH = (-108, -40, 160, 24)


def t_zapper(c, icon=False, w=130, h=56):
    # pen from the finger (top right) to the nozzle at the bottom left corner
    a = math.degrees(math.atan2(h - 6, -(w - 6)))
    L = math.hypot(w, h) - 8
    m = c.begin()
    c.path(rrect_path(8, -11, L - 20, 22, 11), fill=c.lin(PURPLE, PURPLE_D), sw=3.5)
    c.rect(L * 0.5, -6, 24, 12, r=5, fill=LEMON, stroke=None)
    c.path('M%s,-8 L%s,-3 L%s,3 L%s,8 Z' % (f(L - 14), f(L), f(L), f(L - 14)), fill=STEEL, sw=3)
    c.end(m, tr='rotate(%.2f)' % a)


def t_needle(c, icon=False):
    for s in (-1, 1):
        c.circle(30 + s * 6, 28 + s * -6, 12, fill=None, stroke=OUT, sw=10)
        c.circle(30 + s * 6, 28 + s * -6, 12, fill=None, stroke=PINK_D, sw=5)
    c.path('M24,20 L-52,-58', fill=None, stroke=OUT, sw=11)
    c.path('M24,20 L-52,-58', fill=None, stroke=STEEL, sw=6)
    c.path('M-50,-56 C-80,-70 -78,-94 -60,-96', fill=None, stroke=OUT, sw=7)
    c.path('M-50,-56 C-80,-70 -78,-94 -60,-96', fill=None, stroke=STEEL_L, sw=3)
    c.path(smooth_open([(-60, -96), (-30, -110), (0, -90), (-20, -60), (10, -40)]), fill=None, stroke='#2e5fb8', sw=3)


EXT_NEEDLE = (-90, -116, 48, 48)


def t_lotion(c, icon=False):
    a = math.degrees(math.atan2(-80, -150))
    m = c.begin()
    c.path('M-12,-30 L92,-36 Q112,0 92,36 L-12,30 Z', fill=c.lin(WHITE, '#ffd8ea'), sw=SW)
    c.rect(-14, -32, 12, 64, r=3, fill=PINK_D, sw=3)
    c.path('M92,-18 L128,-10 L128,10 L92,18 Z', fill=PINK, sw=3.5)
    c.rect(128, -8, 26, 16, r=4, fill=WHITE, sw=3)
    c.path(heart_path(40, 0, 30, 26), fill=PINK, stroke=None)
    c.end(m, tr='translate(22 12) rotate(%.2f)' % (a + 0))
    c.path(blob_path(-150, -80, 16, 12, bumps=5, amp=0.15, seed=2), fill=WHITE, sw=3)


EXT_LOTION = (-172, -100, 48, 48)


def t_plaster(c, icon=False):
    m = c.begin()
    c.rect(-60, -22, 150, 44, r=20, fill='#ffe2c7', sw=SW)
    c.rect(-18, -16, 66, 32, r=8, fill=WHITE, stroke='#e8c9a6', sw=3)
    for i in range(3):
        c.circle(-44 + i * 8, -8, 2.5, fill='#e8c9a6', stroke=None)
        c.circle(62 + i * 8, 8, 2.5, fill='#e8c9a6', stroke=None)
    c.end(m, tr='translate(-20 -50) rotate(-62)')


EXT_PLASTER = (-70, -130, 34, 30)


def t_bp(c, p=None, squeezed=False, icon=False):
    """Blood pressure cuff, gauge and squeeze bulb: the gauge centre and the bulb fixed in the picture."""
    if p is not None:
        dial = p.local(221, 276)
        bulb = p.local(318, 58)
        cuff = p.local(70, 52)
    else:
        dial, bulb, cuff = (221, 100), (318, 275), (70, 278)
    # tubes
    for col, w in ((OUT, 12), ('#55606e', 6)):
        c.path(smooth_open([(cuff[0] + 40, cuff[1] - 30), (150, 200), (dial[0] - 10, dial[1] + 66)]), fill=None,
               stroke=col, sw=w)
        c.path(smooth_open([(cuff[0] + 50, cuff[1] - 10), (220, 250), (bulb[0] - 30, bulb[1] - 10)]), fill=None,
               stroke=col, sw=w)
    # cuff
    c.path(rrect_path(cuff[0] - 62, cuff[1] - 46, 124, 86, 22), fill=c.lin(SKY, SKY_D), sw=SW)
    c.rect(cuff[0] - 50, cuff[1] - 30, 100, 16, r=8, fill=WHITE, stroke=None, op=0.45)
    c.rect(cuff[0] + 20, cuff[1] - 40, 30, 74, r=6, fill='#cfe9ff', stroke=SKY_D, sw=3)
    # gauge
    dx, dy = dial
    c.circle(dx, dy, 64, fill=steel(c), sw=SW)
    c.circle(dx, dy, 52, fill=WHITE, sw=3)
    for i in range(9):
        a = math.radians(135 + i * 33.75)
        c.line(dx + 42 * math.cos(a), dy + 42 * math.sin(a), dx + 50 * math.cos(a), dy + 50 * math.sin(a), sw=3)
    c.path('M%s,%s A44,44 0 0 1 %s,%s' % (f(dx + 44 * math.cos(math.radians(20))), f(dy + 44 * math.sin(math.radians(20))),
                                          f(dx + 44 * math.cos(math.radians(70))), f(dy + 44 * math.sin(math.radians(70)))),
           fill=None, stroke=CORAL, sw=6)
    # bulb
    bx, by = bulb
    sq = 0.78 if squeezed else 1.0
    c.rect(bx - 40, by - 12, 22, 22, r=6, fill=STEEL, sw=3)
    c.ellipse(bx, by, 36 * (2 - sq) * 0.9, 32 * sq, fill=c.rad('#ff9e9e', CORAL_D), sw=SW)
    shine(c, bx - 10, by - 12, 10, 5)
    if squeezed:
        for a in (-40, 0, 40):
            r = math.radians(a)
            c.line(bx + 44 * math.cos(r), by + 44 * math.sin(r), bx + 58 * math.cos(r), by + 58 * math.sin(r), sw=4)


# ----------------------------------------------------------------- the twenty-one tools
def tool_pair(n, inhand, anchor, tip, ext, draw, what, **kw):
    hand_tool(inhand, anchor, ext, draw, 'in the hand: ' + what, tip=tip, **kw)


area('operation 1 tools')
tool_pair(0, 'Ph1_ToolUse_0.png', (0.7, 0.8), (-10, 150), EXT_MASK, t_mask,
          'a breathing mask on a short tube from the squeeze bag in the hand, its hose trailing down; '
          'the cup covers the mouth where the mask rests', end=(MASK_CUP, MASK_R))
icon('Ph1_Tool_0.png', (-90, -200, 50, 110), t_mask, 'panel icon: the breathing mask')


def mask_cup_box():
    p = find('Ph1_ToolUse_0.png')
    gx, gy = 0.7 * p.vw, 0.2 * p.vh        # the finger: anchor (0.7, 0.8)
    (mx, my), (rx, ry) = MASK_CUP, MASK_R
    return (gx + mx - 0.8 * rx, gy + my - 0.8 * ry, gx + mx + 0.8 * rx, gy + my + 0.8 * ry)


part('Ph1_ToolUse_0.png', 'cup', mask_cup_box())

tool_pair(1, 'Ph1_ToolUse_1.png', (0.75, 0.5), (150, 145), EXT_STETH, t_stethoscope,
          'a coral stethoscope, its chest piece out in front of the finger', end=((150, -116), (28, 28)))
icon('Ph1_Tool_1.png', EXT_STETH, t_stethoscope, 'panel icon: the stethoscope')


def bp_pic(squeezed):
    def d(c, p):
        t_bp(c, p, squeezed)
    return d


add('Ph1_ToolUse_2.png', 380, 400, bp_pic(False), 'in the hand and set down: a blood pressure cuff with a gauge '
    'and a red squeeze bulb', 'the gauge centre is at 221,276 (where the needle turns) and the bulb at the '
    'bottom right, where its press marker is placed')
working_end('Ph1_ToolUse_2.png', (8, 232, 132, 318))   # the cuff: it is set down by its cuff
add('Ph1_ToolUse_22.png', 380, 400, bp_pic(True), 'the same cuff with the bulb squeezed flat',
    'same size as Ph1_ToolUse_2.png so the picture swap stays in place')


@picture('Ph1_ToolUse_21.png', 90, 90, 'the gauge needle (it turns about its round hub)',
         'the hub sits at 0.7,0.25 of the picture, where the needle turns', stretch=None)
def bp_needle(c, p):
    hx, hy = 63, 67.5
    c.path('M%s,%s L%s,%s L%s,%s Z' % (f(hx - 4), f(hy + 4), f(hx - 42), f(hy - 36), f(hx + 4), f(hy - 4)),
           fill=CORAL_D, sw=2.5)
    c.circle(hx, hy, 8, fill=DARK, stroke=None)


icon('Ph1_Tool_2.png', (0, 0, 380, 320), lambda c, icon=False: t_bp(c), 'panel icon: the blood pressure cuff')


def t_thermo_gun(c, icon=False):
    c.path('M-34,-112 L34,-112 Q46,-112 46,-98 L46,-40 Q46,-24 30,-24 L18,-24 L26,70 Q28,86 12,86 L-8,86 '
           'Q-22,86 -20,70 L-14,-24 L-30,-24 Q-46,-24 -46,-40 L-46,-98 Q-46,-112 -34,-112 Z',
           fill=c.lin(WHITE, '#dbe8ff', 0, 0, 1, 0), sw=SW)
    c.rect(-34, -100, 68, 40, r=8, fill='#dff7e8', stroke='#7bbf95', sw=3)
    c.rect(-20, -124, 40, 14, r=7, fill=SKY, sw=3)
    c.circle(2, 12, 9, fill=CORAL, sw=3)
    c.rect(-4, 34, 10, 30, r=5, fill=WHITE, stroke=None, op=0.6)


def thermo_pic(c, p):
    # picture 150x230: the read-out window holds the "68" label at (75, picture height - 35)
    m = c.begin()
    t_thermo_gun(c)
    c.end(m, tr='translate(%s %s)' % (f(p.vw / 2), f(p.vh / 2 + 22)))


@picture('Ph1_ThermoReading_68.png', 60, 45, 'the forehead thermometer\'s reading "68" in bold dark digits',
         'lies on the middle of the read-out window of Ph1_ToolUse_3.png (75, 188 in it); 60 x 36 on screen, '
         'inside the window')
def thermo_reading(c, p):
    c.text(p.vw / 2, p.vh / 2 + 9, '68', size=25, fill=OUT, stroke=None, sw=0)


add('Ph1_ToolUse_3.png', 150, 230, thermo_pic, 'in the hand: a white forehead thermometer with a green read-out '
    'window', 'the read-out window is at the top, where the game writes the reading')
working_end('Ph1_ToolUse_3.png', (29, 2, 121, 90))     # the head, held to the forehead
icon('Ph1_Tool_3.png', (-50, -128, 50, 90), t_thermo_gun, 'panel icon: the forehead thermometer')


def t_gluco(c, icon=False):
    m = c.begin()
    c.path(rrect_path(-46, -80, 92, 156, 30), fill=c.lin(PINK, PINK_D, 0, 0, 1, 0), sw=SW)
    c.rect(-36, -30, 72, 44, r=8, fill='#e8f7ee', stroke='#7bbf95', sw=3)
    c.circle(-14, 46, 10, fill=WHITE, sw=3)
    c.circle(14, 46, 10, fill=WHITE, sw=3)
    c.rect(-9, -116, 18, 40, r=3, fill=WHITE, sw=3)
    c.rect(-9, -116, 18, 12, r=3, fill=CORAL, stroke=None)
    c.end(m, tr='rotate(21)')


GLUCO_STRIP_END = (165, 210)   # node space: the test strip's end, where the meter counts


def gluco_pic(c, p):
    # The number label sits at (70, 90) turned 25 degrees: the read-out window is drawn round it,
    # turned like it; the body runs from there to the test strip, whose end is the working end.
    lx, ly = p.local(70, 90)
    wx, wy = lx - 2, ly + 5           # the label's middle (its anchor is 0.7 up its box)
    tx, ty = p.local(*GLUCO_STRIP_END)
    L = math.hypot(tx - wx, ty - wy)
    turn = math.degrees(math.atan2(tx - wx, wy - ty))
    m = c.begin()
    c.path(rrect_path(-46, -110, 92, 154, 30), fill=c.lin(PINK, PINK_D, 0, 0, 1, 0), sw=SW)
    c.rect(-9, -L, 18, 40, r=3, fill=WHITE, sw=3)
    c.rect(-9, -L, 18, 12, r=3, fill=CORAL, stroke=None)
    c.end(m, tr='translate(%s %s) rotate(%.2f)' % (f(wx), f(wy), turn))
    m = c.begin()
    c.rect(-42, -26, 84, 52, r=10, fill='#e8f7ee', stroke='#7bbf95', sw=3.5)
    c.end(m, tr='translate(%s %s) rotate(25)' % (f(wx), f(wy)))


add('Ph1_ToolUse_4.png', 200, 240, gluco_pic, 'in the hand: a pink blood sugar meter with a test strip',
    'its read-out window is at 70,90, where the game writes the numbers, turned like them; the test strip '
    'reaches the point that counts')
working_end('Ph1_ToolUse_4.png', (150, 12, 180, 40))   # the test strip's end


def meter_reading(value):
    def d(c, p):
        m = c.begin()
        c.text(0, 11, value, size=30, fill=OUT, stroke=None, sw=0)
        c.end(m, tr='translate(%s %s) rotate(25)' % (f(p.vw / 2), f(p.vh / 2)))
    return d


for value in ('121', '150', '145'):
    add('Ph1_MeterReading_%s.png' % value, 84, 75, meter_reading(value),
        'the blood sugar meter\'s reading "%s" in bold dark digits, turned like its read-out window' % value,
        'lies on the middle of the read-out window of Ph1_ToolUse_4.png (68, 84 in it); 84 x 60 on screen, '
        'inside the window')
icon('Ph1_Tool_4.png', (-80, -130, 80, 90), t_gluco, 'panel icon: the blood sugar meter')

tool_pair(5, 'Ph1_ToolUse_5.png', (0.8, 0.3), (-10, 200), EXT_SYR, t_syringe,
          'a syringe of green medicine, needle up', end=((-9, -155), (6, 8)))
hand_tool('Ph1_ToolUse_51.png', (0.8, 0.3), EXT_SYR, t_syringe, 'the same syringe, pushed empty', tip=(-10, 200),
          pushed=True, end=((-9, -155), (6, 8)))
icon('Ph1_Tool_5.png', EXT_SYR, t_syringe, 'panel icon: the syringe', rot=30)

tool_pair(6, 'Ph1_ToolUse_6.png', (0.8, 0.3), (-10, 130), EXT_MARKER, t_marker, 'a purple skin marker, tip up',
          end=((0, -96), (13, 16)))
icon('Ph1_Tool_6.png', EXT_MARKER, t_marker, 'panel icon: the skin marker', rot=35)
tool_pair(7, 'Ph1_ToolUse_7.png', (0.8, 0.3), (-100, 170), EXT_SCALPEL, t_scalpel, 'a blue-handled scalpel',
          end=scalpel_end())
icon('Ph1_Tool_7.png', EXT_SCALPEL, t_scalpel, 'panel icon: the scalpel')
tool_pair(8, 'Ph1_ToolUse_8.png', (0.5, 0.2), (0, 130), EXT_GAUZE, t_gauze, 'a soft gauze pad held in tweezers',
          end=((0, -102), (38, 30)))
icon('Ph1_Tool_8.png', EXT_GAUZE, t_gauze, 'panel icon: the gauze pad')


# the chest spreader: five frames from closed to open, sliding 40 left and 15 down as it opens
def spreader(k, icon=False):
    def d(c, p):
        P = p.local
        left = 103 - 13.25 * (k - 1)
        right = 117 + 33.25 * (k - 1)
        bar_y0, bar_y1 = P(0, 78)[1], P(0, 50)[1]
        # rack bar with teeth, fixed to the left blade
        c.rect(left - 14, bar_y0, 240, bar_y1 - bar_y0, r=8, fill=steel(c, False), sw=SW)
        for i in range(14):
            c.line(left + 10 + i * 15, bar_y0, left + 10 + i * 15, bar_y0 + 7, sw=2.5)
        top, bot = P(0, 282)[1], P(0, 72)[1]
        for x, s in ((left, -1), (right, 1)):
            c.path(rrect_path(x - 9, top, 18, bot - top, 9), fill=c.lin(STEEL_L, STEEL_D, 0, 0, 1, 0), sw=SW)
            c.path('M%s,%s q%s,-14 %s,-4' % (f(x), f(top + 6), f(s * 16), f(s * 22)), fill=None, stroke=OUT, sw=9)
            c.path('M%s,%s q%s,-14 %s,-4' % (f(x), f(top + 6), f(s * 16), f(s * 22)), fill=None, stroke=STEEL, sw=5)
        # the crank on the moving blade
        c.rect(right - 14, bar_y1 - 2, 28, 22, r=6, fill=STEEL_D, sw=3)
        c.rect(right + 2, bar_y1 + 14, 46, 18, r=9, fill=CORAL, sw=3.5)
    return d


for k in range(1, 6):
    add('Ph1_ToolUse_9%d.png' % k, 340, 370, spreader(k),
        ('in the hand and on the chest: ' if k == 1 else 'on the chest: ') +
        'the chest spreader, %s' % ('closed' if k == 1 else 'opening, frame %d of 5' % k if k < 5 else 'fully open'),
        'same size in all frames; the blades sit on the chest edges as the picture slides 40 left and 15 down'
        if k == 1 else '')
working_end('Ph1_ToolUse_91.png', (94, 70, 126, 238))   # the two blades, closed
icon('Ph1_Tool_9.png', (0, 0, 340, 296), lambda c, icon=False: spreader(3)(c, _FakePic(340, 370)),
     'panel icon: the chest spreader', badge=True)


class _FakePic:
    def __init__(self, w, h):
        self.w, self.h, self.vw, self.vh = w, h, w, h * SQUASH

    def local(self, x, y):
        return (x, (self.h - y) * SQUASH)


tool_pair(10, 'Ph1_ToolUse_10.png', (0.2, 0.6), (150, -90), EXT_FORCEPS, t_forceps, 'a coral-handled tissue hook',
          kind='hook', end=FORCEPS_END)
icon('Ph1_Tool_10.png', EXT_FORCEPS, lambda c, icon=False: t_forceps(c, kind='hook'), 'panel icon: the tissue hook')
hand_tool('Ph1_ToolUse_111.png', (0.5, 0.36), EXT_SAW, t_saw, 'in the hand: a small round bone saw', tip=(0, 140),
          end=((0, -104), (40, 40)))
hand_tool('Ph1_ToolUse_112.png', (0.5, 0.36), EXT_SAW, t_saw, 'the bone saw spinning', tip=(0, 140), spin=True,
          end=((0, -104), (40, 40)))
icon('Ph1_Tool_11.png', EXT_SAW, t_saw, 'panel icon: the bone saw', rot=-20)
tool_pair(12, 'Ph1_ToolUse_12.png', (0.2, 0.6), (150, -90), EXT_FORCEPS, t_forceps, 'yellow-ringed tweezers',
          kind='forceps', end=FORCEPS_END)
icon('Ph1_Tool_12.png', EXT_FORCEPS, lambda c, icon=False: t_forceps(c, kind='forceps'), 'panel icon: the tweezers')
tool_pair(13, 'Ph1_ToolUse_13.png', (0.1, 0.9), (0, 20), EXT_SUCTION, t_suction,
          'a slime sucker: a nozzle up front and a green squeeze bulb', end=((0, -16), (9, 12)))
icon('Ph1_Tool_13.png', EXT_SUCTION, t_suction, 'panel icon: the slime sucker')
tool_pair(14, 'Ph1_ToolUse_14.png', (0.3, 0.7), (-70, 0), EXT_BRUSH, t_brush, 'a little scrubbing brush',
          end=((-69, -8), (35, 26)))
icon('Ph1_Tool_14.png', EXT_BRUSH, t_brush, 'panel icon: the scrubbing brush', rot=-30)


ZAPPER_REACH = (130, 38)   # from the finger at the top right to the nozzle's end (view units)


def zapper_pic(c, p):
    m = c.begin()
    t_zapper(c, w=ZAPPER_REACH[0], h=ZAPPER_REACH[1])
    c.end(m, tr='translate(%s 0)' % f(p.vw))


def zapper_end(p):
    """The nozzle's box in view units, from the same geometry as t_zapper."""
    w, h = ZAPPER_REACH
    L = math.hypot(w, h) - 8
    a = math.atan2(h - 6, -(w - 6))
    ends = [(p.vw + d * math.cos(a), d * math.sin(a)) for d in (L - 14, L)]
    xs, ys = [e[0] for e in ends], [e[1] for e in ends]
    return (min(xs) - 8, min(ys) - 8, max(xs) + 8, max(ys) + 8)


add('Ph1_ToolUse_15.png', 130, 70, zapper_pic, 'in the hand: a purple cleaning zapper pen, held at the top right',
    'its nozzle is at the bottom left, just above the corner where the sparkle flash is attached')
working_end('Ph1_ToolUse_15.png', zapper_end(find('Ph1_ToolUse_15.png')))


@picture('Ph1_ToolUse_152.png', 90, 100, 'a fan of sparkles shooting down from the zapper\'s nozzle',
         'hangs from its top middle (the nozzle)')
def zap_flash(c, p):
    c.path('M45,0 L10,70 Q45,86 80,70 Z', fill=c.radial_alpha(LEMON, cx=0.5, cy=0.0, r=1.0,
                                                           stops=((0, 1), (1, 0.1))), stroke=None)
    for x, y, r in ((45, 20, 9), (28, 50, 7), (62, 56, 8), (45, 70, 6)):
        sparkle(c, x, y, r, WHITE)


icon('Ph1_Tool_15.png', (-130, 0, 0, 56), lambda c, icon=False: t_zapper(c), 'panel icon: the zapper pen')
tool_pair(16, 'Ph1_ToolUse_16.png', (0.2, 0.6), (150, -90), EXT_FORCEPS, t_forceps, 'a mint ring clamp', kind='clamp',
          end=FORCEPS_END)
for n in (16, 17):
    icon('Ph1_Tool_%d.png' % n, EXT_FORCEPS, lambda c, icon=False: t_forceps(c, kind='clamp'),
         'panel icon: the ring clamp')
tool_pair(18, 'Ph1_ToolUse_18.png', (0.8, 0.3), (-70, 90), EXT_NEEDLE, t_needle,
          'a needle holder with a curved needle and blue thread', end=((-65, -76), (15, 20)))
icon('Ph1_Tool_18.png', EXT_NEEDLE, t_needle, 'panel icon: needle and thread')
tool_pair(19, 'Ph1_ToolUse_19.png', (0.8, 0.3), (-150, 100), EXT_LOTION, t_lotion, 'a pink tube of soothing lotion',
          end=((-150, -80), (18, 14)))
icon('Ph1_Tool_19.png', EXT_LOTION, t_lotion, 'panel icon: the lotion tube')
tool_pair(20, 'Ph1_ToolUse_20.png', (0.8, 0.3), (-30, 100), EXT_PLASTER, t_plaster, 'a big sticking plaster',
          end=((-13, -63), (54, 76)))
icon('Ph1_Tool_20.png', EXT_PLASTER, t_plaster, 'panel icon: the plaster')
