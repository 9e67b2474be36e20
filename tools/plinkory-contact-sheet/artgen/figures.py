"""Still pictures of the figures: character, dragon, baby-bird and animal icons, and the theme-screen portraits.

The animated figures themselves are rigs made elsewhere; these are the flat pictures the screens show.
"""
from svg import Svg, P, rounded_star, rrect, circle_path, polar, mix, n, place, heart, drop
from style import ball, gloss, shine_star, outlined, rounded_poly, WHITE, PAL, mark
import bubbles

# fur, light fur (muzzle, belly), dark line, inner ear, accent (scarf)
CHARACTERS = {
    'Bear': ('#c07e48', '#f4d6b0', '#4a2810', '#e8a07a', '#3ea4ff'),
    'Cat': ('#ffae5a', '#fff0dc', '#6a3010', '#ff9ab0', '#a860ff'),
    'Fox': ('#ff8a2a', '#fff4e8', '#6a2a00', '#ffc0a0', '#74d83c'),
    'Rabbit': ('#f2eef8', '#ffffff', '#5a4a72', '#ffa8c8', '#ff72c4'),
    'Squirrel': ('#d8703a', '#ffe0c0', '#5a2a0a', '#f0a878', '#ffd628'),
    'Raccoon': ('#9ca2b4', '#eef0f6', '#2e3142', '#d0b0c0', '#ff4d3f'),
}
SIL = ('#4a4270', '#4a4270', '#2a2448', '#4a4270', '#4a4270')


def ears(s, kind, cx, cy, fur, light, line, inner, sil=False):
    if kind == 'Bear' or kind == 'Raccoon':
        for sx in (-1, 1):
            s.circle(cx + sx * 34, cy - 34, 15, fill=fur, stroke=line, stroke_width=5)
            if not sil:
                s.circle(cx + sx * 34, cy - 33, 8, fill=inner)
    elif kind in ('Cat', 'Fox', 'Squirrel'):
        tall = {'Cat': 34, 'Fox': 46, 'Squirrel': 40}[kind]
        for sx in (-1, 1):
            pts = [(cx + sx * 14, cy - 36), (cx + sx * 38, cy - 36 - tall), (cx + sx * 44, cy - 14)]
            s.path(rounded_poly(pts, 6), fill=fur, stroke=line, stroke_width=5, stroke_linejoin='round')
            if not sil:
                ip = [(cx + sx * 22, cy - 34), (cx + sx * 37, cy - 30 - tall * 0.8), (cx + sx * 39, cy - 20)]
                s.path(rounded_poly(ip, 4), fill=inner if kind != 'Fox' else '#3a1a08')
            if kind == 'Squirrel' and not sil:
                tx, ty = cx + sx * 38, cy - 36 - tall
                s.path('M%s %s q%s -10 %s -4' % (n(tx), n(ty), n(sx * 4), n(sx * 10)), fill='none', stroke=line,
                       stroke_width=4, stroke_linecap='round')
    elif kind == 'Rabbit':
        for sx in (-1, 1):
            d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
                cx + sx * 10, cy - 34, cx + sx * 4, cy - 108, cx + sx * 22, cy - 108, cx + sx * 40, cy - 108,
                cx + sx * 30, cy - 30))
            s.path(d, fill=fur, stroke=line, stroke_width=5, stroke_linejoin='round')
            if not sil:
                d2 = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
                    cx + sx * 16, cy - 40, cx + sx * 12, cy - 96, cx + sx * 22, cy - 96, cx + sx * 32, cy - 96,
                    cx + sx * 26, cy - 40))
                s.path(d2, fill=inner)


def head(s, kind, cx, cy, mood='happy', sil=False):
    fur, light, line, inner, accent = SIL if sil else CHARACTERS[kind]
    if sil:
        line = '#2a2448'
    ears(s, kind, cx, cy, fur, light, line, inner, sil)
    g = fur if sil else s.rad(cx - 14, cy - 20, 70, [(0, mix(fur, WHITE, 0.35)), (0.6, fur), (1, mix(fur, line, 0.3))])
    d = ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - 46, cy, cx - 48, cy - 42, cx, cy - 44, cx + 48, cy - 42, cx + 46, cy,
        cx + 44, cy + 40, cx, cy + 42, cx - 44, cy + 40, cx - 46, cy)))
    s.path(d, fill=g, stroke=line, stroke_width=5, stroke_linejoin='round')
    if sil:
        s.path('M%s %s Q%s %s %s %s' % (n(cx - 30), n(cy - 30), n(cx - 10), n(cy - 40), n(cx + 10), n(cy - 38)),
               fill='none', stroke='#6a62a0', stroke_width=4, stroke_linecap='round')
        return
    if kind == 'Raccoon':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            cx - 44, cy - 4, cx - 30, cy - 22, cx, cy - 10, cx + 30, cy - 22, cx + 44, cy - 4,
            cx + 30, cy + 10, cx, cy + 2, cx - 30, cy + 10, cx - 44, cy - 4)), fill='#3a3d50')
    if kind == 'Fox' or kind == 'Cat' or kind == 'Squirrel':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z' % tuple(n(v) for v in (
            cx - 44, cy + 6, cx - 30, cy - 4, cx, cy + 12, cx + 30, cy - 4, cx + 44, cy + 6,
            cx + 24, cy + 42, cx - 24, cy + 42, cx - 44, cy + 6)), fill=light)
    if kind == 'Cat':
        for sx in (-1, 1):
            s.path('M%s %s l%s 4 M%s %s l%s 8' % (n(cx + sx * 46), n(cy - 14), n(-sx * 10), n(cx + sx * 46),
                                                 n(cy - 4), n(-sx * 9)), stroke=line, stroke_width=3.5,
                   stroke_linecap='round')
        s.path('M%s %s l4 10 l4 -10' % (n(cx - 4), n(cy - 43)), fill='none', stroke=line, stroke_width=3.5,
               stroke_linejoin='round')
    # muzzle
    s.ellipse(cx, cy + 18, 20, 14, fill=light, stroke=line if kind in ('Bear', 'Raccoon', 'Rabbit') else None,
              stroke_width=(3 if kind in ('Bear', 'Raccoon', 'Rabbit') else None))
    s.path(rounded_poly([(cx - 8, cy + 8), (cx + 8, cy + 8), (cx, cy + 16)], 3), fill=line)
    # eyes
    ey = cy - 6
    if mood == 'happy':
        for sx in (-1, 1):
            s.ellipse(cx + sx * 18, ey, 8, 10, fill='#1e1430')
            s.circle(cx + sx * 18 - 2.5, ey - 4, 3.2, fill=WHITE)
            s.circle(cx + sx * 18 + 3, ey + 3, 1.5, fill=WHITE)
        s.path('M%s %s Q%s %s %s %s' % (n(cx - 10), n(cy + 22), n(cx), n(cy + 32), n(cx + 10), n(cy + 22)),
               fill='#b8304a', stroke=line, stroke_width=3.5, stroke_linecap='round')
    else:
        for sx in (-1, 1):
            s.path('M%s %s Q%s %s %s %s' % (n(cx + sx * 10), n(ey - 2), n(cx + sx * 18), n(ey + 6), n(cx + sx * 26),
                                            n(ey - 2)), fill='none', stroke='#1e1430', stroke_width=4.5,
                   stroke_linecap='round')
            s.path('M%s %s Q%s %s %s %s' % (n(cx + sx * 22), n(ey + 4), n(cx + sx * 28), n(ey + 22),
                                            n(cx + sx * 24), n(ey + 34)), fill='none', stroke='#6ac8ff',
                   stroke_width=6, stroke_linecap='round', opacity=0.9)
            s.path(drop(cx + sx * 26, ey + 38, 6), fill='#6ac8ff', stroke='#2a6aa8', stroke_width=1.5)
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            cx - 9, cy + 30, cx, cy + 18, cx + 9, cy + 30, cx, cy + 34, cx - 9, cy + 30)), fill='#7a1a2a',
            stroke=line, stroke_width=3)
    for sx in (-1, 1):
        s.ellipse(cx + sx * 32, cy + 12, 7, 4.5, fill='#ff7a8a', opacity=0.55)
    if kind == 'Squirrel' and mood == 'happy':
        s.rect(cx - 4, cy + 24, 8, 7, rx=1.5, fill=WHITE, stroke=line, stroke_width=2)
    s.ellipse(cx - 20, cy - 32, 12, 5, fill=WHITE, opacity=0.35, transform='rotate(-15 %s %s)' % (n(cx - 20), n(cy - 32)))


def character_icon(kind, mood='happy', sil=False):
    s = Svg(128, 128)
    if not sil:
        back = s.rad(64, 64, 64, [(0, '#ffffff', 0.9), (1, '#e6f2ff', 0)])
        s.circle(64, 64, 64, fill=back)
    head(s, kind, 64, 76 if kind != 'Rabbit' else 84, mood, sil)
    return s


def tail(s, kind, x, y, fur, light, line):
    if kind == 'Fox':
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (x, y, x + 60, y - 10, x + 66, y - 70,
                                                                         x + 40, y - 30, x, y - 24))
        s.path(d, fill=fur, stroke=line, stroke_width=5, stroke_linejoin='round')
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (x + 56, y - 50, x + 66, y - 70, x + 66,
                                                                          y - 70, x + 46, y - 56, x + 56, y - 50)),
               fill=light, stroke=line, stroke_width=4)
    elif kind == 'Squirrel':
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            x, y, x + 70, y + 4, x + 62, y - 90, x + 30, y - 120, x + 30, y - 60, x + 10, y - 20, x, y - 20))
        s.path(d, fill=fur, stroke=line, stroke_width=5, stroke_linejoin='round')
        s.path('M%s %s Q%s %s %s %s' % (n(x + 40), n(y - 20), n(x + 56), n(y - 60), n(x + 40), n(y - 100)),
               fill='none', stroke=light, stroke_width=6, stroke_linecap='round', opacity=0.7)
    elif kind in ('Cat', 'Raccoon'):
        d = 'M%s %s Q%s %s %s %s' % (n(x), n(y - 10), n(x + 50), n(y), n(x + 44), n(y - 60))
        s.path(d, fill='none', stroke=line, stroke_width=22, stroke_linecap='round')
        s.path(d, fill='none', stroke=fur, stroke_width=13, stroke_linecap='round')
        if kind == 'Raccoon':
            for t in (0.45, 0.75):
                px = x + 50 * 2 * t * (1 - t) + 44 * t * t
                py = (y - 10) * (1 - t) ** 2 + 2 * t * (1 - t) * y + (y - 60) * t * t
                s.circle(px, py, 7, fill='#3a3d50')
    elif kind in ('Bear', 'Rabbit'):
        s.circle(x + 6, y - 16, 12, fill=light if kind == 'Rabbit' else fur, stroke=line, stroke_width=4)


def character_portrait(kind):
    fur, light, line, inner, accent = CHARACTERS[kind]
    s = Svg(220, 280)
    s.ellipse(110, 266, 70, 10, fill='#000000', opacity=0.18)
    tail(s, kind, 140, 236, fur, light, line)
    g = s.rad(96, 170, 90, [(0, mix(fur, WHITE, 0.3)), (0.6, fur), (1, mix(fur, line, 0.3))])
    s.path('M64 252 Q52 170 110 150 Q168 170 156 252 Z', fill=g, stroke=line, stroke_width=5, stroke_linejoin='round')
    s.path('M84 250 Q80 196 110 186 Q140 196 136 250 Z', fill=light)
    for x in (82, 138):
        s.ellipse(x, 256, 22, 11, fill=fur, stroke=line, stroke_width=5)
    # scarf
    s.path('M70 160 Q110 178 150 160 L150 174 Q110 192 70 174 Z', fill=accent, stroke=line, stroke_width=4,
           stroke_linejoin='round')
    s.path('M132 176 L142 206 L126 204 Z', fill=accent, stroke=line, stroke_width=4, stroke_linejoin='round')
    # a bubble held in both paws
    place(s, bubbles.plain(['Blue', 'Pink', 'Green', 'Yellow', 'Purple', 'Red'][list(CHARACTERS).index(kind)]),
          82, 188, 56)
    for x in (82, 138):
        s.ellipse(x, 214, 13, 11, fill=fur, stroke=line, stroke_width=4.5)
    embed_head = Svg(128, 128)
    head(embed_head, kind, 64, 76 if kind != 'Rabbit' else 84, 'happy')
    place(s, embed_head, 30, 14 if kind != 'Rabbit' else 6, 160)
    return s


DRAGONS = {
    'DragonRed': ('#ff5a4a', '#ffd0a8', '#6a0a08', '#ffd02a'),
    'DragonVoilet': ('#a86aff', '#f0d8ff', '#33106e', '#ff9ad8'),
    'DragonGreen': ('#5ed04a', '#e4ffc0', '#135a0c', '#ffb02a'),
    'DragonQuenford': ('#5a8ad8', '#d6e6ff', '#0e2a60', '#ffd02a'),
}


def dragon_head(s, kind, cx, cy):
    if kind == 'DragonWitch':
        witch_head(s, cx, cy)
        return
    skin, belly, line, horn = DRAGONS[kind]
    for sx in (-1, 1):
        outlined(s, rounded_poly([(cx + sx * 16, cy - 34), (cx + sx * 38, cy - 74), (cx + sx * 36, cy - 28)], 5),
                 horn, line, 4.5)
        outlined(s, rounded_poly([(cx + sx * 40, cy - 10), (cx + sx * 64, cy - 26), (cx + sx * 50, cy + 6)], 4),
                 mix(skin, belly, 0.3), line, 4)
    g = s.rad(cx - 12, cy - 18, 70, [(0, mix(skin, WHITE, 0.4)), (0.6, skin), (1, mix(skin, line, 0.35))])
    outlined(s, 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - 44, cy, cx - 44, cy - 40, cx, cy - 42, cx + 44, cy - 40, cx + 44, cy, cx + 46, cy + 40, cx, cy + 42,
        cx - 46, cy + 40, cx - 44, cy)), g, line, 5)
    s.ellipse(cx, cy + 20, 30, 18, fill=belly, stroke=line, stroke_width=3.5)
    for sx in (-1, 1):
        s.ellipse(cx + sx * 9, cy + 16, 3, 4, fill=line)
        s.ellipse(cx + sx * 18, cy - 8, 10, 11, fill=WHITE, stroke=line, stroke_width=3)
        s.circle(cx + sx * 18 + 2, cy - 6, 5.5, fill='#1e1430')
        s.circle(cx + sx * 18, cy - 9, 2.2, fill=WHITE)
        s.path('M%s %s l%s 3' % (n(cx + sx * 10), n(cy - 27), n(sx * 13)), stroke=line, stroke_width=4, stroke_linecap='round')
    s.path('M%s %s Q%s %s %s %s' % (n(cx - 14), n(cy + 30), n(cx), n(cy + 38), n(cx + 14), n(cy + 30)), fill='none',
           stroke=line, stroke_width=3.5, stroke_linecap='round')
    s.path('M%s %s l4 7 l4 -7 Z' % (n(cx + 4), n(cy + 31)), fill=WHITE, stroke=line, stroke_width=1.5)
    if kind == 'DragonQuenford':
        crown = Svg(128, 128)
        import icons
        icons.crown_shape(crown, 64, 64, 0.9)
        place(s, crown, cx - 26, cy - 70, 52)


def witch_head(s, cx, cy):
    line = '#2a0a4a'
    for sx in (-1, 1):
        s.path('M%s %s Q%s %s %s %s' % (n(cx + sx * 40), n(cy - 20), n(cx + sx * 60), n(cy + 20), n(cx + sx * 44),
                                        n(cy + 44)), fill='none', stroke='#ff5aa8', stroke_width=18,
               stroke_linecap='round')
    g = s.rad(cx - 12, cy - 10, 60, [(0, '#e8ffd8'), (0.6, '#a8e890'), (1, '#6ab45a')])
    outlined(s, 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - 38, cy, cx - 38, cy - 36, cx, cy - 36, cx + 38, cy - 36, cx + 38, cy, cx + 38, cy + 38, cx, cy + 40,
        cx - 38, cy + 38, cx - 38, cy)), g, line, 5)
    for sx in (-1, 1):
        s.ellipse(cx + sx * 15, cy - 2, 8, 10, fill='#1e1430')
        s.circle(cx + sx * 15 - 2, cy - 6, 3, fill=WHITE)
        s.ellipse(cx + sx * 26, cy + 14, 6, 4, fill='#ff7a8a', opacity=0.6)
    s.path('M%s %s Q%s %s %s %s' % (n(cx - 10), n(cy + 20), n(cx), n(cy + 28), n(cx + 12), n(cy + 18)), fill='none',
           stroke=line, stroke_width=4, stroke_linecap='round')
    s.path('M%s %s q6 -2 8 4' % (n(cx - 2), n(cy + 4)), fill='none', stroke=line, stroke_width=3.5,
           stroke_linecap='round')
    hat = s.lin(0, cy - 110, 0, cy - 20, [(0, '#b07aff'), (1, '#4a1aa0')])
    s.ellipse(cx, cy - 28, 58, 13, fill='#4a1aa0', stroke=line, stroke_width=5)
    outlined(s, 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        cx - 34, cy - 30, cx - 20, cy - 70, cx + 6, cy - 96, cx + 20, cy - 112, cx + 44, cy - 104, cx + 18, cy - 80,
        cx + 34, cy - 30)), hat, line, 5)
    s.rect(cx - 32, cy - 46, 64, 12, rx=4, fill='#ffd02a', stroke=line, stroke_width=3.5)
    shine_star(s, cx + 42, cy - 104, 9, col='#ffe27a')


def dragon_icon(kind):
    s = Svg(128, 128)
    back = s.rad(64, 64, 64, [(0, '#ffffff', 0.9), (1, '#ffe6f0', 0)])
    s.circle(64, 64, 64, fill=back)
    dragon_head(s, kind, 64, 80)
    return s


def dragon_portrait(kind):
    s = Svg(260, 260)
    s.ellipse(130, 248, 80, 10, fill='#000000', opacity=0.18)
    if kind == 'DragonWitch':
        # the witch on her broom
        s.path('M20 196 L232 150', stroke='#6a4018', stroke_width=12, stroke_linecap='round')
        for i in range(7):
            s.path('M22 196 l-%d %d' % (20 + i * 2, -24 + i * 8), stroke='#d8a060', stroke_width=7,
                   stroke_linecap='round')
        g = s.lin(0, 120, 0, 230, [(0, '#9a5cff'), (1, '#3a1480')])
        outlined(s, 'M90 214 Q84 140 130 128 Q176 140 170 204 Z', g, '#2a0a4a', 5)
        h = Svg(128, 128)
        witch_head(h, 64, 84)
        place(s, h, 60, 6, 140)
        return s
    skin, belly, line, horn = DRAGONS[kind]
    for sx in (-1, 1):
        wing = 'M%s 150 Q%s 60 %s 40 Q%s 90 %s 100 Q%s 110 %s 150 Z' % tuple(n(v) for v in (
            130 + sx * 30, 130 + sx * 80, 130 + sx * 124, 130 + sx * 116, 130 + sx * 112, 130 + sx * 96, 130 + sx * 60))
        outlined(s, wing, mix(skin, belly, 0.35), line, 5)
    s.path('M180 220 Q240 220 236 170', fill='none', stroke=line, stroke_width=22, stroke_linecap='round')
    s.path('M180 220 Q240 220 236 170', fill='none', stroke=skin, stroke_width=13, stroke_linecap='round')
    outlined(s, rounded_poly([(228, 170), (246, 150), (244, 178)], 3), horn, line, 4)
    g = s.rad(116, 170, 90, [(0, mix(skin, WHITE, 0.35)), (0.6, skin), (1, mix(skin, line, 0.35))])
    outlined(s, 'M76 236 Q64 150 130 136 Q196 150 184 236 Z', g, line, 5)
    s.path('M100 234 Q96 180 130 172 Q164 180 160 234 Z', fill=belly)
    for y in (190, 206, 222):
        s.path('M108 %d Q130 %d 152 %d' % (y, y + 6, y), fill='none', stroke=mix(belly, line, 0.3), stroke_width=3)
    for x in (96, 164):
        s.ellipse(x, 240, 22, 11, fill=skin, stroke=line, stroke_width=5)
    h = Svg(128, 128)
    dragon_head(h, kind, 64, 80)
    place(s, h, 58, 0, 144)
    return s


BIRDS = {
    'BirdyPink': ('#ffb0e0', '#ff6ac0', '#8a1058'),
    'BirdyLightGreen': ('#b8fff0', '#3ad8c0', '#066058'),
    'BirdyPurple': ('#e0c8ff', '#a870ff', '#3a1480'),
    'BirdyOragne': ('#ffd8a8', '#ff9a3a', '#7a3000'),
    'BirdyDarkGreen': ('#a8e0a0', '#3a9a4a', '#0e4a18'),
    'BirdyRed': ('#ffc0b8', '#ff4a40', '#7a0a08'),
    'BirdyYellow': ('#fff6b8', '#ffd83a', '#7a4a00'),
    'BirdyGreen': ('#dcffb0', '#8ee04a', '#2a6a10'),
    'DragonBlackBird': ('#8a86a8', '#3a3650', '#100e1e'),
    'DragonPumpkinBird': ('#ffd090', '#ff8a1a', '#6a2a00'),
}


def baby_bird(s, kind, cx, cy, k=1.0):
    light, base, line = BIRDS[kind]
    g = s.rad(cx - 14 * k, cy - 18 * k, 64 * k, [(0, light), (0.55, base), (1, mix(base, line, 0.35))])
    s.path('M%s %s q%s %s %s %s' % (n(cx - 6 * k), n(cy - 40 * k), n(2 * k), n(-14 * k), n(12 * k), n(-14 * k)),
           fill='none', stroke=line, stroke_width=5 * k, stroke_linecap='round')
    s.ellipse(cx, cy, 44 * k, 40 * k, fill=g, stroke=line, stroke_width=5 * k)
    s.ellipse(cx, cy + 14 * k, 26 * k, 20 * k, fill=mix(light, WHITE, 0.5), opacity=0.9)
    for sx in (-1, 1):
        s.path('M%s %s q%s %s %s %s q%s %s %s %s Z' % tuple(n(v) for v in (
            cx + sx * 40 * k, cy, sx * 18 * k, -8 * k, sx * 16 * k, 14 * k, -sx * 6 * k, 12 * k, -sx * 16 * k, 6 * k)),
            fill=base, stroke=line, stroke_width=4 * k, stroke_linejoin='round')
    if kind == 'DragonBlackBird':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            cx - 34 * k, cy - 10 * k, cx, cy - 24 * k, cx + 34 * k, cy - 10 * k, cx, cy + 6 * k, cx - 34 * k,
            cy - 10 * k)), fill='#e0202a', stroke=line, stroke_width=3 * k)
    if kind == 'DragonPumpkinBird':
        for dx in (-18, 0, 18):
            s.path('M%s %s Q%s %s %s %s' % (n(cx + dx * k), n(cy - 38 * k), n(cx + dx * 1.6 * k), n(cy),
                                            n(cx + dx * k), n(cy + 38 * k)), fill='none', stroke=line,
                   stroke_width=2.5 * k, opacity=0.35)
        outlined(s, 'M%s %s q%s %s %s %s q%s %s %s %s Z' % tuple(n(v) for v in (
            cx + 4 * k, cy - 52 * k, 14 * k, -10 * k, 26 * k, 0, -12 * k, 10 * k, -26 * k, 0)), '#5ec43a', '#1c5a10',
            3 * k)
    for sx in (-1, 1):
        s.ellipse(cx + sx * 15 * k, cy - 8 * k, 7 * k, 9 * k, fill=WHITE if kind == 'DragonBlackBird' else '#1e1430')
        s.circle(cx + sx * 15 * k + (1.5 if kind == 'DragonBlackBird' else -2) * k, cy - 10 * k, 3 * k,
                 fill='#1e1430' if kind == 'DragonBlackBird' else WHITE)
        s.ellipse(cx + sx * 28 * k, cy + 6 * k, 6 * k, 4 * k, fill='#ff7a8a', opacity=0.55)
    s.path(rounded_poly([(cx - 9 * k, cy + 2 * k), (cx + 9 * k, cy + 2 * k), (cx, cy + 14 * k)], 3 * k),
           fill='#ffb020', stroke='#7a3a00', stroke_width=3 * k, stroke_linejoin='round')
    s.ellipse(cx - 18 * k, cy - 26 * k, 12 * k, 5 * k, fill=WHITE, opacity=0.4,
              transform='rotate(-20 %s %s)' % (n(cx - 18 * k), n(cy - 26 * k)))


def bird_icon(kind):
    s = Svg(128, 128)
    back = s.rad(64, 64, 64, [(0, '#ffffff', 0.9), (1, '#e6f2ff', 0)])
    s.circle(64, 64, 64, fill=back)
    baby_bird(s, kind, 64, 74, 1.15)
    return s


ANIMALS = {
    'AniBlackBird': ('#7a7690', '#2e2a40', '#0e0c18', '#ffc02a'),
    'AniBlueBird': ('#b8e4ff', '#3a9aff', '#0b3470', '#ffb020'),
    'AniGreyBird': ('#eef0f6', '#a8aec0', '#3e4458', '#ff9a5a'),
    'AniWhiteBird': ('#ffffff', '#eef2fa', '#5a6488', '#ffb020'),
}


def animal_icon(kind):
    """A small flying bird seen from the side."""
    light, base, line, beak = ANIMALS[kind]
    s = Svg(128, 128)
    g = s.rad(56, 56, 70, [(0, light), (0.6, base), (1, mix(base, line, 0.3))])
    outlined(s, 'M40 78 Q8 70 6 58 Q24 62 40 66 Z', base, line, 4)
    outlined(s, 'M30 72 Q34 42 70 44 Q100 46 104 66 Q100 92 66 94 Q40 94 30 72 Z', g, line, 5)
    outlined(s, rounded_poly([(102, 58), (122, 64), (102, 72)], 3), beak, mix(beak, '#000000', 0.5), 3.5)
    s.circle(88, 58, 6, fill=WHITE, stroke=line, stroke_width=2.5)
    s.circle(90, 58, 3, fill='#1e1430')
    wing = 'M56 62 Q50 20 84 10 Q80 40 78 64 Z'
    outlined(s, wing, mix(light, base, 0.5), line, 4.5)
    s.ellipse(84, 74, 5, 3, fill='#ff7a8a', opacity=0.5)
    return s


CHARACTER_NAMES = list(CHARACTERS)
DRAGON_NAMES = ['DragonRed', 'DragonVoilet', 'DragonGreen', 'DragonQuenford', 'DragonWitch']
BIRD_NAMES = list(BIRDS)
ANIMAL_NAMES = list(ANIMALS)


def sprites():
    out = {}
    for c in CHARACTER_NAMES:
        out['Icons/Characters/' + c] = character_icon(c)
        out['Icons/CharactersCrying/' + c] = character_icon(c, 'crying')
        out['Icons/CharactersLocked/' + c] = character_icon(c, sil=True)
        out['CharacterUI/Players/' + c] = character_portrait(c)
    for d in DRAGON_NAMES:
        out['Icons/Dragons/' + d] = dragon_icon(d)
        out['CharacterUI/Dragons/' + d] = dragon_portrait(d)
    for b in BIRD_NAMES:
        out['Icons/BabyBirds/' + b] = bird_icon(b)
    for a in ANIMAL_NAMES:
        out['Icons/Animals/' + a] = animal_icon(a)
    return out
