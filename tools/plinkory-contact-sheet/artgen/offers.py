"""Offer art: the piggy bank whole, bursting with coins and broken open, the pointing hand of its tutorial, and the
map buttons of the piggy bank and the bonus level."""
from svg import Svg, P, n
from style import gloss, shine_star, INK, WHITE
import icons

S = 256
LINE = '#7a1a48'


def bank_body(s, cx, cy, k, crack=False):
    """The pig seen from the side, facing right, its coin slot on its back."""
    body = s.rad(cx - 20 * k, cy - 24 * k, 150 * k, [(0, '#ffe3f0'), (0.5, '#ff9ac8'), (1, '#d8508e')])
    for x in (-52, -18, 26, 58):
        s.rect(cx + (x - 13) * k, cy + 52 * k, 26 * k, 44 * k, rx=11 * k, fill='#f07ab0', stroke=LINE,
               stroke_width=8 * k)
    s.path('M%s %s L%s %s L%s %s Z' % (n(cx - 30 * k), n(cy - 66 * k), n(cx - 44 * k), n(cy - 104 * k),
                                       n(cx - 2 * k), n(cy - 76 * k)),
           fill='#ff8ac0', stroke=LINE, stroke_width=8 * k, stroke_linejoin='round')
    s.ellipse(cx, cy, 100 * k, 76 * k, fill=body, stroke=LINE, stroke_width=10 * k)
    # snout, nostrils, eye, cheek
    s.ellipse(cx + 92 * k, cy - 2 * k, 22 * k, 28 * k, fill='#ff8ac0', stroke=LINE, stroke_width=8 * k)
    s.ellipse(cx + 86 * k, cy - 10 * k, 4.5 * k, 6 * k, fill=LINE)
    s.ellipse(cx + 98 * k, cy + 8 * k, 4.5 * k, 6 * k, fill=LINE)
    s.circle(cx + 46 * k, cy - 24 * k, 10 * k, fill='#3a0a20')
    s.circle(cx + 49 * k, cy - 28 * k, 3.5 * k, fill=WHITE)
    s.ellipse(cx + 46 * k, cy + 16 * k, 14 * k, 8 * k, fill='#ff6aa8', opacity=0.6)
    # tail and slot
    s.path('M%s %s q-18 -6 -14 -26 q10 -4 12 8' % (n(cx - 98 * k), n(cy - 4 * k)), fill='none', stroke=LINE,
           stroke_width=8 * k, stroke_linecap='round')
    s.rect(cx - 30 * k, cy - 74 * k, 54 * k, 13 * k, rx=6.5 * k, fill=LINE)
    g = s.lin(0, cy - 70 * k, 0, cy - 30 * k, [(0, WHITE, 0.85), (1, WHITE, 0)])
    s.ellipse(cx - 34 * k, cy - 40 * k, 42 * k, 16 * k, fill=g, transform='rotate(-14 %s %s)' % (n(cx - 34 * k), n(cy - 40 * k)))
    if crack:
        s.path(P((cx - 6 * k, cy - 76 * k), (cx + 8 * k, cy - 40 * k), (cx - 10 * k, cy - 10 * k), (cx + 12 * k, cy + 24 * k),
                 (cx - 4 * k, cy + 76 * k), closed=False), fill='none', stroke=LINE, stroke_width=7 * k,
               stroke_linejoin='round', stroke_linecap='round')


def bank():
    s = Svg(S, S)
    bank_body(s, 122, 142, 1.05)
    icons.coin_shape(s, 118, 46, 30)
    return s


def bank_full():
    s = Svg(S, S)
    bank_body(s, 122, 150, 1.0)
    for x, y, r in ((80, 58, 26), (124, 44, 30), (166, 60, 24), (100, 26, 20), (148, 24, 19)):
        icons.coin_shape(s, x, y, r)
    shine_star(s, 206, 40, 16)
    shine_star(s, 40, 70, 11)
    return s


ZIGZAG = [(0, -76), (12, -46), (-8, -16), (12, 16), (-6, 46), (0, 76)]


def half(s, cx, cy, k, left):
    """One half of the pig with the jagged edge of the break."""
    body = s.rad(cx - 20 * k, cy - 24 * k, 150 * k, [(0, '#ffe3f0'), (0.5, '#ff9ac8'), (1, '#d8508e')])
    side = -1 if left else 1
    for x in ((-52, -18) if left else (26, 58)):
        s.rect(cx + (x - 13) * k, cy + 52 * k, 26 * k, 44 * k, rx=11 * k, fill='#f07ab0', stroke=LINE,
               stroke_width=8 * k)
    if left:
        s.path('M%s %s L%s %s L%s %s Z' % (n(cx - 30 * k), n(cy - 66 * k), n(cx - 44 * k), n(cy - 104 * k),
                                           n(cx - 2 * k), n(cy - 76 * k)),
               fill='#ff8ac0', stroke=LINE, stroke_width=8 * k, stroke_linejoin='round')
    top, bottom = ZIGZAG[0], ZIGZAG[-1]
    d = 'M%s %s A%s %s 0 0 %d %s %s' % (n(cx + top[0] * k), n(cy + top[1] * k), n(100 * k), n(76 * k),
                                        0 if left else 1, n(cx + bottom[0] * k), n(cy + bottom[1] * k))
    for x, y in reversed(ZIGZAG[:-1]):
        d += ' L%s %s' % (n(cx + x * k), n(cy + y * k))
    s.path(d + ' Z', fill=body, stroke=LINE, stroke_width=10 * k, stroke_linejoin='round')
    if left:
        s.path('M%s %s q-18 -6 -14 -26 q10 -4 12 8' % (n(cx - 98 * k), n(cy - 4 * k)), fill='none', stroke=LINE,
               stroke_width=8 * k, stroke_linecap='round')
        g = s.lin(0, cy - 70 * k, 0, cy - 30 * k, [(0, WHITE, 0.85), (1, WHITE, 0)])
        s.ellipse(cx - 44 * k, cy - 40 * k, 32 * k, 14 * k, fill=g)
    else:
        s.ellipse(cx + 92 * k, cy - 2 * k, 22 * k, 28 * k, fill='#ff8ac0', stroke=LINE, stroke_width=8 * k)
        s.ellipse(cx + 86 * k, cy - 10 * k, 4.5 * k, 6 * k, fill=LINE)
        s.ellipse(cx + 98 * k, cy + 8 * k, 4.5 * k, 6 * k, fill=LINE)
        s.path('M%s %s q10 -8 20 0' % (n(cx + 36 * k), n(cy - 26 * k)), fill='none', stroke='#3a0a20',
               stroke_width=7 * k, stroke_linecap='round')
        s.ellipse(cx + 46 * k, cy + 14 * k, 14 * k, 8 * k, fill='#ff6aa8', opacity=0.6)
    del side


def bank_broken():
    """The two halves flying apart and the coins bursting out between them."""
    s = Svg(S, S)
    s.open(transform='translate(-22 4) rotate(-18 122 150)')
    half(s, 122, 150, 0.82, True)
    s.close()
    s.open(transform='translate(24 4) rotate(16 122 150)')
    half(s, 122, 150, 0.82, False)
    s.close()
    for x, y, r in ((128, 92, 30), (90, 58, 22), (170, 56, 24), (128, 30, 20), (60, 100, 16), (198, 100, 18)):
        icons.coin_shape(s, x, y, r)
    for x, y, R in ((40, 36, 14), (216, 28, 16), (228, 150, 11), (26, 160, 10)):
        shine_star(s, x, y, R)
    return s


def hand():
    """A pointing hand, finger up and to the left."""
    s = Svg(128, 128)
    skin = s.lin(30, 20, 100, 120, [(0, '#fff1e0'), (0.6, '#ffd3a8'), (1, '#f0a870')])
    d = ('M40 22 Q40 10 50 10 Q60 10 60 22 L60 58 Q66 52 74 56 Q80 50 88 55 Q96 52 102 60 Q108 66 106 80 '
         'L102 100 Q98 118 78 120 L60 120 Q44 118 38 104 L26 80 Q22 70 30 66 Q38 64 42 72 L40 72 Z')
    s.path(d, fill=skin, stroke=INK, stroke_width=6, stroke_linejoin='round')
    s.path('M60 60 L60 78 M76 58 L76 78 M90 60 L90 80', fill='none', stroke=INK, stroke_width=4,
           stroke_linecap='round', opacity=0.6)
    s.rect(54, 108, 52, 14, rx=6, fill='#5a7aff', stroke=INK, stroke_width=4)
    gloss(s, 50, 30, 14, 0.6)
    return s


def bonus_map_button():
    """The bonus level's map picture: a gift-wrapped clock with a star."""
    s = Svg(S, S)
    icons.timer_shape(s, 128, 140, 88)
    icons.star_shape(s, 196, 60, 40)
    shine_star(s, 50, 52, 16)
    return s


def sprites():
    return {
        'PiggyBank/Bank': bank(),
        'PiggyBank/Full': bank_full(),
        'PiggyBank/Broken': bank_broken(),
        'PiggyBank/Hand': hand(),
        'Map/Icons/BonusLevel': bonus_map_button(),
    }
