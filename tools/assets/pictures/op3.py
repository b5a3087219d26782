"""The third operation (tummy): the stomach, germs and plate, the swallowed toy, dirt, spots and
powder, the insect popup, the examination read-outs, the twelve tools and the final picture."""
import math
import random
from registry import add, picture, area, hand_tool, icon, working_end, part, SQUASH
from style import *
import op1

area('operation 3')


@picture('Ph3_Stomuch.png', 300, 320, 'the tummy seen inside: a big soft pink cartoon stomach',
         'covers the six germ places (x 338 to 483, y 375 to 520)')
def stomach(c, p):
    d = smooth_closed([(70, 40), (150, 20), (200, 60), (240, 120), (272, 170), (262, 230), (200, 250), (140, 236),
                       (86, 200), (42, 150), (30, 90)])
    c.path(d, fill=c.rad('#ffd0dc', '#f58aa5', cx=0.4, cy=0.4, r=0.7), sw=5)
    c.path('M70,40 Q60,10 84,0', fill=None, stroke=OUT, sw=26)
    c.path('M70,40 Q60,10 84,0', fill=None, stroke='#f9a8bc', sw=18)
    c.path('M262,230 Q290,236 296,256', fill=None, stroke=OUT, sw=26)
    c.path('M262,230 Q290,236 296,256', fill=None, stroke='#f9a8bc', sw=18)
    for i in range(4):
        c.path(smooth_open([(70 + i * 10, 70 + i * 40), (150, 60 + i * 45), (230, 110 + i * 30)]), fill=None,
               stroke='#f27b99', sw=4, op=0.5)
    shine(c, 100, 70, 30, 14)


def germ_pic(body, dark, seed):
    def d(c, p):
        germ(c, p.vw / 2, p.vh / 2, 21, body, dark, seed=seed)
    return d


add('Stomuch_Jerm_1.png', 64, 80, germ_pic(GREEN, GREEN_D, 1), 'a cheeky green germ with big eyes',
    'box 64x80 (64 on screen): a fingertip on the germ picks it or bursts it; the germs sit 50 to 80 apart')
add('Stomuch_Jerm_2.png', 64, 80, germ_pic(PURPLE, PURPLE_D, 3), 'a cheeky purple germ with big eyes',
    'box 64x80 (64 on screen), like the green germ')


@picture('Stomuch_Jerm_Blast.png', 100, 125, 'a little star-shaped pop where a germ bursts')
def blast(c, p):
    c.poly(star_points(50, 50, 46, 24, n=8), fill=c.rad(WHITE, LEMON), sw=4)
    c.poly(star_points(50, 50, 24, 12, n=8, rot=-70), fill=WHITE, stroke=None)
    for a in range(0, 360, 60):
        r = math.radians(a)
        c.circle(50 + 44 * math.cos(r), 50 + 44 * math.sin(r), 5, fill=GREEN, stroke=None)


@picture('Stomuch_Jerm_Plate.png', 170, 320, 'a silver dish standing beside the bed for the germs',
         'the germs on it lie at x 58 to 109, y 82 to 239 of the dish; the drop zone is its middle')
def plate(c, p):
    c.rect(8, 8, p.vw - 16, p.vh - 16, r=60, fill=c.lin(STEEL_L, STEEL_D, 0, 0, 1, 0), sw=5)
    c.rect(24, 24, p.vw - 48, p.vh - 48, r=46, fill=c.lin('#eef4f9', '#c6d3df', 0, 0, 1, 0), stroke=STEEL_D, sw=3)
    shine(c, 50, 50, 18, 8)


@picture('Ph3_ToolUse_63.png', 70, 80, 'a little yellow rubber duck the patient swallowed',
         'taken out when the tweezers come within 30 px of its middle')
def duck(c, p):
    draw_duck(c, 35, 36, 1.0)


def draw_duck(c, x, y, s):
    c.ellipse(x + 4 * s, y + 10 * s, 28 * s, 18 * s, fill=LEMON, sw=3.5)
    c.circle(x - 10 * s, y - 10 * s, 15 * s, fill=LEMON, sw=3.5)
    c.path('M%s,%s l-14,4 l14,5 z' % (f(x - 22 * s), f(y - 10 * s)), fill=CORAL, sw=2.5)
    c.circle(x - 13 * s, y - 14 * s, 3 * s, fill=DARK, stroke=None)
    c.path('M%s,%s q10,-8 16,4' % (f(x + 2 * s), f(y + 6 * s)), fill=None, stroke=LEMON_D, sw=3)


def dirt_ball(seed):
    def d(c, p):
        c.path(blob_path(30, 28, 24, 22, bumps=7, amp=0.16, seed=seed), fill=c.rad('#fff3a6', '#e0b52c'), sw=3.5)
        for i in range(3):
            c.circle(20 + i * 10, 22 + (i % 2) * 10, 3.5, fill='#c99a1c', stroke=None)
    return d


add('YellowDirtBall1.png', 60, 70, dirt_ball(1), 'a blob of sticky yellow gunk',
    'box 60x70: the sucker clears it when its nozzle touches the box')
add('YellowDirtBall2.png', 60, 70, dirt_ball(5), 'a smaller lump of sticky yellow gunk', 'box 60x70, like the first')


@picture('RedDirt.png', 56, 66, 'a sore red spot with a soft pink ring', 'the spot counts when the dropper\'s tip '
         'covers its middle; 56 px keeps the spots apart')
def red_spot(c, p):
    c.circle(28, 26, 24, fill=c.radial_alpha('#ff8aa0', stops=((0, 0.9), (1, 0))), stroke=None)
    c.circle(28, 26, 13, fill=c.rad('#ff7a8c', '#d63a57'), sw=3)
    c.circle(24, 22, 4, fill=WHITE, stroke=None, op=0.6)


@picture('Tool9_Dust.png', 280, 300, 'a soft cloud of white healing powder with sparkles',
         'covers the belly area where the powder is dusted on and wiped off')
def dust(c, p):
    rnd = random.Random(3)
    g = c.begin()
    for i in range(26):
        c.circle(rnd.uniform(50, 230), rnd.uniform(40, 200), rnd.uniform(18, 36), fill=WHITE, stroke=None)
    c.end(g, op=0.8, filt=c.blur(5))
    for i in range(10):
        sparkle(c, rnd.uniform(50, 230), rnd.uniform(40, 200), rnd.uniform(5, 10), '#fff7c2')


# ---------------------------------------------------------------- insect popup
@picture('InsectPopup.png', 768, 1440, 'a round-cornered magnifier window showing the tummy skin up close',
         'covers the window in the 0.8 layer; 1440 tall puts its bugs (y 317 to 1061 inside it) low enough that the top '
         'left beetle\'s box ends 14 points below the level button\'s')
def insect_popup(c, p):
    w, h = p.vw, p.vh
    c.path(rrect_path(8, 8, w - 16, h - 16, 60), fill=c.rad('#ffe7d6', '#f7c6a8', cx=0.5, cy=0.45, r=0.8), stroke=OUT,
           sw=8)
    c.path(rrect_path(8, 8, w - 16, h - 16, 60), fill=None, stroke=c.lin(LEMON, GOLD_D), sw=14)
    rnd = random.Random(8)
    for i in range(40):
        c.circle(rnd.uniform(60, w - 60), rnd.uniform(60, h - 60), rnd.uniform(2, 4), fill=SKIN_D, stroke=None, op=0.6)
    c.path('M60,80 Q120,40 200,50', fill=None, stroke=WHITE, sw=10, op=0.5)


def insect(kind, frame):
    def d(c, p):
        cx, cy = p.vw / 2, p.vh / 2
        legs = 1 if frame else -1
        if kind == 1:   # a little green beetle
            for i in range(3):
                for s in (-1, 1):
                    y = cy - 12 + i * 14
                    c.path('M%s,%s l%s,%s' % (f(cx + s * 18), f(y), f(s * 22), f(legs * (8 - i * 8) * s)), fill=None, sw=4)
            c.ellipse(cx, cy + 6, 26, 32, fill=c.rad('#9ef07a', GREEN_D), sw=4)
            c.line(cx, cy - 20, cx, cy + 36, sw=3)
            c.circle(cx, cy - 30, 16, fill='#5a6b3a', sw=4)
            for s in (-1, 1):
                c.path('M%s,%s q%s,-18 %s,-24' % (f(cx + s * 6), f(cy - 42), f(s * 6), f(s * 16 + legs * 3)),
                       fill=None, sw=3)
            eye(c, cx - 6, cy - 32, 5)
            eye(c, cx + 6, cy - 32, 5)
        else:           # a red spotty bug
            for i in range(3):
                for s in (-1, 1):
                    y = cy - 10 + i * 14
                    c.path('M%s,%s l%s,%s' % (f(cx + s * 22), f(y), f(s * 20), f(-legs * (8 - i * 8) * s)), fill=None,
                           sw=4)
            c.circle(cx, cy + 6, 30, fill=c.rad('#ff8f8f', '#d93a3a'), sw=4)
            c.line(cx, cy - 22, cx, cy + 36, sw=3)
            for x, y in ((-14, -4), (14, -4), (-12, 18), (12, 18)):
                c.circle(cx + x, cy + y, 6, fill=DARK, stroke=None)
            c.circle(cx, cy - 28, 15, fill=DARK, sw=3)
            eye(c, cx - 6, cy - 30, 5)
            eye(c, cx + 6, cy - 30, 5)
    return d


for kind, names in ((1, ('InsectPopup_Insect1.png', 'InsectPopup_Insect11.png')),
                    (2, ('InsectPopup_Insect2.png', 'InsectPopup_Insect21.png'))):
    for fr, nm in enumerate(names):
        add(nm, 110, 137, insect(kind, fr), ('a little green beetle' if kind == 1 else 'a red spotty bug') +
            (', legs forward' if fr == 0 else ', legs back (walking frame)'),
            'box 110x137 (110 on screen): a tap on the bug squashes it; bugs lie 100+ apart' if fr == 0 else
            'same size as its first frame')


# ---------------------------------------------------------------- read-outs
def thermometer(level):
    def d(c, p):
        w, h = p.vw, p.vh
        c.rect(10, 10, w - 20, h - 20, r=40, fill=WHITE, sw=5)
        cx = w / 2
        c.rect(cx - 16, 40, 32, h - 110, r=16, fill='#eef4f9', stroke=OUT, sw=4)
        c.circle(cx, h - 56, 30, fill=c.rad('#ff8a8a', RED), sw=4)
        top = (h - 80) - level * (h - 140) / 4.4
        c.rect(cx - 8, top, 16, h - 70 - top, r=8, fill=RED, stroke=None)
        for i in range(8):
            y = 56 + i * (h - 150) / 7
            c.line(cx + 20, y, cx + 34, y, sw=3)
        c.path(heart_path(cx, h - 58, 18, 16), fill=WHITE, stroke=None, op=0.7)
    return d


for i in range(1, 5):
    add('Thermometer_%d.png' % i, 130, 360, thermometer(i), 'a big thermometer read-out, the red rising: step %d of 4' % i)


@picture('Ph3_Tool_1_1.png', 200, 170, 'a little screen with tummy sound waves, shown while listening')
def sound_screen(c, p):
    c.rect(6, 6, p.vw - 12, p.vh - 12, r=22, fill='#3d4a66', sw=5)
    c.rect(16, 16, p.vw - 32, p.vh - 32, r=14, fill='#22304d', stroke=None)
    for i in range(3):
        c.path(smooth_open([(72, 68), (100, 40 + i * 8), (130, 96 - i * 8), (160, 50 + i * 10), (180, 68)]),
               fill=None, stroke=('#6cff9e', '#7fd7ff', '#ffe27a')[i], sw=4)


@picture('Ph3_Tool_1_2.png', 56, 70, 'a glowing musical note that pulses on the sound screen')
def sound_note(c, p):
    c.circle(28, 28, 24, fill=c.radial_alpha(LEMON, stops=((0, 0.8), (1, 0))), stroke=None)
    c.path('M22,40 L22,10 L40,6 L40,34', fill=None, stroke=LEMON, sw=5)
    c.ellipse(17, 40, 8, 6, fill=LEMON, sw=2.5)
    c.ellipse(35, 35, 8, 6, fill=LEMON, sw=2.5)


def scan_screen(frame):
    def d(c, p):
        c.rect(6, 6, p.vw - 12, p.vh - 12, r=22, fill='#3d4a66', sw=5)
        c.rect(16, 16, p.vw - 32, p.vh - 32, r=14, fill='#15213a', stroke=None)
        c.path('M40,112 L100,28 L160,112 Z', fill='#2d4f7a', stroke=None, op=0.8)
        c.ellipse(100, 78, 34 + frame * 4, 24, fill='#ffb3d1', stroke=WHITE, sw=2.5, op=0.9)
        c.line(40 + frame * 60, 30, 40 + frame * 60, 110, stroke='#7fd7ff', sw=3, op=0.8)
        sparkle(c, 150, 36, 6 + frame * 3, '#7fd7ff')
    return d


add('Ph3_Tool_31.png', 200, 180, scan_screen(0), 'a scanner screen showing a pink tummy picture')
add('Ph3_Tool_32.png', 200, 180, scan_screen(1), 'the scanner screen, its scan line moved on')


# ---------------------------------------------------------------- tools
def t_steth_hang(c, icon=False, ghost=False):
    """Chest piece at the finger, the tubes hanging down to the ear pieces."""
    col = CORAL
    for w, cc in ((14, OUT), (8, col)):
        c.path(smooth_open([(0, 24), (-10, 120), (-50, 200)]), fill=None, stroke=cc, sw=w)
        c.path(smooth_open([(-50, 200), (-96, 230), (-110, 180)]), fill=None, stroke=cc, sw=w * 0.8)
        c.path(smooth_open([(-50, 200), (-20, 240), (-24, 196)]), fill=None, stroke=cc, sw=w * 0.8)
    c.circle(-110, 176, 8, fill=STEEL_D, sw=3)
    c.circle(-24, 192, 8, fill=STEEL_D, sw=3)
    c.circle(0, 0, 30, fill=steel(c), sw=SW)
    c.circle(0, 0, 19, fill=SKY, sw=3)
    shine(c, -8, -8, 7, 4)


def t_probe(c, icon=False):
    """Scanner probe: its head at the finger, the body and a cable down to the left."""
    for w, cc in ((14, OUT), (8, LAV)):
        c.path(smooth_open([(-40, 40), (-120, 120), (-150, 200), (-230, 240)]), fill=None, stroke=cc, sw=w)
    m = c.begin()
    c.path(rrect_path(-24, -10, 48, 120, 22), fill=c.lin(WHITE, '#cfd9ff', 0, 0, 1, 0), sw=SW)
    c.path('M-30,-8 Q0,-36 30,-8 Z', fill=c.rad('#b5f5ff', '#47bde0'), sw=SW)
    c.rect(-10, 20, 20, 50, r=8, fill=SKY, stroke=None, op=0.6)
    c.end(m, tr='rotate(40)')


def ghost_of(draw, **kw):
    """A dotted white outline of a tool: where to put it."""
    def g(c, icon=False):
        m = c.begin()
        draw(c, **kw)
        c.end(m, op=0.45)
    return g


GHOST_RING_R = 30


def ghost_ring(name, gx, gy):
    """Records the dashed ring of a see-through hint picture: a target a player looks for."""
    r = GHOST_RING_R + 4
    part(name, 'target ring', (gx - r, gy - r, gx + r, gy + r))


def placed_tool(draw, gx, gy, ghost=False):
    def d(c, p):
        m = c.begin()
        draw(c)
        c.end(m, tr='translate(%s %s)' % (f(gx), f(gy)), op=0.5 if ghost else None)
        if ghost:
            # a dashed ring where the working end goes; nothing around the picture's edge, so the
            # ghost shows as the tool itself and not as a box on the patient
            r = GHOST_RING_R
            ring = 'M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0' % (f(gx - r), f(gy), r, r, 2 * r, r, r, -2 * r)
            for col, w in ((WHITE, 7), (SKY_D, 4)):
                c.path(ring, fill=None, stroke=col, sw=w, op=0.9, extra=' stroke-dasharray="10 7"')
    return d


area('operation 3 tools')
add('Ph3_ToolUse_1.png', 195, 417, placed_tool(t_steth_hang, 136.5, 66.7), 'in the hand: a stethoscope held by its '
    'chest piece, tubes hanging down', 'the chest piece is at the finger; 195x417 so its see-through hint shows '
    'exactly where it will rest')
working_end('Ph3_ToolUse_1.png', (106.5, 36.7, 166.5, 96.7))    # the chest piece
add('Ph3_Tool_1_Hint.png', 195, 417, placed_tool(t_steth_hang, 136.5, 66.7, ghost=True),
    'a see-through stethoscope with a dashed ring on its chest piece: where to listen', 'same size as the stethoscope, drawn where it '
    'will rest')
ghost_ring('Ph3_Tool_1_Hint.png', 136.5, 66.7)
icon('Ph3_Tool_1.png', (-125, -36, 36, 250), t_steth_hang, 'panel icon: the stethoscope')


def t_stick_thermo(c, icon=False):
    a = math.degrees(math.atan2(-80, 220))
    m = c.begin()
    c.path(rrect_path(-30, -12, 240, 24, 12), fill=c.lin(WHITE, '#dbe8ff'), sw=SW)
    c.rect(-20, -7, 90, 14, r=7, fill='#e8f7ee', stroke='#7bbf95', sw=2.5)
    c.line(120, 0, 226, 0, stroke=RED, sw=6)
    c.circle(232, 0, 10, fill=RED, sw=3)
    c.end(m, tr='rotate(%.2f)' % a)


hand_tool('Ph3_ToolUse_2.png', (0.2, 0.2), (-40, -100, 240, 30), t_stick_thermo,
          'in the hand: a long thermometer for the mouth', tip=(220, 100), end=((214, -78), (14, 10)))
icon('Ph3_Tool_2.png', (-40, -100, 240, 30), t_stick_thermo, 'panel icon: the thermometer')
add('Ph3_ToolUse_3.png', 317, 403, placed_tool(t_probe, 253.6, 64.5), 'in the hand: a tummy scanner probe on a '
    'cable', 'the probe head is at the finger; 317x403 so its see-through hint shows where it will rest')
working_end('Ph3_ToolUse_3.png', (223.6, 34.5, 283.6, 94.5))    # the probe head
add('Ph3_Tool_3_Hint.png', 317, 403, placed_tool(t_probe, 253.6, 64.5, ghost=True),
    'a see-through scanner probe with a dashed ring on its head: where to scan', 'same size as the probe, drawn where it rests')
ghost_ring('Ph3_Tool_3_Hint.png', 253.6, 64.5)
icon('Ph3_Tool_3.png', (-240, -50, 40, 250), t_probe, 'panel icon: the scanner probe')


def xray_cam(flash):
    def d(c, p):
        P = p.local
        base, top = P(0, 10)[1], P(0, 300)[1]
        c.rect(214, top, 20, base - top, r=8, fill=STEEL_D, sw=SW)
        c.rect(170, base - 18, 90, 18, r=9, fill=STEEL, sw=SW)
        cx, cy = P(200, 360)
        c.path(rrect_path(cx - 140, cy - 70, 176, 130, 26), fill=c.lin(SKY, SKY_D, 0, 0, 1, 0), sw=SW)
        c.circle(cx - 146, cy, 44, fill=steel(c), sw=SW)
        c.circle(cx - 148, cy, 28, fill=c.rad('#bfefff', '#3b7fc4'), sw=3.5)
        shine(c, cx - 158, cy - 10, 9, 5)
        dx, dy = P(217, 391)
        c.circle(dx, dy, 30, fill=WHITE, sw=3.5)
        c.path('M%s,%s A22,22 0 0 1 %s,%s' % (f(dx - 22), f(dy), f(dx + 22), f(dy)), fill=None, stroke=CORAL, sw=5)
        c.rect(cx - 40, cy - 88, 40, 20, r=6, fill=CORAL, sw=3)
        if flash:
            c.circle(cx - 186, cy, 40, fill=c.radial_alpha('#fffbd6', stops=((0, 1), (1, 0))), stroke=None)
            sparkle(c, cx - 196, cy, 26, WHITE)
    return d


add('Ph3_Tool_41.png', 260, 460, xray_cam(False), 'in the hand and standing by the bed: a blue X-ray camera on a '
    'stand', 'its dial is at 217,391 where the needle turns')
working_end('Ph3_Tool_41.png', (170, 128, 260, 368))    # the stand: the camera is set down by it
add('Ph3_Tool_42.png', 260, 460, xray_cam(True), 'the X-ray camera flashing', 'same size as Ph3_Tool_41.png')


@picture('Ph3_Tool_43.png', 70, 90, 'the camera dial\'s needle', 'it turns about 0.75,0.15 of the picture',
         stretch=None)
def cam_needle(c, p):
    hx, hy = 52.5, 76.5
    c.path('M%s,%s L%s,%s L%s,%s Z' % (f(hx - 4), f(hy + 3), f(hx - 34), f(hy - 50), f(hx + 4), f(hy - 3)),
           fill=CORAL_D, sw=2.5)
    c.circle(hx, hy, 7, fill=DARK, stroke=None)


@picture('Ph3_Tool_4_Hint.png', 170, 212, 'a big round red press button with a white ring',
         'first it marks where the camera stands, then (at 0.7: 119 px) it is the button to press')
def press_button(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    c.circle(cx, cy, 80, fill=c.radial_alpha(LEMON, stops=((0, 0), (0.7, 0.4), (1, 0))), stroke=None)
    button(c, cx, cy, 56, '#ff7a7a', '#d93a3a')
    c.circle(cx, cy, 24, fill=WHITE, stroke=None, op=0.85)


icon('Ph3_Tool_4.png', (0, 0, 260, 368), lambda c, icon=False: xray_cam(False)(c, op1._FakePic(260, 460)),
     'panel icon: the X-ray camera')


SHOWER = (220, 400)          # tall enough for the head to sit on the point that counts
SHOWER_HEAD = (128, 370)     # node space: the finger (0.4, 0.8) plus (+40, +50)


def shower_pic(c, p):
    hx, hy = p.local(*SHOWER_HEAD)
    gx, gy = 0.4 * p.vw, 0.2 * p.vh
    for w, cc in ((16, OUT), (10, STEEL_D)):
        c.path(smooth_open([(gx - 6, gy + 30), (gx - 30, gy + 90), (gx - 60, p.vh)]), fill=None, stroke=cc, sw=w)
    c.line(gx - 6, gy + 34, hx - 10, hy + 10, stroke=OUT, sw=26)
    c.line(gx - 6, gy + 34, hx - 10, hy + 10, stroke=WHITE, sw=18)
    c.ellipse(hx, hy, 34, 24, fill=c.lin(SKY, SKY_D), sw=SW, rot=35)
    for i in range(4):
        c.circle(hx + 6 + i * 5, hy + 8 - i * 6, 3, fill=WHITE, stroke=None)


add('Ph3_ToolUse_5.png', SHOWER[0], SHOWER[1], shower_pic, 'in the hand: a hand shower with a blue head and a silver hose',
    'the spray comes from the head, at 128,370 (its particles are attached there), the point that counts')
working_end('Ph3_ToolUse_5.png', (94, 0, 162, 48))      # the shower head
icon('Ph3_Tool_5.png', (20, 0, 170, 320), lambda c, icon=False: shower_pic(c, op1._FakePic(*SHOWER)),
     'panel icon: the hand shower')


def t_long_forceps(c, icon=False, holding=False):
    for s in (-1, 1):
        c.path('M%s,30 L%s,-160' % (f(s * 10), f(-10 + s * 3)), fill=None, stroke=OUT, sw=11)
        c.path('M%s,30 L%s,-160' % (f(s * 10), f(-10 + s * 3)), fill=None, stroke=STEEL, sw=6)
    c.circle(0, 34, 15, fill=LEMON, sw=SW)
    if holding:
        draw_duck(c, -6, -170, 0.9)


hand_tool('Ph3_ToolUse_61.png', (0.8, 0.2), (-45, -200, 30, 50), t_long_forceps,
          'in the hand: long yellow-ringed tweezers', tip=(-10, 200), end=((-10, -154), (8, 12)))
hand_tool('Ph3_ToolUse_62.png', (0.8, 0.2), (-45, -200, 30, 50), t_long_forceps,
          'the long tweezers holding the rubber duck', tip=(-10, 200), holding=True, end=((-10, -154), (8, 12)))
icon('Ph3_Tool_6.png', (-45, -200, 30, 50), t_long_forceps, 'panel icon: the long tweezers', rot=30)


def t_wand(c, icon=False):
    c.path(rrect_path(-26, -40, 52, 50, 16), fill=c.lin(MINT, MINT_D, 0, 0, 1, 0), sw=SW)
    c.line(-10, -34, -150, -120, stroke=OUT, sw=24)
    c.line(-10, -34, -150, -120, stroke='#d8f2ff', sw=16)
    c.path('M-150,-120 L-168,-134', fill=None, stroke=OUT, sw=16)
    c.path('M-150,-120 L-168,-134', fill=None, stroke=STEEL_D, sw=9)
    c.circle(0, -14, 8, fill=CORAL, sw=3)


hand_tool('Ph3_ToolUse_7.png', (0.5, 0), (-185, -150, 40, 0), t_wand, 'in the hand: a mint gunk sucker with a long '
          'nozzle', tip=(-165, 165), end=((-162, -130), (12, 10)))
icon('Ph3_Tool_7.png', (-185, -150, 40, 10), t_wand, 'panel icon: the gunk sucker')


def t_drop_bottle(c, icon=False):
    m = c.begin()
    c.path('M-30,-60 L30,-60 Q40,-60 40,-48 L40,46 Q40,58 28,58 L-28,58 Q-40,58 -40,46 L-40,-48 Q-40,-60 -30,-60 Z',
           fill=c.lin('#cfe9ff', SKY_D, 0, 0, 1, 0), sw=SW)
    c.rect(-28, -24, 56, 44, r=8, fill=WHITE, sw=3)
    c.rect(-6, -18, 12, 32, fill=CORAL, stroke=None)
    c.rect(-16, -8, 32, 12, fill=CORAL, stroke=None)
    c.path('M-16,-60 L-8,-96 L8,-96 L16,-60 Z', fill=WHITE, sw=3.5)
    c.end(m, tr='rotate(-140)')


DROPS_NOZZLE = (20, 10)      # node space: the finger (0.5, 0) plus (-80, +10)


def drop_bottle_pic(c, p):
    # the nozzle's end is (0, -96) of the bottle, turned with it
    a = math.radians(-140)
    nx, ny = 96 * math.sin(a), -96 * math.cos(a)
    x, y = p.local(*DROPS_NOZZLE)
    m = c.begin()
    t_drop_bottle(c)
    c.end(m, tr='translate(%s %s)' % (f(x - nx), f(y - ny)))


add('Ph3_ToolUse_81.png', 200, 200, drop_bottle_pic, 'in the hand: a blue medicine bottle, nozzle down',
    'its nozzle is at 20,10, the point that counts, where the drops fall')
working_end('Ph3_ToolUse_81.png', (6, 132, 40, 160))    # the nozzle


@picture('Ph3_ToolUse_83.png', 26, 36, 'one blue medicine drop', 'hangs from its top middle (the nozzle)')
def blue_drop(c, p):
    c.path(drop_path(13, 20, 8), fill=c.rad('#d6f0ff', SKY_D), stroke=OUT, sw=2)


icon('Ph3_Tool_8.png', (-70, -60, 70, 60), t_drop_bottle, 'panel icon: the medicine drops')


def t_shaker(c, icon=False):
    m = c.begin()
    c.path('M-30,-40 L30,-40 L36,90 Q36,104 22,104 L-22,104 Q-36,104 -36,90 Z', fill=c.lin(WHITE, '#ffe0ee'), sw=SW)
    c.rect(-34, -62, 68, 26, r=8, fill=PINK, sw=SW)
    for x in (-14, 0, 14):
        c.circle(x, -50, 3, fill=OUT, stroke=None)
    c.path(heart_path(0, 40, 34, 30), fill=PINK, stroke=None)
    c.end(m, tr='translate(-6 30) rotate(30)')
    for x, y, r in ((30, -40, 12), (44, -58, 9), (52, -70, 7)):
        c.circle(x, y, r, fill=WHITE, stroke='#f2d6e4', sw=2)
    sparkle(c, 56, -82, 7, LEMON)


hand_tool('Ph3_ToolUse_9.png', (0.7, 0.8), (-70, -90, 75, 150), t_shaker, 'in the hand: a pink shaker of healing '
          'powder', tip=(50, 80), end=((44, -58), (16, 18)))
icon('Ph3_Tool_9.png', (-70, -90, 75, 150), t_shaker, 'panel icon: the healing powder')


def t_puff(c, icon=False, dusty=False):
    c.path(rrect_path(-8, -40, 16, 50, 6), fill=c.lin(LAV, LAV_D), sw=3.5)
    c.ellipse(44, -64, 48, 32, fill=c.rad(WHITE, '#ffd6e8' if not dusty else '#f1f1f1'), sw=SW, rot=-25)
    c.ellipse(44, -64, 28, 16, fill=None, stroke=PINK, sw=3, rot=-25, op=0.6)
    if dusty:
        for x, y in ((24, -68), (44, -78), (60, -58), (36, -52)):
            c.circle(x, y, 7, fill=WHITE, stroke=None)
        sparkle(c, 58, -90, 8, LEMON)


hand_tool('Ph3_ToolUse_10.png', (0.5, 0.1), (-40, -110, 100, 20), t_puff, 'in the hand: a soft pink powder puff',
          tip=(50, 80), end=((44, -64), (30, 24)))
hand_tool('Ph3_ToolUse_101.png', (0.5, 0.1), (-40, -110, 100, 20), t_puff, 'the powder puff, white with powder',
          tip=(50, 80), dusty=True, end=((44, -64), (30, 24)))
icon('Ph3_Tool_10.png', (-40, -110, 90, 20), t_puff, 'panel icon: the powder puff')


def t_magnifier(c, icon=False):
    # the lens is centred on the point that counts (50 points above the finger)
    c.line(-34, 0, -130, 110, stroke=OUT, sw=26)
    c.line(-34, 0, -130, 110, stroke=CORAL, sw=18)
    c.circle(0, -40, 50, fill=c.rad('#eefbff', '#bfe6ff'), sw=10)
    c.circle(0, -40, 50, fill=None, stroke=GOLD, sw=6)
    shine(c, -16, -58, 16, 7, op=0.7)


hand_tool('Ph3_ToolUse_11.png', (0.8, 0.8), (-150, -98, 58, 125), t_magnifier,
          'in the hand: a big magnifying glass', tip=(0, 50), end=((0, -40), (40, 40)))
icon('Ph3_Tool_11.png', (-150, -98, 58, 125), t_magnifier, 'panel icon: the magnifying glass')


# ---------------------------------------------------------------- the medicine: bottle, spoon, tray
def spoon(c, ox, oy):
    c.path(rrect_path(ox + 60, oy - 9, 150, 18, 9), fill=c.lin(STEEL_L, STEEL_D), sw=SW)
    c.ellipse(ox + 37, oy, 36, 28, fill=steel(c, False), sw=SW)
    c.ellipse(ox + 37, oy, 26, 19, fill='#f4f8fb', stroke=STEEL_D, sw=2.5)
    c.circle(ox + 196, oy, 5, fill=PINK, stroke=None)


def spoon_pic(c, p):
    bx, by = p.local(37, 54)
    spoon(c, bx - 37, by)


add('Ph3_ToolUse_12.png', 230, 110, spoon_pic, 'a silver medicine spoon (on the tray and in the hand)',
    'its bowl is at 37,54, where the medicine shows')
working_end('Ph3_ToolUse_12.png', (1, 14, 73, 74))      # the bowl


@picture('Ph3_ToolUse_121.png', 64, 44, 'pink medicine filling the spoon\'s bowl', 'shown at 0.8 in the bowl')
def syrup(c, p):
    c.ellipse(32, 17, 28, 14, fill=c.rad('#ffc2dc', '#ff6fa8'), stroke='#e85a92', sw=2.5)
    c.ellipse(24, 13, 8, 3.5, fill=WHITE, stroke=None, op=0.7)


def med_bottle(c, x, y, s=1.0):
    m = c.begin()
    c.path('M-30,-34 Q-30,-48 -18,-52 L-14,-70 L14,-70 L18,-52 Q30,-48 30,-34 L30,60 Q30,70 20,70 L-20,70 '
           'Q-30,70 -30,60 Z', fill=c.lin('#ffd0e4', '#ff7fb2', 0, 0, 1, 0), sw=SW)
    c.rect(-22, -8, 44, 44, r=6, fill=WHITE, sw=3)
    c.rect(-5, 2, 10, 24, fill=CORAL, stroke=None)
    c.rect(-12, 9, 24, 10, fill=CORAL, stroke=None)
    c.rect(-17, -84, 34, 16, r=5, fill=WHITE, sw=3.5)
    shine(c, -18, -30, 5, 14, rot=0)
    c.end(m, tr='translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))


@picture('Ph3_Tool_12Bootle.png', 110, 170, 'a pink bottle of tummy medicine standing on the tray',
         'box 110x170: a touch on the bottle picks it up to pour')
def bottle_standing(c, p):
    med_bottle(c, p.vw / 2, p.vh / 2 + 6, 0.95)


@picture('Ph3_ToolUse_120.png', 170, 220, 'the medicine bottle tipped over to pour, mouth down at the left',
         'its mouth is at the left, where the stream of medicine is attached')
def bottle_pour(c, p):
    m = c.begin()
    med_bottle(c, 0, 0, 0.9)
    c.end(m, tr='translate(92 62) rotate(-125)')


@picture('Ph3_Tool_12Liquid.png', 90, 300, 'a pink stream of medicine pouring down',
         'hangs from the bottle\'s mouth down to the spoon')
def stream(c, p):
    c.path('M62,130 C70,160 30,190 22,236 L10,236 C16,190 52,160 50,130 Z', fill='#ff7fb2', stroke='#e85a92', sw=2.5)
    c.ellipse(16, 236, 12, 5, fill='#ff7fb2', stroke=None)


@picture('Ph3_Tool_12.png', 360, 170, 'a small white tray for the spoon and the medicine bottle',
         'box 360x170: the whole tray is where the spoon is picked, once the medicine is in it')
def tray(c, p):
    top, bot = p.local(0, 96)[1], p.local(0, 20)[1]
    c.path(rrect_path(14, top, p.vw - 28, bot - top, 24), fill=c.lin(WHITE, '#e3ecf7'), sw=5)
    c.rect(30, top + 8, p.vw - 60, 10, r=5, fill=WHITE, stroke=None, op=0.8)


# ---------------------------------------------------------------- the final picture
# 56 px taller than the window, as the room is: the operation's layer is moved down, and the
# extra sky and floor cover the window's top and bottom edges there.
FINAL_PAD = 28


@picture('Ph3_Final_bg.png', 768, 1024 + 2 * FINAL_PAD,
         'a cheerful sunny backdrop with rays, balloons and confetti, and a green floor the boy stands on',
         'full screen and 56 px taller (scaled 1.25 along y in the 0.8 layer moved down: no bare edge); '
         'the floor lies under the boy\'s shoes', stretch=None)
def final_bg(c, p):
    o = FINAL_PAD
    c.rect(0, 0, 768, 1024 + 2 * o, fill=c.rad('#fff7c9', '#ffc27a', cx=0.7, cy=0.6, r=0.9), stroke=None)
    m = c.begin()
    for i in range(16):
        a = math.radians(i * 22.5)
        c.poly([(540, 620), (540 + 1200 * math.cos(a), 620 + 1200 * math.sin(a)),
                (540 + 1200 * math.cos(a + 0.18), 620 + 1200 * math.sin(a + 0.18))], fill=WHITE, stroke=None, op=0.25)
    rnd = random.Random(5)
    for i in range(40):
        c.rect(rnd.uniform(0, 768), rnd.uniform(0, 1024), 10, 18, r=3,
               fill=rnd.choice((CORAL, MINT, SKY, LAV, LEMON, PINK)), stroke=None, rot=rnd.uniform(0, 180))
    for x, y, col in ((120, 360, CORAL), (220, 280, SKY), (90, 230, MINT)):   # below the level button
        c.line(x, y + 60, x + 20, y + 260, stroke=OUT, sw=2)
        c.ellipse(x, y, 46, 56, fill=c.rad(WHITE, col, cx=0.35, cy=0.3), sw=4)
    c.poly(star_points(200, 520, 90, 40), fill=c.rad('#fff3a6', GOLD), sw=5)
    c.path(heart_path(200, 524, 56, 50), fill=HEART, stroke=WHITE, sw=3)
    # the floor: its top a little above the boy's shoes
    c.path('M-10,1012 Q384,990 778,1012 L778,1090 L-10,1090 Z', fill=c.lin('#b8f0c8', '#7fd8a0'), sw=4)
    c.path('M30,1024 Q384,1006 738,1024', fill=None, stroke=WHITE, sw=4, op=0.5)
    c.end(m, tr='translate(0 %d)' % o)


def final_boy(closed):
    def d(c, p):
        cx = p.vw / 2
        hy = 130
        if closed:
            for ex in (cx - 34, cx + 34):
                c.ellipse(ex, hy + 6, 17, 16, fill=SKIN, stroke=None)
                c.path('M%s,%s q17,12 34,0' % (f(ex - 17), f(hy + 4)), fill=None, sw=5)
            return
        # legs and body
        for s in (-1, 1):
            c.rect(cx + s * 34 - 20, 390, 40, 100, r=16, fill=SKIN, sw=4)
            c.ellipse(cx + s * 40, 494, 34, 16, fill=CORAL, sw=4)
        c.path(rrect_path(cx - 78, 340, 156, 70, 24), fill=SHORTS, sw=5)
        c.path('M%s,230 Q%s,216 %s,230 L%s,360 L%s,360 Z' % (f(cx - 90), f(cx), f(cx + 90), f(cx + 84), f(cx - 84)),
               fill=c.lin(SHIRT, SHIRT_D), sw=5)
        c.path(heart_path(cx, 290, 50, 44), fill=HEART, stroke=WHITE, sw=3)
        # arms: one waving up, one on the hip
        c.path(smooth_open([(cx + 84, 250), (cx + 140, 190), (cx + 150, 110)]), fill=None, stroke=OUT, sw=40)
        c.path(smooth_open([(cx + 84, 250), (cx + 140, 190), (cx + 150, 110)]), fill=None, stroke=SHIRT, sw=32)
        c.circle(cx + 152, 92, 24, fill=SKIN, sw=4)
        c.path(smooth_open([(cx - 84, 250), (cx - 130, 300), (cx - 96, 340)]), fill=None, stroke=OUT, sw=40)
        c.path(smooth_open([(cx - 84, 250), (cx - 130, 300), (cx - 96, 340)]), fill=None, stroke=SHIRT, sw=32)
        c.circle(cx - 92, 344, 20, fill=SKIN, sw=4)
        # head
        c.rect(cx - 24, 196, 48, 40, r=14, fill=SKIN, sw=4)
        for s in (-1, 1):
            c.ellipse(cx + s * 100, hy + 10, 20, 26, fill=SKIN, sw=4)
        c.ellipse(cx, hy, 100, 94, fill=SKIN, sw=5)
        c.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
            f(cx - 102), f(hy - 4), f(cx - 108), f(hy - 110), f(cx + 108), f(hy - 116), f(cx + 102), f(hy - 4),
            f(cx + 80), f(hy - 44), f(cx + 30), f(hy - 54), f(cx + 8), f(hy - 36), f(cx - 26), f(hy - 60),
            f(cx - 84), f(hy - 44), f(cx - 102), f(hy - 4)), fill=HAIR, sw=5)
        for ex in (cx - 34, cx + 34):
            eye(c, ex, hy + 6, 16, look=(0.1, 0.1))
        cheeks(c, cx - 64, cx + 64, hy + 34, 15)
        smile(c, cx, hy + 50, 50, open_mouth=True)
        sparkle(c, cx + 190, 60, 16, LEMON)
    return d


add('Ph3_Final_boy.png', 380, 640, final_boy(False), 'the boy all better: standing, waving and smiling, a heart on '
    'his shirt')
add('Ph3_Final_boyEB.png', 380, 640, final_boy(True), 'closed eyes only, lying exactly over the boy\'s open eyes',
    'same size and position as Ph3_Final_boy.png, so the blink lines up')
