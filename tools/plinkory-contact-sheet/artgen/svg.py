"""Small SVG writer for the game's art, limited to what nanosvg renders.

Only hex colours, user-space gradients, plain shapes, paths, groups and
transforms: no <use>, <text>, <image>, clip paths, masks, filters or CSS.
"""
import math


def n(v):
    """Compact number: at most one decimal, no trailing zeros."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return ('%.1f' % r).rstrip('0')


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append('%s="%s"' % (k, n(v)))
    return ' '.join(out)


class Svg:
    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = (vw or w), (vh or h)
        self.defs = []
        self.body = []
        self._id = 0

    # gradients -----------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            a = 'offset="%s" stop-color="%s"' % (n(off), col)
            if op is not None and op != 1:
                a += ' stop-opacity="%s"' % n(op)
            out.append('<stop %s/>' % a)
        return ''.join(out)

    def lin(self, x1, y1, x2, y2, stops):
        self._id += 1
        gid = 'g%d' % self._id
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</linearGradient>'
                         % (gid, attrs(x1=x1, y1=y1, x2=x2, y2=y2), self._stops(stops)))
        return 'url(#%s)' % gid

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        self._id += 1
        gid = 'g%d' % self._id
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</radialGradient>'
                         % (gid, attrs(cx=cx, cy=cy, r=r, fx=fx, fy=fy), self._stops(stops)))
        return 'url(#%s)' % gid

    # shapes --------------------------------------------------------------
    def add(self, s):
        self.body.append(s)
        return self

    def circle(self, cx, cy, r, **kw):
        return self.add('<circle %s/>' % attrs(cx=cx, cy=cy, r=r, **kw))

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self.add('<ellipse %s/>' % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw))

    def rect(self, x, y, w, h, rx=None, **kw):
        return self.add('<rect %s/>' % attrs(x=x, y=y, width=w, height=h, rx=rx, **kw))

    def path(self, d, **kw):
        return self.add('<path %s/>' % attrs(d=d, **kw))

    def line(self, x1, y1, x2, y2, **kw):
        return self.add('<line %s/>' % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw))

    def open(self, transform=None, **kw):
        return self.add('<g %s>' % attrs(transform=transform, **kw))

    def close(self):
        return self.add('</g>')

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (n(self.w), n(self.h), n(self.vw), n(self.vh)))
        defs = '<defs>%s</defs>' % '\n'.join(self.defs) if self.defs else ''
        return head + '\n' + defs + '\n' + '\n'.join(self.body) + '\n</svg>\n'


# path helpers --------------------------------------------------------------

def P(*pts, closed=True):
    """Polygon path from points."""
    d = 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in pts)
    return d + (' Z' if closed else '')


def star_pts(cx, cy, R, r, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star(cx, cy, R, r=None, k=5, rot=-90):
    return P(*star_pts(cx, cy, R, r if r is not None else R * 0.48, k, rot))


def rounded_star(cx, cy, R, r=None, k=5, rot=-90, round_=0.35):
    """Star with softened tips, via quadratic curves through the tips."""
    r = r if r is not None else R * 0.5
    pts = star_pts(cx, cy, R, r, k, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        if i % 2 == 0:  # tip
            a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
            b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
            d.append(('L' if d else 'M') + '%s %s Q%s %s %s %s' % (n(a[0]), n(a[1]), n(p1[0]), n(p1[1]), n(b[0]), n(b[1])))
        else:
            d.append('L%s %s' % (n(p1[0]), n(p1[1])))
    return ' '.join(d) + ' Z'


def heart(cx, cy, s):
    """Heart of width about 2s centred on (cx, cy)."""
    x, y = cx, cy
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(
        n(v) for v in (
            x, y + s * 0.95,
            x - s * 0.2, y + s * 0.7, x - s * 1.0, y + s * 0.25, x - s * 1.0, y - s * 0.3,
            x - s * 1.0, y - s * 0.85, x - s * 0.3, y - s * 1.0, x, y - s * 0.45,
            x + s * 0.3, y - s * 1.0, x + s * 1.0, y - s * 0.85, x + s * 1.0, y - s * 0.3,
            x + s * 1.0, y + s * 0.25, x + s * 0.2, y + s * 0.7, x, y + s * 0.95)))


def drop(cx, cy, s):
    """Water drop, tip up, body centre at (cx, cy + s*0.25)."""
    x, y = cx, cy
    return ('M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z' % tuple(
        n(v) for v in (
            x, y - s * 1.05,
            x + s * 0.25, y - s * 0.6, x + s * 0.72, y - s * 0.2, x + s * 0.72, y + s * 0.3,
            s * 0.72, s * 0.72, x - s * 0.72, y + s * 0.3,
            x - s * 0.72, y - s * 0.2, x - s * 0.25, y - s * 0.6, x, y - s * 1.05)))


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z'
            % tuple(n(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                    x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def circle_path(cx, cy, r):
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % tuple(
        n(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


_EMBEDS = [0]


def embed(s, other, transform, opacity=None):
    """Draw another picture into s under a transform (no <use> in nanosvg, so copy it)."""
    import re
    # every copy gets its own prefix, so gradients of nested copies never share an id
    _EMBEDS[0] += 1
    pre = 'e%d' % _EMBEDS[0]

    def ren(t):
        return re.sub(r'(id="|url\(#)([A-Za-z0-9_]+)', lambda m: m.group(1) + pre + m.group(2), t)
    for d in other.defs:
        s.defs.append(ren(d))
    s.open(transform=transform, opacity=opacity)
    for b in other.body:
        s.body.append(ren(b))
    s.close()
    return s


def place(s, other, x, y, size):
    """Embed other scaled to size x size (from its own view box) with its top left at (x, y)."""
    k = size / max(other.vw, other.vh)
    return embed(s, other, 'translate(%s %s) scale(%s)' % (n(x), n(y), ('%.4f' % k).rstrip('0')))
