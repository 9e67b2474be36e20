"""Figures cut into parts: each part is drawn in the figure's own pixel space, cropped to what it draws, and hung
on a bone at its joint. Writes the part SVGs and the rig JSON that engine::RigDefinition reads.

Figure space: pixels, x right, y down, origin on the ground under the figure (as the designer draws it).
Rig space: world units, x right, y up (pixels / pixelsPerUnit, y flipped).
"""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ARTGEN = os.path.abspath(os.path.join(HERE, '..', '..', 'plinkory-contact-sheet', 'artgen'))
sys.path.insert(0, ARTGEN)

from svg import Svg, n  # noqa: E402


# ---- affine matrices (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f --------------------------------

IDENT = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mul(m, k):
    """m after k."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = k
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def parse_transform(text):
    m = IDENT
    for name, args in re.findall(r'(\w+)\s*\(([^)]*)\)', text or ''):
        v = [float(t) for t in re.split(r'[\s,]+', args.strip()) if t]
        if name == 'translate':
            k = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == 'scale':
            k = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == 'rotate':
            r = math.radians(v[0])
            k = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                k = mul(mul((1, 0, 0, 1, v[1], v[2]), k), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == 'matrix':
            k = tuple(v)
        else:
            raise ValueError(name)
        m = mul(m, k)
    return m


# ---- path outline points (for bounds) -----------------------------------------------------------------------

_TOK = re.compile(r'[MmLlHhVvCcSsQqTtAaZz]|[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?')
_ARITY = {'M': 2, 'L': 2, 'T': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'A': 7, 'Z': 0}


def _arc_points(x0, y0, rx, ry, phi, large, sweep, x1, y1):
    """Points along an SVG arc (endpoint form), for bounds."""
    if rx == 0 or ry == 0:
        return [(x1, y1)]
    rx, ry = abs(rx), abs(ry)
    p = math.radians(phi)
    cp, sp = math.cos(p), math.sin(p)
    dx, dy = (x0 - x1) / 2, (y0 - y1) / 2
    x1p, y1p = cp * dx + sp * dy, -sp * dx + cp * dy
    lam = (x1p / rx) ** 2 + (y1p / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    co = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        co = -co
    cxp, cyp = co * rx * y1p / ry, -co * ry * x1p / rx
    cx = cp * cxp - sp * cyp + (x0 + x1) / 2
    cy = sp * cxp + cp * cyp + (y0 + y1) / 2

    def ang(ux, uy, vx, vy):
        return math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
    t0 = ang(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = ang((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    pts = []
    for i in range(1, 25):
        t = t0 + dt * i / 24
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        pts.append((cp * ex - sp * ey + cx, sp * ex + cp * ey + cy))
    return pts


def path_points(d):
    """Every end and control point of a path (control points bound their curves)."""
    toks = _TOK.findall(d)
    pts = []
    i = 0
    cmd = None
    x = y = sx = sy = 0.0
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in 'Zz':
                x, y = sx, sy
                continue
        up = cmd.upper()
        k = _ARITY[up]
        v = [float(a) for a in toks[i:i + k]]
        i += k
        rel = cmd.islower()
        if up == 'H':
            x = v[0] + (x if rel else 0)
            pts.append((x, y))
        elif up == 'V':
            y = v[0] + (y if rel else 0)
            pts.append((x, y))
        elif up == 'A':
            ex, ey = v[5] + (x if rel else 0), v[6] + (y if rel else 0)
            pts.extend(_arc_points(x, y, v[0], v[1], v[2], int(v[3]), int(v[4]), ex, ey))
            x, y = ex, ey
        else:
            for j in range(0, k, 2):
                px, py = v[j] + (x if rel else 0), v[j + 1] + (y if rel else 0)
                pts.append((px, py))
            x, y = pts[-1]
            if up == 'M':
                sx, sy = x, y
                cmd = 'l' if rel else 'L'
    return pts


class Canvas(Svg):
    """An Svg that remembers how far its drawing reaches (strokes and transforms included)."""

    def __init__(self):
        super().__init__(1, 1)
        self.box = [math.inf, math.inf, -math.inf, -math.inf]
        self._stack = [IDENT]

    def _grow(self, pts, kw):
        m = mul(self._stack[-1], parse_transform(kw.get('transform')))
        stroke = kw.get('stroke')
        pad = float(kw.get('stroke_width', 1)) / 2 if stroke not in (None, 'none') else 0.0
        sc = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
        for px, py in pts:
            X, Y = apply(m, px, py)
            b = self.box
            b[0], b[1] = min(b[0], X - pad * sc), min(b[1], Y - pad * sc)
            b[2], b[3] = max(b[2], X + pad * sc), max(b[3], Y + pad * sc)

    def circle(self, cx, cy, r, **kw):
        self._grow([(cx + r * math.cos(a * math.pi / 16), cy + r * math.sin(a * math.pi / 16)) for a in range(32)], kw)
        return super().circle(cx, cy, r, **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self._grow([(cx + rx * math.cos(a * math.pi / 16), cy + ry * math.sin(a * math.pi / 16)) for a in range(32)],
                   kw)
        return super().ellipse(cx, cy, rx, ry, **kw)

    def rect(self, x, y, w, h, rx=None, **kw):
        self._grow([(x, y), (x + w, y), (x, y + h), (x + w, y + h)], kw)
        return super().rect(x, y, w, h, rx=rx, **kw)

    def path(self, d, **kw):
        self._grow(path_points(d), kw)
        return super().path(d, **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self._grow([(x1, y1), (x2, y2)], kw)
        return super().line(x1, y1, x2, y2, **kw)

    def open(self, transform=None, **kw):
        self._stack.append(mul(self._stack[-1], parse_transform(transform)))
        return super().open(transform=transform, **kw)

    def close(self):
        self._stack.pop()
        return super().close()


def cropped(canvases, margin=3):
    """One shared pixel box for several drawings of the same part (so their pivots agree)."""
    x0 = min(c.box[0] for c in canvases)
    y0 = min(c.box[1] for c in canvases)
    x1 = max(c.box[2] for c in canvases)
    y1 = max(c.box[3] for c in canvases)
    x0, y0 = math.floor(x0 - margin), math.floor(y0 - margin)
    x1, y1 = math.ceil(x1 + margin), math.ceil(y1 + margin)
    return x0, y0, x1 - x0, y1 - y0


def finish(canvas, box):
    """The drawing as a standalone picture of its box."""
    x0, y0, w, h = box
    out = Svg(w, h)
    out.defs = list(canvas.defs)
    out.open(transform='translate(%s %s)' % (n(-x0), n(-y0)))
    out.body.extend(canvas.body)
    out.close()
    return out


def dumps(value, indent=0, width=118, lead=0):
    """JSON that stays short where it can: a container goes on one line when it fits, else one item a line."""
    flat = json.dumps(value, separators=(', ', ': '))
    if len(flat) + indent + lead <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = ' ' * (indent + 1)
    if isinstance(value, dict):
        items = ['%s%s: %s' % (pad, json.dumps(k), dumps(v, indent + 1, width, len(json.dumps(k)) + 2))
                 for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * indent + '}'
    items = [pad + dumps(v, indent + 1, width) for v in value]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * indent + ']'


# ---- figures ----------------------------------------------------------------------------------------------

class Part:
    def __init__(self, name, parent, at, order, sprite, color):
        self.name = name
        self.parent = parent
        self.at = at            # joint in figure pixels
        self.order = order
        self.sprite = sprite    # rest sprite name, '' for a bone or a part shown only by animations
        self.color = color
        self.looks = {}         # sprite name -> drawing
        self.box = None
        self.rotation = 0.0
        self.scale = (1.0, 1.0)


class Figure:
    """A figure under construction. `folder` names its part sprites: Rigs/<folder>/<Look>."""

    def __init__(self, name, folder, ppu):
        self.name = name
        self.folder = folder
        self.ppu = ppu
        self.parts = []
        self.index = {}
        self.animations = {}
        self.borrowed = set()   # full sprite names of other figures' looks that animations may show

    def sprite_name(self, look):
        """A look of this figure, or a full sprite name ("Rigs/<other>/<Look>") borrowed from another."""
        return look if look.startswith('Rigs/') else 'Rigs/%s/%s' % (self.folder, look)

    def bone(self, name, parent=None, at=(0, 0), order=0):
        p = Part(name, parent, at, order, '', None)
        self.parts.append(p)
        self.index[name] = p
        return p

    def part(self, name, parent, at, order, draw=None, look=None, color=None, hidden=False):
        """A drawn part. `draw(canvas)` draws its rest look, called `look` (default: the part name capitalised)."""
        look = look or (name[0].upper() + name[1:])
        p = self.bone(name, parent, at, order)
        p.color = color
        if draw is not None:
            self.look(name, look, draw)
            if not hidden:
                p.sprite = self.sprite_name(look)
        return p

    def look(self, part, look, draw):
        """Another drawing of a part (a closed eye, an open mouth) that animations switch to."""
        c = Canvas()
        draw(c)
        if c.box[0] == math.inf:
            raise ValueError('%s/%s draws nothing' % (self.name, look))
        self.index[part].looks[self.sprite_name(look)] = c
        return self.sprite_name(look)

    def has_look(self, look):
        name = self.sprite_name(look)
        return name in self.borrowed or any(name in p.looks for p in self.parts)

    # the results -------------------------------------------------------------------------------------------

    def _boxes(self):
        for p in self.parts:
            if p.looks and p.box is None:
                p.box = cropped(list(p.looks.values()))

    def sprites(self):
        self._boxes()
        out = {}
        for p in self.parts:
            for name, c in p.looks.items():
                out[name] = finish(c, p.box)
        return out

    def pivot(self, p):
        x0, y0, w, h = p.box
        return [round((p.at[0] - x0) / w, 4), round(1 - (p.at[1] - y0) / h, 4)]

    def local(self, p):
        """Rest position of a part relative to its parent, in world units (y up)."""
        base = self.index[p.parent].at if p.parent else (0, 0)
        return [round((p.at[0] - base[0]) / self.ppu, 4), round(-(p.at[1] - base[1]) / self.ppu, 4)]

    def rig(self):
        self._boxes()
        parts = []
        for p in self.parts:
            j = {'name': p.name}
            if p.parent:
                j['parent'] = p.parent
            if p.sprite:
                j['sprite'] = p.sprite
            if p.box is not None:
                j['pivot'] = self.pivot(p)
            j['position'] = self.local(p)
            if p.rotation:
                j['rotation'] = p.rotation
            if p.scale != (1.0, 1.0):
                j['scale'] = list(p.scale)
            j['order'] = p.order
            if p.color:
                j['color'] = p.color
            parts.append(j)
        anims = {name: a.json() for name, a in self.animations.items()}
        return {'name': self.name, 'pixelsPerUnit': self.ppu, 'parts': parts, 'animations': anims}

    def rig_text(self, name=None):
        r = self.rig()
        if name:
            r['name'] = name
        return dumps(r) + '\n'

    # pixel helpers for animations: offsets are designed in pixels, stored in units
    def u(self, px):
        return round(px / self.ppu, 4)

    def add(self, anim):
        self.animations[anim.name] = anim
        anim.figure = self
        return anim
