"""Pictures shared by every scene: the level button (also every tool's invisible active area),
target markers, ring hint, hand and arrow hints, the tool panel, the painting brush, the
round-fade picture, the missing-picture placeholder and the particle textures."""
import math
from registry import picture, area
from style import *

area('common')


@picture('Level.png', 160, 160, 'round mint button with two fanned level cards (a heart on the front one): back to '
         'the level cards',
         'the level button and, invisible and scaled 0.1 to 0.7, the active area of every tool: 160 px gives '
         'boxes of 16 to 112 px; the tightest use (0.15 on a red spot) still forgives 12 px around the tool tip, '
         'painting at 0.3 (48 px) sweeps check points 25 apart easily, and the button box stays clear of the '
         'top-left bug of the insect popup; mint with cards, unlike the lilac tiles of "more apps"')
def level(c, p):
    # drawn a little small and low: the picture's top lies 10 px above the window's
    cx, cy = p.vw / 2, p.vh / 2 + 4
    outer = c.begin()
    button(c, 0, 0, 56, MINT, MINT_D)
    for rot, dx, face in ((-16, -8, '#cfe4ff'), (10, 8, WHITE)):
        m = c.begin()
        c.rect(-17, -23, 34, 46, r=7, fill=face, sw=3.5)
        if face == WHITE:
            c.path(heart_path(0, -1, 22, 20), fill=HEART, stroke=None)
        c.end(m, tr='translate(%s %s) rotate(%s)' % (f(dx), f(2), f(rot)))
    c.end(outer, tr='translate(%s %s) scale(0.89)' % (f(cx), f(cy)))


@picture('Indication.png', 100, 125, 'pulsing target marker: coral ring with a white centre and a bright dot',
         'a finger-sized press target (the pump and knob presses hit its box) and a generous box for tools '
         'that only need to touch it; 100 px wide, stored 1.25 tall so it looks round in the 0.8 layer')
def indication(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    c.circle(cx, cy, 46, fill=c.radial_alpha(LEMON, stops=((0, 0.0), (0.7, 0.35), (1, 0))), stroke=None)
    c.circle(cx, cy, 36, fill=None, stroke=WHITE, sw=10)
    c.circle(cx, cy, 36, fill=None, stroke=CORAL, sw=6)
    c.circle(cx, cy, 20, fill=None, stroke=WHITE, sw=7)
    c.circle(cx, cy, 20, fill=None, stroke=CORAL, sw=3.5)
    c.circle(cx, cy, 8, fill=CORAL_D, stroke=WHITE, sw=3)


@picture('RoundIndication.png', 170, 212, 'glowing yellow-white ring hint',
         'ring hint; pulses between 0.3 and 0.8 of its size, so 170 px reads as a 50 to 136 px ring')
def round_ind(c, p):
    cx, cy = p.vw / 2, p.vh / 2
    c.circle(cx, cy, 80, fill=c.radial_alpha(GOLD, stops=((0, 0), (0.6, 0.0), (0.8, 0.45), (1, 0))), stroke=None)
    c.circle(cx, cy, 62, fill=None, stroke=WHITE, sw=14)
    c.circle(cx, cy, 62, fill=None, stroke=GOLD, sw=7)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        sparkle(c, cx + 62 * math.cos(a), cy + 62 * math.sin(a), 9)


@picture('HandIndication.png', 150, 188, 'a friendly pointing hand in a white glove')
def hand_ind(c, p):
    m = c.begin()
    c.path('M40,150 C20,120 18,95 30,80 L36,44 C38,30 58,30 58,44 L60,78 C64,66 84,66 86,80 '
           'C92,70 110,72 110,88 C118,80 134,84 132,102 L128,140 C124,160 104,170 84,170 L64,170 Z',
           fill=WHITE, sw=5)
    c.path('M86,82 L86,104 M110,90 L110,108 M60,80 L62,104', fill=None, sw=3.5)
    c.rect(52, 158, 80, 22, r=8, fill=SKY, sw=4)
    c.end(m, tr='translate(0 -14)')


@picture('Common_ArrowIndication.png', 120, 150, 'a bold bouncy arrow pointing down')
def arrow_ind(c, p):
    c.path('M40,10 h40 v56 h26 l-46,50 l-46,-50 h26 z', fill=c.lin(LEMON, GOLD_D), sw=5)
    c.path('M48,18 h10 v50', fill=None, stroke=WHITE, sw=5, op=0.7)


@picture('DummyBrush.png', 28, 28, 'soft round white brush that erases paint where it is stamped',
         'painting brush, stamped at scale 2.0: a 56 px soft swath, wide enough to show the line under it',
         stretch=None)
def brush(c, p):
    c.circle(14, 14, 14, fill=c.radial_alpha(WHITE, stops=((0, 1), (0.65, 1), (1, 0))), stroke=None)


@picture('Ph1_Panel.png', 768, 360, 'the tool tray: a rounded shelf at the bottom centre with one lit slot',
         'the panel is the icons\' parent; 768 wide so the panel x of every home (384) is the screen centre, '
         '360 tall so the slot holds icons at homes 201 to 261 with room to spare; only the middle is drawn, '
         'so the scene shows on both sides')
def panel(c, p):
    P = p.local
    x0, x1 = 170, 598
    top = P(0, 352)[1]
    c.path(rrect_path(x0, top, x1 - x0, p.vh - top + 40, 46), fill=c.lin('#f4f0ff', '#d9d0fb'), sw=5)
    c.path(rrect_path(x0 + 6, top + 6, x1 - x0 - 12, 18, 9), fill=WHITE, stroke=None, op=0.6)
    sy0, sy1 = P(0, 344)[1], P(0, 104)[1]
    c.path(rrect_path(196, sy0, 376, sy1 - sy0, 34), fill=c.rad('#ffffff', '#e9f6ff', cx=0.5, cy=0.4, r=0.7),
           stroke=SKY, sw=4)
    c.path(rrect_path(196, sy1 - 4, 376, 14, 7), fill=SKY_D, stroke=None, op=0.25)
    for x in (x0 + 24, x1 - 24):
        c.circle(x, top + 40, 8, fill=LAV, sw=3)


@picture('RoundFade.png', 1024, 1024, 'opaque black with a round transparent hole of radius 40 px in the middle',
         'the round-fade transition: drawn 17 times larger the hole covers the whole window, at its own size '
         'the black covers it', stretch=None)
def round_fade(c, p):
    c.defs.append('<radialGradient id="hole" gradientUnits="userSpaceOnUse" cx="512" cy="512" r="41">'
                  '<stop offset="0" stop-color="#000" stop-opacity="0"/>'
                  '<stop offset="0.9512" stop-color="#000" stop-opacity="0"/>'
                  '<stop offset="1" stop-color="#000" stop-opacity="1"/></radialGradient>')
    c.add('<rect x="0" y="0" width="1024" height="1024" fill="url(#hole)"/>')


@picture('Placeholder.png', 64, 64, 'magenta and white checker with a question mark: a picture is missing',
         'shown for any missing picture; 64 x 64 as the engine reports', stretch=None)
def placeholder(c, p):
    for i in range(4):
        for j in range(4):
            c.rect(i * 16, j * 16, 16, 16, fill='#ff00ff' if (i + j) % 2 == 0 else WHITE, stroke=None)
    c.circle(32, 32, 20, fill=WHITE, stroke='#000000', sw=3)
    c.text(32, 43, '?', size=30, fill='#000000', stroke=None, sw=0)


@picture('particle_star.png', 64, 64, 'soft white five-pointed star (tinted by the particle colours)',
         stretch=None)
def p_star(c, p):
    c.circle(32, 32, 30, fill=c.radial_alpha(WHITE, stops=((0, 0.6), (0.5, 0.15), (1, 0))), stroke=None)
    c.poly(star_points(32, 33, 27, 12), fill=WHITE, stroke=None)
    c.poly(star_points(32, 33, 27, 12), fill=None, stroke=WHITE, sw=3, op=0.6)


@picture('particle_dot.png', 32, 32, 'soft white round dot', stretch=None)
def p_dot(c, p):
    c.circle(16, 16, 16, fill=c.radial_alpha(WHITE, stops=((0, 1), (0.45, 0.9), (1, 0))), stroke=None)


@picture('particle_drop.png', 32, 32, 'soft white water drop', stretch=None)
def p_drop(c, p):
    c.path(drop_path(16, 20, 9.5), fill=c.radial_alpha(WHITE, cx=0.5, cy=0.62, r=0.6,
                                                       stops=((0, 1), (0.7, 0.9), (1, 0.5))), stroke=None)


@picture('WhiteTransition.png', 768, 1080, 'plain white full screen for the white flashes',
         'full screen and 56 px taller, so a flash in a moved-down layer covers every edge',
         stretch=None)
def white(c, p):
    c.rect(0, 0, 768, 1080, fill=WHITE, stroke=None)
