"""Icons: currencies, lives, stars, gifts, the glyphs on buttons, booster icons and buttons, store pictures."""
import math
from svg import Svg, P, star, rounded_star, heart, drop, rrect, circle_path, polar, mix, n, place, embed
from style import ball, gloss, shine_star, outlined, rounded_poly, INK, WHITE, mark, PAL
from glyphs import lettering
import bubbles

S = 128


def shiny(s, d, light, base, dark, line, sw=6, box=(0, 0, 128, 128), gl=True):
    """A filled shape with the house shading and outline."""
    x, y, w, h = box
    g = s.rad(x + w * 0.35, y + h * 0.3, max(w, h) * 0.85, [(0, light), (0.45, base), (1, dark)])
    outlined(s, d, g, line, sw)


def top_gloss(s, cx, cy, rx, ry, op=0.8, rot=-20):
    g = s.lin(0, cy - ry, 0, cy + ry, [(0, WHITE, op), (1, WHITE, 0)])
    s.ellipse(cx, cy, rx, ry, fill=g, transform='rotate(%s %s %s)' % (rot, n(cx), n(cy)))


# currencies and rewards ---------------------------------------------------------

def gem_shape(s, cx, cy, k, cols=('#d8f6ff', '#36b8ff', '#1a5fd8', '#0b2f7a')):
    light, base, dark, line = cols
    top = cy - 34 * k
    pts = [(cx - 26 * k, top), (cx + 26 * k, top), (cx + 46 * k, cy - 12 * k), (cx, cy + 44 * k), (cx - 46 * k, cy - 12 * k)]
    g = s.lin(cx - 40 * k, top, cx + 30 * k, cy + 40 * k, [(0, light), (0.45, base), (1, dark)])
    s.path(rounded_poly(pts, 6 * k), fill=g, stroke=line, stroke_width=6 * k, stroke_linejoin='round')
    # facets
    s.path(P((cx - 26 * k, top), (cx - 14 * k, cy - 12 * k), (cx - 46 * k, cy - 12 * k)), fill=WHITE, opacity=0.35)
    s.path(P((cx - 14 * k, cy - 12 * k), (cx + 14 * k, cy - 12 * k), (cx, cy + 44 * k)), fill=light, opacity=0.45)
    s.path(P((cx + 14 * k, cy - 12 * k), (cx + 46 * k, cy - 12 * k), (cx, cy + 44 * k)), fill=dark, opacity=0.35)
    s.path('M%s %s L%s %s L%s %s L%s %s M%s %s L%s %s L%s %s M%s %s L%s %s' % tuple(n(v) for v in (
        cx - 46 * k, cy - 12 * k, cx + 46 * k, cy - 12 * k, cx + 46 * k, cy - 12 * k, cx + 46 * k, cy - 12 * k,
        cx - 26 * k, top, cx - 14 * k, cy - 12 * k, cx, cy + 44 * k,
        cx + 26 * k, top, cx + 14 * k, cy - 12 * k)), fill='none', stroke=line, stroke_width=2.5 * k, opacity=0.6,
           stroke_linejoin='round')
    shine_star(s, cx - 22 * k, top + 8 * k, 9 * k)


def gem():
    s = Svg(S, S)
    gem_shape(s, 64, 66, 1.2)
    shine_star(s, 100, 30, 9)
    return s


def coin_shape(s, cx, cy, r):
    ball(s, cx, cy, r, '#fff6b8', '#ffcc2a', '#e08a00', '#8a4a00', sw=r * 0.1, rim=False)
    s.circle(cx, cy, r * 0.72, fill='none', stroke='#c07000', stroke_width=r * 0.06, opacity=0.8)
    s.path(rounded_star(cx, cy + r * 0.04, r * 0.5, r * 0.24, round_=0.2), fill='#fff0a0', stroke='#b06000',
           stroke_width=r * 0.07, stroke_linejoin='round')
    gloss(s, cx, cy, r, 0.8)


def coin():
    s = Svg(S, S)
    coin_shape(s, 64, 64, 58)
    return s


def heart_shape(s, cx, cy, k, cols=('#ffc4cc', '#ff4058', '#d0102e', '#7a0618')):
    light, base, dark, line = cols
    g = s.rad(cx - 16 * k, cy - 20 * k, 70 * k, [(0, light), (0.45, base), (1, dark)])
    s.path(heart(cx, cy, 50 * k), fill=g, stroke=line, stroke_width=6 * k, stroke_linejoin='round')
    top_gloss(s, cx - 24 * k, cy - 24 * k, 14 * k, 9 * k, 0.9, -35)
    s.circle(cx - 34 * k, cy - 2 * k, 4 * k, fill=WHITE, opacity=0.7)


def life():
    s = Svg(S, S)
    heart_shape(s, 64, 66, 1.1)
    return s


def infinite_life():
    s = Svg(S, S)
    heart_shape(s, 64, 66, 1.1)
    d = 'M40 66 C40 52 56 52 64 66 C72 80 88 80 88 66 C88 52 72 52 64 66 C56 80 40 80 40 66 Z'
    s.path(d, fill='none', stroke='#7a0618', stroke_width=13, stroke_linejoin='round')
    s.path(d, fill='none', stroke=WHITE, stroke_width=6, stroke_linejoin='round')
    return s


def star_shape(s, cx, cy, R, cols=('#fff7b0', '#ffd028', '#f09000', '#8a4a00'), sw=None):
    light, base, dark, line = cols
    sw = sw or R * 0.12
    g = s.rad(cx - R * 0.3, cy - R * 0.35, R * 1.5, [(0, light), (0.45, base), (1, dark)])
    s.path(rounded_star(cx, cy, R, R * 0.5, round_=0.28), fill=g, stroke=line, stroke_width=sw,
           stroke_linejoin='round')
    top_gloss(s, cx - R * 0.2, cy - R * 0.32, R * 0.28, R * 0.14, 0.9, -30)


def star_icon():
    s = Svg(S, S)
    star_shape(s, 64, 68, 60)
    return s


def star_empty():
    s = Svg(S, S)
    star_shape(s, 64, 68, 60, cols=('#c9cfe6', '#8f98bf', '#646d99', '#3c4370'))
    s.path(rounded_star(64, 70, 36, 18, round_=0.28), fill='#4d557f', opacity=0.35)
    return s


def gift_shape(s, cx, cy, k, box=('#ffb0c0', '#ff4a6a', '#c8143c', '#6e0620'),
               ribbon=('#fff3a0', '#ffd02a', '#e89000', '#8a4a00')):
    bl, bb, bd, bline = box
    rl, rb, rd, rline = ribbon
    # bow
    for sx in (-1, 1):
        d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(n(v) for v in (
            cx, cy - 30 * k, cx + sx * 10 * k, cy - 62 * k, cx + sx * 44 * k, cy - 60 * k, cx + sx * 34 * k, cy - 36 * k,
            cx + sx * 28 * k, cy - 26 * k, cx + sx * 10 * k, cy - 28 * k, cx, cy - 30 * k))
        shiny(s, d, rl, rb, rd, rline, 5 * k)
    # lid and box
    g = s.lin(0, cy - 2 * k, 0, cy + 50 * k, [(0, bl), (0.3, bb), (1, bd)])
    s.rect(cx - 40 * k, cy - 4 * k, 80 * k, 54 * k, rx=8 * k, fill=g, stroke=bline, stroke_width=6 * k)
    g2 = s.lin(0, cy - 32 * k, 0, cy, [(0, bl), (1, bb)])
    s.rect(cx - 48 * k, cy - 30 * k, 96 * k, 30 * k, rx=9 * k, fill=g2, stroke=bline, stroke_width=6 * k)
    gr = s.lin(cx - 10 * k, 0, cx + 10 * k, 0, [(0, rl), (0.5, rb), (1, rd)])
    s.rect(cx - 10 * k, cy - 30 * k, 20 * k, 80 * k, fill=gr, stroke=rline, stroke_width=4 * k)
    s.circle(cx, cy - 32 * k, 9 * k, fill=rb, stroke=rline, stroke_width=4 * k)
    top_gloss(s, cx - 26 * k, cy - 20 * k, 14 * k, 5 * k, 0.8, 0)


def gift():
    s = Svg(S, S)
    gift_shape(s, 64, 68, 1.0)
    return s


def admin_gift():
    s = Svg(S, S)
    gift_shape(s, 64, 70, 0.95, box=('#e6d0ff', '#9a5cff', '#5a22c8', '#2e0e70'))
    shine_star(s, 104, 26, 10)
    shine_star(s, 22, 40, 7)
    return s


def warning():
    s = Svg(S, S)
    pts = [(64, 10), (122, 114), (6, 114)]
    g = s.lin(0, 10, 0, 114, [(0, '#fff3a0'), (0.5, '#ffd02a'), (1, '#f08a00')])
    s.path(rounded_poly(pts, 14), fill=g, stroke='#6a3000', stroke_width=7, stroke_linejoin='round')
    s.path('M64 42 L64 76', stroke='#4a2000', stroke_width=14, stroke_linecap='round')
    s.circle(64, 96, 8, fill='#4a2000')
    top_gloss(s, 52, 46, 10, 18, 0.6, 30)
    return s


def lock_shape(s, cx, cy, k):
    s.path('M%s %s V%s A%s %s 0 0 1 %s %s V%s' % tuple(n(v) for v in (
        cx - 24 * k, cy, cy - 18 * k, 24 * k, 24 * k, cx + 24 * k, cy - 18 * k, cy)),
        fill='none', stroke='#3c4370', stroke_width=20 * k, stroke_linecap='round')
    s.path('M%s %s V%s A%s %s 0 0 1 %s %s V%s' % tuple(n(v) for v in (
        cx - 24 * k, cy, cy - 18 * k, 24 * k, 24 * k, cx + 24 * k, cy - 18 * k, cy)),
        fill='none', stroke='#c9cfe6', stroke_width=9 * k, stroke_linecap='round')
    g = s.lin(0, cy - 4 * k, 0, cy + 52 * k, [(0, '#fff3a0'), (0.4, '#ffc82a'), (1, '#e08000')])
    s.rect(cx - 40 * k, cy - 6 * k, 80 * k, 60 * k, rx=14 * k, fill=g, stroke='#6a3000', stroke_width=6 * k)
    s.circle(cx, cy + 18 * k, 9 * k, fill='#6a3000')
    s.path('M%s %s L%s %s' % (n(cx), n(cy + 22 * k), n(cx), n(cy + 36 * k)), stroke='#6a3000',
           stroke_width=8 * k, stroke_linecap='round')
    top_gloss(s, cx - 18 * k, cy + 4 * k, 14 * k, 5 * k, 0.8, 0)


def lock():
    s = Svg(S, S)
    lock_shape(s, 64, 58, 1.05)
    return s


# glyphs for buttons: white with a dark outline ------------------------------------------

def g_stroke(s, d, w=16, line=INK):
    s.path(d, fill='none', stroke=line, stroke_width=w + 12, stroke_linecap='round', stroke_linejoin='round')
    s.path(d, fill='none', stroke=WHITE, stroke_width=w, stroke_linecap='round', stroke_linejoin='round')


def g_fill(s, d, line=INK, sw=10, rule=None):
    s.path(d, fill=WHITE, stroke=line, stroke_width=sw, stroke_linejoin='round', fill_rule=rule)


def g_shade(s, d, rule=None):
    """A soft lower shade on a white glyph so it keeps some volume."""
    s.path(d, fill='#c9d6f0', opacity=0.55, fill_rule=rule, transform='translate(0 5)')


def close_icon():
    s = Svg(S, S)
    g_stroke(s, 'M34 34 L94 94 M94 34 L34 94', 18)
    return s


def back_icon():
    s = Svg(S, S)
    g_stroke(s, 'M96 64 H36 M62 36 L34 64 L62 92', 18)
    return s


def play_icon():
    s = Svg(S, S)
    g_fill(s, rounded_poly([(40, 22), (108, 64), (40, 106)], 12))
    return s


def pause_icon():
    s = Svg(S, S)
    g_fill(s, rrect(30, 24, 24, 80, 9) + rrect(74, 24, 24, 80, 9))
    return s


def check_icon():
    s = Svg(S, S)
    g_stroke(s, 'M28 66 L54 92 L102 36', 18)
    return s


def plus_icon():
    s = Svg(S, S)
    g_stroke(s, 'M64 28 V100 M28 64 H100', 20)
    return s


def home_icon():
    s = Svg(S, S)
    g_fill(s, rounded_poly([(64, 18), (114, 62), (98, 62), (98, 108), (30, 108), (30, 62), (14, 62)], 7))
    s.path(rrect(54, 76, 20, 32, 6), fill='#6a78a8')
    return s


def restart_icon():
    s = Svg(S, S)
    cx, cy, r = 64, 68, 36
    x0, y0 = polar(cx, cy, r, -30)
    x1, y1 = polar(cx, cy, r, -100)
    g_stroke(s, 'M%s %s A%s %s 0 1 1 %s %s' % (n(x0), n(y0), r, r, n(x1), n(y1)), 16)
    g_fill(s, rounded_poly([(x1 + 26, y1 + 1), (x1 - 2, y1 - 17), (x1 - 2, y1 + 19)], 4), sw=8)
    return s


def settings_icon():
    s = Svg(S, S)
    pts = []
    for i in range(32):
        a = i * 360 / 32 - 90
        r = 54 if (i % 4) in (0, 1) else 42
        pts.append(polar(64, 64, r, a + 5.6))
    g_fill(s, rounded_poly(pts, 3) + circle_path(64, 64, 17), rule='evenodd')
    return s


def speaker(s):
    g_fill(s, rounded_poly([(20, 48), (42, 48), (70, 22), (70, 106), (42, 80), (20, 80)], 6))


def sound_icon():
    s = Svg(S, S)
    speaker(s)
    g_stroke(s, 'M84 48 Q94 64 84 80', 9)
    g_stroke(s, 'M98 36 Q116 64 98 92', 9)
    return s


def sound_off_icon():
    s = Svg(S, S)
    speaker(s)
    g_stroke(s, 'M86 50 L110 78 M110 50 L86 78', 9, line='#8a1020')
    return s


def note(s):
    g_stroke(s, 'M52 92 V28 L98 18 V80', 10)
    g_fill(s, 'M24 92 A16 13 0 1 0 56 92 A16 13 0 1 0 24 92 Z', sw=8)
    g_fill(s, 'M70 82 A16 13 0 1 0 102 82 A16 13 0 1 0 70 82 Z', sw=8)


def music_icon():
    s = Svg(S, S)
    note(s)
    return s


def music_off_icon():
    s = Svg(S, S)
    note(s)
    s.path('M20 20 L108 108', stroke='#8a1020', stroke_width=20, stroke_linecap='round')
    s.path('M20 20 L108 108', stroke='#ff5a6a', stroke_width=9, stroke_linecap='round')
    return s


def info_icon():
    s = Svg(S, S)
    g_stroke(s, 'M64 58 V98', 18)
    s.circle(64, 32, 15, fill=INK)
    s.circle(64, 32, 9, fill=WHITE)
    return s


def help_icon():
    s = Svg(S, S)
    g_stroke(s, 'M40 44 C40 16 90 16 90 44 C90 64 64 64 64 84', 18)
    s.circle(64, 108, 15, fill=INK)
    s.circle(64, 108, 9, fill=WHITE)
    return s


def share_icon():
    s = Svg(S, S)
    g_stroke(s, 'M38 64 L90 34 M38 64 L90 94', 9)
    for x, y in ((36, 64), (92, 32), (92, 96)):
        g_fill(s, circle_path(x, y, 16), sw=8)
    return s


def shop_icon():
    s = Svg(S, S)
    g_stroke(s, 'M12 26 H28 L40 80 H98', 10)
    g_fill(s, rounded_poly([(30, 36), (112, 36), (102, 70), (38, 70)], 7), sw=8)
    for x in (48, 90):
        g_fill(s, circle_path(x, 98, 10), sw=7)
    return s


def video_icon():
    s = Svg(S, S)
    g_fill(s, rrect(12, 30, 78, 68, 14))
    g_fill(s, rounded_poly([(86, 56), (118, 36), (118, 92), (86, 72)], 6), sw=8)
    s.path(rounded_poly([(40, 48), (64, 64), (40, 80)], 4), fill='#ff4a5a')
    return s


def friends_icon():
    s = Svg(S, S)
    for cx, k, col in ((86, 0.85, '#8fc8ff'), (52, 1.0, '#ffd0a0')):
        s.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(n(v) for v in (
            cx - 34 * k, 112, cx - 34 * k, 74, cx - 14 * k, 70, cx, 70, cx + 14 * k, 70, cx + 34 * k, 74,
            cx + 34 * k, 112)), fill=col, stroke=INK, stroke_width=8, stroke_linejoin='round')
        s.circle(cx, 46, 22 * k, fill=col, stroke=INK, stroke_width=8)
    return s


def leaderboard_icon():
    s = Svg(S, S)
    cols = (('#ffe0a0', '#c0c8e0', '#8a94b8', '#3c4370'), ('#fff3a0', '#ffcc2a', '#e08a00', '#7a4000'),
            ('#ffd2b0', '#e0925a', '#a85a28', '#5a2a10'))
    for (x, h), c in zip(((14, 44), (46, 70), (78, 32)), cols):
        g = s.lin(0, 114 - h, 0, 114, [(0, c[0]), (0.4, c[1]), (1, c[2])])
        s.rect(x, 114 - h, 36, h, rx=6, fill=g, stroke=c[3], stroke_width=6)
    star_shape(s, 64, 26, 20)
    return s


def notifications_icon():
    s = Svg(S, S)
    g = s.rad(50, 40, 90, [(0, '#fff6b0'), (0.45, '#ffcc2a'), (1, '#e08000')])
    outlined(s, 'M24 92 C34 84 32 70 32 54 C32 34 46 22 64 22 C82 22 96 34 96 54 C96 70 94 84 104 92 Z', g,
             '#6a3000', 7)
    s.circle(64, 104, 12, fill='#ffcc2a', stroke='#6a3000', stroke_width=6)
    s.circle(64, 16, 8, fill='#ffcc2a', stroke='#6a3000', stroke_width=5)
    top_gloss(s, 50, 42, 8, 14, 0.7, 20)
    return s


def language_icon():
    s = Svg(S, S)
    ball(s, 64, 64, 56, '#d0f0ff', '#3ea4ff', '#1662d8', '#0b3a8e', rim=False)
    land = '#5ed04a'
    s.path('M30 40 Q44 28 58 34 Q62 46 50 52 Q44 64 34 60 Q24 52 30 40 Z', fill=land, stroke='#1a640f', stroke_width=4)
    s.path('M70 58 Q86 52 96 62 Q100 80 86 94 Q74 96 72 82 Q64 70 70 58 Z', fill=land, stroke='#1a640f', stroke_width=4)
    s.path('M74 22 Q88 26 96 36 Q86 40 78 34 Z', fill=land, stroke='#1a640f', stroke_width=3.5)
    s.ellipse(64, 64, 24, 54, fill='none', stroke=WHITE, stroke_width=3, opacity=0.5)
    s.line(10, 64, 118, 64, stroke=WHITE, stroke_width=3, opacity=0.5)
    gloss(s, 64, 64, 56, 0.8)
    return s


def timer_shape(s, cx, cy, r):
    s.rect(cx - 9, cy - r - 14, 18, 14, rx=4, fill='#ff6a5a', stroke='#6a1010', stroke_width=5)
    s.path('M%s %s l12 -12' % (n(cx + r * 0.7), n(cy - r * 0.7)), stroke='#6a1010', stroke_width=12,
           stroke_linecap='round')
    s.path('M%s %s l12 -12' % (n(cx + r * 0.7), n(cy - r * 0.7)), stroke='#ff6a5a', stroke_width=5,
           stroke_linecap='round')
    ball(s, cx, cy, r, '#ffd6cc', '#ff5a4a', '#c81e1e', '#6a1010', rim=False)
    s.circle(cx, cy, r * 0.74, fill='#fffaf0', stroke='#6a1010', stroke_width=4)
    for i in range(12):
        x0, y0 = polar(cx, cy, r * 0.62, i * 30)
        x1, y1 = polar(cx, cy, r * 0.68, i * 30)
        s.line(x0, y0, x1, y1, stroke='#6a1010', stroke_width=3, stroke_linecap='round')
    s.path('M%s %s V%s L%s %s' % (n(cx), n(cy - r * 0.5), n(cy), n(cx + r * 0.34), n(cy + r * 0.2)), fill='none',
           stroke='#3a1010', stroke_width=6, stroke_linecap='round', stroke_linejoin='round')
    s.circle(cx, cy, 5, fill='#3a1010')
    top_gloss(s, cx - r * 0.3, cy - r * 0.5, r * 0.3, r * 0.12, 0.8, -30)


def bonus_timer():
    s = Svg(S, S)
    timer_shape(s, 62, 72, 48)
    return s


def level_up():
    s = Svg(S, S)
    ball(s, 64, 64, 58, '#d8ffb0', '#5ed04a', '#259a1c', '#135a0c', rim=False)
    g_fill(s, rounded_poly([(64, 20), (102, 62), (80, 62), (80, 104), (48, 104), (48, 62), (26, 62)], 7), line='#135a0c')
    gloss(s, 64, 64, 58, 0.7)
    return s


def leaderboard_star():
    s = Svg(S, S)
    for sx in (-1, 1):
        for i in range(5):
            a = 110 + i * 26 if sx < 0 else 70 - i * 26
            x, y = polar(64, 70, 52, a)
            s.ellipse(x, y, 11, 6, fill='#5ed04a', stroke='#1a640f', stroke_width=3,
                      transform='rotate(%s %s %s)' % (n(a + 90), n(x), n(y)))
    star_shape(s, 64, 62, 44)
    return s


def invitable_star():
    s = Svg(S, S)
    star_shape(s, 58, 64, 54, cols=('#d0ecff', '#6ab8ff', '#2a6ad8', '#0e3078'))
    s.circle(100, 100, 22, fill='#5ed04a', stroke='#135a0c', stroke_width=5)
    s.path('M100 88 V112 M88 100 H112', stroke=WHITE, stroke_width=6, stroke_linecap='round')
    return s


def quest_star():
    s = Svg(S, S)
    star_shape(s, 64, 66, 58, cols=('#ffe0f8', '#ff7ad0', '#d02a98', '#6a0a48'))
    s.path('M42 68 L58 82 L88 50', fill='none', stroke='#6a0a48', stroke_width=14, stroke_linecap='round',
           stroke_linejoin='round')
    s.path('M42 68 L58 82 L88 50', fill='none', stroke=WHITE, stroke_width=7, stroke_linecap='round',
           stroke_linejoin='round')
    return s


def crown_shape(s, cx, cy, k):
    pts = [(cx - 50 * k, cy - 26 * k), (cx - 26 * k, cy - 4 * k), (cx, cy - 40 * k), (cx + 26 * k, cy - 4 * k),
           (cx + 50 * k, cy - 26 * k), (cx + 42 * k, cy + 30 * k), (cx - 42 * k, cy + 30 * k)]
    g = s.lin(0, cy - 40 * k, 0, cy + 30 * k, [(0, '#fff6b0'), (0.45, '#ffcc2a'), (1, '#e08000')])
    s.path(rounded_poly(pts, 5 * k), fill=g, stroke='#6a3000', stroke_width=6 * k, stroke_linejoin='round')
    s.rect(cx - 44 * k, cy + 16 * k, 88 * k, 16 * k, rx=6 * k, fill='#ffb020', stroke='#6a3000', stroke_width=5 * k)
    for x, col in ((-26, '#ff4a6a'), (0, '#3ea4ff'), (26, '#5ed04a')):
        s.circle(cx + x * k, cy + 24 * k, 5 * k, fill=col, stroke='#6a3000', stroke_width=2.5 * k)
    for x, y in ((-50, -26), (0, -40), (50, -26)):
        s.circle(cx + x * k, cy + y * k, 7 * k, fill='#fff3a0', stroke='#6a3000', stroke_width=4 * k)
    top_gloss(s, cx - 20 * k, cy + 2 * k, 16 * k, 6 * k, 0.7, 0)


def winner_crown():
    s = Svg(S, S)
    crown_shape(s, 64, 70, 1.1)
    return s


def purchase_fail():
    s = Svg(S, S)
    g = s.lin(0, 40, 0, 116, [(0, '#d6e4ff'), (1, '#7c8fc8')])
    s.path('M44 44 V34 A20 20 0 0 1 84 34 V44', fill='none', stroke='#2e3a6a', stroke_width=7, stroke_linecap='round')
    outlined(s, rounded_poly([(22, 40), (106, 40), (112, 114), (16, 114)], 10), g, '#2e3a6a', 7)
    s.circle(50, 70, 5, fill='#2e3a6a')
    s.circle(78, 70, 5, fill='#2e3a6a')
    s.path('M48 94 Q64 82 80 94', fill='none', stroke='#2e3a6a', stroke_width=5, stroke_linecap='round')
    s.circle(100, 100, 22, fill='#ff4a4a', stroke='#6a0a0a', stroke_width=5)
    s.path('M92 92 L108 108 M108 92 L92 108', stroke=WHITE, stroke_width=6, stroke_linecap='round')
    return s


def piggy_bank():
    s = Svg(S, S)
    body = s.rad(52, 50, 80, [(0, '#ffe0ee'), (0.5, '#ff9ac8'), (1, '#e05a98')])
    for x in (40, 84):
        s.rect(x - 8, 88, 16, 22, rx=6, fill='#f07ab0', stroke='#7a1a48', stroke_width=5)
    s.path('M48 34 L44 16 L62 28 Z', fill='#ff8ac0', stroke='#7a1a48', stroke_width=5, stroke_linejoin='round')
    s.ellipse(64, 66, 50, 38, fill=body, stroke='#7a1a48', stroke_width=6)
    s.ellipse(108, 66, 11, 14, fill='#ff8ac0', stroke='#7a1a48', stroke_width=5)
    s.circle(105, 62, 2.5, fill='#7a1a48')
    s.circle(111, 70, 2.5, fill='#7a1a48')
    s.circle(84, 54, 5, fill='#3a0a20')
    s.rect(50, 32, 26, 7, rx=3.5, fill='#7a1a48')
    s.path('M14 62 q-8 -4 -6 -12', fill='none', stroke='#7a1a48', stroke_width=5, stroke_linecap='round')
    coin_shape(s, 63, 20, 13)
    top_gloss(s, 46, 48, 18, 8, 0.8, -15)
    return s


def vip():
    s = Svg(S, S)
    g = s.lin(0, 30, 0, 110, [(0, '#f0d8ff'), (0.4, '#a35cff'), (1, '#5a1ac8')])
    s.path(rounded_poly([(64, 8), (120, 40), (120, 88), (64, 120), (8, 88), (8, 40)], 14), fill=g, stroke='#2a0a6a',
           stroke_width=7, stroke_linejoin='round')
    crown_shape(s, 64, 36, 0.4)
    lettering(s, 'VIP', 64, 78, 30, fill='#ffe27a', line='#2a0a6a', spacing=2.5)
    return s


# booster icons ---------------------------------------------------------------------

def boost_arrow():
    s = Svg(S, S)
    for i, (x, y) in enumerate([(20, 110), (34, 92), (48, 74)]):
        s.circle(x, y, 8 - i * 0.5, fill='#ffd02a', stroke='#7a4000', stroke_width=3.5)
    ball(s, 88, 40, 34, '#ffe0e0', '#ff5050', '#c81e1e', '#6a0a0a', rim=False)
    s.circle(88, 40, 22, fill=WHITE, stroke='#6a0a0a', stroke_width=3)
    s.circle(88, 40, 11, fill='#ff5050', stroke='#6a0a0a', stroke_width=3)
    g_stroke(s, 'M54 74 L86 42', 7, line='#3a2a5a')
    s.path(rounded_poly([(92, 36), (70, 44), (84, 58)], 3), fill=WHITE, stroke='#3a2a5a', stroke_width=4,
           stroke_linejoin='round')
    return s


def boost_peek():
    s = Svg(S, S)
    for cx in (40, 88):
        g = s.lin(0, 40, 0, 110, [(0, '#c8b8ff'), (0.5, '#7a5cff'), (1, '#3a20b0')])
        s.rect(cx - 24, 46, 48, 58, rx=14, fill=g, stroke='#1e1060', stroke_width=6)
        s.circle(cx, 96, 20, fill='#9ee6ff', stroke='#1e1060', stroke_width=6)
        s.ellipse(cx - 6, 90, 7, 4, fill=WHITE, opacity=0.9)
    s.rect(54, 56, 20, 22, rx=6, fill='#5a3ad8', stroke='#1e1060', stroke_width=5)
    for cx in (40, 88):
        s.rect(cx - 14, 28, 28, 22, rx=7, fill='#a48aff', stroke='#1e1060', stroke_width=5)
    return s


def boost_three():
    s = Svg(S, S)
    for (x, y), name in zip(((64, 38), (36, 86), (92, 86)), ('Yellow', 'Red', 'Blue')):
        _, l, b, d, ln, kind = PAL[name]
        ball(s, x, y, 30, l, b, d, ln, sw=4.5, rim=False)
        mark(s, kind, x, y + 1, 22, mix(l, WHITE, 0.4), ln, 2.5)
        gloss(s, x, y, 30)
    return s


def boost_double():
    s = Svg(S, S)
    g = s.rad(54, 48, 80, [(0, '#fff6b0'), (0.45, '#ffb52a'), (1, '#e85a00')])
    s.path(rounded_star(64, 64, 60, 44, k=12, round_=0.3), fill=g, stroke='#7a2a00', stroke_width=6,
           stroke_linejoin='round')
    lettering(s, 'x2', 64, 66, 40, fill=WHITE, line='#7a2a00', spacing=1.5)
    return s


def boost_plus():
    s = Svg(S, S)
    _, l, b, d, ln, kind = PAL['Blue']
    ball(s, 64, 64, 58, l, b, d, ln)
    gloss(s, 64, 64, 58)
    lettering(s, '+5', 64, 68, 44, fill=WHITE, line=ln, spacing=1.5)
    return s


def boost_three_bomber():
    """Three bombs stacked: the row of three blasts it sets off."""
    s = Svg(S, S)
    for cx, cy in ((34, 94), (94, 94), (64, 60)):
        bubbles.bomb_body(s, cx, cy, 27)
    return s


BOOSTERS = ['Arrow', 'Magic', 'Bomb', 'PeekUp', 'ThreeBubbles', 'DoubleScore', 'PlusBalls', 'Snake', 'Fireball']


def booster_icon(kind):
    if kind == 'Arrow':
        return boost_arrow()
    if kind == 'Magic':
        return bubbles.magic()
    if kind == 'Bomb':
        return bubbles.bomb()
    if kind == 'PeekUp':
        return boost_peek()
    if kind == 'ThreeBubbles':
        return boost_three()
    if kind == 'DoubleScore':
        return boost_double()
    if kind == 'PlusBalls':
        return boost_plus()
    if kind == 'Snake':
        return bubbles.snake()
    if kind == 'Fireball':
        return bubbles.fireball()
    raise ValueError(kind)


def button_disc(s, locked=False):
    """The round plate of a booster button: a gold rim around a deep violet well."""
    rim = s.lin(0, 6, 0, 122, [(0, '#fff3a0'), (0.5, '#ffc22a'), (1, '#d87a00')])
    s.circle(64, 64, 58, fill=rim, stroke='#5a2a00', stroke_width=5)
    if locked:
        well = s.rad(56, 48, 70, [(0, '#c6ccdf'), (0.6, '#8790b0'), (1, '#5a6288')])
    else:
        well = s.rad(56, 48, 70, [(0, '#b89cff'), (0.6, '#6a3ee0'), (1, '#3a1a9a')])
    s.circle(64, 64, 46, fill=well, stroke='#5a2a00', stroke_width=3)
    top_gloss(s, 52, 34, 26, 9, 0.45, -15)


def booster_button(kind):
    s = Svg(S, S)
    button_disc(s)
    place(s, booster_icon(kind), 26, 24, 76)
    return s


def booster_button_locked():
    s = Svg(S, S)
    button_disc(s, locked=True)
    lock_shape(s, 64, 60, 0.62)
    return s


# store -----------------------------------------------------------------------------

GEM_COLS = ('#d8f6ff', '#36b8ff', '#1a5fd8', '#0b2f7a')


def gems_pile(count):
    s = Svg(160, 128)
    spots = {
        1: [(80, 66, 1.1)],
        3: [(52, 80, 0.7), (108, 80, 0.7), (80, 58, 0.8)],
        6: [(40, 88, 0.6), (80, 92, 0.65), (120, 88, 0.6), (60, 62, 0.65), (100, 62, 0.65), (80, 38, 0.6)],
    }[count]
    for x, y, k in spots:
        gem_shape(s, x, y, k, GEM_COLS)
    return s


def gem_bag():
    s = Svg(160, 128)
    g = s.rad(66, 60, 90, [(0, '#ffe6b8'), (0.5, '#d8a060'), (1, '#9a6028')])
    outlined(s, 'M40 52 C18 74 20 120 80 120 C140 120 142 74 120 52 Z', g, '#4a2a0a', 6)
    s.path('M44 50 Q80 60 116 50', fill='none', stroke='#4a2a0a', stroke_width=8, stroke_linecap='round')
    for x, y, k in ((58, 40, 0.5), (80, 30, 0.6), (102, 40, 0.5)):
        gem_shape(s, x, y, k, GEM_COLS)
    gem_shape(s, 80, 88, 0.55, GEM_COLS)
    top_gloss(s, 58, 72, 14, 8, 0.5, -30)
    return s


def chest(s, cx, cy, k, open_=False, full=True, lid_col=('#ffd9a8', '#d08a3a', '#8a4a14', '#3e1e06'),
          lock=True):
    """Treasure chest, optionally open with gems."""
    l, b, d, ln = lid_col
    g = s.lin(0, cy - 10 * k, 0, cy + 46 * k, [(0, l), (0.35, b), (1, d)])
    if open_:
        lid = s.lin(0, cy - 64 * k, 0, cy - 20 * k, [(0, l), (1, b)])
        outlined(s, 'M%s %s L%s %s Q%s %s %s %s L%s %s Z' % tuple(n(v) for v in (
            cx - 52 * k, cy - 22 * k, cx - 44 * k, cy - 60 * k, cx, cy - 76 * k, cx + 44 * k, cy - 60 * k,
            cx + 52 * k, cy - 22 * k)), lid, ln, 6 * k)
        s.path('M%s %s L%s %s Q%s %s %s %s L%s %s Z' % tuple(n(v) for v in (
            cx - 40 * k, cy - 24 * k, cx - 36 * k, cy - 54 * k, cx, cy - 66 * k, cx + 36 * k, cy - 54 * k,
            cx + 40 * k, cy - 24 * k)), fill='#5a2a0a', opacity=0.6)
        glow = s.rad(cx, cy - 14 * k, 60 * k, [(0, '#fffbe0', 0.95), (1, '#fff2a0', 0)])
        s.circle(cx, cy - 14 * k, 60 * k, fill=glow)
        if full:
            for x, y, kk, col in ((-26, -34, 0.34, GEM_COLS), (2, -42, 0.4, ('#ffe0f0', '#ff5ab0', '#c8187a', '#5a0a38')),
                                  (28, -32, 0.34, ('#e0ffd0', '#5ed04a', '#259a1c', '#135a0c'))):
                gem_shape(s, cx + x * k, cy + y * k, kk * k, col)
    s.rect(cx - 54 * k, cy - 24 * k, 108 * k, 70 * k, rx=10 * k, fill=g, stroke=ln, stroke_width=6 * k)
    if not open_:
        lid = s.lin(0, cy - 62 * k, 0, cy - 18 * k, [(0, l), (1, b)])
        outlined(s, 'M%s %s Q%s %s %s %s Q%s %s %s %s V%s H%s Z' % tuple(n(v) for v in (
            cx - 54 * k, cy - 20 * k, cx - 54 * k, cy - 62 * k, cx, cy - 62 * k, cx + 54 * k, cy - 62 * k,
            cx + 54 * k, cy - 20 * k, cy - 18 * k, cx - 54 * k)), lid, ln, 6 * k)
    # metal bands
    for x in (-34, 34):
        s.rect(cx + (x - 7) * k, cy - (24 if open_ else 60) * k, 14 * k, (70 if open_ else 106) * k, rx=4 * k,
               fill='#ffd02a', stroke=ln, stroke_width=4 * k)
    if lock and not open_:
        s.rect(cx - 13 * k, cy - 28 * k, 26 * k, 28 * k, rx=6 * k, fill='#ffe27a', stroke=ln, stroke_width=4.5 * k)
        s.circle(cx, cy - 16 * k, 4 * k, fill=ln)
    top_gloss(s, cx - 28 * k, cy - 46 * k if not open_ else cy - 10 * k, 18 * k, 6 * k, 0.6, -8)


def gem_chest(big):
    s = Svg(160, 128)
    chest(s, 80, 76 if not big else 78, 0.95 if not big else 1.05, open_=True)
    if big:
        for x, y, k in ((24, 100, 0.4), (136, 100, 0.4), (34, 62, 0.3), (128, 60, 0.3)):
            gem_shape(s, x, y, k, GEM_COLS)
        shine_star(s, 80, 14, 12)
    return s


def pack_welcome():
    s = Svg(160, 128)
    rays(s, 80, 64, 80, '#fff2a0', 0.55)
    gift_shape(s, 80, 72, 0.95, box=('#c8f0ff', '#3ea4ff', '#1662d8', '#0b3a8e'))
    for (x, y), name in zip(((22, 40), (138, 44), (26, 104), (136, 102)), ('Pink', 'Yellow', 'Green', 'Purple')):
        _, l, b, d, ln, kind = PAL[name]
        ball(s, x, y, 15, l, b, d, ln, sw=3, rim=False)
        gloss(s, x, y, 15)
    return s


def rays(s, cx, cy, r, col, op):
    d = []
    for i in range(12):
        a0, a1 = i * 30 - 6, i * 30 + 6
        x0, y0 = polar(cx, cy, r, a0)
        x1, y1 = polar(cx, cy, r, a1)
        d.append('M%s %s L%s %s L%s %s Z' % (n(cx), n(cy), n(x0), n(y0), n(x1), n(y1)))
    g = s.rad(cx, cy, r, [(0, col, op), (1, col, 0)])
    s.path(' '.join(d), fill=g)


def pack_premium():
    s = Svg(160, 128)
    rays(s, 80, 64, 80, '#ffe0ff', 0.6)
    chest(s, 80, 86, 0.75, open_=False, lid_col=('#f0d8ff', '#9a5cff', '#5a22c8', '#2a0a6a'))
    crown_shape(s, 80, 30, 0.55)
    return s


def firework(s, cx, cy, r, col):
    for i in range(10):
        x0, y0 = polar(cx, cy, r * 0.3, i * 36)
        x1, y1 = polar(cx, cy, r, i * 36)
        s.line(x0, y0, x1, y1, stroke=col, stroke_width=5, stroke_linecap='round')
        s.circle(x1, y1, 4, fill=WHITE)


def pack_independence():
    s = Svg(160, 128)
    firework(s, 40, 38, 30, '#ff4a5a')
    firework(s, 122, 34, 26, '#3ea4ff')
    firework(s, 84, 22, 18, '#ffd02a')
    star_shape(s, 80, 84, 40, cols=('#ffd6d6', '#ff4a5a', '#c8142a', '#5a0612'))
    s.path(rounded_star(80, 86, 20, 10, round_=0.25), fill=WHITE, stroke='#0b3a8e', stroke_width=3.5,
           stroke_linejoin='round')
    return s


def pack_christmas():
    s = Svg(160, 128)
    for i, (w, y) in enumerate(((84, 110), (66, 84), (46, 58))):
        g = s.lin(0, y - 30, 0, y, [(0, '#7fe07a'), (1, '#1e8a3a')])
        s.path(rounded_poly([(80, y - 38), (80 + w / 2, y), (80 - w / 2, y)], 8), fill=g, stroke='#0c4a1e',
               stroke_width=5, stroke_linejoin='round')
    s.rect(72, 108, 16, 14, rx=3, fill='#a8682a', stroke='#4a2a0a', stroke_width=4)
    for x, y, col in ((64, 96, '#ff4a5a'), (96, 100, '#3ea4ff'), (86, 74, '#ffd02a'), (70, 60, '#ff72c4'),
                      (88, 48, '#3ea4ff')):
        s.circle(x, y, 5.5, fill=col, stroke='#0c4a1e', stroke_width=2)
    star_shape(s, 80, 20, 14)
    gift_shape(s, 130, 98, 0.36)
    gift_shape(s, 30, 100, 0.32, box=('#c8f0ff', '#3ea4ff', '#1662d8', '#0b3a8e'))
    return s


def frame(invitable):
    s = Svg(S, S)
    rim = s.lin(0, 4, 0, 124, [(0, '#fff3a0'), (0.5, '#ffbf2a'), (1, '#d87a00')])
    s.path(circle_path(64, 64, 60) + circle_path(64, 64, 46), fill=rim, fill_rule='evenodd', stroke='#5a2a00',
           stroke_width=5)
    s.circle(64, 64, 46, fill='none', stroke='#fff8d0', stroke_width=2, opacity=0.8)
    top_gloss(s, 44, 20, 20, 6, 0.7, -20)
    if invitable:
        s.circle(104, 104, 20, fill='#5ed04a', stroke='#135a0c', stroke_width=5)
        s.path('M104 93 V115 M93 104 H115', stroke=WHITE, stroke_width=6, stroke_linecap='round')
    return s


BONUS_BASES = {
    'coin': ('#fff3c0', '#ffcf3a', '#e09000', '#7a4a00'),
    'bomb': ('#e0dcf4', '#8a86b0', '#4a4670', '#1e1c38'),
    'color': ('#ffe0f8', '#ff8ad8', '#c844b0', '#5a0a48'),
    'peek': ('#e0d8ff', '#9a84ff', '#5a3ad8', '#1e1060'),
    'arrow': ('#ffe0e0', '#ff7a7a', '#d03a3a', '#5a0a0a'),
    'triBubble': ('#d8f4ff', '#6ac8ff', '#2a84d8', '#0b3a78'),
    'snake': ('#e4ffc8', '#8ede5a', '#3a9a22', '#135a0c'),
    'fireball': ('#ffe6c8', '#ffa04a', '#e0520a', '#6a1a00'),
    'plusBalls': ('#d0fff6', '#4ae0cf', '#0aa49e', '#04504e'),
}


def bonus_base(kind):
    l, b, d, ln = BONUS_BASES[kind]
    s = Svg(S, S)
    s.path(rounded_star(64, 64, 62, 52, k=16, round_=0.4), fill=b, stroke=ln, stroke_width=4,
           stroke_linejoin='round')
    g = s.rad(50, 42, 80, [(0, l), (0.5, b), (1, d)])
    s.circle(64, 64, 48, fill=g, stroke=ln, stroke_width=4)
    top_gloss(s, 50, 36, 24, 9, 0.6, -15)
    return s


def help_picture(kind):
    """Special-bubble pictures of the help screen and the new-bubble card: the bubble on a soft halo."""
    s = Svg(S, S)
    halo = s.rad(64, 64, 64, [(0, '#ffffff', 0.95), (0.7, '#e6f2ff', 0.6), (1, '#e6f2ff', 0)])
    s.circle(64, 64, 64, fill=halo)
    if kind == 'ThunderBall':
        place(s, bubbles.thunder(False), 12, 12, 104)
    elif kind == 'BlackStone':
        place(s, bubbles.iron(), 12, 12, 104)
    elif kind == 'FrostBubble':
        place(s, bubbles.plain('Blue'), 12, 12, 104)
        place(s, bubbles.frost_cover(), 8, 8, 112)
    elif kind == 'StarBubble':
        place(s, bubbles.changing('Pink'), 12, 12, 104)
    elif kind == 'SkeletonBubble':
        place(s, bubbles.blank('Purple'), 12, 12, 104)
        place(s, bubbles.sign_minus(), 22, 18, 84)
    elif kind == 'StoneBubble':
        place(s, bubbles.stone(), 30, 4, 68)
        place(s, bubbles.plain('Green'), 16, 66, 50)
        place(s, bubbles.plain('Yellow'), 62, 66, 50)
    elif kind == 'Mushroom':
        place(s, bubbles.mushroom(), 12, 12, 104)
    elif kind == 'SmileyBubble':
        place(s, bubbles.blank('Orange'), 12, 12, 104)
        place(s, bubbles.sign_plus(), 22, 18, 84)
    return s


HELP = ['ThunderBall', 'BlackStone', 'FrostBubble', 'StarBubble', 'SkeletonBubble', 'StoneBubble', 'Mushroom',
        'SmileyBubble']


def sprites():
    out = {
        'Icons/Gem': gem(), 'Icons/Coin': coin(), 'Icons/Life': life(), 'Icons/InfiniteLife': infinite_life(),
        'Icons/Star': star_icon(), 'Icons/StarEmpty': star_empty(), 'Icons/Gift': gift(),
        'Icons/AdminGift': admin_gift(), 'Icons/Warning': warning(), 'Icons/Lock': lock(),
        'Icons/Settings': settings_icon(), 'Icons/Sound': sound_icon(), 'Icons/SoundOff': sound_off_icon(),
        'Icons/Music': music_icon(), 'Icons/MusicOff': music_off_icon(), 'Icons/Close': close_icon(),
        'Icons/Back': back_icon(), 'Icons/Play': play_icon(), 'Icons/Pause': pause_icon(), 'Icons/Check': check_icon(),
        'Icons/Plus': plus_icon(), 'Icons/Home': home_icon(), 'Icons/Restart': restart_icon(), 'Icons/Info': info_icon(),
        'Icons/Help': help_icon(),
        'Icons/Share': share_icon(), 'Icons/Shop': shop_icon(), 'Icons/Video': video_icon(),
        'Icons/Friends': friends_icon(), 'Icons/Leaderboard': leaderboard_icon(),
        'Icons/Notifications': notifications_icon(), 'Icons/Language': language_icon(),
        'Icons/BonusTimer': bonus_timer(), 'Icons/LevelUp': level_up(), 'Icons/LeaderboardStar': leaderboard_star(),
        'Icons/InvitableStar': invitable_star(), 'Icons/QuestStar': quest_star(), 'Icons/WinnerCrown': winner_crown(),
        'Icons/PurchaseFail': purchase_fail(), 'Icons/PiggyBank': piggy_bank(), 'Icons/Vip': vip(),
        'Store/Gems/Small': gems_pile(1), 'Store/Gems/Medium': gems_pile(3), 'Store/Gems/Large': gems_pile(6),
        'Store/Gems/ExtraLarge': gem_bag(), 'Store/Gems/ExtraExtraLarge': gem_chest(True),
        'Store/Packs/Welcome': pack_welcome(), 'Store/Packs/Premium': pack_premium(),
        'Store/Packs/Independence': pack_independence(), 'Store/Packs/Christmas': pack_christmas(),
        'Frames/Default': frame(False), 'Frames/Invitable': frame(True),
        'Boosters/Buttons/Locked': booster_button_locked(),
        'Boosters/Icons/ThreeBomber': boost_three_bomber(),
    }
    for k in BOOSTERS:
        out['Boosters/Icons/' + k] = booster_icon(k)
        out['Boosters/Buttons/' + k] = booster_button(k)
    for k in BONUS_BASES:
        out['BonusLevel/Base/' + k] = bonus_base(k)
    for k in HELP:
        out['Help/' + k] = help_picture(k)
    return out
