"""Animations of a figure, written as keys per part, and a small evaluator that poses a figure the way
engine::RigInstance does (used to draw still frames for the theme screens).

Authoring units: positions in figure pixels with y up (converted to world units on output), rotations in
degrees counter-clockwise, scales as factors, sprites by look name.
"""
import math

from rig import IDENT, mul


class Anim:
    def __init__(self, name, duration, loop=True):
        self.name = name
        self.duration = duration
        self.loop = loop
        self.tracks = {}
        self.events = []
        self.figure = None

    def keys(self, part, prop, pairs, curve='smooth'):
        """Keys at explicit times: [(t, value)] or [(t, value, curve)]."""
        out = self.tracks.setdefault(part, {}).setdefault(prop, [])
        for k in pairs:
            t, v = k[0], k[1]
            c = k[2] if len(k) > 2 else curve
            if t < -1e-6 or t > self.duration + 1e-6:
                raise ValueError('%s: key at %s outside 0..%s' % (self.name, t, self.duration))
            out.append((round(t, 4), v, c))
        out.sort(key=lambda k: k[0])
        return self

    def cycle(self, part, prop, values, curve='smooth', phase=0.0):
        """Values evenly spread over the loop, back to the first at the end; `phase` (0..1) shifts them."""
        m = len(values)
        if phase:
            shift = int(round(phase * m)) % m
            values = values[shift:] + values[:shift]
        pairs = [(self.duration * i / m, v) for i, v in enumerate(values)] + [(self.duration, values[0])]
        return self.keys(part, prop, pairs, curve)

    def pos(self, part, pairs, curve='smooth'):
        return self.keys(part, 'position', [(k[0], tuple(k[1])) + tuple(k[2:]) for k in pairs], curve)

    def rot(self, part, pairs, curve='smooth'):
        return self.keys(part, 'rotation', pairs, curve)

    def scl(self, part, pairs, curve='smooth'):
        return self.keys(part, 'scale', [(k[0], tuple(k[1])) + tuple(k[2:]) for k in pairs], curve)

    def col(self, part, pairs, curve='linear'):
        return self.keys(part, 'color', pairs, curve)

    def look(self, part, pairs):
        """Sprite keys by look name ('' hides the part)."""
        return self.keys(part, 'sprite', pairs, 'step')

    def order(self, part, pairs):
        return self.keys(part, 'order', pairs, 'step')

    def event(self, t, name, **params):
        self.events.append(dict(time=round(t, 4), name=name, **params))
        return self

    # output ---------------------------------------------------------------------------------------------

    def _value(self, prop, v):
        f = self.figure
        if prop == 'position':
            return [f.u(v[0]), f.u(v[1])]
        if prop == 'scale':
            return [round(v[0], 4), round(v[1], 4)]
        if prop == 'sprite':
            return f.sprite_name(v) if v else ''
        if prop == 'rotation':
            return round(v, 3)
        return v

    def check(self):
        f = self.figure
        for part, props in self.tracks.items():
            if part not in f.index:
                raise ValueError('%s %s: no part %s' % (f.name, self.name, part))
            for prop, ks in props.items():
                if prop == 'sprite':
                    for k in ks:
                        if k[1] and not f.has_look(k[1]):
                            raise ValueError('%s %s: no look %s' % (f.name, self.name, k[1]))
                if self.loop and ks[0][1] != ks[-1][1]:
                    raise ValueError('%s %s: %s.%s does not loop (%s vs %s)'
                                     % (f.name, self.name, part, prop, ks[0][1], ks[-1][1]))

    def json(self):
        self.check()
        tracks = {}
        for part, props in self.tracks.items():
            tracks[part] = {}
            for prop, ks in props.items():
                out = []
                for t, v, c in ks:
                    k = {'time': t, 'value': self._value(prop, v)}
                    if c != 'linear' and prop not in ('sprite', 'order'):
                        k['curve'] = c
                    out.append(k)
                tracks[part][prop] = out
        j = {'duration': round(self.duration, 4), 'loop': self.loop, 'tracks': tracks}
        if self.events:
            j['events'] = sorted(self.events, key=lambda e: e['time'])
        return j


# ---- posing ---------------------------------------------------------------------------------------------

def _sample(ks, t, count):
    if not ks:
        return None
    if t <= ks[0][0]:
        return ks[0][1]
    if t >= ks[-1][0]:
        return ks[-1][1]
    i = 0
    while i + 1 < len(ks) and ks[i + 1][0] <= t:
        i += 1
    (ta, va, ca), (tb, vb, _) = ks[i], ks[i + 1]
    f = (t - ta) / (tb - ta) if tb > ta else 1.0
    if ca == 'smooth':
        f = f * f * (3 - 2 * f)
    elif ca == 'step':
        return va
    if count == 1:
        return va + (vb - va) * f
    return tuple(va[c] + (vb[c] - va[c]) * f for c in range(count))


def pose(figure, anim, t):
    """[(part, sprite look name or full sprite name, matrix in figure pixels (y down))] in draw order."""
    out = []
    world = {}
    for idx, p in enumerate(figure.parts):
        base = figure.index[p.parent].at if p.parent else (0, 0)
        x, y = p.at[0] - base[0], -(p.at[1] - base[1])   # y up, pixels
        rot = p.rotation
        sx, sy = p.scale
        sprite = p.sprite
        order = p.order
        tr = anim.tracks.get(p.name, {}) if anim else {}
        v = _sample(tr.get('position'), t, 2)
        if v:
            x, y = x + v[0], y + v[1]
        v = _sample(tr.get('rotation'), t, 1)
        if v is not None:
            rot += v
        v = _sample(tr.get('scale'), t, 2)
        if v:
            sx, sy = sx * v[0], sy * v[1]
        v = _sample(tr.get('sprite'), t, 0)
        if v is not None:
            sprite = figure.sprite_name(v) if v else ''
        v = _sample(tr.get('order'), t, 1)
        if v is not None:
            order = int(v)
        r = math.radians(rot)
        m = (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, x, y)
        if p.parent:
            m = mul(world[p.parent], m)
        world[p.name] = m
        if sprite:
            out.append((order, idx, p, sprite, m))
    out.sort(key=lambda e: (e[0], e[1]))
    return [(p, sprite, m) for _, _, p, sprite, m in out]


def sprite_matrix(figure, p, m):
    """Matrix from a part sprite's own pixels (y down, its box origin) to figure pixels (y down)."""
    x0, y0, w, h = p.box
    # sprite pixel (u, v) -> rig-local pixels relative to the joint, y up
    to_local = (1, 0, 0, -1, x0 - p.at[0], p.at[1] - y0)
    flip = (1, 0, 0, -1, 0, 0)   # rig space (y up) -> figure space (y down)
    return mul(flip, mul(m, to_local))


__all__ = ['Anim', 'pose', 'sprite_matrix', 'IDENT']


_REST = {'position': (0, 0), 'rotation': 0, 'scale': (1, 1), 'color': '#FFFFFFFF'}
_COUNT = {'position': 2, 'rotation': 1, 'scale': 2, 'color': 0, 'sprite': 0, 'order': 0}


def hand_over(a, target, settle=0.25):
    """Ends `a` (played once) on `target`'s first pose, so the game can switch to `target` without a pop:
    every track either side arrives at the value `target` starts with over the last `settle` seconds."""
    f = a.figure
    end = a.duration

    def norm(prop, v):
        return (f.sprite_name(v) if v else '') if prop == 'sprite' else v
    # in a fixed order, so the files come out the same on every run
    parts = sorted(set(a.tracks) | set(target.tracks))
    for part in parts:
        props = sorted(set(a.tracks.get(part, {})) | set(target.tracks.get(part, {})))
        for prop in props:
            theirs = target.tracks.get(part, {}).get(prop)
            if prop == 'sprite':
                want = norm(prop, theirs[0][1]) if theirs else f.index[part].sprite
            elif prop == 'order':
                want = theirs[0][1] if theirs else f.index[part].order
            else:
                want = _sample(theirs, 0, _COUNT[prop]) if theirs else _REST[prop]
            mine = a.tracks.get(part, {}).get(prop)
            if mine is None:
                start = _REST.get(prop) if prop not in ('sprite', 'order') else None
                if prop in ('sprite', 'order'):
                    if want != (f.index[part].sprite if prop == 'sprite' else f.index[part].order):
                        a.keys(part, prop, [(end - settle * 0.3, want)], 'step')
                elif want != start:
                    a.keys(part, prop, [(end - settle, start), (end, want)])
                continue
            if mine[-1][0] >= end - 1e-6:
                mine[-1] = (mine[-1][0], want, mine[-1][2])
            elif norm(prop, mine[-1][1]) != want:
                a.keys(part, prop, [(end, want)], 'step' if prop in ('sprite', 'order') else 'smooth')
    return a
