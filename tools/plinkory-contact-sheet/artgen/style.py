"""The house look: glossy, softly shaded shapes with thick rounded outlines."""
import math
from svg import Svg, P, star, rounded_star, heart, drop, rrect, circle_path, polar, mix, n

# The ten bubble colours in the game's order (colour code 1 .. 10):
# name, light, base, dark, outline, the colour-blind mark drawn inside.
COLOURS = [
    ('Yellow', '#fff8b0', '#ffd628', '#f39c00', '#9a5800', 'star'),
    ('Pink',   '#ffd6f0', '#ff72c4', '#e02a92', '#921258', 'heart'),
    ('Green',  '#dcffae', '#74d83c', '#2e9c1c', '#1a640f', 'triangle'),
    ('Blue',   '#c6e9ff', '#3ea4ff', '#1662d8', '#0b3a8e', 'drop'),
    ('Red',    '#ffc6bc', '#ff4d3f', '#d0201c', '#860d0c', 'diamond'),
    ('Purple', '#ead2ff', '#a860ff', '#6a2ad4', '#431590', 'moon'),
    ('Orange', '#ffdcae', '#ff9c2c', '#e86200', '#973a00', 'square'),
    ('Aqua',   '#c8fff6', '#30e0cf', '#08a49e', '#04625f', 'plus'),
    ('Brown',  '#f2d6ba', '#bb7e4e', '#85502a', '#4f2c14', 'clover'),
    ('White',  '#ffffff', '#eef2fb', '#b2bdd6', '#5e6a8a', 'ring'),
]
COLOUR_NAMES = [c[0] for c in COLOURS]
PAL = {c[0]: c for c in COLOURS}

INK = '#3a2a5a'       # the outline of neutral objects (UI, icons)
WHITE = '#ffffff'


def outline_w(r):
    """Outline thickness for a round thing of radius r."""
    return max(2.0, r * 0.085)


def ball(s, cx, cy, r, light, base, dark, line, sw=None, rim=True):
    """A shaded ball with its outline: light from the upper left."""
    sw = outline_w(r) if sw is None else sw
    body = s.rad(cx - r * 0.35, cy - r * 0.4, r * 1.55,
                 [(0, light), (0.42, base), (1, dark)], fx=cx - r * 0.42, fy=cy - r * 0.5)
    s.circle(cx, cy, r - sw / 2, fill=body, stroke=line, stroke_width=sw)
    if rim:
        # light bounced back into the lower right edge
        a0, a1 = 15, 115
        rr = r - sw * 1.6
        x0, y0 = polar(cx, cy, rr, a0)
        x1, y1 = polar(cx, cy, rr, a1)
        s.path('M%s %s A%s %s 0 0 1 %s %s' % (n(x0), n(y0), n(rr), n(rr), n(x1), n(y1)),
               fill='none', stroke=light, stroke_width=r * 0.07, stroke_linecap='round', opacity=0.55)


def gloss(s, cx, cy, r, strength=0.9):
    """The glossy highlight of a ball: a soft band upper left and a sparkle dot."""
    gx, gy = cx - r * 0.3, cy - r * 0.45
    g = s.lin(0, gy - r * 0.28, 0, gy + r * 0.3, [(0, WHITE, strength), (1, WHITE, 0)])
    s.ellipse(gx, gy, r * 0.46, r * 0.26, fill=g, transform='rotate(-28 %s %s)' % (n(gx), n(gy)))
    s.circle(cx - r * 0.62, cy - r * 0.05, r * 0.07, fill=WHITE, opacity=0.7 * strength)


def mark_path(kind, cx, cy, sz):
    """Outline of a colour mark of about sz across, centred on (cx, cy)."""
    h = sz / 2
    if kind == 'star':
        return rounded_star(cx, cy + h * 0.06, h * 1.12, h * 0.52, round_=0.22)
    if kind == 'heart':
        return heart(cx, cy + h * 0.04, h * 0.98)
    if kind == 'triangle':
        pts = [polar(cx, cy + h * 0.16, h * 1.08, a) for a in (-90, 30, 150)]
        return rounded_poly(pts, h * 0.22)
    if kind == 'drop':
        return drop(cx, cy - h * 0.05, h * 0.98)
    if kind == 'diamond':
        pts = [(cx, cy - h * 1.05), (cx + h * 0.8, cy), (cx, cy + h * 1.05), (cx - h * 0.8, cy)]
        return rounded_poly(pts, h * 0.16)
    if kind == 'moon':
        r1 = h * 0.98
        # crescent: outer circle arc and inner arc offset to the right
        x0, y0 = polar(cx, cy, r1, -60)
        x1, y1 = polar(cx, cy, r1, 60)
        return ('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 0 1 %s %s Z'
                % (n(x0), n(y0), n(r1), n(r1), n(x1), n(y1), n(r1 * 0.78), n(r1 * 0.78), n(x0), n(y0)))
    if kind == 'square':
        return rrect(cx - h * 0.78, cy - h * 0.78, h * 1.56, h * 1.56, h * 0.3)
    if kind == 'plus':
        a, b = h * 0.34, h * 0.98
        pts = [(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a),
               (cx + a, cy + a), (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a),
               (cx - b, cy - a), (cx - a, cy - a)]
        return rounded_poly(pts, h * 0.12)
    if kind == 'clover':
        r = h * 0.45
        c = [polar(cx, cy - h * 0.02, h * 0.5, a) for a in (-90, 30, 150)]
        d = ''.join(circle_path(x, y, r) for x, y in c)
        return d + circle_path(cx, cy, h * 0.35)
    if kind == 'ring':
        return circle_path(cx, cy, h * 0.9) + circle_path(cx, cy, h * 0.45)
    raise ValueError(kind)


def rounded_poly(pts, rad):
    """Closed polygon whose corners are rounded with quadratic curves."""
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        l0 = math.hypot(p0[0] - p1[0], p0[1] - p1[1])
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        t0, t2 = min(0.5, rad / l0), min(0.5, rad / l2)
        a = (p1[0] + (p0[0] - p1[0]) * t0, p1[1] + (p0[1] - p1[1]) * t0)
        b = (p1[0] + (p2[0] - p1[0]) * t2, p1[1] + (p2[1] - p1[1]) * t2)
        d.append(('L' if d else 'M') + '%s %s Q%s %s %s %s' % (n(a[0]), n(a[1]), n(p1[0]), n(p1[1]), n(b[0]), n(b[1])))
    return ' '.join(d) + ' Z'


def mark(s, kind, cx, cy, sz, fill, line, sw):
    rule = 'evenodd' if kind in ('ring',) else None
    if kind == 'clover':
        # draw the lobes as one outlined shape: outline underneath, fill on top
        r = sz / 2 * 0.45
        c = [polar(cx, cy - sz / 2 * 0.02, sz / 2 * 0.5, a) for a in (-90, 30, 150)]
        for x, y in c:
            s.circle(x, y, r + sw / 2, fill=line)
        s.circle(cx, cy, sz / 2 * 0.35 + sw / 2, fill=line)
        for x, y in c:
            s.circle(x, y, r - sw / 2, fill=fill)
        s.circle(cx, cy, sz / 2 * 0.35, fill=fill)
        return
    s.path(mark_path(kind, cx, cy, sz), fill=fill, stroke=line, stroke_width=sw, stroke_linejoin='round',
           fill_rule=rule)


def shine_star(s, cx, cy, R, col=WHITE, op=1.0):
    """Four-pointed twinkle."""
    s.path(star(cx, cy, R, R * 0.22, k=4, rot=-90), fill=col, opacity=op)


def outlined(s, d, fill, line, sw, **kw):
    s.path(d, fill=fill, stroke=line, stroke_width=sw, stroke_linejoin='round', stroke_linecap='round', **kw)
