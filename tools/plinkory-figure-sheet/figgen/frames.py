"""Still pictures of a posed figure: every drawn part copied into one SVG under its pose's transform (nanosvg
has no <use>). Used for the theme screens' frame folders and for quick looks while drawing."""
import math

from svg import Svg, embed, n
from rig import apply, mul
from anim import pose, sprite_matrix


def compose(figure, sprites, anim, t, size=None, box=None, margin=6):
    """The figure posed at time t of anim (None: its rest pose), cropped to what it draws (or to `box`, a
    figure-pixel rectangle x0, y0, w, h), scaled to fit `size` pixels on its longer side when given."""
    posed = pose(figure, anim, t)
    placed = []
    lo = [math.inf, math.inf]
    hi = [-math.inf, -math.inf]
    for p, sprite, m in posed:
        sm = sprite_matrix(figure, p, m)
        placed.append((sprites[sprite], sm))
        x0, y0, w, h = p.box
        for u, v in ((0, 0), (w, 0), (0, h), (w, h)):
            X, Y = apply(sm, u, v)
            lo = [min(lo[0], X), min(lo[1], Y)]
            hi = [max(hi[0], X), max(hi[1], Y)]
    if box is None:
        box = (lo[0] - margin, lo[1] - margin, hi[0] - lo[0] + 2 * margin, hi[1] - lo[1] + 2 * margin)
    bx, by, bw, bh = box
    k = size / max(bw, bh) if size else 1.0
    w, h = int(math.ceil(bw * k)), int(math.ceil(bh * k))
    out = Svg(w, h)
    view = mul((k, 0, 0, k, 0, 0), (1, 0, 0, 1, -bx, -by))
    for svg, sm in placed:
        a, b, c, d, e, f = mul(view, sm)
        embed(out, svg, 'matrix(%s %s %s %s %s %s)' % tuple('%.5f' % v for v in (a, b, c, d, e, f)))
    return out


def union_box(figure, sprites, shots, margin=6):
    """One rectangle that holds the figure in every (anim, t) of `shots`, so frames line up."""
    lo = [math.inf, math.inf]
    hi = [-math.inf, -math.inf]
    for anim, t in shots:
        for p, sprite, m in pose(figure, anim, t):
            sm = sprite_matrix(figure, p, m)
            x0, y0, w, h = p.box
            for u, v in ((0, 0), (w, 0), (0, h), (w, h)):
                X, Y = apply(sm, u, v)
                lo = [min(lo[0], X), min(lo[1], Y)]
                hi = [max(hi[0], X), max(hi[1], Y)]
    return (lo[0] - margin, lo[1] - margin, hi[0] - lo[0] + 2 * margin, hi[1] - lo[1] + 2 * margin)


__all__ = ['compose', 'union_box', 'n']
