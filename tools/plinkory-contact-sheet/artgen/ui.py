"""Panels, buttons, toggles, tabs and bars (9-slice friendly), the heads-up display, launcher, walls and logo."""
from svg import Svg, P, star, rounded_star, rrect, circle_path, polar, mix, n, place
from style import ball, gloss, shine_star, outlined, rounded_poly, INK, WHITE, PAL, mark, COLOURS
from glyphs import lettering, word_width, word_path
import icons

BUTTONS = {
    'Green': ('#d8ffb0', '#5ed04a', '#2a9a1e', '#135a0c'),
    'Blue': ('#c8ecff', '#3ea4ff', '#1662d8', '#0b3470'),
    'Orange': ('#ffe0b0', '#ffa02c', '#e85e00', '#7a2e00'),
    'Red': ('#ffd0c8', '#ff5548', '#cc1e1e', '#6a0a0a'),
    'Purple': ('#ecd4ff', '#a862ff', '#6a2ad4', '#33106e'),
    'Grey': ('#f0f2f8', '#b8bfd2', '#8590ab', '#454d66'),
}


def slab(s, x, y, w, h, r, cols, lip=8):
    """A chunky button slab: outline, a darker lip underneath, a glossy face."""
    light, base, dark, line = cols
    s.path(rrect(x, y, w, h, r), fill=line)
    s.path(rrect(x + 4, y + 4, w - 8, h - 8, r - 4), fill=dark)
    face = s.lin(0, y + 4, 0, y + h - lip - 4, [(0, light), (0.45, base), (1, mix(base, dark, 0.4))])
    s.path(rrect(x + 4, y + 4, w - 8, h - 8 - lip, r - 4), fill=face)
    g = s.lin(0, y + 8, 0, y + (h - lip) * 0.5, [(0, WHITE, 0.75), (1, WHITE, 0.05)])
    s.path(rrect(x + r * 0.45, y + 9, w - r * 0.9, (h - lip) * 0.36, min(r * 0.5, (h - lip) * 0.18)), fill=g)


def button(col):
    s = Svg(256, 104)
    slab(s, 2, 2, 252, 100, 40, BUTTONS[col])
    return s


def round_button(col):
    s = Svg(128, 128)
    light, base, dark, line = BUTTONS[col]
    s.circle(64, 64, 61, fill=line)
    s.circle(64, 64, 57, fill=dark)
    face = s.lin(0, 8, 0, 112, [(0, light), (0.45, base), (1, mix(base, dark, 0.4))])
    s.circle(64, 60, 53, fill=face)
    g = s.lin(0, 10, 0, 60, [(0, WHITE, 0.8), (1, WHITE, 0)])
    s.ellipse(64, 32, 36, 18, fill=g)
    return s


def panel():
    """Main dialog panel: cream face, candy-pink border; corners fit in 56 px for slicing."""
    s = Svg(192, 192)
    s.path(rrect(2, 2, 188, 188, 44), fill='#5a2a6a')
    rim = s.lin(0, 6, 0, 186, [(0, '#ffb8e0'), (1, '#e05aa8')])
    s.path(rrect(6, 6, 180, 180, 40), fill=rim)
    face = s.lin(0, 18, 0, 176, [(0, '#fffdf4'), (1, '#ffeccc')])
    s.path(rrect(16, 16, 160, 160, 32), fill=face)
    s.path(rrect(16, 16, 160, 160, 32), fill='none', stroke='#c84a90', stroke_width=2.5, opacity=0.6)
    return s


def panel_inner():
    s = Svg(128, 128)
    face = s.lin(0, 4, 0, 124, [(0, '#f4e2c4'), (1, '#fff4de')])
    s.path(rrect(2, 2, 124, 124, 26), fill=face, stroke='#d8b890', stroke_width=3)
    s.path(rrect(6, 6, 116, 20, 10), fill='#c8a478', opacity=0.25)
    return s


def panel_blue():
    s = Svg(192, 192)
    s.path(rrect(2, 2, 188, 188, 44), fill='#0b2a6a')
    rim = s.lin(0, 6, 0, 186, [(0, '#8ad4ff'), (1, '#2a7ae0')])
    s.path(rrect(6, 6, 180, 180, 40), fill=rim)
    face = s.lin(0, 18, 0, 176, [(0, '#eef8ff'), (1, '#cfe8ff')])
    s.path(rrect(16, 16, 160, 160, 32), fill=face)
    return s


def header():
    """Title plaque on top of a dialog."""
    s = Svg(320, 96)
    slab(s, 2, 2, 316, 92, 38, ('#ffd0f0', '#ff6ac0', '#d02a8a', '#5a0a40'), lip=6)
    return s


def ribbon():
    s = Svg(360, 110)
    for sx in (1, -1):
        x0 = 6 if sx == 1 else 354
        d = P((x0, 40), (x0 + sx * 58, 40), (x0 + sx * 58, 100), (x0, 100), (x0 + sx * 18, 70))
        s.path(rounded_poly([(x0, 40), (x0 + sx * 58, 40), (x0 + sx * 58, 100), (x0, 100), (x0 + sx * 20, 70)], 5),
               fill='#c8142a', stroke='#5a0612', stroke_width=5, stroke_linejoin='round')
        s.path(P((x0 + sx * 44, 86), (x0 + sx * 58, 100), (x0 + sx * 58, 86)), fill='#7a0a1a')
    face = s.lin(0, 10, 0, 88, [(0, '#ffb0a8'), (0.4, '#ff4a4a'), (1, '#d41e2a')])
    s.path('M44 14 Q180 2 316 14 L316 84 Q180 72 44 84 Z', fill=face, stroke='#5a0612', stroke_width=5,
           stroke_linejoin='round')
    g = s.lin(0, 14, 0, 44, [(0, WHITE, 0.6), (1, WHITE, 0)])
    s.path('M56 22 Q180 12 304 22 L304 38 Q180 28 56 38 Z', fill=g)
    return s


def toast():
    s = Svg(320, 88)
    s.path(rrect(2, 2, 316, 84, 42), fill='#1e1440', opacity=0.88)
    s.path(rrect(6, 6, 308, 76, 38), fill='none', stroke='#ffffff', stroke_width=3, opacity=0.5)
    return s


def toggle(on):
    s = Svg(160, 80)
    if on:
        track = s.lin(0, 4, 0, 76, [(0, '#a8f080'), (1, '#2a9a1e')])
        line = '#135a0c'
    else:
        track = s.lin(0, 4, 0, 76, [(0, '#d8dcea'), (1, '#8590ab')])
        line = '#454d66'
    s.path(rrect(3, 5, 154, 70, 35), fill=track, stroke=line, stroke_width=5)
    s.path(rrect(14, 12, 132, 16, 8), fill=WHITE, opacity=0.3)
    kx = 118 if on else 42
    ball(s, kx, 40, 30, '#ffffff', '#f2f4fa', '#c2c8da', line, sw=4, rim=False)
    if on:
        s.path('M36 40 L46 50 L62 30', fill='none', stroke=WHITE, stroke_width=7, stroke_linecap='round',
               stroke_linejoin='round')
    else:
        s.path('M104 30 L124 50 M124 30 L104 50', fill='none', stroke=WHITE, stroke_width=7, stroke_linecap='round')
    return s


def tab(selected):
    s = Svg(200, 150)
    cols = ('#fff6d0', '#ffcf3a', '#e89000', '#6a3800') if selected else ('#e4e8f4', '#a8b2cf', '#7682a6', '#3c4566')
    light, base, dark, line = cols
    d = 'M8 146 L8 40 Q8 8 40 8 L160 8 Q192 8 192 40 L192 146 Z'
    g = s.lin(0, 8, 0, 146, [(0, light), (0.5, base), (1, dark)])
    s.path(d, fill=g, stroke=line, stroke_width=6, stroke_linejoin='round')
    gg = s.lin(0, 14, 0, 60, [(0, WHITE, 0.7), (1, WHITE, 0)])
    s.path('M22 56 L22 42 Q22 22 42 22 L158 22 Q178 22 178 42 L178 56 Z', fill=gg)
    return s


def bar_back(w=256, h=40):
    s = Svg(w, h)
    s.path(rrect(2, 2, w - 4, h - 4, (h - 4) / 2), fill='#2a1e50', stroke='#140c30', stroke_width=3)
    s.path(rrect(6, 6, w - 12, (h - 12) * 0.45, (h - 12) * 0.22), fill='#000000', opacity=0.25)
    return s


def bar_fill(w=256, h=40, cols=('#e8ffb0', '#8ee04a', '#3aa022')):
    s = Svg(w, h)
    g = s.lin(0, 4, 0, h - 4, [(0, cols[0]), (0.5, cols[1]), (1, cols[2])])
    s.path(rrect(4, 4, w - 8, h - 8, (h - 8) / 2), fill=g)
    gg = s.lin(0, 6, 0, h / 2, [(0, WHITE, 0.7), (1, WHITE, 0)])
    s.path(rrect(12, 7, w - 24, (h - 8) * 0.32, (h - 8) * 0.16), fill=gg)
    return s


def counter():
    """Counter pill of the top bar; the icon sits on its left end."""
    s = Svg(224, 72)
    s.path(rrect(2, 6, 220, 60, 30), fill='#1e1440', opacity=0.75)
    s.path(rrect(2, 6, 220, 60, 30), fill='none', stroke='#ffffff', stroke_width=3, opacity=0.85)
    s.path(rrect(12, 12, 200, 14, 7), fill=WHITE, opacity=0.12)
    return s


def spinner():
    s = Svg(128, 128)
    for i, c in enumerate(COLOURS[:8]):
        _, l, b, d, ln, kind = c
        x, y = polar(64, 64, 44, i * 45 - 90)
        r = 8 + i * 1.2
        ball(s, x, y, r, l, b, d, ln, sw=2.5, rim=False)
        s.circle(x - r * 0.3, y - r * 0.35, r * 0.3, fill=WHITE, opacity=0.8)
    return s


def rays_effect():
    s = Svg(256, 256)
    d = []
    for i in range(16):
        a0, a1 = i * 22.5 - 5, i * 22.5 + 5
        x0, y0 = polar(128, 128, 128, a0)
        x1, y1 = polar(128, 128, 128, a1)
        d.append('M128 128 L%s %s L%s %s Z' % (n(x0), n(y0), n(x1), n(y1)))
    g = s.rad(128, 128, 128, [(0, '#fffbe0', 0.9), (0.5, '#fff2a0', 0.5), (1, '#ffe27a', 0)])
    s.path(' '.join(d), fill=g)
    return s


def glow_effect():
    s = Svg(128, 128)
    g = s.rad(64, 64, 64, [(0, '#ffffff', 0.95), (0.4, '#fff6c0', 0.6), (1, '#ffe27a', 0)])
    s.circle(64, 64, 64, fill=g)
    return s


def sparkle_effect():
    s = Svg(64, 64)
    shine_star(s, 32, 32, 30, col='#fff6c0')
    shine_star(s, 32, 32, 16)
    return s


def confetti():
    s = Svg(128, 128)
    import random
    rnd = random.Random(5)
    cols = ['#ff4d3f', '#ffd628', '#74d83c', '#3ea4ff', '#a860ff', '#ff72c4']
    for i in range(22):
        x, y = rnd.uniform(10, 118), rnd.uniform(10, 118)
        c = cols[i % len(cols)]
        a = rnd.uniform(0, 180)
        if i % 3 == 0:
            s.circle(x, y, 4, fill=c)
        else:
            s.rect(x - 5, y - 2.5, 10, 5, rx=1.5, fill=c, transform='rotate(%s %s %s)' % (n(a), n(x), n(y)))
    return s


def particle(kind):
    """Small particles: the weather effects and the bursts of arriving rewards."""
    s = Svg(32, 32)
    if kind == 'RainDrop':
        s.path('M16 2 C18 10 26 16 26 22 A10 10 0 0 1 6 22 C6 16 14 10 16 2 Z', fill='#8ad4ff', stroke='#2a6aa8',
               stroke_width=2)
        s.ellipse(12, 20, 2.5, 4, fill=WHITE, opacity=0.8)
    elif kind == 'Snowflake':
        d = []
        for i in range(6):
            x, y = polar(16, 16, 13, i * 60 - 90)
            d.append('M16 16 L%s %s' % (n(x), n(y)))
        s.path(' '.join(d), stroke='#6a9ad8', stroke_width=6, stroke_linecap='round')
        s.path(' '.join(d), stroke=WHITE, stroke_width=3, stroke_linecap='round')
    elif kind == 'Mote':
        g = s.rad(16, 16, 16, [(0, '#ffffff'), (0.3, '#ffe27a', 0.9), (1, '#ffb020', 0)])
        s.circle(16, 16, 16, fill=g)
    elif kind == 'FloatBubble':
        s.circle(16, 16, 13, fill=WHITE, opacity=0.2, stroke=WHITE, stroke_width=2.5)
        s.circle(11, 11, 3.5, fill=WHITE, opacity=0.85)
    elif kind == 'Star':
        s.path(rounded_star(16, 17, 15, 7, round_=0.25), fill='#ffe27a', stroke='#c46a00', stroke_width=2,
               stroke_linejoin='round')
    elif kind == 'Leaf':
        s.path('M4 26 Q4 6 28 4 Q28 26 4 26 Z', fill='#6ed048', stroke='#1c5a10', stroke_width=2.5)
        s.path('M6 24 L22 10', stroke='#1c5a10', stroke_width=1.5)
    return s


PARTICLES = ['RainDrop', 'Snowflake', 'Mote', 'FloatBubble', 'Star', 'Leaf']


# the level's heads-up display ---------------------------------------------------------

def hud_top(bonus=False):
    s = Svg(540, 150)
    base = ('#ffd9a0', '#ff9a3a', '#d05a10', '#5a2000') if bonus else ('#c8b8ff', '#7a5cf0', '#4a2ab8', '#1e0c60')
    light, mid, dark, line = base
    d = 'M0 0 H540 V96 Q540 128 508 128 H32 Q0 128 0 96 Z'
    s.path(d, fill=line)
    g = s.lin(0, 0, 0, 122, [(0, light), (0.35, mid), (1, dark)])
    s.path('M0 0 H540 V92 Q540 120 512 120 H28 Q0 120 0 92 Z', fill=g)
    gg = s.lin(0, 0, 0, 50, [(0, WHITE, 0.35), (1, WHITE, 0)])
    s.path('M12 0 H528 V40 H12 Z', fill=gg)
    # wells for the score bar (left) and the shots (right)
    s.path(rrect(22, 20, 330, 84, 30), fill=line, opacity=0.45)
    s.circle(450, 62, 52, fill=line, opacity=0.45)
    # scalloped lower edge, like an awning
    for i in range(10):
        x = 40 + i * 51.1
        s.circle(x, 126, 9, fill=line)
        s.circle(x, 124, 6, fill=mid)
    return s


def shot_counter():
    s = Svg(128, 128)
    _, l, b, d, ln, kind = PAL['Aqua']
    ball(s, 64, 64, 60, '#ffffff', '#e8f6ff', '#9cc6ee', '#1e3a78')
    s.circle(64, 64, 40, fill='#1e3a78', opacity=0.12)
    gloss(s, 64, 64, 60)
    return s


def star_flag(lit):
    s = Svg(64, 88)
    s.line(32, 40, 32, 84, stroke='#3a2a5a', stroke_width=6, stroke_linecap='round')
    s.line(32, 40, 32, 84, stroke='#c9b89a', stroke_width=2.5, stroke_linecap='round')
    if lit:
        icons.star_shape(s, 32, 32, 29)
    else:
        icons.star_shape(s, 32, 32, 29, cols=('#d6dbee', '#9aa3c8', '#6a739e', '#3c4370'))
    return s


def launcher():
    """A woven nest on a tree stump: the loaded bubble sits in its hollow."""
    s = Svg(220, 150)
    stump = s.lin(60, 0, 160, 0, [(0, '#8a5a2a'), (0.4, '#c88a4a'), (1, '#7a4a1a')])
    s.path('M62 84 L54 142 Q110 152 166 142 L158 84 Z', fill=stump, stroke='#3e2208', stroke_width=6,
           stroke_linejoin='round')
    for x in (80, 110, 140):
        s.path('M%s 96 Q%s 118 %s 140' % (x, x + 4, x - 2), fill='none', stroke='#5a3210', stroke_width=3,
               opacity=0.6)
    g = s.lin(0, 60, 0, 112, [(0, '#f0c890'), (0.5, '#c8904a'), (1, '#8a5a22')])
    s.path('M18 78 Q20 116 110 118 Q200 116 202 78 Q186 96 110 98 Q34 96 18 78 Z', fill=g, stroke='#4a2a0a',
           stroke_width=6, stroke_linejoin='round')
    for i in range(9):
        x = 30 + i * 20
        s.path('M%s 86 Q%s 100 %s 112' % (n(x), n(x + 12), n(x + 20)), fill='none', stroke='#6a4014',
               stroke_width=3.5, stroke_linecap='round', opacity=0.7)
    s.path('M18 78 Q110 58 202 78', fill='none', stroke='#4a2a0a', stroke_width=6, stroke_linecap='round')
    for x, y, a in ((20, 70, -30), (196, 68, 30), (44, 110, -60), (176, 110, 60)):
        outlined(s, 'M%s %s q12 -20 28 -8 q-10 18 -28 8 Z' % (n(x), n(y)), '#6ed048', '#1c5a10', 3.5,
                 transform='rotate(%s %s %s)' % (a, n(x), n(y)))
    return s


def launcher_slot():
    s = Svg(128, 80)
    g = s.lin(0, 30, 0, 76, [(0, '#f0c890'), (0.5, '#c8904a'), (1, '#8a5a22')])
    s.path('M6 36 Q8 72 64 74 Q120 72 122 36 Q106 52 64 54 Q22 52 6 36 Z', fill=g, stroke='#4a2a0a',
           stroke_width=5, stroke_linejoin='round')
    s.path('M6 36 Q64 22 122 36', fill='none', stroke='#4a2a0a', stroke_width=5, stroke_linecap='round')
    for i in range(5):
        x = 16 + i * 22
        s.path('M%s 44 Q%s 56 %s 66' % (n(x), n(x + 10), n(x + 18)), fill='none', stroke='#6a4014',
               stroke_width=3, stroke_linecap='round', opacity=0.7)
    return s


def swap_arrows():
    s = Svg(128, 96)
    for d in ('M22 40 Q64 0 106 40', 'M106 60 Q64 100 22 60'):
        s.path(d, fill='none', stroke=INK, stroke_width=18, stroke_linecap='round')
        s.path(d, fill='none', stroke=WHITE, stroke_width=8, stroke_linecap='round')
    for pts in (((96, 24), (118, 48), (90, 52)), ((32, 72), (10, 48), (38, 44))):
        s.path(rounded_poly(list(pts), 3), fill=WHITE, stroke=INK, stroke_width=5, stroke_linejoin='round')
    return s


def wall():
    """Side wall, drawn light so the region's wall colour can tint it."""
    s = Svg(48, 512)
    g = s.lin(0, 0, 48, 0, [(0, '#9ea6b8'), (0.25, '#ffffff'), (0.7, '#e6e9f0'), (1, '#a9b0c2')])
    s.rect(4, 0, 40, 512, rx=18, fill=g, stroke='#6a7286', stroke_width=4)
    for y in range(24, 512, 64):
        s.path('M10 %d Q24 %d 38 %d' % (y, y + 8, y), fill='none', stroke='#9aa2b6', stroke_width=3, opacity=0.8)
        s.circle(24, y + 32, 4, fill='#c8cdd8')
    s.rect(14, 0, 6, 512, rx=3, fill=WHITE, opacity=0.7)
    return s


def tutorial_hand():
    s = Svg(128, 128)
    skin = s.lin(30, 30, 100, 120, [(0, '#fff0e0'), (1, '#f0c8a0')])
    d = ('M52 20 Q52 10 60 10 Q68 10 68 20 L68 56 Q72 50 80 52 Q86 54 86 62 Q90 56 98 58 Q104 62 102 70 '
         'Q108 66 112 72 Q116 78 112 92 Q106 116 82 120 L62 120 Q46 118 38 104 L22 78 Q18 70 26 66 Q34 64 40 72 '
         'L52 88 Z')
    s.path(d, fill=skin, stroke='#5a3a2a', stroke_width=6, stroke_linejoin='round')
    s.path('M68 56 L68 76 M86 62 L86 80 M102 70 L102 84', fill='none', stroke='#5a3a2a', stroke_width=3.5,
           stroke_linecap='round', opacity=0.7)
    s.ellipse(58, 20, 4, 6, fill=WHITE, opacity=0.7)
    s.rect(52, 104, 56, 18, rx=8, fill='#3ea4ff', stroke='#0b3470', stroke_width=5)
    return s


def logo():
    """The game's name in bubble letters, each letter its own bubble colour."""
    s = Svg(520, 240)
    word = 'PLINKORY'
    h, sp = 60, 4.0
    glow = s.rad(260, 120, 260, [(0, '#ffffff', 0.7), (1, '#ffffff', 0)])
    s.ellipse(260, 124, 258, 110, fill=glow)
    cols = ['Red', 'Orange', 'Yellow', 'Green', 'Aqua', 'Blue', 'Purple', 'Pink']
    total = word_width(word, h, sp)
    x = 260 - total / 2
    k = h / 14.0
    from glyphs import ADV
    for i, ch in enumerate(word):
        _, l, b, d, ln, kind = PAL[cols[i]]
        y = 86 + (12 if i % 2 else -6)
        gd, gw = word_path(ch, x, y, h, sp)
        for tr, col, w, op in (('translate(0 8)', '#2a1848', 0.62, 0.3), (None, '#2a1848', 0.62, 1),
                               (None, ln, 0.5, 1)):
            s.path(gd, fill='none', stroke=col, stroke_width=h * w, stroke_linecap='round',
                   stroke_linejoin='round', transform=tr, opacity=op)
        grad = s.lin(0, y - h * 0.2, 0, y + h * 1.2, [(0, l), (0.5, b), (1, d)])
        s.path(gd, fill='none', stroke=grad, stroke_width=h * 0.38, stroke_linecap='round', stroke_linejoin='round')
        s.path(gd, fill='none', stroke=WHITE, stroke_width=h * 0.09, stroke_linecap='round',
               stroke_linejoin='round', opacity=0.6, transform='translate(-3 -4)')
        x += (ADV.get(ch, 10) + sp) * k
    for (bx, by, r), name in zip(((40, 40, 20), (486, 56, 16), (470, 196, 22), (60, 200, 14), (256, 22, 12)),
                                 ('Blue', 'Pink', 'Yellow', 'Green', 'Purple')):
        _, l, b, d, ln, kind = PAL[name]
        ball(s, bx, by, r, l, b, d, ln, sw=3.5, rim=False)
        gloss(s, bx, by, r)
    return s


def sprites():
    out = {}
    for c in BUTTONS:
        out['UI/Buttons/' + c] = button(c)
        if c != 'Grey':
            out['UI/Buttons/Round' + c] = round_button(c)
    out.update({
        'UI/Panels/Panel': panel(), 'UI/Panels/PanelBlue': panel_blue(), 'UI/Panels/Inner': panel_inner(),
        'UI/Panels/Header': header(), 'UI/Panels/Ribbon': ribbon(), 'UI/Panels/Toast': toast(),
        'UI/Toggle/On': toggle(True), 'UI/Toggle/Off': toggle(False),
        'UI/Tabs/Selected': tab(True), 'UI/Tabs/Unselected': tab(False),
        'UI/ProgressBar/Back': bar_back(), 'UI/ProgressBar/Fill': bar_fill(), 'UI/Counter': counter(),
        'UI/Loading/Spinner': spinner(),
        'Effects/Rays': rays_effect(), 'Effects/Glow': glow_effect(), 'Effects/Sparkle': sparkle_effect(),
        'Effects/Confetti': confetti(),
        **{'Effects/Particles/' + k: particle(k) for k in PARTICLES},
        'Game/HUD/TopPanel': hud_top(False), 'Game/HUD/BonusTopPanel': hud_top(True),
        'Game/HUD/ScoreBar': bar_back(320, 36), 'Game/HUD/ScoreBarFill': bar_fill(320, 36, ('#fff6b0', '#ffcf3a', '#f08a00')),
        'Game/HUD/StarFlag': star_flag(True), 'Game/HUD/StarFlagEmpty': star_flag(False),
        'Game/HUD/ShotCounter': shot_counter(),
        'Game/Launcher': launcher(), 'Game/LauncherSlot': launcher_slot(), 'Game/SwapArrows': swap_arrows(),
        'Game/Wall': wall(), 'Game/TutorialHand': tutorial_hand(), 'Home/Logo': logo(),
    })
    return out
