"""The list of pictures: name, pixel size, how it is stretched, its drawing, and its manifest text.

A picture's drawing is a function draw(c, p) that paints on Canvas c in view units
(p.vw x p.vh); see style.py for why layer pictures are stored 1.25 times taller than drawn.
"""
from style import Canvas

PICTURES = []
PARTS = []            # (picture, part, x, y, w, h): named boxes in the picture's node space
SQUASH = 0.8          # the operation and menu layers are scaled by 0.8 along y


class Pic:
    def __init__(self, name, w, h, draw, shows, reason='', stretch='y', area=''):
        self.name, self.w, self.h, self.draw = name, int(round(w)), int(round(h)), draw
        self.shows, self.reason, self.stretch, self.area = shows, reason, stretch, area
        self.vw = self.w * SQUASH if stretch == 'x' else self.w
        self.vh = self.h * SQUASH if stretch == 'y' else self.h

    def svg(self):
        c = Canvas(self.vw, self.vh, (self.h / self.vh) / (self.w / self.vw))
        self.draw(c, self)
        return c.svg(self.w, self.h)

    # Layer position helpers: a point given in the coordinates of the layer that holds the
    # picture (y up), for a picture placed at `pos` with anchor `anchor`, in view units.
    def frame(self, pos, anchor=(0.5, 0.5)):
        px, py = pos
        ax, ay = anchor
        k = SQUASH if self.stretch == 'y' else 1.0
        left = px - ax * self.w
        top = py + (1 - ay) * self.h

        def P(x, y):
            return (x - left, (top - y) * k)
        return P

    def node_box(self, x0, y0, x1, y1):
        """A box drawn in view units (y down) as (x, y, w, h) in node space (pixels, y up)."""
        k = SQUASH if self.stretch == 'y' else 1.0
        return (x0, self.h - y1 / k, x1 - x0, (y1 - y0) / k)

    def local(self, x, y):
        """A point in the picture's own node space (pixels from its bottom-left) in view units."""
        k = SQUASH if self.stretch == 'y' else 1.0
        return (x, (self.h - y) * k)


def find(name):
    """The registered picture of that name."""
    return next(p for p in PICTURES if p.name == name)


def part(name, label, view_box):
    """Records where a part of a picture lies (a box in view units), for the checks that the
    pictures meet where the game puts them together (a mask on the mouth, a leg at the hip)."""
    pic = find(name)
    x, y, w, h = pic.node_box(*view_box)
    PARTS.append((name, label, x, y, w, h))


AREA = ['']


def area(name):
    AREA[0] = name


def add(name, w, h, draw, shows, reason='', stretch='y'):
    if any(p.name == name for p in PICTURES):
        raise SystemExit('picture named twice: ' + name)
    p = Pic(name, w, h, draw, shows, reason, stretch, AREA[0])
    PICTURES.append(p)
    return p


def picture(name, w, h, shows, reason='', stretch='y'):
    def deco(fn):
        add(name, w, h, fn, shows, reason, stretch)
        return fn
    return deco


# ---------------------------------------------------------------- tools in the hand
MARGIN = 8


def hand_size(anchor, ext, margin=MARGIN):
    """Size (pixels) of an in-hand tool picture whose drawing spans ext = (x0, y0, x1, y1) in
    view units around the finger point (y down), so that the finger sits on `anchor`."""
    ax, ay = anchor
    x0, y0, x1, y1 = ext
    need_l, need_r = max(0, -x0) + margin, max(0, x1) + margin
    need_t, need_b = max(0, -y0) + margin, max(0, y1) + margin
    vw = max(need_l / ax if ax > 0 else 0, need_r / (1 - ax) if ax < 1 else 0)
    vh = max(need_t / (1 - ay) if ay < 1 else 0, need_b / ay if ay > 0 else 0)
    return vw, vh / SQUASH


def tip_view(tip):
    """A tip offset in layer units (y up) as a vector in view units (y down)."""
    return (tip[0], -tip[1] * SQUASH)


def working_end(name, box):
    """Records the working end of an in-hand picture (the mask's cup, a blade's edge, a swab's
    cotton) as a box in the picture's view units: the tests check that the point the game
    counts lies on it."""
    part(name, 'working end', box)


def hand_tool(name, anchor, ext, draw, shows, tip=None, reason='', end=None, **kw):
    """An in-hand picture sized around its drawing; draw(c, **kw) paints with the finger at (0, 0).
    `end` is its working end as ((x, y), (half width, half height)) from the finger, in view
    units, read off the drawing."""
    vw, h = hand_size(anchor, ext)

    def d(c, p):
        gx, gy = anchor[0] * p.vw, (1 - anchor[1]) * p.vh
        m = c.begin()
        draw(c, **kw)
        c.end(m, tr='translate(%.2f %.2f)' % (gx, gy))
    why = reason or ('finger at %g,%g of the picture; the working end drawn where the tool acts%s'
                     % (anchor[0], anchor[1], (' (%+d, %+d from the finger)' % tip) if tip else ''))
    pic = add(name, vw, h, d, shows, why)
    if end is not None:
        (ex, ey), (rx, ry) = end
        gx, gy = anchor[0] * pic.vw, (1 - anchor[1]) * pic.vh
        working_end(name, (gx + ex - rx, gy + ey - ry, gx + ex + rx, gy + ey + ry))
    return pic


def icon(name, ext, draw, shows, w=180, h=165, pad=12, rot=0, badge=True, **kw):
    """A panel icon: the same drawing as the tool in the hand, fitted into the icon's box."""
    import math
    from style import WHITE, OUT

    def d(c, p):
        if badge:
            c.rect(6, 6, p.vw - 12, p.vh - 12, r=28, fill=WHITE, stroke=OUT, sw=3, op=0.55)
        x0, y0, x1, y1 = ext
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        a = math.radians(rot)
        hw, hh = (x1 - x0) / 2, (y1 - y0) / 2
        bw = abs(hw * math.cos(a)) + abs(hh * math.sin(a))
        bh = abs(hw * math.sin(a)) + abs(hh * math.cos(a))
        s = min((p.vw - 2 * pad) / (2 * bw), (p.vh - 2 * pad) / (2 * bh))
        m = c.begin()
        draw(c, icon=True, **kw)
        c.end(m, tr='translate(%.2f %.2f) rotate(%.2f) scale(%.4f) translate(%.2f %.2f)'
              % (p.vw / 2, p.vh / 2, rot, s, -cx, -cy))
    return add(name, w, h, d, shows,
               'panel icon: %dx%d so a finger picks it easily (the whole box is the pick area); '
               'fits the tray slot at its home' % (w, h))
