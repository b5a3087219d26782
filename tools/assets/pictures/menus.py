"""Splash, main menu and level screen pictures: backgrounds, title, the little doctor who blinks,
the round buttons, the four level cards, arrows, home and the loading spinner."""
import math
import random
import levels
from registry import add, picture, area
from style import *

area('menus')


def sky_bg(c, top, bottom, seed):
    c.rect(0, 0, 768, 1024, fill=c.lin(top, bottom), stroke=None)
    rnd = random.Random(seed)
    for i in range(6):
        x, y = rnd.uniform(0, 768), rnd.uniform(40, 600)
        for dx, r in ((-40, 34), (0, 48), (44, 36)):
            c.circle(x + dx, y, r, fill=WHITE, stroke=None, op=0.75)
    for i in range(14):
        x, y = rnd.uniform(20, 748), rnd.uniform(20, 1000)
        kind = i % 3
        if kind == 0:
            c.path(heart_path(x, y, 30, 27), fill=PINK, stroke=None, op=0.5)
        elif kind == 1:
            c.rect(x - 6, y - 16, 12, 32, r=3, fill=WHITE, stroke=None, op=0.6)
            c.rect(x - 16, y - 6, 32, 12, r=3, fill=WHITE, stroke=None, op=0.6)
        else:
            sparkle(c, x, y, 12, WHITE, 0.8)


def hills(c):
    c.path('M0,820 Q190,720 384,800 Q580,880 768,780 L768,1024 L0,1024 Z', fill=c.lin('#b8f0c8', '#7fd8a0'), stroke=None)
    c.path('M0,900 Q260,830 520,900 Q650,935 768,890 L768,1024 L0,1024 Z', fill=c.lin('#9ee6b4', '#62c488'), stroke=None)


def hospital(c, x, y, s=1.0):
    m = c.begin()
    c.rect(-120, -170, 240, 170, r=14, fill=WHITE, sw=5)
    c.rect(-60, -240, 120, 80, r=14, fill=WHITE, sw=5)
    c.rect(-13, -230, 26, 60, r=5, fill=CORAL, stroke=None)
    c.rect(-30, -213, 60, 26, r=5, fill=CORAL, stroke=None)
    for i in range(3):
        for j in range(2):
            c.rect(-100 + i * 72, -150 + j * 60, 44, 38, r=8, fill=SKY, sw=3.5)
    c.rect(-26, -60, 52, 60, r=10, fill=LAV, sw=4)
    c.end(m, tr='translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))


def little_doctor(c, cx, top, closed=False, only_eyes=False):
    """The game's mascot: a little doctor with a head mirror and a stethoscope, waving."""
    hy = top + 130
    if only_eyes:
        for ex in (cx - 38, cx + 38):
            c.ellipse(ex, hy + 8, 19, 18, fill=SKIN, stroke=None)
            c.path('M%s,%s q19,13 38,0' % (f(ex - 19), f(hy + 6)), fill=None, sw=5)
        return
    # coat and legs
    for s in (-1, 1):
        c.rect(cx + s * 36 - 22, top + 370, 44, 70, r=14, fill=SHIRT_D, sw=4)
        c.ellipse(cx + s * 42, top + 444, 36, 16, fill=DARK, sw=4)
    c.path('M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z' % (f(cx - 100), f(top + 240), f(cx), f(top + 214), f(cx + 100),
                                                           f(top + 240), f(cx + 112), f(top + 390), f(cx), f(top + 404),
                                                           f(cx - 112), f(top + 390)), fill=WHITE, sw=5)
    c.path('M%s,%s L%s,%s L%s,%s' % (f(cx - 30), f(top + 226), f(cx), f(top + 300), f(cx + 30), f(top + 226)),
           fill=SHIRT, sw=4)
    c.line(cx, top + 300, cx, top + 398, sw=3)
    c.rect(cx + 40, top + 300, 40, 34, r=6, fill=None, sw=3.5)
    c.rect(cx + 50, top + 290, 8, 22, r=3, fill=CORAL, stroke=None)
    # stethoscope round the neck
    c.path(smooth_open([(cx - 40, top + 230), (cx - 50, top + 290), (cx - 30, top + 330)]), fill=None, stroke=OUT, sw=11)
    c.path(smooth_open([(cx - 40, top + 230), (cx - 50, top + 290), (cx - 30, top + 330)]), fill=None, stroke=CORAL, sw=6)
    c.circle(cx - 28, top + 340, 13, fill=STEEL, sw=3.5)
    # arms: waving right arm, left arm holding a clipboard
    c.path(smooth_open([(cx + 92, top + 260), (cx + 150, top + 200), (cx + 160, top + 130)]), fill=None, stroke=OUT, sw=42)
    c.path(smooth_open([(cx + 92, top + 260), (cx + 150, top + 200), (cx + 160, top + 130)]), fill=None, stroke=WHITE, sw=34)
    c.circle(cx + 162, top + 112, 24, fill=SKIN, sw=4)
    c.path(smooth_open([(cx - 92, top + 260), (cx - 130, top + 320), (cx - 90, top + 350)]), fill=None, stroke=OUT, sw=42)
    c.path(smooth_open([(cx - 92, top + 260), (cx - 130, top + 320), (cx - 90, top + 350)]), fill=None, stroke=WHITE, sw=34)
    c.rect(cx - 170, top + 290, 70, 92, r=8, fill=BROWN, sw=4, rot=-10)
    c.rect(cx - 162, top + 302, 54, 70, r=4, fill=WHITE, stroke=None, rot=-10)
    c.circle(cx - 92, top + 352, 20, fill=SKIN, sw=4)
    # head
    c.rect(cx - 24, top + 196, 48, 36, r=14, fill=SKIN, sw=4)
    for s in (-1, 1):
        c.ellipse(cx + s * 106, hy + 12, 20, 26, fill=SKIN, sw=4)
    c.ellipse(cx, hy, 106, 98, fill=SKIN, sw=5)
    c.path('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx - 108), f(hy), f(cx - 110), f(hy - 120), f(cx + 110), f(hy - 126), f(cx + 108), f(hy),
        f(cx + 60), f(hy - 70), f(cx - 60), f(hy - 70), f(cx - 108), f(hy)), fill=HAIR, sw=5)
    # head mirror
    c.path('M%s,%s Q%s,%s %s,%s' % (f(cx - 104), f(hy - 30), f(cx), f(hy - 78), f(cx + 104), f(hy - 30)), fill=None,
           stroke=OUT, sw=12)
    c.path('M%s,%s Q%s,%s %s,%s' % (f(cx - 104), f(hy - 30), f(cx), f(hy - 78), f(cx + 104), f(hy - 30)), fill=None,
           stroke=SKY, sw=7)
    c.circle(cx + 40, hy - 62, 26, fill=steel(c), sw=4)
    c.circle(cx + 40, hy - 62, 14, fill=WHITE, stroke=None, op=0.7)
    for ex in (cx - 38, cx + 38):
        if closed:
            c.path('M%s,%s q19,13 38,0' % (f(ex - 19), f(hy + 6)), fill=None, sw=5)
        else:
            eye(c, ex, hy + 8, 18, look=(0.1, 0.1))
    cheeks(c, cx - 70, cx + 70, hy + 38, 17)
    smile(c, cx, hy + 52, 56, open_mouth=True)


@picture('Splash.png', 768, 1024, 'the splash: the little doctor in front of a toy hospital, the title on top',
         'full screen, shown unscaled', stretch=None)
def splash(c, p):
    sky_bg(c, '#bfe9ff', '#eaf8ff', 1)
    hills(c)
    hospital(c, 560, 820, 0.9)
    little_doctor(c, 300, 450)
    title(c, 384, 150, 1.0)


def title(c, x, y, s):
    m = c.begin()
    c.path(heart_path(-200, -20, 70, 62), fill=HEART, sw=5)
    c.rect(-214, -46, 28, 50, r=5, fill=WHITE, stroke=None)
    c.rect(-225, -35, 50, 28, r=5, fill=WHITE, stroke=None)
    c.text(20, -10, 'Pretend', size=84, fill=CORAL, stroke=OUT, sw=14)
    c.text(20, -10, 'Pretend', size=84, fill=CORAL, stroke=WHITE, sw=5)
    c.text(30, 84, 'Surgery', size=92, fill=SKY, stroke=OUT, sw=14)
    c.text(30, 84, 'Surgery', size=92, fill=SKY, stroke=WHITE, sw=5)
    sparkle(c, 210, -70, 18, LEMON)
    c.end(m, tr='translate(%s %s) scale(%s)' % (f(x), f(y), f(s)))


@picture('MS_bg.png', 768, 1024, 'the main menu sky: soft blue with clouds, hearts, little crosses and green hills',
         'full screen (y scale 1.25 in the 0.8 layer)', stretch=None)
def ms_bg(c, p):
    sky_bg(c, '#b7e6ff', '#eef9ff', 2)
    hills(c)
    hospital(c, 130, 760, 0.7)


@picture('MS_title.png', 440, 260, 'the title "Pretend Surgery" in round bold letters with a heart',
         'hangs from its top edge at the top right of the menu')
def ms_title(c, p):
    # the title spans 480 x 200 at its own size: the heart badge to the sparkle
    title(c, 218, 95, 0.88)


def mascot(closed):
    def d(c, p):
        if closed:
            little_doctor(c, p.vw / 2, 20, only_eyes=True)
        else:
            little_doctor(c, p.vw / 2, 20)
    return d


add('MS_Char1.png', 420, 600, mascot(False), 'the little doctor: head mirror, stethoscope, clipboard, waving')


@picture('MS_Char2.png', 420, 600, 'the little doctor blinking: the same picture with the eyes closed',
         'same size as MS_Char1.png, so the blink swap stays in place')
def char2(c, p):
    little_doctor(c, p.vw / 2, 20, closed=True)


def round_btn(face, dark, glyph, at_edge=False):
    """`at_edge`: the button stands with its picture's right edge at the window's, so it is drawn
    a little smaller and left of the middle, clear of the edge."""
    def d(c, p):
        cx, cy = p.vw / 2, p.vh / 2
        r = min(cx, cy) - 8
        if at_edge:
            cx, r = cx - 8, r - 5
        button(c, cx, cy, r, face, dark)
        glyph(c, cx, cy, r)
    return d


def g_play(c, x, y, r):
    c.path('M%s,%s L%s,%s L%s,%s Z' % (f(x - r * 0.3), f(y - r * 0.45), f(x + r * 0.5), f(y), f(x - r * 0.3),
                                       f(y + r * 0.45)), fill=WHITE, sw=6)


def g_sound(on):
    def g(c, x, y, r):
        c.path('M%s,%s h%s l%s,%s v%s l%s,%s h%s z' % (f(x - r * 0.5), f(y - r * 0.18), f(r * 0.22), f(r * 0.3),
                                                       f(-r * 0.28), f(r * 0.92), f(-r * 0.3), f(-r * 0.28),
                                                       f(-r * 0.22)), fill=WHITE, sw=4)
        if on:
            for k in (0.32, 0.52):
                c.path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(x + r * 0.15), f(y - r * k), f(r * k), f(r * k),
                                                      f(x + r * 0.15), f(y + r * k)), fill=None, stroke=WHITE, sw=6)
        else:
            c.line(x + r * 0.12, y - r * 0.25, x + r * 0.55, y + r * 0.25, stroke=WHITE, sw=8)
            c.line(x + r * 0.55, y - r * 0.25, x + r * 0.12, y + r * 0.25, stroke=WHITE, sw=8)
    return g


def g_star(c, x, y, r):
    c.poly(star_points(x, y + r * 0.04, r * 0.55, r * 0.24), fill=WHITE, sw=4)


def g_more(c, x, y, r):
    for dx in (-1, 1):
        for dy in (-1, 1):
            c.rect(x + dx * r * 0.24 - r * 0.18, y + dy * r * 0.24 - r * 0.18, r * 0.36, r * 0.36, r=6, fill=WHITE, sw=3)


add('MS_play.png', 210, 262, round_btn(MINT, MINT_D, g_play), 'a big round green play button',
    'a 210 px button: the easiest thing on the menu to hit')
add('MS_SoundON.png', 120, 150, round_btn(SKY, SKY_D, g_sound(True), at_edge=True), 'round blue music button: a speaker with '
    'sound waves (music on)', '120 px round buttons stacked 150 apart at the right edge, each drawn 94 px wide and 16 px clear '
    'of the window\'s edge')
add('MS_SoundOFF.png', 120, 150, round_btn('#b4bfcc', '#8894a3', g_sound(False), at_edge=True), 'the music button greyed, a '
    'speaker with a cross (music off)', 'same size as MS_SoundON.png')
add('MS_RateUs.png', 120, 150, round_btn(LEMON, GOLD_D, g_star, at_edge=True), 'round yellow button with a white star: rate the game',
    '120 px round button')
add('MS_MoreApp.png', 120, 150, round_btn(LAV, LAV_D, g_more, at_edge=True), 'round lilac button with four tiles: more games',
    '120 px round button')


@picture('LS_bg.png', 768, 1024, 'the level screen: a sunny hospital hallway with a checked floor',
         'full screen (y scale 1.25 in the 0.8 layer)', stretch=None)
def ls_bg(c, p):
    c.rect(0, 0, 768, 1024, fill=c.lin('#fff4d6', '#ffe6b8'), stroke=None)
    for x in range(0, 768, 128):
        c.rect(x, 0, 64, 760, fill=WHITE, stroke=None, op=0.3)
    c.rect(0, 760, 768, 264, fill='#cfe8ff', stroke=None)
    for i in range(12):
        for j in range(5):
            if (i + j) % 2 == 0:
                c.rect(i * 64, 760 + j * 54, 64, 54, fill='#b4d8fb', stroke=None)
    c.rect(0, 740, 768, 24, fill=MINT, stroke=None)
    rnd = random.Random(6)
    for i in range(10):
        c.path(heart_path(rnd.uniform(30, 738), rnd.uniform(30, 700), 26, 24), fill=PINK, stroke=None, op=0.45)


def leg_card(c, cx, cy):
    """A leg seen from the side, bent at the knee: shorts on the thigh, a knee, a shin wrapped in a
    white bandage with a red cross, and a foot in a trainer, toes forward."""
    hip, knee, ankle = (cx - 150, cy - 120), (cx + 40, cy - 70), (cx + 10, cy + 120)
    for col, w in ((OUT, 96), (SKIN, 88)):
        c.path(smooth_open([hip, knee]), fill=None, stroke=col, sw=w)
        c.path(smooth_open([knee, (cx + 34, cy + 20), ankle]), fill=None, stroke=col, sw=w - 12)
    c.circle(knee[0] + 2, knee[1], 46, fill=SKIN, stroke=None)
    c.path('M%s,%s q26,-10 40,16' % (f(knee[0] - 6), f(knee[1] - 28)), fill=None, stroke=SKIN_D, sw=5)
    # shorts over the thigh, their hip end rounded
    c.path('M%s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z' % (
        f(cx - 170), f(cy - 176), f(cx - 40), f(cy - 150), f(cx - 50), f(cy - 56), f(cx - 170), f(cy - 68),
        f(cx - 226), f(cy - 122), f(cx - 170), f(cy - 176)), fill=c.lin(SHIRT, SHIRT_D), sw=5)
    # the bandage: three wraps around the shin and a plaster with a red cross
    for k in range(3):
        y = cy - 8 + k * 36
        c.path('M%s,%s L%s,%s L%s,%s L%s,%s Z' % (f(cx - 26), f(y + 6), f(cx + 76), f(y - 6), f(cx + 76),
                                                 f(y + 26), f(cx - 26), f(y + 38)), fill=WHITE, sw=4)
    c.rect(cx + 6, cy + 10, 44, 44, r=8, fill=WHITE, sw=4)
    c.rect(cx + 22, cy + 16, 12, 32, r=3, fill=RED, stroke=None)
    c.rect(cx + 12, cy + 26, 32, 12, r=3, fill=RED, stroke=None)
    # the foot in a trainer
    c.path(rrect_path(ankle[0] - 44, ankle[1] - 10, 150, 62, 30), fill=CORAL, sw=5)
    c.rect(ankle[0] - 44, ankle[1] + 36, 150, 16, r=8, fill=WHITE, sw=4)
    for i in range(3):
        c.line(ankle[0] + 6 + i * 20, ankle[1] + 2, ankle[0] + 16 + i * 20, ankle[1] + 16, stroke=WHITE, sw=4)


def card(n):
    def d(c, p):
        w, h = p.vw, p.vh
        bg, dark = ((PINK, PINK_D), ('#ffc6a8', CORAL_D), ('#c9f2dd', MINT_D), ('#cfe4ff', SKY_D))[n - 1]
        c.path(rrect_path(8, 8, w - 16, h - 16, 44), fill=dark, sw=6)
        c.path(rrect_path(8, 8, w - 16, h - 28, 44), fill=c.lin(WHITE, bg), sw=6)
        c.path(rrect_path(34, 34, w - 68, h - 150, 30), fill=WHITE, stroke=dark, sw=5)
        cx, cy = w / 2, 34 + (h - 150) / 2
        if n == 1:
            c.path(heart_path(cx, cy, 250, 226), fill=c.rad(HEART_L, HEART_D), sw=6)
            shine(c, cx - 60, cy - 50, 28, 14)
            for col, wd in ((OUT, 16), (CORAL, 10)):
                c.path(smooth_open([(cx + 150, cy - 150), (cx + 160, cy), (cx + 110, cy + 110)]), fill=None, stroke=col, sw=wd)
            c.circle(cx + 104, cy + 118, 26, fill=steel(c), sw=5)
        elif n == 2:
            c.path(heart_path(cx, cy, 250, 226), fill=c.rad(HEART_L, HEART_D), sw=6)
            c.path(heart_path(cx - 40, cy - 36, 90, 80), fill=PINK, stroke=WHITE, sw=4)
            for dx in (-70, -10):
                c.line(cx + dx, cy - 96, cx + dx + 16, cy - 76, stroke='#2e5fb8', sw=5)
            shine(c, cx + 60, cy - 60, 20, 10)
        elif n == 3:
            c.path(smooth_closed([(cx - 110, cy - 90), (cx, cy - 110), (cx + 90, cy - 60), (cx + 120, cy + 40),
                                  (cx + 40, cy + 110), (cx - 80, cy + 90), (cx - 120, cy)]),
                   fill=c.rad('#ffd0dc', '#f58aa5'), sw=6)
            germ(c, cx - 40, cy - 10, 36, GREEN, GREEN_D, seed=1)
            germ(c, cx + 50, cy + 30, 30, PURPLE, PURPLE_D, seed=3)
        else:
            # the leg drawn a little small, well inside the frame
            m = c.begin()
            leg_card(c, cx + 22, cy)
            c.end(m, tr='translate(%s %s) scale(0.8) translate(%s %s)' % (f(cx), f(cy), f(-cx), f(-cy)))
        c.circle(w - 70, h - 80, 46, fill=c.rad(LEMON, GOLD_D), sw=6)
        c.text(w - 70, h - 62, str(n), size=56, fill=WHITE, stroke=OUT, sw=10)
    return d


CARD_SHOWS = {1: 'a big red heart and a stethoscope: the heart check-up',
              2: 'a heart with a pink patch and stitches: the heart repair',
              3: 'a tummy with two cheeky germs: the tummy operation',
              4: 'a leg bent at the knee, its shin in a bandage with a red cross and a trainer on '
                 'the foot: the leg operation'}

for n, name in enumerate(levels.cards(), 1):
    what = CARD_SHOWS.get(n, 'operation %d' % n)
    add(name, 500, 700, card(n), 'level card %d: %s, with a gold number badge' % (n, what),
        'the whole card (500 x 560 on screen) is the tap area that starts the operation' if n == 1 else
        'same size as the other cards')


def arrow(direction):
    def d(c, p):
        cx, cy = p.vw / 2, p.vh / 2
        button(c, cx, cy, 50, CORAL, CORAL_D)
        s = 1 if direction > 0 else -1
        c.path('M%s,%s l%s,%s l%s,%s z' % (f(cx - s * 16), f(cy - 26), f(s * 38), f(26), f(-s * 38), f(26)),
               fill=WHITE, sw=4)
    return d


add('LS_next.png', 120, 150, arrow(1), 'round coral button with an arrow pointing right: next level',
    '120 px: an easy tap at the screen edge')
add('LS_back.png', 120, 150, arrow(-1), 'round coral button with an arrow pointing left: previous level',
    '120 px: an easy tap at the screen edge')


@picture('Home.png', 130, 162, 'round blue button with a little white house: back to the main menu',
         '130 px in the top left corner, whose top lies 10 px above the window\'s: the button is drawn '
         'lower in it, so its rim shows whole')
def home(c, p):
    cx, cy = p.vw / 2, p.vh / 2 + 2
    m = c.begin()
    button(c, 0, 0, 54, SKY, SKY_D)
    c.path('M-30,-2 l30,-26 l30,26 v28 h-60 z', fill=WHITE, sw=4)
    c.rect(-8, 8, 16, 18, r=3, fill=CORAL, sw=3)
    c.end(m, tr='translate(%s %s) scale(0.89)' % (f(cx), f(cy)))


@picture('Loading_Bgipad.png', 768, 1024, 'a calm blue loading backdrop with soft clouds', stretch=None)
def loading_bg(c, p):
    sky_bg(c, '#9fd8ff', '#e6f6ff', 9)


@picture('Loading_Loading.png', 140, 140, 'a loading ring of eight coloured dots that spins', stretch=None)
def loading(c, p):
    cols = (CORAL, LEMON, MINT, SKY, LAV, PINK, CORAL, LEMON)
    for i in range(8):
        a = math.radians(i * 45)
        c.circle(70 + 48 * math.cos(a), 70 + 48 * math.sin(a), 8 + i * 1.2, fill=cols[i], sw=3)


# ---------------------------------------------------------------- the grown-ups' gate
# Shown over the main menu before a store page opens. It lies in the scene, not in the 0.8
# layer, so its pictures are drawn 1:1.
@picture('Gate_Panel.png', 600, 860, 'a rounded cream card with a lilac top band and a little padlock: '
         'the grown-ups\' gate that stands before a store page',
         'holds the question at its top and the ten number keys below, with a margin under the 0 key '
         '(its middle 340 below the card\'s)', stretch=None)
def gate_panel(c, p):
    w, h = p.vw, p.vh
    c.path(rrect_path(8, 14, w - 16, h - 22, 44), fill=LAV_D, sw=6)
    c.path(rrect_path(8, 8, w - 16, h - 22, 44), fill=CREAM, sw=6)
    c.path(rrect_path(8, 8, w - 16, 92, 44), fill=LAV, sw=6)
    c.rect(12, 64, w - 24, 40, fill=LAV, stroke=None)
    c.line(10, 100, w - 10, 100, sw=6)
    # the padlock
    c.path('M%s,%s v-14 a22,22 0 0 1 44,0 v14' % (f(60), f(64)), fill=None, sw=8)
    c.path('M%s,%s v-14 a22,22 0 0 1 44,0 v14' % (f(60), f(64)), fill=None, stroke=STEEL, sw=4)
    c.rect(50, 58, 64, 36, r=8, fill=GOLD, sw=4)
    c.circle(82, 74, 5, fill=OUT, stroke=None)


@picture('Gate_Key.png', 120, 120, 'a round white number key with a lilac rim (the number is written on it)',
         '120 px keys 140 apart: easy for a grown-up\'s finger, with room between them', stretch=None)
def gate_key(c, p):
    button(c, 60, 58, 48, WHITE, '#ded5ff', ring=LAV)


@picture('Gate_Close.png', 96, 96, 'a small round coral button with a white cross: close the gate',
         'at the gate\'s top right corner; 96 px', stretch=None)
def gate_close(c, p):
    button(c, 48, 48, 40, CORAL, CORAL_D)
    c.line(34, 34, 62, 62, stroke=WHITE, sw=8)
    c.line(62, 34, 34, 62, stroke=WHITE, sw=8)
