"""Scenery pieces shared by the backgrounds and the map: clouds, hills, trees, rocks, sun and moon."""
import math
import random
from svg import Svg, P, rounded_star, rrect, circle_path, polar, mix, n
from style import outlined, shine_star, WHITE, rounded_poly


def cloud(s, cx, cy, w, op=1.0, col='#ffffff', shade='#d6e6f8', line=None):
    h = w * 0.42
    d = ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - w / 2, cy + h * 0.35,
        cx - w / 2 - h * 0.1, cy - h * 0.15, cx - w * 0.28, cy - h * 0.1,
        cx - w * 0.22, cy - h * 0.75, cx, cy - h * 0.55,
        cx + w * 0.12, cy - h * 1.0, cx + w * 0.3, cy - h * 0.25,
        cx + w / 2 + h * 0.15, cy - h * 0.2, cx + w / 2, cy + h * 0.35,
        cx, cy + h * 0.55, cx - w / 2, cy + h * 0.35)))
    g = s.lin(0, cy - h, 0, cy + h * 0.5, [(0, col), (1, shade)])
    s.path(d, fill=g, opacity=op, stroke=line, stroke_width=(4 if line else None), stroke_linejoin='round')


def hills(s, y, amp, waves, x0, x1, top, bottom, line=None, seed=1, sw=4):
    rnd = random.Random(seed)
    pts = []
    steps = waves * 2
    d = 'M%s %s' % (n(x0), n(y + amp))
    w = (x1 - x0) / steps
    for i in range(steps):
        xa = x0 + w * (i + 0.5)
        xb = x0 + w * (i + 1)
        ya = y - amp * rnd.uniform(0.5, 1.0) if i % 2 == 0 else y + amp * rnd.uniform(0.2, 0.5)
        d += ' Q%s %s %s %s' % (n(xa), n(ya), n(xb), n(y + (0 if i % 2 == 0 else amp * 0.1)))
    d += ' L%s %s L%s %s Z' % (n(x1), n(bottom), n(x0), n(bottom))
    g = s.lin(0, y - amp, 0, bottom, [(0, top[0]), (1, top[1])])
    s.path(d, fill=g, stroke=line, stroke_width=(sw if line else None), stroke_linejoin='round')


def sun(s, cx, cy, r):
    g = s.rad(cx, cy, r * 2.6, [(0, '#fffbe0', 0.9), (0.4, '#fff2a0', 0.4), (1, '#fff2a0', 0)])
    s.circle(cx, cy, r * 2.6, fill=g)
    g2 = s.rad(cx - r * 0.3, cy - r * 0.3, r * 1.4, [(0, '#fffbe0'), (0.6, '#ffe04a'), (1, '#ffb020')])
    s.circle(cx, cy, r, fill=g2, stroke='#f09000', stroke_width=4)


def moon(s, cx, cy, r):
    g = s.rad(cx, cy, r * 2.6, [(0, '#e8f0ff', 0.6), (1, '#e8f0ff', 0)])
    s.circle(cx, cy, r * 2.6, fill=g)
    g2 = s.rad(cx - r * 0.3, cy - r * 0.3, r * 1.4, [(0, '#ffffff'), (1, '#d6dcf0')])
    s.circle(cx, cy, r, fill=g2, stroke='#9aa6d0', stroke_width=4)
    for x, y, rr in ((-0.3, 0.2, 0.18), (0.25, -0.2, 0.12), (0.3, 0.35, 0.1)):
        s.circle(cx + x * r, cy + y * r, rr * r, fill='#c6cde6')


def palm(s, x, y, k, flip=1):
    trunk = s.lin(x - 10 * k, 0, x + 10 * k, 0, [(0, '#a8703a'), (1, '#d8a060')])
    s.path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        x - 9 * k, y, x - 4 * k * flip, y - 70 * k, x + 14 * k * flip, y - 130 * k,
        x + 24 * k * flip, y - 128 * k, x + 8 * k * flip, y - 70 * k, x + 9 * k, y)),
        fill=trunk, stroke='#4a2a0a', stroke_width=4 * k, stroke_linejoin='round')
    tx, ty = x + 19 * k * flip, y - 130 * k
    for a in (-160, -120, -70, -20, 20):
        ex, ey = polar(tx, ty, 60 * k, a)
        mx, my = polar(tx, ty, 38 * k, a - 25)
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            tx, ty, mx, my - 10 * k, ex, ey, mx + 6 * k, my + 8 * k, tx, ty)),
            fill='#5ec43a', stroke='#1c5a10', stroke_width=3.5 * k, stroke_linejoin='round')
    for dx in (-6, 6):
        s.circle(tx + dx * k, ty + 6 * k, 6 * k, fill='#8a5a2a', stroke='#3e2208', stroke_width=2.5 * k)


def round_tree(s, x, y, k, cols=('#b8f080', '#5ec43a', '#2a8a22', '#134a10')):
    s.rect(x - 8 * k, y - 40 * k, 16 * k, 40 * k, rx=5 * k, fill='#a8703a', stroke='#4a2a0a', stroke_width=3.5 * k)
    g = s.rad(x - 14 * k, y - 80 * k, 60 * k, [(0, cols[0]), (0.5, cols[1]), (1, cols[2])])
    d = ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        x - 40 * k, y - 40 * k, x - 56 * k, y - 80 * k, x - 24 * k, y - 96 * k,
        x, y - 130 * k, x + 26 * k, y - 98 * k, x + 58 * k, y - 80 * k, x + 40 * k, y - 40 * k,
        x, y - 26 * k, x - 40 * k, y - 40 * k)))
    s.path(d, fill=g, stroke=cols[3], stroke_width=4 * k, stroke_linejoin='round')
    s.ellipse(x - 16 * k, y - 96 * k, 12 * k, 7 * k, fill=WHITE, opacity=0.35)


def pine(s, x, y, k, cols=('#7fe07a', '#1e8a3a', '#0c4a1e'), snow=False):
    s.rect(x - 7 * k, y - 22 * k, 14 * k, 22 * k, rx=3 * k, fill='#8a5a2a', stroke='#3e2208', stroke_width=3 * k)
    for i, (w, yy) in enumerate(((50, 20), (40, 50), (30, 78))):
        g = s.lin(0, y - yy * k - 40 * k, 0, y - yy * k, [(0, cols[0]), (1, cols[1])])
        s.path(rounded_poly([(x, y - yy * k - 46 * k), (x + w * k, y - yy * k), (x - w * k, y - yy * k)], 6 * k),
               fill=g, stroke=cols[2], stroke_width=3.5 * k, stroke_linejoin='round')
        if snow:
            s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
                x - 12 * k, y - yy * k - 30 * k, x, y - yy * k - 40 * k, x + 12 * k, y - yy * k - 30 * k,
                x, y - yy * k - 24 * k, x - 12 * k, y - yy * k - 30 * k)), fill=WHITE)


def bush(s, x, y, k, cols=('#a8ec70', '#4ab830', '#1c5a10'), berries=None):
    g = s.lin(0, y - 40 * k, 0, y, [(0, cols[0]), (1, cols[1])])
    d = ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        x - 40 * k, y, x - 50 * k, y - 26 * k, x - 22 * k, y - 32 * k, x - 10 * k, y - 52 * k, x + 12 * k, y - 36 * k,
        x + 46 * k, y - 40 * k, x + 40 * k, y, x, y + 4 * k, x - 40 * k, y)))
    s.path(d, fill=g, stroke=cols[2], stroke_width=3.5 * k, stroke_linejoin='round')
    if berries:
        for dx, dy in ((-20, -20), (8, -28), (26, -14)):
            s.circle(x + dx * k, y + dy * k, 5 * k, fill=berries, stroke=cols[2], stroke_width=2 * k)


def rock(s, x, y, k, cols=('#e6e0d4', '#a69a86', '#5a4e3e')):
    g = s.lin(0, y - 40 * k, 0, y, [(0, cols[0]), (1, cols[1])])
    s.path(rounded_poly([(x - 40 * k, y), (x - 30 * k, y - 30 * k), (x - 4 * k, y - 42 * k), (x + 30 * k, y - 28 * k),
                         (x + 42 * k, y)], 10 * k), fill=g, stroke=cols[2], stroke_width=4 * k, stroke_linejoin='round')
    s.path('M%s %s L%s %s' % (n(x - 10 * k), n(y - 30 * k), n(x - 2 * k), n(y - 14 * k)), stroke=cols[2],
           stroke_width=3 * k, stroke_linecap='round', opacity=0.6)


def flower(s, x, y, k, col='#ff72c4'):
    s.path('M%s %s Q%s %s %s %s' % (n(x), n(y), n(x - 4 * k), n(y - 14 * k), n(x), n(y - 26 * k)), fill='none',
           stroke='#2a8a22', stroke_width=3.5 * k, stroke_linecap='round')
    for i in range(5):
        px, py = polar(x, y - 28 * k, 8 * k, i * 72 - 90)
        s.circle(px, py, 6 * k, fill=col, stroke='#6a1048', stroke_width=2 * k)
    s.circle(x, y - 28 * k, 5 * k, fill='#ffd628', stroke='#8a4a00', stroke_width=2 * k)


def candy_tree(s, x, y, k):
    s.rect(x - 6 * k, y - 60 * k, 12 * k, 60 * k, rx=5 * k, fill='#ffffff', stroke='#8a2a5a', stroke_width=3.5 * k)
    for i in range(4):
        yy = y - 12 * k - i * 14 * k
        s.path('M%s %s L%s %s' % (n(x - 6 * k), n(yy), n(x + 6 * k), n(yy - 8 * k)), stroke='#ff4a7a',
               stroke_width=5 * k)
    g = s.rad(x - 10 * k, y - 86 * k, 44 * k, [(0, '#ffe0f0'), (0.5, '#ff8ac8'), (1, '#d0408a')])
    s.circle(x, y - 80 * k, 32 * k, fill=g, stroke='#8a2a5a', stroke_width=4 * k)
    s.path('M%s %s A%s %s 0 0 1 %s %s' % (n(x - 20 * k), n(y - 80 * k), n(20 * k), n(20 * k), n(x + 20 * k),
                                          n(y - 80 * k)), fill='none', stroke=WHITE, stroke_width=6 * k, opacity=0.8)


def cactus(s, x, y, k):
    g = s.lin(x - 14 * k, 0, x + 14 * k, 0, [(0, '#3a9a3a'), (0.5, '#7ad860'), (1, '#2a7a2a')])
    for d in ('M%s %s V%s' % (n(x), n(y), n(y - 90 * k)),
              'M%s %s H%s V%s' % (n(x), n(y - 40 * k), n(x - 26 * k), n(y - 66 * k)),
              'M%s %s H%s V%s' % (n(x), n(y - 54 * k), n(x + 24 * k), n(y - 76 * k))):
        s.path(d, fill='none', stroke='#154a15', stroke_width=30 * k, stroke_linecap='round', stroke_linejoin='round')
        s.path(d, fill='none', stroke='#5ec44a', stroke_width=22 * k, stroke_linecap='round', stroke_linejoin='round')
    flower(s, x, y - 88 * k, 0.5 * k, '#ff5a8a')


def mushroom_deco(s, x, y, k, cap='#ff3b30'):
    s.path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        x - 10 * k, y, x - 12 * k, y - 20 * k, x - 8 * k, y - 30 * k, x + 8 * k, y - 30 * k, x + 12 * k, y - 20 * k,
        x + 10 * k, y)), fill='#fff4e0', stroke='#6a4a2a', stroke_width=3 * k)
    s.path('M%s %s Q%s %s %s %s Z' % (n(x - 30 * k), n(y - 28 * k), n(x), n(y - 70 * k), n(x + 30 * k),
                                      n(y - 28 * k)), fill=cap, stroke='#6e0a08', stroke_width=3.5 * k,
           stroke_linejoin='round')
    for dx, dy in ((-12, -38), (8, -46), (16, -34)):
        s.circle(x + dx * k, y + dy * k, 4 * k, fill='#fff6ee')


def lantern(s, x, y, k):
    s.line(x, y - 100 * k, x, y, stroke='#3a2a5a', stroke_width=6 * k, stroke_linecap='round')
    g = s.rad(x, y - 100 * k, 50 * k, [(0, '#fff6c0', 0.8), (1, '#ffe27a', 0)])
    s.circle(x, y - 100 * k, 50 * k, fill=g)
    s.rect(x - 12 * k, y - 118 * k, 24 * k, 32 * k, rx=8 * k, fill='#ffd84a', stroke='#6a3000', stroke_width=4 * k)


def stars_field(s, x0, y0, x1, y1, count, seed=3):
    rnd = random.Random(seed)
    for i in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if i % 4 == 0:
            shine_star(s, x, y, rnd.uniform(6, 10), col='#fff6d0')
        else:
            s.circle(x, y, rnd.uniform(1.5, 3), fill='#ffffff', opacity=rnd.uniform(0.5, 0.9))


def snowflakes(s, x0, y0, x1, y1, count, seed=4):
    rnd = random.Random(seed)
    for i in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        s.circle(x, y, rnd.uniform(2, 5), fill='#ffffff', opacity=rnd.uniform(0.6, 0.95))


def floating_bubbles(s, x0, y0, x1, y1, count, seed=6):
    rnd = random.Random(seed)
    for i in range(count):
        x, y, r = rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(6, 18)
        s.circle(x, y, r, fill='#ffffff', opacity=0.18, stroke='#ffffff', stroke_width=2.5)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill='#ffffff', opacity=0.7)
