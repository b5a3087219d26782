"""The fourth operation (leg): the child on a chair, the hurt leg and its wound stages, the
retractors, stitches and bandage layers, the bone popup with its dirt, and the eight tools."""
import math
import random
from registry import add, picture, area, hand_tool, icon, part, find, working_end, SQUASH
from style import *
import op1

area('operation 4')
JEANS, JEANS_D = '#6f9be0', '#4f78c0'
CUT_PTS = [(229, 523), (229, 501), (230, 476), (235, 449), (236, 426), (237, 406), (240, 390), (241, 369)]


# 56 px taller than the window: the room is placed a little low and moved down with its layer,
# so the extra wall and floor keep the window's top and bottom edges covered.
BG4_PAD = 28


@picture('Phase4_bg.png', 768, 1024 + 2 * BG4_PAD,
         'a cosy doctor\'s room: peach wall, a shelf with jars, a plant, a rug',
         'full screen and 56 px taller (y scale 1.25 in the 0.8 layer moved down: no bare edge)',
         stretch=None)
def bg4(c, p):
    o = BG4_PAD
    c.rect(0, 0, 768, 1024 + 2 * o, fill=c.lin('#fff0e2', '#ffe0c9'), stroke=None)
    c.rect(0, 760 + o, 768, 264 + o, fill=c.lin('#e9cfae', '#d8b48c'), stroke=None)
    for x in range(0, 768, 64):
        c.line(x, 760 + o, x, 1024 + 2 * o, stroke='#caa27a', sw=2, op=0.6)
    c.ellipse(384, 930 + o, 330, 70, fill=MINT, sw=4, op=0.9)
    # the shelf of jars, right of the level button
    c.rect(160, 140 + o, 200, 16, r=6, fill=BROWN, sw=4)
    for i, col in enumerate((SKY, CORAL, LEMON)):
        c.rect(180 + i * 60, 86 + o, 44, 54, r=10, fill=col, sw=3.5)
        c.rect(180 + i * 60, 78 + o, 44, 14, r=5, fill=WHITE, sw=3)
    c.rect(600, 90 + o, 120, 150, r=18, fill=WHITE, sw=4)
    c.path(heart_path(660, 165 + o, 70, 62), fill=HEART, stroke=None)
    c.rect(668 - 60, 600 + o, 80, 110, r=12, fill=CORAL, sw=4)
    for a in (-30, 0, 30):
        c.ellipse(648 + a * 0.8, 560 + o - abs(a) * 0.5, 22, 50, fill=GREEN, sw=3.5, rot=a)


@picture('Phase4_chair.png', 520, 700, 'a big soft coral armchair')
def chair(c, p):
    w, h = p.vw, p.vh
    c.rect(70, 20, w - 140, 330, r=60, fill=c.lin('#ffb09e', CORAL_D), sw=5)
    c.rect(100, 48, w - 200, 270, r=40, fill=None, stroke=WHITE, sw=4, op=0.4)
    c.rect(40, 300, w - 80, 140, r=50, fill=c.lin('#ff9f8d', CORAL_D), sw=5)
    for s in (0, 1):
        x = 16 if s == 0 else w - 96
        c.rect(x, 200, 80, 240, r=36, fill=c.lin('#ffb3a3', CORAL_D), sw=5)
    for x in (80, w - 100):
        c.rect(x, 430, 20, 120, r=8, fill=BROWN, sw=4)


def character(closed):
    def d(c, p):
        cx = p.vw / 2
        hy = 120
        if closed:
            for ex in (cx - 36, cx + 36):
                c.ellipse(ex, hy + 6, 18, 17, fill=SKIN, stroke=None)
                c.path('M%s,%s q18,12 36,0' % (f(ex - 18), f(hy + 4)), fill=None, sw=5)
            return
        # lap in jeans (the thighs seen from the front)
        c.path(rrect_path(cx - 150, 360, 300, 110, 44), fill=c.lin(JEANS, JEANS_D), sw=5)
        c.line(cx + 4, 372, cx + 4, 466, stroke=JEANS_D, sw=4)
        # shirt and arms resting on the armrests
        c.path('M%s,220 Q%s,200 %s,220 L%s,380 L%s,380 Z' % (f(cx - 110), f(cx), f(cx + 110), f(cx + 120), f(cx - 120)),
               fill=c.lin(LEMON, LEMON_D), sw=5)
        c.path('M%s,250 Q%s,270 %s,250' % (f(cx - 40), f(cx), f(cx + 40)), fill=None, stroke=WHITE, sw=5, op=0.6)
        # his left arm (screen right) rests on the armrest; the right one is bent, the hand on his
        # tummy, clear of the hurt leg that comes out of the lap beside it
        for arm, hand in (([(cx + 106, 240), (cx + 160, 320), (cx + 176, 396)], (cx + 178, 414)),
                          ([(cx - 106, 240), (cx - 150, 330), (cx - 72, 312)], (cx - 66, 306))):
            c.path(smooth_open(arm), fill=None, stroke=OUT, sw=44)
            c.path(smooth_open(arm), fill=None, stroke=LEMON, sw=36)
            c.circle(hand[0], hand[1], 24, fill=SKIN, sw=4)
        c.rect(cx - 24, 186, 48, 40, r=14, fill=SKIN, sw=4)
        for s in (-1, 1):
            c.ellipse(cx + s * 104, hy + 10, 20, 26, fill=SKIN, sw=4)
        c.ellipse(cx, hy, 104, 96, fill=SKIN, sw=5)
        c.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(cx - 106), f(hy - 4), f(cx - 112), f(hy - 114), f(cx + 112), f(hy - 120), f(cx + 106), f(hy - 4),
            f(cx + 84), f(hy - 46), f(cx + 30), f(hy - 56), f(cx + 8), f(hy - 38), f(cx - 26), f(hy - 62),
            f(cx - 88), f(hy - 46), f(cx - 106), f(hy - 4)), fill=HAIR, sw=5)
        for ex in (cx - 36, cx + 36):
            eye(c, ex, hy + 6, 17, look=(-0.2, 0.25))
        cheeks(c, cx - 66, cx + 66, hy + 36, 16)
        smile(c, cx, hy + 50, 44, sw=5)                  # a brave, trusting smile
        c.path('M%s,%s q10,-8 20,0' % (f(cx - 46), f(hy - 26)), fill=None, sw=4)
        c.path('M%s,%s q10,-8 20,0' % (f(cx + 26), f(hy - 26)), fill=None, sw=4)
    return d


add('Phase4_Character.png', 400, 600, character(False), 'the patient sitting in the chair: a boy in a yellow shirt '
    'and jeans, smiling bravely, one hand on his tummy')
add('Phase4_Character1.png', 400, 600, character(True), 'closed eyes only, lying exactly over the boy\'s open eyes',
    'same size and position as Phase4_Character.png, so the blink lines up')


# The hurt leg in the fourth operation's layer: the thigh leaves the lap at its left end, where
# the jeans are rolled up, the knee is turned out, and the shin hangs down along the cut line.
LEG_HIP = (290, 507)       # in the lap, behind the roll
LEG_KNEE = (238, 552)
LEG_CUFF = (266, 507)      # the rolled-up jeans, over the lap's rounded left end, as tall as the lap


@picture('Phase4_leg.png', 200, 440, 'his bare right leg: the jeans rolled up into a soft roll at the end of '
         'his lap, the bare knee turned out, the shin hanging down, a blue sock',
         'the shin runs along the cut line (x 229 to 241, y 369 to 523); the roll lies over the left end of '
         'the lap of Phase4_Character.png; the foot stays behind the tray')
def leg(c, p):
    P = p.frame((247, 429))
    knee = P(*LEG_KNEE)
    shin = [knee, P(232, 470), P(238, 380), P(242, 270)]
    c.path(smooth_open(shin), fill=None, stroke=OUT, sw=96)
    c.path(smooth_open(shin), fill=None, stroke=SKIN, sw=88)
    X, Y = P(242, 450)
    c.ellipse(X + 30, Y, 8, 60, fill=SKIN_D, stroke=None, op=0.35)
    # the bare thigh from under the roll into the knee: outlined along its top and bottom only
    (kx, ky), (rx, ry) = knee, P(*LEG_CUFF)
    half = 36
    top = 'M%s,%s Q%s,%s %s,%s' % (f(rx), f(ry - half), f((rx + kx) / 2), f(ry - half - 10), f(kx + 12), f(ky - half))
    bottom = 'M%s,%s Q%s,%s %s,%s' % (f(kx + 12), f(ky + half), f((rx + kx) / 2), f(ry + half - 4), f(rx), f(ry + half))
    c.path(top + ' L%s,%s' % (f(kx + 12), f(ky + half)) + bottom[bottom.index(' Q'):] + ' Z', fill=SKIN, stroke=None)
    for edge in (top, bottom):
        c.path(edge, fill=None, sw=4)
    X, Y = knee
    c.path('M%s,%s q-14,10 -8,28' % (f(X - 18), f(Y - 10)), fill=None, stroke=SKIN_D, sw=4)
    # the roll of jeans: round at both ends, a fold down it
    c.path(rrect_path(rx - 17, ry - 50, 34, 100, 17), fill=c.lin(JEANS, JEANS_D, 0, 0, 1, 0), sw=5)
    c.path('M%s,%s q8,%s 0,%s' % (f(rx - 2), f(ry - 40), f(40), f(80)), fill=None, stroke=JEANS_D, sw=3.5)
    c.path('M%s,%s q-6,%s 0,%s' % (f(rx - 9), f(ry - 34), f(34), f(68)), fill=None, stroke=WHITE, sw=3, op=0.45)
    # the foot in its sock, under the tray
    X, Y = P(240, 245)
    c.path(rrect_path(X - 42, Y - 42, 84, 64, 24), fill=SKY, sw=5)
    c.ellipse(X, Y + 22, 44, 24, fill=SKY, sw=5)
    c.line(X - 36, Y - 26, X + 36, Y - 26, stroke=WHITE, sw=4, op=0.7)


def leg_parts():
    """The thigh's top end and the hip it must meet, for the check that the leg joins the lap."""
    lp = find('Phase4_leg.png')
    P = lp.frame((247, 429))
    (x0, y1), (x1, y0) = P(LEG_HIP[0] - 16, LEG_HIP[1] + 30), P(LEG_HIP[0] + 16, LEG_HIP[1] - 30)
    part('Phase4_leg.png', 'top', (x0, y1, x1, y0))
    cp = find('Phase4_Character.png')
    # the left end of the lap (view units of the character picture)
    part('Phase4_Character.png', 'hip', (cp.vw / 2 - 150, 370, cp.vw / 2 - 60, 460))


leg_parts()


@picture('Phase4_leg-cloth.png', 180, 520, 'his other leg in blue jeans with a red trainer')
def leg_cloth(c, p):
    w, h = p.vw, p.vh
    c.path(rrect_path(34, 0, 112, h - 90, 30), fill=c.lin(JEANS, JEANS_D, 0, 0, 1, 0), sw=5)
    c.line(90, 20, 94, h - 100, stroke=JEANS_D, sw=3)
    c.path(rrect_path(20, h - 110, 150, 66, 30), fill=CORAL, sw=5)
    c.rect(20, h - 60, 150, 18, r=9, fill=WHITE, sw=4)


@picture('Ph4_Tool_1_injury.png', 110, 100, 'a muddy scrape on the shin')
def scrape(c, p):
    c.path(blob_path(55, 40, 44, 30, bumps=8, amp=0.18, seed=2), fill=c.rad('#ff9a9a', '#e0606e'), sw=3)
    rnd = random.Random(3)
    for i in range(9):
        c.circle(55 + rnd.uniform(-34, 34), 40 + rnd.uniform(-20, 20), rnd.uniform(3, 7), fill=BROWN_D, stroke=None, op=0.85)


def cut_frame(p):
    return p.frame((234, 449))


@picture('Ph4_Tool_3_line.png', 60, 200, 'a dashed purple line where the leg will be opened')
def cut_line(c, p):
    P = cut_frame(p)
    c.path(smooth_open([P(*q) for q in CUT_PTS]), fill=None, stroke='#8a63e8', sw=6,
           extra=' stroke-dasharray="12 8"')


def wound(openness):
    def d(c, p):
        P = cut_frame(p)
        ps = [P(*q) for q in CUT_PTS]
        w = 2 + openness * 10
        left = [(x - w * math.sin(math.pi * i / 7), y) for i, (x, y) in enumerate(ps)]
        right = [(x + w * math.sin(math.pi * i / 7), y) for i, (x, y) in enumerate(ps)]
        if openness == 0:
            c.path(smooth_open(ps), fill=None, stroke=RED_D, sw=4)
            return
        shape = smooth_open(left) + ' L' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in reversed(right)) + ' Z'
        c.path(shape, fill=c.lin(RED_D, '#8c1f35', 0, 0, 1, 0), stroke=FLESH_D, sw=3)
        if openness >= 3:
            cx, cy = ps[3]
            c.ellipse(cx, cy, w * 0.45, 34, fill=BONE, stroke=BONE_D, sw=2.5)
    return d


add('Ph4_Tool_5_injury.png', 90, 220, wound(0), 'a neat thin cut along the shin', 'all five wound frames share '
    'this size and place')
add('Ph4_Tool_3_injury.png', 90, 220, wound(1), 'the cut starting to open')
for i in (1, 2, 3):
    add('Ph4_Tool_4_Injury%d.png' % i, 90, 220, wound(i + 1), 'the cut held open, frame %d of 3%s'
        % (i, ': the bone shows inside' if i == 3 else ''))


def t_retractor(c, icon=False):
    c.circle(-66, 0, 16, fill=None, stroke=OUT, sw=11)
    c.circle(-66, 0, 16, fill=None, stroke=MINT, sw=6)
    c.line(-50, 0, 64, 0, stroke=OUT, sw=13)
    c.line(-50, 0, 64, 0, stroke=STEEL, sw=8)
    for dy in (-14, 0, 14):
        c.path('M64,%s q16,0 16,12' % f(dy), fill=None, stroke=OUT, sw=9)
        c.path('M64,%s q16,0 16,12' % f(dy), fill=None, stroke=STEEL, sw=5)


def retractor_pic(c, p):
    m = c.begin()
    t_retractor(c)
    c.end(m, tr='translate(%s %s)' % (f(p.vw / 2), f(p.vh / 2)))


@picture('Ph4_Tool_7_tanka.png', 44, 20, 'one neat blue stitch across the cut',
         'box 44x20: the stitches lie about 17 apart, so their boxes touch along the cut')
def tanka(c, p):
    c.line(6, 8, 38, 8, stroke='#2e5fb8', sw=4)
    c.circle(6, 8, 3, fill=SKIN_D, stroke=None)
    c.circle(38, 8, 3, fill=SKIN_D, stroke=None)


def pata(k):
    def d(c, p):
        w, h = p.vw, p.vh
        if k == 4:
            c.rect(34, 36, w - 68, h - 72, r=10, fill=WHITE, sw=4)
            for i in range(4):
                c.line(44, 56 + i * 30, w - 44, 56 + i * 30, stroke='#e3ecf2', sw=3)
            return
        y = {3: h - 74, 2: h / 2 - 26, 1: 22}[k]
        c.path('M24,%s Q%s,%s %s,%s L%s,%s Q%s,%s 24,%s Z' % (f(y), f(w / 2), f(y - 10), f(w - 24), f(y),
                                                              f(w - 24), f(y + 52), f(w / 2), f(y + 42), f(y + 52)),
               fill=c.lin(WHITE, '#e8eef4'), sw=4)
        c.line(30, y + 26, w - 30, y + 24, stroke='#dfe7ee', sw=3)
        if k == 1:
            c.path(heart_path(w / 2, y + 24, 30, 26), fill=PINK, sw=2.5)
    return d


for k in (4, 3, 2, 1):
    add('Ph4_Tool_8_Pata%d.png' % k, 150, 260, pata(k),
        {4: 'bandage, first layer: a white gauze pad over the stitches', 3: 'bandage layer: a wrap round the lower leg',
         2: 'bandage layer: a wrap round the middle', 1: 'bandage, last layer: the top wrap with a pink heart'}[k],
        'all four layers share this size and place, so they stack into one bandage' if k == 4 else '')


# ---------------------------------------------------------------- the bone popup
BP = (405, 652)


@picture('Complete_PopupBg.png', 768, 1344, 'a dim blue veil with a glowing ring for the close-up of the bone',
         'covers the whole window in the 0.8 layer (1344 x 0.8 > 1024)')
def popup_bg(c, p):
    c.rect(0, 0, p.vw, p.vh, fill='#24335c', stroke=None, op=0.72)
    P = p.frame((384, 707))
    x, y = P(*BP)
    c.circle(x, y, 270, fill=c.radial_alpha('#bfe6ff', stops=((0, 0.0), (0.86, 0.0), (0.93, 0.7), (1, 0))), stroke=None)


@picture('Ph4_BonePopup.png', 500, 625, 'a round close-up inside the leg: a big cartoon bone on soft pink',
         'round on screen, 500 wide; the dirt and the crack sit on its bone')
def bone_popup(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    c.circle(cx, cy, 236, fill=c.rad('#ffd6d6', '#f59aa6', cx=0.5, cy=0.45, r=0.7), stroke=OUT, sw=8)
    c.circle(cx, cy, 236, fill=None, stroke=c.lin(LEMON, GOLD_D), sw=12)
    m = c.begin()
    c.rect(-150, -34, 300, 68, r=20, fill=BONE, sw=5)
    for s in (-1, 1):
        c.circle(s * 170, -30, 36, fill=BONE, sw=5)
        c.circle(s * 170, 30, 36, fill=BONE, sw=5)
        c.rect(s * 150 - 30, -30, 60, 60, fill=BONE, stroke=None)
    c.line(-140, -18, 140, -18, stroke=WHITE, sw=6, op=0.8)
    c.line(-140, 20, 140, 20, stroke=BONE_D, sw=5)
    c.end(m, tr='translate(%s %s)' % (f(cx), f(cy)))


@picture('Ph4_BoneInjury.png', 90, 80, 'a zigzag crack in the bone')
def crack(c, p):
    c.path('M10,20 L30,30 L24,42 L48,40 L44,54 L80,46', fill=None, stroke=OUT, sw=7)
    c.path('M10,20 L30,30 L24,42 L48,40 L44,54 L80,46', fill=None, stroke='#c9a36a', sw=3)


def bone_dirt(seed):
    def d(c, p):
        c.path(blob_path(32, 20, 26, 14, bumps=7, amp=0.2, seed=seed), fill=c.rad('#b98b5e', '#7a5230'), sw=3)
        for i in range(3):
            c.circle(20 + i * 12, 18 + (i % 2) * 6, 3, fill='#5e3d22', stroke=None)
    return d


for i in range(1, 5):
    add('Ph4_BoneDirt_%d.png' % i, 64, 50, bone_dirt(i * 3), 'a muddy speck on the bone',
        'box 64x50: the brush cleans it when it touches the box; the two specks of a pair lie 32 to 41 apart')


# ---------------------------------------------------------------- tools
def t_wipe(c, icon=False):
    c.rect(-7, -26, 14, 30, r=5, fill=STEEL, sw=3)
    c.path(blob_path(0, -50, 36, 24, bumps=7, amp=0.08, seed=1), fill=c.rad(WHITE, '#ffd9a0'), sw=SW)
    c.ellipse(-10, -56, 10, 5, fill=WHITE, stroke=None, op=0.8)


def t_spray(c, icon=False, stage=1):
    c.path(rrect_path(-30, -64, 60, 64, 12), fill=c.lin(SKY, SKY_D, 0, 0, 1, 0), sw=SW)
    c.rect(-22, -50, 44, 30, r=6, fill=WHITE, sw=3)
    c.path(heart_path(0, -35, 20, 18), fill=HEART, stroke=None)
    c.path('M-16,-64 Q-16,-80 0,-80 Q16,-80 16,-64 Z', fill=STEEL, sw=3.5)
    c.rect(-8, -94, 16, 14, r=4, fill=CORAL, sw=3)
    if stage == 2:
        for x, y, r in ((0, -112, 14), (-16, -124, 10), (16, -126, 11), (0, -138, 9)):
            c.circle(x, y, r, fill=WHITE, stroke='#cfe9ff', sw=2, op=0.9)
    if stage == 3:
        for x, y, r in ((-18, -112, 9), (18, -116, 11), (0, -132, 8)):
            sparkle(c, x, y, r, LEMON)


def t_scalpel_flat(c, icon=False):
    c.path(rrect_path(10, -10, 150, 20, 10), fill=c.lin(CORAL, CORAL_D), sw=SW)
    c.rect(-6, -6, 18, 12, r=2, fill=STEEL_D, sw=3)
    c.path('M-6,-6 L-70,-14 Q-92,-18 -90,-10 Q-60,8 -6,6 Z', fill=steel(c, False), sw=3.5)


def t_glue(c, icon=False):
    m = c.begin()
    c.path(rrect_path(-18, -10, 36, 150, 14), fill=c.lin(WHITE, '#d6e6ff', 0, 0, 1, 0), sw=SW)
    c.rect(-12, 40, 24, 80, r=8, fill=LAV, stroke=None, op=0.8)
    c.rect(-24, 130, 48, 14, r=6, fill=LAV_D, sw=3)
    c.path('M-8,-10 L-4,-40 L4,-40 L8,-10 Z', fill=STEEL, sw=3)
    c.end(m, tr='rotate(-30)')
    c.circle(0, -44, 5, fill=LAV, stroke=None)


def t_bone_brush(c, icon=False, w=260, h=224, head=None):
    """The brush from the finger up to the left; `head` puts its head's middle there instead."""
    if head is None:
        a = math.degrees(math.atan2(-(h - 26), -(w - 30)))
        L = math.hypot(w - 30, h - 26)
    else:
        a = math.degrees(math.atan2(head[1], head[0]))
        L = math.hypot(*head) + 23
    m = c.begin()
    c.path(rrect_path(-10, -10, L - 30, 20, 10), fill=c.lin(MINT, MINT_D), sw=SW)
    c.path(rrect_path(L - 46, -16, 46, 32, 10), fill=WHITE, sw=3.5)
    for i in range(5):
        c.line(L - 42 + i * 9, -16, L - 42 + i * 9, -30, stroke=SKY_D, sw=4)
    c.end(m, tr='rotate(%.2f)' % a)


BONE_BRUSH_TIP = (-190, 200)   # from the finger, in the layer's points: where the brush counts


def bone_brush_pic(c, p):
    gx, gy = 0.8 * p.vw, 0.8 * p.vh
    m = c.begin()
    t_bone_brush(c, head=(BONE_BRUSH_TIP[0], -BONE_BRUSH_TIP[1] * SQUASH))
    c.end(m, tr='translate(%s %s)' % (f(gx), f(gy)))


def t_needle2(c, icon=False):
    c.path('M0,20 L-16,-60', fill=None, stroke=OUT, sw=11)
    c.path('M0,20 L-16,-60', fill=None, stroke=STEEL, sw=6)
    c.circle(2, 28, 12, fill=None, stroke=OUT, sw=9)
    c.circle(2, 28, 12, fill=None, stroke=PINK_D, sw=5)
    c.path('M-16,-60 C-34,-74 -30,-94 -14,-92', fill=None, stroke=OUT, sw=7)
    c.path('M-16,-60 C-34,-74 -30,-94 -14,-92', fill=None, stroke=STEEL_L, sw=3)
    c.path(smooth_open([(-14, -92), (10, -96), (26, -70), (14, -40)]), fill=None, stroke='#2e5fb8', sw=3)


def t_roll(c, icon=False):
    # the roll's middle lies just right of and below the point that counts
    m = c.begin()
    c.path('M-20,-40 L40,-40 L40,40 L-20,40 Z', fill=c.lin(WHITE, '#e8eef4'), sw=SW)
    c.ellipse(-20, 0, 18, 40, fill=WHITE, sw=SW)
    c.ellipse(-20, 0, 8, 18, fill='#e3ecf2', sw=3)
    c.path('M40,-40 Q60,-30 56,0 Q52,30 70,60', fill=None, stroke=OUT, sw=18)
    c.path('M40,-40 Q60,-30 56,0 Q52,30 70,60', fill=None, stroke=WHITE, sw=12)
    c.end(m, tr='translate(-10 -36)')


area('operation 4 tools')
hand_tool('Ph4_ToolUse_1.png', (0.5, 0), (-44, -80, 44, 0), t_wipe, 'in the hand: a soft cleaning sponge on a '
          'little handle', tip=(0, 60), end=((0, -50), (36, 24)))
icon('Ph4_Tool_1.png', (-44, -80, 44, 6), t_wipe, 'panel icon: the cleaning sponge')
for k, stage in ((1, 1), (2, 2), (3, 3)):
    hand_tool('Ph4_ToolUse_2%d.png' % k, (0.5, 0), (-40, -150, 40, 0), t_spray,
              ('in the hand: a blue spray that stops the sting' if k == 1 else
               'the spray puffing a soft mist' if k == 2 else 'the spray, done: little sparkles'), tip=(0, 100),
              stage=stage, end=((0, -90), (14, 14)))
icon('Ph4_Tool_2.png', (-40, -100, 40, 6), t_spray, 'panel icon: the soothing spray')
hand_tool('Ph4_ToolUse_3.png', (0.3, 0.5), (-96, -26, 166, 20), t_scalpel_flat, 'in the hand: a coral-handled '
          'scalpel pointing left', tip=(-90, 20), end=((-70, -6), (24, 14)))
icon('Ph4_Tool_3.png', (-96, -26, 166, 20), t_scalpel_flat, 'panel icon: the scalpel', rot=-35)
add('Ph4_ToolUse_4.png', 180, 80, retractor_pic, 'a small skin hook with a ring handle (in the hand and set on each '
    'side of the cut)', 'its hooks at the right end reach the edge of the cut when it is set at either side')
working_end('Ph4_ToolUse_4.png', (10, 16, 170, 48))     # the whole hook: it is set down as one piece
icon('Ph4_Tool_4.png', (-86, -20, 86, 26), t_retractor, 'panel icon: the skin hook')
hand_tool('Ph4_ToolUse_5.png', (0.1, 0.8), (-24, -52, 110, 130), t_glue, 'in the hand: a tube of lilac bone glue',
          tip=(0, 50), end=((0, -40), (12, 12)))
icon('Ph4_Tool_5.png', (-24, -52, 110, 130), t_glue, 'panel icon: the bone glue')
add('Ph4_ToolUse_6.png', 300, 320, bone_brush_pic, 'in the hand: a long mint bone brush, bristles at the top left',
    'its head sits 190 left of and 200 above the finger, the point that counts; 300x320 so the head is not cut')
working_end('Ph4_ToolUse_6.png', (26, 23, 74, 67))       # the head and its bristles


@picture('Ph4_ToolUse_61.png', 80, 80, 'a cluster of soap bubbles behind the brush head')
def bubbles(c, p):
    for x, y, r in ((30, 30, 18), (54, 40, 12), (40, 58, 10), (18, 54, 8)):
        c.circle(x, y, r, fill=c.rad(WHITE, '#cfeaff'), stroke='#9fcfee', sw=2)
        c.circle(x - r * 0.3, y - r * 0.3, r * 0.25, fill=WHITE, stroke=None)


icon('Ph4_Tool_6.png', (-208, -180, 10, 10), lambda c, icon=False: t_bone_brush(c, w=208, h=180),
     'panel icon: the bone brush')
hand_tool('Ph4_ToolUse_7.png', (0.5, 0.2), (-40, -100, 34, 44), t_needle2, 'in the hand: needle and blue thread',
          tip=(-20, 100), end=((-22, -76), (12, 18)))
icon('Ph4_Tool_7.png', (-40, -100, 34, 44), t_needle2, 'panel icon: needle and thread')
hand_tool('Ph4_ToolUse_8.png', (0.5, 0.2), (-54, -84, 74, 30), t_roll, 'in the hand: a roll of white bandage',
          tip=(-20, 50), end=((0, -36), (30, 40)))
icon('Ph4_Tool_8.png', (-54, -84, 74, 30), t_roll, 'panel icon: the bandage roll')
