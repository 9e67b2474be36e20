"""Drawing pieces shared by every figure, in the house look of the still art: soft three-stop radial shading lit
from the upper left, thick rounded outlines in a deep shade of the body colour, white gloss, pink cheeks and
big dark eyes with two catchlights."""
import math

from svg import n, mix, drop, polar
from style import shine_star, rounded_poly, WHITE

PUPIL = '#1e1430'
CHEEK = '#ff7a8a'
TEAR = '#6ac8ff'
TEAR_LINE = '#2a6aa8'
MOUTH = '#b8304a'
MOUTH_DEEP = '#7a1a2a'
TONGUE = '#ff7a8a'


def shade(s, cx, cy, r, base, line, lift=0.35, sink=0.3):
    """The house body gradient, lit from the upper left of (cx, cy)."""
    return s.rad(cx - r * 0.25, cy - r * 0.3, r * 1.25,
                 [(0, mix(base, WHITE, lift)), (0.6, base), (1, mix(base, line, sink))])


def outline(s, d, fill, line, sw, **kw):
    s.path(d, fill=fill, stroke=line, stroke_width=sw, stroke_linejoin='round', stroke_linecap='round', **kw)


def blob(cx, cy, rx, ry, top=1.0, bottom=1.0):
    """A soft rounded body shape: an ellipse whose top and bottom can be flattened or swelled."""
    return ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - rx, cy, cx - rx, cy - ry * top, cx, cy - ry * top, cx + rx, cy - ry * top, cx + rx, cy,
        cx + rx, cy + ry * bottom, cx, cy + ry * bottom, cx - rx, cy + ry * bottom, cx - rx, cy)))


def limb(s, pts, width, fill, line, sw=4.5):
    """A thick rounded limb along a quadratic curve (outline stroke under a fill stroke)."""
    (x0, y0), (x1, y1), (x2, y2) = pts
    d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x0, y0, x1, y1, x2, y2))
    s.path(d, fill='none', stroke=line, stroke_width=width + 2 * sw, stroke_linecap='round')
    s.path(d, fill='none', stroke=fill, stroke_width=width, stroke_linecap='round')


def gloss_spot(s, cx, cy, rx, ry, rot=-18, op=0.38):
    s.ellipse(cx, cy, rx, ry, fill=WHITE, opacity=op, transform='rotate(%s %s %s)' % (n(rot), n(cx), n(cy)))


def cheeks(s, cx, cy, dx, rx=7, ry=4.5, op=0.55):
    for sx in (-1, 1):
        s.ellipse(cx + sx * dx, cy, rx, ry, fill=CHEEK, opacity=op)


# ---- eyes: every look is drawn around the same centre so the part's pivot stays put --------------------------

def eyes_open(s, cx, cy, dx, rx=8, ry=10, look=(0, 0), pupil=PUPIL):
    lx, ly = look
    for sx in (-1, 1):
        x = cx + sx * dx
        s.ellipse(x + lx, cy + ly, rx, ry, fill=pupil)
        s.circle(x + lx - rx * 0.31, cy + ly - ry * 0.4, rx * 0.4, fill=WHITE)
        s.circle(x + lx + rx * 0.37, cy + ly + ry * 0.3, rx * 0.19, fill=WHITE)


def eyes_closed(s, cx, cy, dx, rx=8, line=PUPIL, w=4.5):
    """Lids down: a soft downward curve with a lash at the outer end."""
    for sx in (-1, 1):
        x = cx + sx * dx
        s.path('M%s %s Q%s %s %s %s' % (n(x - rx - 1), n(cy), n(x), n(cy + rx * 0.8), n(x + rx + 1), n(cy)),
               fill='none', stroke=line, stroke_width=w, stroke_linecap='round')
        ox = x + sx * (rx + 1)
        s.path('M%s %s L%s %s' % (n(ox), n(cy), n(ox + sx * 4), n(cy - 3)), fill='none', stroke=line,
               stroke_width=w * 0.7, stroke_linecap='round')


def eyes_happy(s, cx, cy, dx, rx=8, line=PUPIL, w=5):
    """Smiling eyes: upward arcs."""
    for sx in (-1, 1):
        x = cx + sx * dx
        s.path('M%s %s Q%s %s %s %s' % (n(x - rx - 1), n(cy + 3), n(x), n(cy - rx * 1.3), n(x + rx + 1),
                                        n(cy + 3)), fill='none', stroke=line, stroke_width=w, stroke_linecap='round')


def eyes_shut(s, cx, cy, dx, rx=8, line=PUPIL, w=4.5):
    """Squeezed shut: > <."""
    for sx in (-1, 1):
        x = cx + sx * dx
        a, b = x - sx * rx, x + sx * rx
        s.path('M%s %s L%s %s L%s %s' % (n(a), n(cy - rx * 0.8), n(b), n(cy), n(a), n(cy + rx * 0.8)),
               fill='none', stroke=line, stroke_width=w, stroke_linecap='round', stroke_linejoin='round')


def eyes_dizzy(s, cx, cy, dx, rx=8, line=PUPIL, w=4):
    """Swirls: knocked out."""
    for sx in (-1, 1):
        x = cx + sx * dx
        d = 'M%s %s' % (n(x), n(cy))
        for i in range(1, 15):
            a = i * 0.75 * sx
            r = rx * 1.05 * i / 14
            d += ' L%s %s' % (n(x + r * math.cos(a)), n(cy + r * math.sin(a)))
        s.path(d, fill='none', stroke=line, stroke_width=w, stroke_linecap='round', stroke_linejoin='round')


def brows(s, cx, cy, dx, worried=True, line=PUPIL, w=4, span=8):
    """Brows above the eyes: worried (inner ends up) or cross (inner ends down)."""
    k = -1 if worried else 1
    for sx in (-1, 1):
        x = cx + sx * dx
        s.path('M%s %s Q%s %s %s %s' % (n(x - sx * span), n(cy + k * 3), n(x), n(cy - 1),
                                        n(x + sx * span), n(cy - k * 3)),
               fill='none', stroke=line, stroke_width=w, stroke_linecap='round')


def tears(s, cx, cy, dx, rx=8, length=30):
    """Streams from the outer corners with a drop at the end."""
    for sx in (-1, 1):
        x = cx + sx * (dx + rx * 0.4)
        s.path('M%s %s Q%s %s %s %s' % (n(x), n(cy + 3), n(x + sx * 6), n(cy + length * 0.55), n(x + sx * 2),
                                        n(cy + length)), fill='none', stroke=TEAR, stroke_width=6,
               stroke_linecap='round', opacity=0.9)
        s.path(drop(x + sx * 3, cy + length + 4, 6), fill=TEAR, stroke=TEAR_LINE, stroke_width=1.5)


def eyes_cry(s, cx, cy, dx, rx=8, line=PUPIL):
    for sx in (-1, 1):
        x = cx + sx * dx
        s.path('M%s %s Q%s %s %s %s' % (n(x - rx - 1), n(cy + 2), n(x), n(cy - rx), n(x + rx + 1), n(cy + 2)),
               fill='none', stroke=line, stroke_width=4.5, stroke_linecap='round')
    tears(s, cx, cy, dx, rx)


# ---- mouths --------------------------------------------------------------------------------------------------

def mouth_smile(s, cx, cy, w=10, line='#4a2810'):
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - w, cy - 2, cx, cy + w * 0.15, cx + w, cy - 2, cx, cy + w * 1.15, cx - w, cy - 2)),
        fill=MOUTH, stroke=line, stroke_width=3, stroke_linejoin='round')
    s.ellipse(cx, cy + w * 0.55, w * 0.38, w * 0.2, fill=TONGUE, opacity=0.8)


def mouth_grin(s, cx, cy, w=13, line='#4a2810'):
    """Wide open and laughing, with a tongue."""
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - w, cy - 3, cx, cy + 1, cx + w, cy - 3, cx, cy + w * 1.7, cx - w, cy - 3))
    s.path(d, fill=MOUTH_DEEP, stroke=line, stroke_width=3.5, stroke_linejoin='round')
    s.ellipse(cx, cy + w * 0.8, w * 0.5, w * 0.3, fill=TONGUE)


def mouth_oh(s, cx, cy, r=6, line='#4a2810'):
    s.ellipse(cx, cy + 2, r * 0.85, r, fill=MOUTH_DEEP, stroke=line, stroke_width=3)


def mouth_frown(s, cx, cy, w=9, line='#4a2810'):
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - w, cy + 8, cx, cy - 4, cx + w, cy + 8, cx, cy + 12, cx - w, cy + 8)), fill=MOUTH_DEEP,
        stroke=line, stroke_width=3, stroke_linejoin='round')


def mouth_wavy(s, cx, cy, w=9, line='#4a2810'):
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % tuple(n(v) for v in (
        cx - w, cy + 3, cx - w / 2, cy - 1, cx, cy + 3, cx + w / 2, cy + 7, cx + w, cy + 3)),
        fill='none', stroke=line, stroke_width=3.5, stroke_linecap='round')


def sweat_drop(s, x, y, k=1.0):
    s.path(drop(x, y, 8 * k), fill='#a8e4ff', stroke=TEAR_LINE, stroke_width=2.5 * k)
    s.ellipse(x - 2 * k, y + 2 * k, 2 * k, 3 * k, fill=WHITE, opacity=0.8)


def sparkles(s, pts):
    """Twinkles with a yellow glow behind: the whoosh of a throw, the flash of a hit."""
    for x, y, r in pts:
        s.circle(x, y, r * 0.75, fill='#fff3a0', opacity=0.55)
        shine_star(s, x, y, r, col='#ffffff')


def dizzy_stars(s, cx, cy, rx, ry, r=9):
    s.ellipse(cx, cy, rx, ry, fill='none', stroke='#ffe27a', stroke_width=3, opacity=0.6)
    for a in (200, 320, 80):
        x, y = cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))
        from svg import rounded_star
        s.path(rounded_star(x, y, r, r * 0.5, round_=0.25), fill='#ffd628', stroke='#9a5800', stroke_width=2.5,
               stroke_linejoin='round')


def motion_arc(s, cx, cy, r, a0, a1, col=WHITE, w=7, op=0.8):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    s.path('M%s %s A%s %s 0 0 %d %s %s' % (n(x0), n(y0), n(r), n(r), 1 if a1 > a0 else 0, n(x1), n(y1)),
           fill='none', stroke=col, stroke_width=w, stroke_linecap='round', opacity=op)


__all__ = [k for k in dir() if not k.startswith('_')] + ['rounded_poly']
