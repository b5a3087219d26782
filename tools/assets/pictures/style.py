"""Shared drawing style of the picture pack: palette, outline, SVG canvas and helper shapes.

Every picture is an SVG drawn on a Canvas and rendered to PNG by rsvg-convert (see generate.py).
Pictures shown inside the game's scaled layers are drawn in *view units* that match what the
player sees: the operation and menu layers are squashed by 0.8 along y, so such a picture is
stored 1.25 times taller than it is drawn (stretch='y'), and looks round again on screen.
"""
import math

# ---------------------------------------------------------------- palette
OUT = '#4b3a4f'        # soft dark plum outline used everywhere
SW = 4.0               # default outline width (view units)
SKIN, SKIN_D, CHEEK = '#ffdcc0', '#f1b993', '#ff9f9f'
HAIR, HAIR_D = '#8b5a3c', '#6e4530'
SHIRT, SHIRT_D = '#8fd3f4', '#5fb4e0'
SHORTS = '#ffb85c'
STEEL, STEEL_D, STEEL_L = '#d9e3ec', '#9fb0c1', '#f6fafd'
RED, RED_D, RED_L = '#e8475f', '#b72f48', '#ff8a9a'
BLOOD = '#d83a52'
HEART, HEART_L, HEART_D = '#ff6b81', '#ffa3b1', '#d9435c'
BONE, BONE_D = '#fff6e2', '#e8d6ae'
FLESH, FLESH_D = '#f7a3a8', '#e07d86'
MINT, MINT_D = '#7fd8b5', '#4fb892'
CORAL, CORAL_D = '#ff8c7a', '#e96a58'
LEMON, LEMON_D = '#ffe27a', '#f2c443'
LAV, LAV_D = '#bba6ff', '#9580e8'
SKY, SKY_D = '#7fc8ff', '#4fa3e6'
PINK, PINK_D = '#ffb3d1', '#f28cb4'
GREEN, GREEN_D = '#92e06e', '#62b944'
PURPLE, PURPLE_D = '#c58cff', '#9b5fe0'
BROWN, BROWN_D = '#b9835a', '#8d5d3b'
WHITE = '#ffffff'
CREAM = '#fffaf0'
GOLD, GOLD_D = '#ffd34d', '#f0a92a'
DARK = '#3b2f40'


def f(v):
    """Compact number formatting for SVG."""
    if isinstance(v, float):
        s = ('%.2f' % v).rstrip('0').rstrip('.')
        return s if s not in ('', '-0') else '0'
    return str(v)


def pts(*p):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in p)


class Canvas:
    """An SVG picture being drawn: collects definitions (gradients, clips) and body elements."""

    def __init__(self, vw, vh, stretch=1.0):
        self.vw, self.vh = vw, vh
        self.stretch = stretch  # how much taller than wide a view unit is rendered
        self.defs, self.body, self.n = [], [], 0

    # ---- definitions
    def _id(self, p):
        self.n += 1
        return '%s%d' % (p, self.n)

    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, c3=None):
        i = self._id('l')
        stops = '<stop offset="0" stop-color="%s"/>' % c1
        if c3:
            stops += '<stop offset="0.5" stop-color="%s"/>' % c2 + '<stop offset="1" stop-color="%s"/>' % c3
        else:
            stops += '<stop offset="1" stop-color="%s"/>' % c2
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (i, f(x1), f(y1), f(x2), f(y2), stops))
        return 'url(#%s)' % i

    def rad(self, c1, c2, cx=0.38, cy=0.32, r=0.75, o2=1.0):
        i = self._id('r')
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="%s" stop-color="%s"/></radialGradient>' % (i, f(cx), f(cy), f(r), c1, f(o2), c2))
        return 'url(#%s)' % i

    def radial_alpha(self, color, cx=0.5, cy=0.5, r=0.5, stops=((0, 1), (1, 0))):
        i = self._id('a')
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), color, f(a)) for o, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (i, f(cx), f(cy), f(r), s))
        return 'url(#%s)' % i

    def blur(self, sd):
        i = self._id('b')
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (i, f(sd)))
        return 'url(#%s)' % i

    def clip(self, inner):
        i = self._id('c')
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (i, inner))
        return 'url(#%s)' % i

    def mask(self, inner):
        i = self._id('m')
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">%s</mask>'
                         % (i, f(self.vw), f(self.vh), inner))
        return 'url(#%s)' % i

    # ---- body
    def add(self, s):
        self.body.append(s)
        return s

    def g(self, inner, tr=None, op=None, clip=None, mask=None, filt=None):
        a = ''
        if tr:
            a += ' transform="%s"' % tr
        if op is not None:
            a += ' opacity="%s"' % f(op)
        if clip:
            a += ' clip-path="%s"' % clip
        if mask:
            a += ' mask="%s"' % mask
        if filt:
            a += ' filter="%s"' % filt
        return self.add('<g%s>%s</g>' % (a, inner))

    def begin(self):
        """Start collecting elements for a group; returns a mark for end()."""
        return len(self.body)

    def end(self, mark, tr=None, op=None, clip=None, mask=None, filt=None):
        inner = ''.join(self.body[mark:])
        del self.body[mark:]
        return self.g(inner, tr, op, clip, mask, filt)

    def svg(self, w, h):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s" '
                'preserveAspectRatio="none"><defs>%s</defs>%s</svg>'
                % (w, h, f(self.vw), f(self.vh), ''.join(self.defs), ''.join(self.body)))

    # ---- shapes (all return the element and add it)
    @staticmethod
    def _st(fill, stroke, sw, op=None, extra=''):
        a = ' fill="%s"' % (fill or 'none')
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
        if op is not None:
            a += ' opacity="%s"' % f(op)
        return a + extra

    def circle(self, cx, cy, r, fill=WHITE, stroke=OUT, sw=SW, op=None):
        return self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._st(fill, stroke, sw, op)))

    def ellipse(self, cx, cy, rx, ry, fill=WHITE, stroke=OUT, sw=SW, op=None, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ''
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>'
                        % (f(cx), f(cy), f(rx), f(ry), self._st(fill, stroke, sw, op), t))

    def rect(self, x, y, w, h, r=0, fill=WHITE, stroke=OUT, sw=SW, op=None, rot=0):
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(x + w / 2), f(y + h / 2)) if rot else ''
        return self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s%s/>'
                        % (f(x), f(y), f(w), f(h), f(r), self._st(fill, stroke, sw, op), t))

    def path(self, d, fill=WHITE, stroke=OUT, sw=SW, op=None, extra=''):
        return self.add('<path d="%s"%s/>' % (d, self._st(fill, stroke, sw, op, extra)))

    def poly(self, p, fill=WHITE, stroke=OUT, sw=SW, op=None):
        return self.add('<polygon points="%s"%s/>' % (pts(*p), self._st(fill, stroke, sw, op)))

    def line(self, x1, y1, x2, y2, stroke=OUT, sw=SW, op=None, dash=None):
        e = ' stroke-dasharray="%s"' % dash if dash else ''
        return self.add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>'
                        % (f(x1), f(y1), f(x2), f(y2), self._st(None, stroke, sw, op, e)))

    def polyline(self, p, stroke=OUT, sw=SW, op=None, dash=None, fill=None):
        e = ' stroke-dasharray="%s"' % dash if dash else ''
        return self.add('<polyline points="%s"%s/>' % (pts(*p), self._st(fill, stroke, sw, op, e)))

    def text(self, x, y, s, size=40, fill=WHITE, stroke=OUT, sw=6, anchor='middle', weight='bold', family='DejaVu Sans'):
        if anchor == 'middle' and self.stretch != 1.0 and family == 'DejaVu Sans' and weight == 'bold':
            # rsvg-convert centres a text by its width measured across, not along, a stretched
            # picture, and so sets it off centre: start it at half its own width instead.
            x, anchor = x - text_width(s, size) / 2, 'start'
        return self.add('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" '
                        'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke">%s</text>'
                        % (f(x), f(y), family, f(size), weight, anchor, fill, stroke or 'none', f(sw), s))


# Advance widths of DejaVu Sans Bold, in thousandths of the font size, for the letters the pack
# writes; any other letter counts as an average one.
BOLD_ADVANCE = dict(P=733, r=493, e=678, t=478, n=711, d=715, S=720, u=712, g=715, y=652,
                    **{str(i): 696 for i in range(10)})


def text_width(s, size):
    """The advance of `s` set in DejaVu Sans Bold at `size`."""
    return sum(BOLD_ADVANCE.get(ch, 680) for ch in s) * size / 1000.0


# ---------------------------------------------------------------- path helpers
def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ('M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s z'
            % (f(x + r), f(y), f(w - 2 * r), f(r), f(r), f(r), f(r), f(h - 2 * r), f(r), f(r), f(-r), f(r),
               f(-(w - 2 * r)), f(r), f(r), f(-r), f(-r), f(-(h - 2 * r)), f(r), f(r), f(r), f(-r)))


def heart_path(cx, cy, w, h):
    """A cartoon heart centred on (cx, cy), w wide and h tall (y down)."""
    x0, y0 = cx - w / 2, cy - h / 2
    def P(u, v):
        return '%s,%s' % (f(x0 + u * w), f(y0 + v * h))
    return ('M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z'
            % (P(0.5, 0.24), P(0.38, 0.0), P(0.0, 0.02), P(0.02, 0.34), P(0.05, 0.62), P(0.34, 0.8), P(0.5, 1.0),
               P(0.66, 0.8), P(0.95, 0.62), P(0.98, 0.34), P(1.0, 0.02), P(0.62, 0.0), P(0.5, 0.24)))


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def blob_path(cx, cy, rx, ry, bumps=9, amp=0.12, phase=0.0, seed=0):
    """A wobbly closed blob (for dirt, goo, germs) as a smooth path."""
    import random
    rnd = random.Random(seed)
    n = bumps * 2
    ps = []
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        k = 1 + (amp if i % 2 == 0 else -amp * 0.4) * (0.7 + 0.6 * rnd.random())
        ps.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(ps)


def smooth_closed(ps, t=0.5):
    """Catmull-Rom through closed points, as cubic Beziers."""
    n = len(ps)
    d = 'M%s,%s' % (f(ps[0][0]), f(ps[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = ps[i - 1], ps[i], ps[(i + 1) % n], ps[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += ' C%s,%s %s,%s %s,%s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + ' Z'


def smooth_open(ps, t=0.5):
    n = len(ps)
    d = 'M%s,%s' % (f(ps[0][0]), f(ps[0][1]))
    for i in range(n - 1):
        p0 = ps[i - 1] if i > 0 else ps[0]
        p1, p2 = ps[i], ps[i + 1]
        p3 = ps[i + 2] if i + 2 < n else ps[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += ' C%s,%s %s,%s %s,%s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d


# ---------------------------------------------------------------- common cartoon parts
def eye(c, x, y, r=14, look=(0.15, 0.1), closed=False, lash=False):
    if closed:
        c.path('M%s,%s q%s,%s %s,0' % (f(x - r), f(y), f(r), f(r * 0.9), f(2 * r)), fill=None, sw=max(3, r * 0.35))
        return
    c.ellipse(x, y, r * 0.9, r * 1.1, fill=WHITE, sw=max(2.5, r * 0.22))
    c.circle(x + look[0] * r, y + look[1] * r, r * 0.55, fill=DARK, stroke=None)
    c.circle(x + look[0] * r - r * 0.2, y + look[1] * r - r * 0.25, r * 0.2, fill=WHITE, stroke=None)


def smile(c, x, y, w, open_mouth=False, sw=4):
    if open_mouth:
        c.path('M%s,%s q%s,%s %s,0 z' % (f(x - w / 2), f(y), f(w / 2), f(w * 0.8), f(w)), fill='#d9505f', sw=sw)
        c.path('M%s,%s q%s,%s %s,0' % (f(x - w / 4), f(y + w * 0.3), f(w / 4), f(w * 0.18), f(w / 2)),
               fill=None, stroke='#ff9aa5', sw=sw * 0.9)
    else:
        c.path('M%s,%s q%s,%s %s,0' % (f(x - w / 2), f(y), f(w / 2), f(w * 0.45), f(w)), fill=None, sw=sw)


def cheeks(c, x1, x2, y, r):
    c.ellipse(x1, y, r, r * 0.65, fill=CHEEK, stroke=None, op=0.7)
    c.ellipse(x2, y, r, r * 0.65, fill=CHEEK, stroke=None, op=0.7)


def sparkle(c, x, y, r, color=WHITE, op=1.0):
    c.path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        f(x), f(y - r), f(x + r * 0.15), f(y - r * 0.15), f(x + r), f(y), f(x + r * 0.15), f(y + r * 0.15),
        f(x), f(y + r), f(x - r * 0.15), f(y + r * 0.15), f(x - r), f(y), f(x - r * 0.15), f(y - r * 0.15),
        f(x), f(y - r)), fill=color, stroke=None, op=op)


def shine(c, x, y, w, h, op=0.55, rot=-25):
    c.ellipse(x, y, w, h, fill=WHITE, stroke=None, op=op, rot=rot)


def germ(c, cx, cy, r, body, dark, mood='happy', seed=1, spikes=8):
    """A cute round germ with little bumps, big eyes and a cheeky grin."""
    for i in range(spikes):
        a = 2 * math.pi * (i + 0.5) / spikes + seed
        x, y = cx + r * 1.02 * math.cos(a), cy + r * 1.02 * math.sin(a)
        c.line(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), x, y, stroke=OUT, sw=r * 0.12)
        c.circle(x, y, r * 0.16, fill=dark, sw=r * 0.08)
    c.path(blob_path(cx, cy, r, r * 0.95, bumps=7, amp=0.07, seed=seed), fill=c.rad(body, dark, r=0.8), sw=r * 0.1)
    c.circle(cx - r * 0.35, cy + r * 0.35, r * 0.12, fill=dark, stroke=None, op=0.6)
    c.circle(cx + r * 0.45, cy + r * 0.1, r * 0.09, fill=dark, stroke=None, op=0.6)
    eye(c, cx - r * 0.3, cy - r * 0.15, r * 0.27, look=(0.2, 0.15))
    eye(c, cx + r * 0.3, cy - r * 0.15, r * 0.27, look=(-0.1, 0.15))
    if mood == 'happy':
        c.path('M%s,%s q%s,%s %s,0' % (f(cx - r * 0.3), f(cy + r * 0.3), f(r * 0.3), f(r * 0.3), f(r * 0.6)),
               fill=WHITE, sw=r * 0.08)
        c.rect(cx - r * 0.12, cy + r * 0.3, r * 0.1, r * 0.1, fill=WHITE, stroke=None)
    else:
        c.path('M%s,%s q%s,%s %s,0' % (f(cx - r * 0.25), f(cy + r * 0.42), f(r * 0.25), f(-r * 0.2), f(r * 0.5)),
               fill=None, sw=r * 0.08)
    c.path('M%s,%s l%s,%s' % (f(cx - r * 0.5), f(cy - r * 0.55), f(r * 0.3), f(r * 0.12)), fill=None, sw=r * 0.08)
    c.path('M%s,%s l%s,%s' % (f(cx + r * 0.5), f(cy - r * 0.55), f(-r * 0.3), f(r * 0.12)), fill=None, sw=r * 0.08)


def drop_path(cx, cy, r):
    """A water drop, round bottom centred on (cx, cy), point up."""
    return ('M%s,%s C%s,%s %s,%s %s,%s A%s,%s 0 1 1 %s,%s C%s,%s %s,%s %s,%s Z'
            % (f(cx), f(cy - 2.1 * r), f(cx + 0.2 * r), f(cy - 1.5 * r), f(cx + r), f(cy - 0.8 * r), f(cx + r), f(cy),
               f(r), f(r), f(cx - r), f(cy), f(cx - r), f(cy - 0.8 * r), f(cx - 0.2 * r), f(cy - 1.5 * r), f(cx), f(cy - 2.1 * r)))


def button(c, cx, cy, r, face, dark, ring=WHITE):
    """A round glossy game button; the icon is drawn on top by the caller."""
    c.circle(cx, cy + r * 0.08, r, fill=dark, stroke=OUT, sw=SW * 1.2)
    c.circle(cx, cy, r, fill=c.rad(face, dark, cx=0.4, cy=0.3, r=0.8), stroke=OUT, sw=SW * 1.2)
    c.circle(cx, cy, r * 0.84, fill=None, stroke=ring, sw=r * 0.06, op=0.6)
    c.ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.16, fill=WHITE, stroke=None, op=0.5, rot=-25)


def steel(c, vertical=True):
    return c.lin(STEEL_L, STEEL_D, 0, 0, 1, 0) if vertical else c.lin(STEEL_L, STEEL_D, 0, 0, 0, 1)
