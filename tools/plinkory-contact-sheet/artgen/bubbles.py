"""Bubbles: the ten colours, their ring, changing and blank looks, break frames and the special kinds."""
import math
import random
from svg import Svg, P, star, rounded_star, heart, rrect, circle_path, polar, mix, n
from style import COLOURS, PAL, ball, gloss, mark, mark_path, shine_star, outlined, rounded_poly, WHITE

S = 128
C = 64
R = 61


def colour_body(s, name, cx=C, cy=C, r=R):
    _, light, base, dark, line, _ = PAL[name]
    ball(s, cx, cy, r, light, base, dark, line)


def colour_mark(s, name, cx=C, cy=C, sz=50, sw=4.5):
    _, light, base, dark, line, kind = PAL[name]
    fill = mix(light, WHITE, 0.35) if name != 'White' else '#ffffff'
    mark(s, kind, cx, cy, sz, fill, line, sw)


def plain(name):
    s = Svg(S, S)
    colour_body(s, name)
    colour_mark(s, name, C + 1, C + 3)
    gloss(s, C, C, R)
    return s


def small_mark(s, name):
    """A small mark at the bottom so a covered bubble keeps its colour-blind cue."""
    _, light, base, dark, line, kind = PAL[name]
    s.circle(C, C + 40, 13, fill=mix(dark, line, 0.3), opacity=0.55)
    mark(s, kind, C, C + 40, 19, mix(light, WHITE, 0.4), line, 2.5)


def blank(name):
    s = Svg(S, S)
    colour_body(s, name)
    gloss(s, C, C, R)
    small_mark(s, name)
    return s


def ring(name):
    """Glass bubble with a coloured rim: the trapped bird shows through the middle."""
    _, light, base, dark, line, kind = PAL[name]
    s = Svg(S, S)
    sw = 5
    inner = s.rad(C - 14, C - 16, 70, [(0, WHITE, 0.55), (0.6, light, 0.35), (1, base, 0.55)])
    s.circle(C, C, R - sw / 2, fill=inner, stroke=line, stroke_width=sw)
    rim = s.rad(C - 20, C - 24, 90, [(0, light), (0.45, base), (1, dark)])
    # thick rim as a ring drawn with even-odd fill
    s.path(circle_path(C, C, R - sw) + circle_path(C, C, R - 17), fill=rim, fill_rule='evenodd')
    s.circle(C, C, R - 17, fill='none', stroke=line, stroke_width=2.5, opacity=0.7)
    # little bubbles in the glass
    for x, y, r in ((84, 40, 4), (90, 52, 2.5), (40, 88, 3)):
        s.circle(x, y, r, fill=WHITE, opacity=0.6)
    gloss(s, C, C, R, 0.85)
    # the mark sits on the rim, lower right
    mx, my = polar(C, C, R - 11, 52)
    s.circle(mx, my, 12, fill=line)
    mark(s, kind, mx, my, 17, mix(light, WHITE, 0.4), line, 2)
    return s


# The dragon birds' own rings: the rim studded with little horns in the bird's colours, so that a dragon level's
# trapped birds read as the dragon's brood. Named as the plain ring, under "BabyBirdTheme/<bird>/".
DRAGON_RINGS = {
    'DragonBlackBird': ('#4a3f66', '#1b1526', '#8f7fc0'),
    'DragonPumpkinBird': ('#ff9a2e', '#8a3b00', '#ffd27a'),
}


def dragon_ring(name, bird):
    fill, edge, shine = DRAGON_RINGS[bird]
    s = ring(name)
    for a in (-90, -45, 0, 100, 145, 190, 235):
        tip = polar(C, C, R - 20, a)
        left = polar(C, C, R - 5, a - 9)
        right = polar(C, C, R - 5, a + 9)
        s.path(P(left, tip, right), fill=fill, stroke=edge, stroke_width=1.6, stroke_linejoin='round')
        hx, hy = polar(C, C, R - 9, a - 3)
        s.circle(hx, hy, 1.6, fill=shine, opacity=0.8)
    return s


RAINBOW = ['#ff4d3f', '#ff9c2c', '#ffd628', '#74d83c', '#3ea4ff', '#a860ff']


def changing(name):
    """Changes colour on every hit: its colour and mark, with a rainbow ring of sparkles."""
    _, light, base, dark, line, kind = PAL[name]
    s = Svg(S, S)
    colour_body(s, name)
    # rainbow band just inside the outline
    for i, col in enumerate(RAINBOW):
        a0 = -90 + i * 60 + 4
        a1 = a0 + 52
        x0, y0 = polar(C, C, R - 10, a0)
        x1, y1 = polar(C, C, R - 10, a1)
        s.path('M%s %s A%s %s 0 0 1 %s %s' % (n(x0), n(y0), n(R - 10), n(R - 10), n(x1), n(y1)),
               fill='none', stroke=col, stroke_width=7, stroke_linecap='round')
    colour_mark(s, name, C + 1, C + 2, sz=42, sw=4)
    gloss(s, C, C, R)
    shine_star(s, 96, 30, 11)
    shine_star(s, 30, 98, 7, op=0.9)
    return s


def sign_plus():
    """Plus-one sign: a beaming face with +1."""
    s = Svg(S, S)
    face = s.rad(52, 44, 70, [(0, '#fffbe0'), (0.6, '#ffe27a'), (1, '#ffb52e')])
    s.circle(58, 62, 36, fill=face, stroke='#8a4b00', stroke_width=5)
    s.ellipse(46, 56, 4.5, 7, fill='#5a2d00')
    s.ellipse(68, 56, 4.5, 7, fill='#5a2d00')
    s.path('M42 70 Q58 88 74 70', fill='none', stroke='#5a2d00', stroke_width=5, stroke_linecap='round')
    s.ellipse(38, 70, 6, 4, fill='#ff8a8a', opacity=0.7)
    s.ellipse(78, 70, 6, 4, fill='#ff8a8a', opacity=0.7)
    plus_one_badge(s, 92, 92, '#39c43a', '#15631a', plus=True)
    return s


def sign_minus():
    """Minus-one sign: a cheeky little skull with -1."""
    s = Svg(S, S)
    bone = s.rad(50, 40, 70, [(0, '#ffffff'), (0.7, '#eef0f6'), (1, '#b9bfd2')])
    outlined(s, 'M28 56 C28 32 42 22 58 22 C74 22 88 32 88 56 C88 68 82 74 78 78 L78 90 L38 90 L38 78 C34 74 28 68 28 56 Z',
             bone, '#3a3552', 5)
    s.ellipse(46, 58, 9, 10, fill='#3a3552')
    s.ellipse(70, 58, 9, 10, fill='#3a3552')
    s.circle(48, 55, 2.5, fill=WHITE)
    s.circle(72, 55, 2.5, fill=WHITE)
    s.path('M55 74 L58 68 L61 74 Z', fill='#3a3552')
    for x in (48, 58, 68):
        s.line(x, 82, x, 90, stroke='#3a3552', stroke_width=3, stroke_linecap='round')
    plus_one_badge(s, 92, 92, '#ff4d3f', '#860d0c', plus=False)
    return s


def plus_one_badge(s, cx, cy, col, line, plus):
    s.circle(cx, cy, 25, fill=col, stroke=line, stroke_width=4.5)
    g = s.lin(0, cy - 22, 0, cy + 4, [(0, WHITE, 0.6), (1, WHITE, 0)])
    s.ellipse(cx - 4, cy - 11, 16, 9, fill=g)
    w = 5.5
    if plus:
        s.path('M%s %s H%s M%s %s V%s' % (n(cx - 17), n(cy), n(cx - 3), n(cx - 10), n(cy - 7), n(cy + 7)),
               stroke=WHITE, stroke_width=w, stroke_linecap='round', fill='none')
    else:
        s.path('M%s %s H%s' % (n(cx - 17), n(cy), n(cx - 4)), stroke=WHITE, stroke_width=w,
               stroke_linecap='round', fill='none')
    s.path('M%s %s L%s %s V%s' % (n(cx + 3), n(cy - 6), n(cx + 9), n(cy - 11), n(cy + 12)),
           stroke=WHITE, stroke_width=w, stroke_linecap='round', stroke_linejoin='round', fill='none')


# break frames ----------------------------------------------------------------

def broken(name, frame):
    """Pop: 1 the bubble bursts open in a flash, 2 its droplets fly apart."""
    _, light, base, dark, line, kind = PAL[name]
    s = Svg(S, S)
    rnd = random.Random(sum(map(ord, name)))
    if frame == 1:
        flash = s.rad(C, C, 62, [(0, WHITE, 0.95), (0.55, light, 0.6), (1, base, 0)])
        s.circle(C, C, 62, fill=flash)
        s.circle(C, C, 50, fill='none', stroke=base, stroke_width=7, opacity=0.85)
        for i in range(8):
            a = i * 45 + 22
            x0, y0 = polar(C, C, 30, a)
            x1, y1 = polar(C, C, 44, a)
            s.line(x0, y0, x1, y1, stroke=WHITE, stroke_width=6, stroke_linecap='round')
        shards = 7
        for i in range(shards):
            a = i * 360 / shards + 10
            x, y = polar(C, C, 42, a)
            pts = [polar(x, y, 11, a + d) for d in (0, 130, 230)]
            s.path(rounded_poly(pts, 2.5), fill=base, stroke=line, stroke_width=3, stroke_linejoin='round')
        mark(s, kind, C, C, 26, mix(light, WHITE, 0.4), line, 3)
    else:
        s.circle(C, C, 56, fill='none', stroke=light, stroke_width=4, opacity=0.6)
        for i in range(9):
            a = i * 40 + rnd.uniform(-8, 8)
            d = rnd.uniform(38, 52)
            x, y = polar(C, C, d, a)
            rr = rnd.uniform(5, 9)
            body = s.rad(x - rr * 0.3, y - rr * 0.4, rr * 1.6, [(0, light), (0.5, base), (1, dark)])
            s.circle(x, y, rr, fill=body, stroke=line, stroke_width=2.2)
            s.circle(x - rr * 0.3, y - rr * 0.35, rr * 0.3, fill=WHITE, opacity=0.8)
        for i in range(4):
            a = i * 90 + 45
            x, y = polar(C, C, 24, a)
            shine_star(s, x, y, 8, op=0.9)
    return s


def spark_broken(frame):
    """Generic break of a special bubble: a golden starburst."""
    s = Svg(S, S)
    if frame == 1:
        flash = s.rad(C, C, 60, [(0, '#ffffff'), (0.5, '#fff2a0', 0.8), (1, '#ffcc33', 0)])
        s.circle(C, C, 60, fill=flash)
        s.path(rounded_star(C, C, 46, 20, k=8, round_=0.15), fill='#fff6c0', stroke='#f0a000', stroke_width=4,
               stroke_linejoin='round')
    else:
        s.circle(C, C, 54, fill='none', stroke='#ffe680', stroke_width=4, opacity=0.7)
        for i in range(8):
            x, y = polar(C, C, 42, i * 45)
            shine_star(s, x, y, 12 if i % 2 else 8, col='#fff2a0')
            shine_star(s, x, y, 5 if i % 2 else 3)
    return s


def stone_broken(frame):
    s = Svg(S, S)
    rnd = random.Random(7 + frame)
    k = 6 if frame == 1 else 8
    dist = 26 if frame == 1 else 44
    if frame == 1:
        s.circle(C, C, 54, fill='#e9e1d0', opacity=0.5)
    for i in range(k):
        a = i * 360 / k + rnd.uniform(-10, 10)
        x, y = polar(C, C, dist, a)
        rr = rnd.uniform(10, 16) if frame == 1 else rnd.uniform(6, 11)
        pts = [polar(x, y, rr * rnd.uniform(0.7, 1.1), a + d) for d in (0, 70, 150, 220, 290)]
        body = s.rad(x - 4, y - 4, rr * 2, [(0, '#d9d2c4'), (0.6, '#a69a86'), (1, '#746a5a')])
        s.path(rounded_poly(pts, 3), fill=body, stroke='#463d31', stroke_width=3, stroke_linejoin='round')
    for i in range(5):
        x, y = polar(C, C, dist + 14, i * 72 + 20)
        s.circle(x, y, 3, fill='#c9bfae', opacity=0.8)
    return s


def bomb_broken(frame):
    """Bomb blast: flash, fireball, smoke."""
    s = Svg(S, S)
    if frame == 1:
        g = s.rad(C, C, 62, [(0, '#ffffff'), (0.35, '#fff5a0'), (0.75, '#ffb020', 0.9), (1, '#ff6a00', 0)])
        s.circle(C, C, 62, fill=g)
        s.path(rounded_star(C, C, 44, 24, k=9, round_=0.2), fill='#ffffff', opacity=0.9)
    elif frame == 2:
        s.path(rounded_star(C, C, 60, 38, k=11, round_=0.3), fill='#ff7a1a', stroke='#b03000', stroke_width=4,
               stroke_linejoin='round')
        s.path(rounded_star(C, C, 44, 28, k=9, rot=-70, round_=0.3), fill='#ffc430')
        s.circle(C, C, 20, fill='#fff3b0')
    else:
        for x, y, r in ((44, 70, 22), (82, 68, 24), (64, 46, 24), (60, 82, 18)):
            g = s.rad(x - 6, y - 8, r * 1.4, [(0, '#f4f1f8'), (0.6, '#c9c2d6'), (1, '#8f86a3')])
            s.circle(x, y, r, fill=g, stroke='#5d5470', stroke_width=3)
        for i in range(6):
            x, y = polar(C, C, 56, i * 60 + 15)
            shine_star(s, x, y, 7, col='#ffd24a')
    return s


def frost_cover():
    """Frost shell over a bubble: icy, see-through, with a snowflake on top."""
    s = Svg(S, S)
    ice = s.rad(46, 40, 86, [(0, '#ffffff', 0.75), (0.5, '#d8f4ff', 0.35), (1, '#7cc8f0', 0.6)])
    outlined(s, frost_outline(), ice, '#2f7fb8', 5)
    # frosty facets
    for d in ('M30 50 L50 36 L58 56 Z', 'M70 30 L94 44 L76 58 Z', 'M40 84 L60 74 L66 98 Z', 'M80 72 L100 80 L86 98 Z'):
        s.path(d, fill=WHITE, opacity=0.35)
    snowflake(s, C, C, 20, '#ffffff', '#2f7fb8')
    g = s.lin(0, 14, 0, 50, [(0, WHITE, 0.95), (1, WHITE, 0)])
    s.ellipse(46, 32, 24, 12, fill=g, transform='rotate(-28 46 32)')
    return s


def frost_outline(crack=0):
    pts = []
    for i in range(16):
        a = i * 22.5 - 90
        r = 61 if i % 2 == 0 else 58.5
        pts.append(polar(C, C, r, a))
    return rounded_poly(pts, 4)


def snowflake(s, cx, cy, r, col, line):
    d = []
    for i in range(6):
        a = i * 60 - 90
        x1, y1 = polar(cx, cy, r, a)
        d.append('M%s %s L%s %s' % (n(cx), n(cy), n(x1), n(y1)))
        bx, by = polar(cx, cy, r * 0.6, a)
        for da in (-45, 45):
            x2, y2 = polar(bx, by, r * 0.35, a + da)
            d.append('M%s %s L%s %s' % (n(bx), n(by), n(x2), n(y2)))
    path = ' '.join(d)
    s.path(path, fill='none', stroke=line, stroke_width=r * 0.32, stroke_linecap='round')
    s.path(path, fill='none', stroke=col, stroke_width=r * 0.16, stroke_linecap='round')


def frost_break(frame):
    s = Svg(S, S)
    rnd = random.Random(11 + frame)
    if frame == 1:
        ice = s.rad(46, 40, 86, [(0, '#ffffff', 0.8), (0.5, '#d8f4ff', 0.5), (1, '#7cc8f0', 0.7)])
        outlined(s, frost_outline(), ice, '#2f7fb8', 5)
        s.path('M64 8 L58 34 L70 50 L52 70 L66 86 L60 120 M58 34 L30 40 M70 50 L98 46 M52 70 L24 82 M66 86 L98 96',
               fill='none', stroke='#2f7fb8', stroke_width=4, stroke_linecap='round', stroke_linejoin='round')
        s.path('M64 8 L58 34 L70 50 L52 70 L66 86 L60 120', fill='none', stroke=WHITE, stroke_width=1.5)
    else:
        for i in range(9):
            a = i * 40 + rnd.uniform(-10, 10)
            x, y = polar(C, C, rnd.uniform(34, 50), a)
            rr = rnd.uniform(8, 13)
            pts = [polar(x, y, rr, a + d) for d in (0, 120, 240)]
            s.path(P(*pts), fill='#dff5ff', stroke='#2f7fb8', stroke_width=2.5, stroke_linejoin='round', opacity=0.9)
        for i in range(5):
            x, y = polar(C, C, 22, i * 72)
            shine_star(s, x, y, 7, col='#e8fbff')
    return s


# special kinds -----------------------------------------------------------------

def iron():
    """Iron ball: matches no colour. Riveted steel."""
    s = Svg(S, S)
    ball(s, C, C, R, '#eef3f8', '#8d99aa', '#3e4756', '#1d222b')
    band = s.lin(0, 52, 0, 78, [(0, '#c9d2de'), (0.5, '#6d7a8c'), (1, '#454f5e')])
    s.path('M6 52 Q64 44 122 52 L122 76 Q64 84 6 76 Z', fill=band, stroke='#1d222b', stroke_width=4,
           stroke_linejoin='round')
    for x in (22, 43, 64, 85, 106):
        y = 64 + (0 if x == 64 else 0)
        s.circle(x, y, 5, fill='#dfe6ee', stroke='#1d222b', stroke_width=2)
        s.circle(x - 1.5, y - 1.5, 1.6, fill=WHITE)
    s.path('M64 10 L64 44 M64 84 L64 118', stroke='#2a313c', stroke_width=3, opacity=0.5)
    gloss(s, C, C, R, 0.8)
    return s


def stone():
    """Stone bubble: a sticky boulder that holds bubbles up."""
    s = Svg(S, S)
    pts = [polar(C, C, r, a) for a, r in ((-90, 60), (-50, 58), (-12, 61), (28, 57), (64, 60), (105, 58),
                                           (145, 60), (185, 57), (220, 60), (255, 58))]
    body = s.rad(46, 40, 100, [(0, '#ece4d4'), (0.45, '#b3a58c'), (1, '#6d604d')])
    s.path(rounded_poly(pts, 14), fill=body, stroke='#3f3426', stroke_width=5, stroke_linejoin='round')
    s.path('M40 40 L52 54 L48 70 M84 36 L76 52 L88 64 M56 92 L70 84 L82 96', fill='none', stroke='#5a4c3a',
           stroke_width=3.5, stroke_linecap='round', stroke_linejoin='round')
    # a lick of honey-like glue that makes it sticky
    honey = s.lin(0, 4, 0, 40, [(0, '#ffe27a'), (1, '#ff9f1a')])
    outlined(s, 'M34 18 Q64 2 94 18 Q96 26 90 28 Q86 40 80 30 Q72 24 64 26 Q58 44 50 30 Q42 24 36 28 Q30 26 34 18 Z',
             honey, '#a85e00', 3.5)
    s.ellipse(56, 14, 10, 3.5, fill=WHITE, opacity=0.7)
    for x, y in ((36, 80), (92, 80), (62, 62)):
        s.ellipse(x, y, 6, 3.5, fill='#8f9a5a', opacity=0.7)
    return s


def thunder(vertical=False):
    s = Svg(S, S)
    ball(s, C, C, R, '#e3dcff', '#7a6cff', '#3a2bc4', '#211677')
    glow = s.rad(C, C, 50, [(0, '#ffffff', 0.6), (1, '#b9b0ff', 0)])
    s.circle(C, C, 50, fill=glow)
    bolt = 'M70 20 L44 66 L62 66 L54 108 L86 56 L68 56 L78 20 Z'
    tr = 'rotate(90 64 64)' if not vertical else None
    s.open(transform=tr)
    outlined(s, bolt, s.lin(0, 20, 0, 108, [(0, '#fffbd0'), (0.5, '#ffe13a'), (1, '#ffae00')]), '#8a4b00', 4.5)
    # arrows along the line the bolt clears
    for d in ('M64 4 L56 14 L72 14 Z', 'M64 124 L56 114 L72 114 Z'):
        s.path(d, fill='#ffffff', stroke='#211677', stroke_width=2.5, stroke_linejoin='round')
    s.close()
    gloss(s, C, C, R, 0.8)
    return s


def mushroom():
    """Pop me to pop every bubble of the hitting colour."""
    s = Svg(S, S)
    glass = s.rad(50, 44, 80, [(0, '#ffffff', 0.9), (0.6, '#e6f6d8', 0.7), (1, '#9ed47a', 0.85)])
    s.circle(C, C, R - 2.5, fill=glass, stroke='#3b7a22', stroke_width=5)
    stem = s.lin(48, 0, 82, 0, [(0, '#fff8ea'), (1, '#e8d2b0')])
    outlined(s, 'M48 66 Q46 96 52 102 Q64 108 76 102 Q82 96 80 66 Z', stem, '#6a4a2a', 4)
    s.circle(58, 84, 3, fill='#6a4a2a')
    s.circle(70, 84, 3, fill='#6a4a2a')
    s.path('M60 92 Q64 96 68 92', fill='none', stroke='#6a4a2a', stroke_width=2.5, stroke_linecap='round')
    cap = s.rad(52, 34, 60, [(0, '#ff9a8a'), (0.5, '#ff3b30'), (1, '#b8120e')])
    outlined(s, 'M22 68 Q20 26 64 22 Q108 26 106 68 Q64 76 22 68 Z', cap, '#6e0a08', 5)
    for x, y, r in ((44, 44, 7), (66, 36, 6), (86, 50, 7), (58, 58, 5), (34, 60, 4)):
        s.ellipse(x, y, r, r * 0.85, fill='#fff6ee')
    s.ellipse(50, 34, 12, 5, fill=WHITE, opacity=0.6, transform='rotate(-20 50 34)')
    gloss(s, C, C, R, 0.6)
    return s


def magic():
    """Rainbow ball: matches any colour."""
    s = Svg(S, S)
    g = s.lin(16, 16, 112, 112, [(0, '#ff5a8a'), (0.2, '#ffa02c'), (0.4, '#ffe23a'), (0.6, '#5ee05a'),
                                  (0.8, '#3ea4ff'), (1, '#9a58ff')])
    s.circle(C, C, R - 2.5, fill=g, stroke='#4a2a8a', stroke_width=5)
    shade = s.rad(44, 40, 90, [(0, WHITE, 0.45), (0.5, WHITE, 0), (1, '#2a1060', 0.45)])
    s.circle(C, C, R - 5, fill=shade)
    s.path(rounded_star(C, C + 2, 30, 14, round_=0.2), fill='#ffffff', stroke='#4a2a8a', stroke_width=4,
           stroke_linejoin='round')
    shine_star(s, 96, 34, 10)
    shine_star(s, 34, 92, 8)
    shine_star(s, 94, 90, 6)
    gloss(s, C, C, R)
    return s


def bomb_body(s, cx=60, cy=76, r=44):
    body = s.rad(cx - r * 0.35, cy - r * 0.4, r * 1.6, [(0, '#8f8bb0'), (0.45, '#3b3958'), (1, '#15142a')])
    s.circle(cx, cy, r, fill=body, stroke='#0b0a18', stroke_width=5)
    k = r / 44
    s.rect(cx - 11 * k, cy - r - 9 * k, 22 * k, 14 * k, rx=4 * k, fill='#6e6a90', stroke='#0b0a18', stroke_width=4 * k)
    s.path('M%s %s Q%s %s %s %s' % (n(cx), n(cy - r - 9 * k), n(cx + 5 * k), n(cy - r - 24 * k), n(cx + 20 * k),
                                    n(cy - r - 22 * k)),
           fill='none', stroke='#8a5a2a', stroke_width=5 * k, stroke_linecap='round')
    sx, sy = cx + 22 * k, cy - r - 22 * k
    s.path(rounded_star(sx, sy, 11 * k, 4.5 * k, k=7, round_=0.15), fill='#ffd23a', stroke='#e05a00',
           stroke_width=2 * k)
    s.circle(sx, sy, 3.5 * k, fill=WHITE)
    g = s.lin(0, cy - r, 0, cy - r * 0.2, [(0, WHITE, 0.7), (1, WHITE, 0)])
    s.ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.42, r * 0.22, fill=g,
              transform='rotate(-28 %s %s)' % (n(cx - r * 0.3), n(cy - r * 0.5)))


def bomb():
    s = Svg(S, S)
    bomb_body(s)
    # a friendly face
    s.ellipse(49, 78, 5, 7, fill=WHITE)
    s.ellipse(71, 78, 5, 7, fill=WHITE)
    s.path('M53 93 Q60 99 67 93', fill='none', stroke=WHITE, stroke_width=3.5, stroke_linecap='round')
    return s


def row_bomb():
    s = Svg(S, S)
    bomb_body(s)
    band = s.lin(0, 62, 0, 84, [(0, '#ffe46a'), (1, '#ff9a1a')])
    s.rect(12, 68, 96, 20, rx=10, fill=band, stroke='#7a3a00', stroke_width=3.5)
    s.path('M2 78 L16 66 L16 90 Z M122 78 L108 66 L108 90 Z', fill='#ffffff', stroke='#7a3a00', stroke_width=3,
           stroke_linejoin='round')
    return s


def parachute_bomb():
    s = Svg(S, S)
    canopy = s.lin(0, 6, 0, 44, [(0, '#ff8aa8'), (1, '#e0306a')])
    outlined(s, 'M14 44 Q14 6 64 6 Q114 6 114 44 Q102 36 89 44 Q76 36 64 44 Q52 36 39 44 Q26 36 14 44 Z',
             canopy, '#7a1038', 4)
    s.path('M39 44 Q52 14 64 8 M89 44 Q76 14 64 8', fill='none', stroke='#ffd0de', stroke_width=3)
    s.path('M16 44 L46 82 M112 44 L82 82 M64 44 L64 70', stroke='#5a3a2a', stroke_width=2.5, fill='none')
    bomb_body(s, 62, 94, 28)
    return s


def fireball_flames(s, cx, cy, r, up=True):
    outer = s.lin(0, cy - r * 2, 0, cy + r, [(0, '#ffdb3a'), (0.5, '#ff7a1a'), (1, '#e0300a')])
    d = ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - r, cy,
        cx - r * 1.1, cy - r * 1.1, cx - r * 0.55, cy - r * 1.7,
        cx - r * 0.45, cy - r * 1.1, cx - r * 0.1, cy - r * 2.1,
        cx + r * 0.3, cy - r * 1.2, cx + r * 0.55, cy - r * 1.7,
        cx + r * 1.1, cy - r * 1.1, cx + r, cy,
        cx + r, cy + r * 1.05, cx, cy + r,
        cx - r, cy + r * 1.05, cx - r, cy)))
    outlined(s, d, outer, '#8a1a00', 4.5)


def fireball():
    s = Svg(S, S)
    fireball_flames(s, C, 80, 40)
    core = s.rad(58, 74, 40, [(0, '#fffbe0'), (0.5, '#ffd23a'), (1, '#ff8a1a')])
    s.circle(C, 84, 28, fill=core)
    s.ellipse(54, 74, 10, 6, fill=WHITE, opacity=0.8, transform='rotate(-25 54 74)')
    return s


def power_ball():
    """Shared look of the row bomb, parachute bomb and fireball while they wait in the launcher."""
    s = Svg(S, S)
    ball(s, C, C, R, '#fff1b8', '#ff8a2a', '#d0300e', '#7a1400')
    rays = s.rad(C, C, 50, [(0, '#ffffff', 0.9), (0.6, '#ffe27a', 0.5), (1, '#ffe27a', 0)])
    s.path(rounded_star(C, C, 50, 22, k=8, round_=0.2), fill=rays)
    s.path(rounded_star(C, C + 2, 28, 13, round_=0.2), fill='#fff6c0', stroke='#9a3000', stroke_width=4,
           stroke_linejoin='round')
    gloss(s, C, C, R)
    return s


def snake():
    """The vine bubble: a leafy vine coiled in a green bubble."""
    s = Svg(S, S)
    ball(s, C, C, R, '#e4ffc0', '#7fd44a', '#3a9a22', '#1c5a10')
    vine = 'M22 80 C30 44 70 40 76 60 C82 80 52 88 50 70 C48 56 66 54 68 64'
    s.path(vine, fill='none', stroke='#1c5a10', stroke_width=13, stroke_linecap='round')
    s.path(vine, fill='none', stroke='#b8f060', stroke_width=7, stroke_linecap='round')
    for x, y, a in ((34, 52, -40), (86, 74, 30), (40, 88, 200)):
        outlined(s, 'M%s %s q10 -16 22 -6 q-8 14 -22 6 Z' % (n(x), n(y)), '#5ec43a', '#1c5a10', 3,
                 transform='rotate(%s %s %s)' % (a, n(x), n(y)))
    # the vine's cheeky head
    s.circle(96, 40, 14, fill='#8fe04a', stroke='#1c5a10', stroke_width=4)
    s.circle(92, 37, 3.2, fill='#1c2a10')
    s.circle(101, 37, 3.2, fill='#1c2a10')
    s.path('M90 45 Q96 50 102 45', fill='none', stroke='#1c2a10', stroke_width=2.5, stroke_linecap='round')
    gloss(s, C, C, R, 0.7)
    return s


# effects -------------------------------------------------------------------------

def fire_effect(frame):
    """Flames licking a burning bubble (three flicker frames)."""
    s = Svg(S, S)
    sway = (-6, 0, 6)[frame - 1]
    outer = s.lin(0, 10, 0, 120, [(0, '#ffe14a'), (0.45, '#ff8a1a'), (1, '#e0300a', 0.9)])
    d = ('M20 110 Q10 70 34 52 Q34 70 44 72 Q%s 30 %s 8 Q86 40 78 64 Q90 58 94 44 Q118 76 106 110 Q64 126 20 110 Z'
         % (n(44 + sway), n(64 + sway)))
    outlined(s, d, outer, '#9a2000', 4)
    inner = s.lin(0, 40, 0, 118, [(0, '#ffffff'), (0.4, '#fff2a0'), (1, '#ffb52a')])
    s.path('M38 110 Q32 84 48 74 Q52 88 58 88 Q%s 58 %s 40 Q84 70 76 88 Q86 84 88 74 Q100 96 90 112 Q64 120 38 110 Z'
           % (n(56 + sway), n(66 + sway)), fill=inner)
    return s


def fire_out():
    s = Svg(S, S)
    for x, y, r in ((48, 76, 20), (78, 70, 22), (62, 50, 18)):
        g = s.rad(x - 6, y - 6, r * 1.5, [(0, '#f1eef6', 0.95), (0.7, '#bdb4c8', 0.85), (1, '#8c8299', 0.7)])
        s.circle(x, y, r, fill=g, stroke='#5d5470', stroke_width=3)
    for x, y in ((36, 40), (92, 40), (64, 26)):
        s.circle(x, y, 4, fill='#ffb52a')
    return s


def snake_effect(frame):
    """The vine snake that bites its way through a column: mouth shut, then open."""
    s = Svg(S, S)
    body = 'M10 118 C20 88 56 100 56 76'
    s.path(body, fill='none', stroke='#1c5a10', stroke_width=22, stroke_linecap='round')
    s.path(body, fill='none', stroke='#7fd44a', stroke_width=14, stroke_linecap='round')
    s.path('M20 104 l8 -4 M36 96 l8 0', stroke='#b8f060', stroke_width=4, stroke_linecap='round')
    head = s.rad(56, 44, 50, [(0, '#d6ff9a'), (0.6, '#7fd44a'), (1, '#3a9a22')])
    if frame == 1:
        outlined(s, 'M30 60 Q30 26 64 24 Q100 26 100 58 Q100 84 64 86 Q30 84 30 60 Z', head, '#1c5a10', 5)
        s.path('M42 70 Q64 82 88 70', fill='none', stroke='#1c5a10', stroke_width=4, stroke_linecap='round')
    else:
        outlined(s, 'M30 52 Q30 20 64 18 Q100 20 100 50 L64 58 Z', head, '#1c5a10', 5)
        outlined(s, 'M34 72 L64 66 L98 72 Q94 94 64 94 Q36 94 34 72 Z', head, '#1c5a10', 5)
        s.path('M38 56 L64 62 L96 56 L96 68 L64 70 L36 68 Z', fill='#b8203a', stroke='#1c5a10', stroke_width=3,
               stroke_linejoin='round')
        for x in (44, 56, 72, 84):
            s.path('M%s 56 l4 7 l4 -7 Z' % x, fill=WHITE)
    for x in (50, 78):
        s.circle(x, 40 if frame == 1 else 34, 9, fill=WHITE, stroke='#1c5a10', stroke_width=3)
        s.circle(x + 2, (40 if frame == 1 else 34) + 1, 4.5, fill='#1c2a10')
    outlined(s, 'M64 22 q6 -18 24 -16 q-6 16 -24 16 Z', '#5ec43a', '#1c5a10', 3)
    return s


def snake_bite():
    s = Svg(S, S)
    for i in range(7):
        a = i * 360 / 7
        x, y = polar(C, C, 38, a)
        outlined(s, 'M%s %s q8 -14 20 -5 q-7 12 -20 5 Z' % (n(x), n(y)), '#7fd44a', '#1c5a10', 3,
                 transform='rotate(%s %s %s)' % (n(a), n(x), n(y)))
    shine_star(s, C, C, 18, col='#e4ffc0')
    return s


def aim_dot(name):
    _, light, base, dark, line, kind = PAL[name]
    s = Svg(32, 32)
    ball(s, 16, 16, 13, light, base, dark, line, sw=3, rim=False)
    s.circle(12, 11, 3.5, fill=WHITE, opacity=0.85)
    return s


def aim_boost_dot():
    s = Svg(32, 32)
    s.path(rounded_star(16, 17, 15, 7, round_=0.2), fill='#fff2a0', stroke='#c46a00', stroke_width=2.5,
           stroke_linejoin='round')
    s.circle(13, 13, 3, fill=WHITE)
    return s


def sprites():
    out = {}
    for name in [c[0] for c in COLOURS]:
        out['Bubbles/' + name] = plain(name)
        out['Bubbles/Ring/' + name] = ring(name)
        for bird in DRAGON_RINGS:
            out['BabyBirdTheme/%s/%s' % (bird, name)] = dragon_ring(name, bird)
        out['Bubbles/Changing/' + name] = changing(name)
        out['Bubbles/Blank/' + name] = blank(name)
        out['Bubbles/Broken/%s-1' % name] = broken(name, 1)
        out['Bubbles/Broken/%s-2' % name] = broken(name, 2)
        out['AimDots/' + name] = aim_dot(name)
    out['AimDots/Boost'] = aim_boost_dot()
    out['Bubbles/Iron'] = iron()
    out['Bubbles/Magic'] = magic()
    out['Bubbles/Bomb'] = bomb()
    out['Bubbles/Thunder'] = thunder(False)
    out['Bubbles/Mushroom'] = mushroom()
    out['Bubbles/Stone'] = stone()
    out['Bubbles/PowerBall'] = power_ball()
    out['Bubbles/Snake'] = snake()
    out['Bubbles/ThunderVertical'] = thunder(True)
    out['Bubbles/RowBomb'] = row_bomb()
    out['Bubbles/ParachuteBomb'] = parachute_bomb()
    out['Bubbles/Fireball'] = fireball()
    out['Bubbles/PlusOne'] = sign_plus()
    out['Bubbles/MinusOne'] = sign_minus()
    out['Bubbles/Frost'] = frost_cover()
    out['Bubbles/FrostBreak-1'] = frost_break(1)
    out['Bubbles/FrostBreak-2'] = frost_break(2)
    out['Bubbles/Broken/Spark-1'] = spark_broken(1)
    out['Bubbles/Broken/Spark-2'] = spark_broken(2)
    out['Bubbles/Broken/Stone-1'] = stone_broken(1)
    out['Bubbles/Broken/Stone-2'] = stone_broken(2)
    for i in (1, 2, 3):
        out['Bubbles/BombBroken-%d' % i] = bomb_broken(i)
        out['Effects/Fire-%d' % i] = fire_effect(i)
    out['Effects/FireOut'] = fire_out()
    out['Effects/Snake-1'] = snake_effect(1)
    out['Effects/Snake-2'] = snake_effect(2)
    out['Effects/SnakeBite'] = snake_bite()
    return out
