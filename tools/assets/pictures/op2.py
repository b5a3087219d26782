"""The second operation (heart repair): its own tools and the close-up heart with the hurt patch.
Everything else it shows is shared with the first operation (op1.py)."""
import math
from registry import add, picture, area, hand_tool, icon, working_end, SQUASH
from style import *
import op1

area('operation 2')
WOUND = (325, 791)        # the hurt patch on the close-up heart (the popup's layer coordinates)


def zoom_heart2(removed):
    def d(c, p):
        op1.zoom_heart_shape(c, p)
        P = p.frame(op1.ZH)
        x, y = P(*WOUND)
        if removed:
            c.path(blob_path(x, y, 40, 42, bumps=7, amp=0.1, seed=9), fill=c.rad('#a52a44', '#5e1022'), sw=4)
            c.path(blob_path(x, y, 30, 30, bumps=6, amp=0.1, seed=2), fill='#7a1a30', stroke=None, op=0.7)
        else:
            c.path(blob_path(x, y, 42, 44, bumps=7, amp=0.14, seed=9), fill=c.rad('#b58ad8', '#6c4a9a'), sw=4)
            c.path('M%s,%s l12,14 l-8,10 l14,16' % (f(x - 10), f(y - 26)), fill=None, stroke='#4a2f6e', sw=4)
            c.path('M%s,%s q-10,-8 -4,-20 M%s,%s q12,-6 8,-18' % (f(x - 14), f(y + 26), f(x + 20), f(y + 22)),
                   fill=None, stroke='#4a2f6e', sw=3)
    return d


add('Ph2_ZoomHeart1.png', *op1.ZOOM_HEART_SIZE, zoom_heart2(False), 'the close-up heart with a sore purple patch on its left '
    'side', 'same size and place as Ph1_ZoomHeart.png; the sore patch is where the repair markers point')
add('Ph2_ZoomHeart2.png', *op1.ZOOM_HEART_SIZE, zoom_heart2(True), 'the close-up heart with the sore patch taken out: a small '
    'dark red gap', 'same size as Ph2_ZoomHeart1.png so the swap stays in place')


@picture('Ph1_ZoomCutClip.png', 70, 62, 'a small silver clip that pinches the hurt edge together')
def clip(c, p):
    c.path('M10,10 Q35,0 60,10 L52,44 Q35,50 18,44 Z', fill=steel(c, False), sw=3.5)
    c.line(35, 8, 35, 46, stroke=STEEL_D, sw=3)
    c.circle(35, 27, 5, fill=SKY, sw=2.5)


def t_swab(c, icon=False):
    c.line(0, 0, -44, -92, stroke=OUT, sw=10)
    c.line(0, 0, -44, -92, stroke=WHITE, sw=5)
    c.ellipse(-50, -104, 13, 20, fill=c.rad('#ffd08a', '#f0963a'), sw=3.5, rot=-25)


def t_clipper(c, icon=False):
    for s in (-1, 1):
        c.path('M%s,24 Q%s,-10 %s,-40' % (f(s * 16), f(s * 4 - 20), f(-40 + s * 4)), fill=None, stroke=OUT, sw=11)
        c.path('M%s,24 Q%s,-10 %s,-40' % (f(s * 16), f(s * 4 - 20), f(-40 + s * 4)), fill=None, stroke=STEEL, sw=6)
        c.circle(s * 18, 32, 11, fill=None, stroke=OUT, sw=9)
        c.circle(s * 18, 32, 11, fill=None, stroke=SKY, sw=5)
    m = c.begin()
    clip(c, None)
    c.end(m, tr='translate(-68 -66) scale(0.5)')


def t_cautery(c, icon=False, spark=False):
    c.path(rrect_path(-46, -10, 96, 20, 10), fill=c.lin(LEMON, LEMON_D), sw=SW)
    c.path('M50,-6 L80,-2 L80,2 L50,6 Z', fill=STEEL, sw=3)
    c.path('M-46,0 q-20,0 -30,20', fill=None, stroke=OUT, sw=6)
    if spark:
        sparkle(c, 84, 0, 14, LEMON)
        sparkle(c, 84, 0, 7, WHITE)


def cautery_pic(spark):
    def d(c, p):
        m = c.begin()
        t_cautery(c, spark=spark)
        c.end(m, tr='translate(%s %s)' % (f(0.2 * p.vw), f(0.4 * p.vh)))
    return d


REASON15 = ('390 wide with the pen in its left part: turned round for the sealing sweeps, its tip then runs '
            'along the top and bottom of the sore patch')
add('Ph2_ToolUse_31.png', 390, 100, cautery_pic(False), 'in the hand: a yellow sealing pen', REASON15)
add('Ph2_ToolUse_32.png', 390, 100, cautery_pic(True), 'the sealing pen with a spark at its tip',
    'same size as Ph2_ToolUse_31.png')
working_end('Ph2_ToolUse_31.png', (128, 24, 162, 40))   # the metal tip


def t_picker(c, icon=False, holding=False):
    for s in (-1, 1):
        c.path('M%s,20 L%s,-88' % (f(s * 8), f(-92 + s * 3)), fill=None, stroke=OUT, sw=11)
        c.path('M%s,20 L%s,-88' % (f(s * 8), f(-92 + s * 3)), fill=None, stroke=STEEL, sw=6)
    c.circle(0, 22, 14, fill=PINK, sw=SW)
    if holding:
        c.path(blob_path(-100, -100, 22, 20, bumps=6, amp=0.14, seed=9), fill=c.rad('#b58ad8', '#6c4a9a'), sw=3.5)


def t_patch(c, icon=False):
    c.path(heart_path(0, 0, 106, 96), fill=c.rad('#ffe3ec', PINK), sw=SW)
    c.path(heart_path(0, 2, 82, 74), fill=None, stroke=WHITE, sw=3, extra=' stroke-dasharray="7 6"')
    shine(c, -20, -18, 10, 5)


def patch_pic(c, p):
    m = c.begin()
    t_patch(c)
    c.end(m, tr='translate(%s %s)' % (f(p.vw / 2), f(p.vh / 2)))


def t_dropper(c, icon=False, w=150, h=200):
    # bulb at the finger (top right), glass tip at the bottom left corner
    a = math.degrees(math.atan2(h - 4, -(w - 4)))
    L = math.hypot(w, h)
    m = c.begin()
    c.path(rrect_path(-30, -20, 64, 40, 20), fill=c.rad('#ff9e9e', CORAL_D), sw=SW)
    c.rect(30, -10, 16, 20, r=4, fill=STEEL, sw=3)
    c.path('M46,-9 L%s,-4 L%s,4 L46,9 Z' % (f(L - 6), f(L - 6)), fill=c.lin('#f2fbff', '#bfe6ff'), sw=3.5)
    c.path('M80,-4 L%s,-2 L%s,2 L80,4 Z' % (f(L - 14), f(L - 14)), fill='#6fd3a8', stroke=None)
    c.end(m, tr='rotate(%.2f)' % a)


def dropper_pic(c, p):
    m = c.begin()
    t_dropper(c, w=p.vw * 0.8, h=p.vh * 0.8)
    c.end(m, tr='translate(%s %s)' % (f(p.vw * 0.8), f(p.vh * 0.2)))


def t_bottle(c, icon=False, with_dropper=False):
    c.path('M-34,-30 Q-34,-44 -20,-48 L-14,-64 L14,-64 L20,-48 Q34,-44 34,-30 L34,52 Q34,62 24,62 L-24,62 '
           'Q-34,62 -34,52 Z', fill=c.lin('#c9f2dd', MINT_D, 0, 0, 1, 0), sw=SW)
    c.rect(-24, -6, 48, 38, r=6, fill=WHITE, sw=3)
    c.path(heart_path(0, 12, 22, 20), fill=HEART, stroke=None)
    if with_dropper:
        c.rect(-4, -120, 8, 60, r=3, fill=c.lin('#f2fbff', '#bfe6ff'), sw=3)
        c.ellipse(0, -126, 16, 20, fill=c.rad('#ff9e9e', CORAL_D), sw=SW)
        c.rect(-16, -72, 32, 12, r=4, fill=STEEL, sw=3)
    else:
        c.rect(-16, -72, 32, 10, r=4, fill=STEEL, sw=3)


area('operation 2 tools')
hand_tool('Ph2_ToolUse_1.png', (0.5, 0), (-70, -125, 22, 0), t_swab, 'in the hand: a long cotton swab dipped in '
          'orange cleaner', tip=(-50, 130),
          end=((-50, -104), (16, 20)))
icon('Ph2_Tool_1.png', (-70, -125, 22, 6), t_swab, 'panel icon: the cleaning swab')
hand_tool('Ph2_ToolUse_2.png', (0.8, 0.2), (-80, -74, 32, 46), t_clipper, 'in the hand: a clip applier holding a '
          'silver clip', tip=(-50, 60),
          end=((-50, -53), (13, 13)))
icon('Ph2_Tool_2.png', (-80, -74, 32, 46), t_clipper, 'panel icon: the clip applier')
icon('Ph2_Tool_3.png', (-80, -24, 100, 24), t_cautery, 'panel icon: the sealing pen', rot=-30, spark=True)
hand_tool('Ph2_ToolUse_4.png', (0.8, 0.2), (-125, -125, 22, 40), t_picker, 'in the hand: pink-handled picking '
          'tweezers', tip=(-100, 120), end=((-92, -88), (10, 12)))
hand_tool('Ph2_ToolUse_41.png', (0.8, 0.2), (-125, -125, 22, 40), t_picker, 'the picking tweezers holding the sore '
          'purple piece', tip=(-100, 120), holding=True, end=((-92, -88), (10, 12)))
icon('Ph2_Tool_4.png', (-125, -125, 22, 40), t_picker, 'panel icon: the picking tweezers')
add('Ph2_ToolUse_5.png', 110, 125, patch_pic, 'a soft pink heart-shaped patch with stitched edges (in the hand '
    'and sewn on)', 'covers the gap on the close-up heart, between the four stitches above and below it')
working_end('Ph2_ToolUse_5.png', (2, 2, 108, 98))       # the whole patch
icon('Ph2_Tool_5.png', (-54, -50, 54, 50), t_patch, 'panel icon: the heart patch')
add('Ph2_ToolUse_61.png', 150, 250, dropper_pic, 'in the hand: a medicine dropper held by its red bulb',
    'its glass tip is the bottom left corner, where the drop appears')
working_end('Ph2_ToolUse_61.png', (0, 184, 20, 200))    # the glass tip


@picture('Ph2_ToolUse_62.png', 24, 30, 'one green drop of medicine', 'shown twice as big as it falls')
def med_drop(c, p):
    c.path(drop_path(12, 16, 7), fill=c.rad('#c8ffe6', '#3fc48c'), stroke=OUT, sw=2)


def bottle_pic(c, p):
    m = c.begin()
    t_bottle(c)
    c.end(m, tr='translate(%s %s)' % (f(p.vw / 2), f(p.vh / 2 + 6)))


add('Ph2_ToolUse_6.png', 90, 170, bottle_pic, 'the open medicine bottle left standing while its dropper is used')
icon('Ph2_Tool_6.png', (-40, -150, 40, 66), t_bottle, 'panel icon: the medicine bottle with its dropper',
     with_dropper=True)
