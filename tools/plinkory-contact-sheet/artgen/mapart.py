"""The level map: level buttons of every theme and state, star strips, gates, treasure boxes, markers, map icons."""
from svg import Svg, P, rounded_star, rrect, circle_path, polar, mix, n, place
from style import ball, gloss, shine_star, outlined, rounded_poly, INK, WHITE
import icons
import scenery as sc
import bubbles

THEMES = {
    'Blue_Button': ('#c8ecff', '#3ea4ff', '#1662d8', '#0b3470'),
    'Brown_Button': ('#f4d6b4', '#c08048', '#84502a', '#3e2210'),
    'Burgandy_Button': ('#ffc0d0', '#c83a5a', '#8a1430', '#480818'),
    'Corel_Button': ('#ffd6cc', '#ff7a6a', '#e0463a', '#7a1a12'),
    'DeepBlue_Button': ('#c0ccff', '#4a5ae0', '#2a2a9a', '#12124a'),
    'Orange_Button': ('#ffe0b0', '#ffa02c', '#e85e00', '#7a2e00'),
    'Purple_Button': ('#ecd4ff', '#a862ff', '#6a2ad4', '#33106e'),
    'Yellow_Button': ('#fff8c0', '#ffd83a', '#f0a000', '#7a4a00'),
}


def level_button(theme, state):
    s = Svg(128, 128)
    light, base, dark, line = THEMES[theme]
    if state == 'Locked':
        light, base, dark = mix(light, '#c8ccd8', 0.7), mix(base, '#9aa0b4', 0.75), mix(dark, '#6a7088', 0.75)
        line = mix(line, '#3a4058', 0.6)
    if state == 'Current':
        glow = s.rad(64, 64, 64, [(0, '#fff6c0', 0.9), (0.75, '#ffe27a', 0.5), (1, '#ffe27a', 0)])
        s.circle(64, 64, 64, fill=glow)
    r = 50 if state != 'Current' else 54
    s.ellipse(64, 112, r * 0.8, 10, fill='#000000', opacity=0.2)
    s.circle(64, 64, r, fill=line)
    s.circle(64, 69, r - 5, fill=dark)
    face = s.lin(0, 64 - r, 0, 64 + r, [(0, light), (0.45, base), (1, dark)])
    s.circle(64, 62, r - 6, fill=face)
    ring = '#ffe27a' if state == 'Current' else mix(light, WHITE, 0.4)
    s.circle(64, 62, r - 14, fill='none', stroke=ring, stroke_width=4, opacity=0.8)
    g = s.lin(0, 64 - r, 0, 60, [(0, WHITE, 0.8), (1, WHITE, 0)])
    s.ellipse(64, 64 - r * 0.5, r * 0.62, r * 0.3, fill=g)
    if state == 'Locked':
        icons.lock_shape(s, 64, 60, 0.42)
    if state == 'Current':
        shine_star(s, 104, 22, 10)
        shine_star(s, 22, 36, 7)
    return s


def star_strip(count):
    s = Svg(160, 72)
    for i, (x, y, R) in enumerate(((30, 44, 24), (80, 30, 28), (130, 44, 24))):
        if i < count:
            icons.star_shape(s, x, y, R)
        else:
            icons.star_shape(s, x, y, R, cols=('#d6dbee', '#9aa3c8', '#6a739e', '#3c4370'))
    return s


def power_effect():
    s = Svg(160, 160)
    g = s.rad(80, 80, 80, [(0.45, '#fff6c0', 0), (0.65, '#ffe27a', 0.8), (1, '#ffb020', 0)])
    s.circle(80, 80, 80, fill=g)
    for i in range(8):
        x, y = polar(80, 80, 66, i * 45 + 22)
        shine_star(s, x, y, 10 if i % 2 else 6, col='#fff6c0')
    return s


def dragon_badge(witch):
    s = Svg(96, 96)
    if witch:
        g = s.lin(0, 10, 0, 80, [(0, '#c8a0ff'), (1, '#4a1aa0')])
        s.ellipse(48, 76, 42, 10, fill='#3a1480', stroke='#1a0640', stroke_width=4)
        outlined(s, 'M16 76 Q34 60 40 30 Q44 10 64 6 Q56 20 58 34 Q62 58 80 76 Z', g, '#1a0640', 5)
        s.rect(30, 62, 36, 9, rx=3, fill='#ffd02a', stroke='#1a0640', stroke_width=3)
        shine_star(s, 70, 20, 8, col='#ffe27a')
    else:
        g = s.rad(40, 36, 60, [(0, '#ffb0a0'), (0.5, '#ff4a3a'), (1, '#b01a10')])
        for sx in (-1, 1):
            outlined(s, 'M%s 40 L%s 8 L%s 32 Z' % (48 + sx * 14, 48 + sx * 30, 48 + sx * 26), '#ffe27a', '#5a0a06', 4)
        outlined(s, 'M14 54 Q14 26 48 24 Q82 26 82 54 Q82 84 48 86 Q14 84 14 54 Z', g, '#5a0a06', 5)
        s.ellipse(48, 70, 18, 11, fill='#ffc0a0', stroke='#5a0a06', stroke_width=3)
        s.circle(42, 68, 2.5, fill='#5a0a06')
        s.circle(54, 68, 2.5, fill='#5a0a06')
        for x in (34, 62):
            s.ellipse(x, 48, 7, 8, fill=WHITE, stroke='#5a0a06', stroke_width=2.5)
            s.circle(x + 1, 49, 3.5, fill='#2a0a06')
    return s


def gate():
    """Stone arch that stands on the path at the start of a region."""
    s = Svg(320, 240)
    g = s.lin(0, 0, 0, 240, [(0, '#e8e2d6'), (1, '#a89c88')])
    d = 'M16 236 V96 Q16 14 160 14 Q304 14 304 96 V236 H236 V110 Q236 66 160 66 Q84 66 84 110 V236 Z'
    s.path(d, fill=g, stroke='#4a3e30', stroke_width=6, stroke_linejoin='round')
    for x, y in ((30, 120), (30, 170), (250, 140), (250, 196), (60, 54), (120, 30), (190, 30), (250, 60)):
        s.rect(x, y, 40, 22, rx=6, fill='#fff8ec', opacity=0.35)
    s.path('M100 90 Q160 40 220 90', fill='none', stroke='#ffd02a', stroke_width=8, stroke_linecap='round')
    icons.star_shape(s, 160, 40, 20)
    for x in (50, 270):
        sc.bush(s, x, 240, 0.8)
    return s


def gate_wall():
    s = Svg(200, 180)
    for row in range(5):
        off = 0 if row % 2 == 0 else 20
        for col in range(-1, 5):
            x = 10 + off + col * 40
            if x < 4 or x > 160:
                continue
            g = s.lin(0, 10 + row * 34, 0, 40 + row * 34, [(0, '#d0a070'), (1, '#9a6a3a')])
            s.rect(x, 10 + row * 34, 38, 32, rx=6, fill=g, stroke='#4a2a10', stroke_width=3.5)
    s.path('M14 30 L186 150 M186 30 L14 150', stroke='#5a3a1a', stroke_width=14, stroke_linecap='round')
    s.path('M14 30 L186 150 M186 30 L14 150', stroke='#c8904a', stroke_width=7, stroke_linecap='round')
    icons.lock_shape(s, 100, 80, 0.62)
    return s


def gate_opening():
    """The gate thrown open, light pouring out."""
    s = Svg(320, 240)
    light = s.rad(160, 150, 150, [(0, '#ffffff', 0.95), (0.5, '#fff2a0', 0.7), (1, '#ffe27a', 0)])
    s.circle(160, 150, 150, fill=light)
    embedded = gate()
    place(s, embedded, 0, 0, 320)
    for sx, x in ((-1, 84), (1, 236)):
        g = s.lin(0, 100, 0, 236, [(0, '#d0a070'), (1, '#8a5a2a')])
        pts = [(x, 110), (x + sx * 46, 96), (x + sx * 46, 226), (x, 236)]
        s.path(rounded_poly(pts, 4), fill=g, stroke='#4a2a10', stroke_width=5, stroke_linejoin='round')
    for i in range(6):
        x, y = polar(160, 150, 70, -90 + (i - 2.5) * 30)
        shine_star(s, x, y, 12 if i % 2 else 8)
    return s


def gate_light():
    s = Svg(256, 256)
    g = s.rad(128, 128, 128, [(0, '#ffffff', 0.95), (0.35, '#fff6c0', 0.7), (1, '#ffe27a', 0)])
    s.circle(128, 128, 128, fill=g)
    for i in range(12):
        x, y = polar(128, 128, 96, i * 30)
        shine_star(s, x, y, 10 if i % 2 else 16, col='#fff6c0')
    return s


def gate_sparkle():
    s = Svg(256, 256)
    cols = ['#ff4d3f', '#ffd628', '#74d83c', '#3ea4ff', '#a860ff', '#ff72c4']
    for i in range(18):
        x, y = polar(128, 128, 60 + (i % 3) * 28, i * 20)
        if i % 2:
            shine_star(s, x, y, 12, col=cols[i % 6])
        else:
            s.circle(x, y, 7, fill=cols[i % 6], stroke=WHITE, stroke_width=2)
    shine_star(s, 128, 128, 34)
    return s


def treasure(state):
    s = Svg(160, 160)
    if state in ('Unlocked', 'Opening', 'Open'):
        g = s.rad(80, 86, 80, [(0, '#fffbe0', 0.9), (1, '#ffe27a', 0)])
        s.circle(80, 86, 80, fill=g)
    if state == 'Opening':
        icons.rays(s, 80, 86, 80, '#fff6c0', 0.8)
    icons.chest(s, 80, 104, 0.95, open_=(state in ('Opening', 'Open')), full=(state == 'Open'),
                lock=(state == 'Locked'))
    if state == 'Locked':
        s.path('M24 64 L136 132 M136 64 L24 132', stroke='#4a4e60', stroke_width=9, stroke_linecap='round')
        s.path('M24 64 L136 132 M136 64 L24 132', stroke='#aab0c4', stroke_width=4, stroke_linecap='round',
               stroke_dasharray=None)
        icons.lock_shape(s, 80, 92, 0.5)
    if state in ('Unlocked', 'Open'):
        shine_star(s, 132, 30, 10)
        shine_star(s, 28, 46, 8)
    return s


def marker():
    """The player's marker: a pin with a round window for the player's picture."""
    s = Svg(104, 136)
    s.ellipse(52, 128, 22, 6, fill='#000000', opacity=0.25)
    g = s.lin(0, 4, 0, 128, [(0, '#ffb0c8'), (0.5, '#ff4a7a'), (1, '#c8144a')])
    outlined(s, 'M52 128 Q40 100 18 84 Q4 70 4 52 Q4 4 52 4 Q100 4 100 52 Q100 70 86 84 Q64 100 52 128 Z', g,
             '#5a0620', 6)
    s.circle(52, 52, 34, fill='#fff8ec', stroke='#5a0620', stroke_width=4)
    g2 = s.lin(0, 8, 0, 40, [(0, WHITE, 0.7), (1, WHITE, 0)])
    s.ellipse(40, 18, 20, 8, fill=g2, transform='rotate(-20 40 18)')
    return s


def friend_marker():
    s = Svg(72, 96)
    g = s.lin(0, 2, 0, 90, [(0, '#b8e4ff'), (0.5, '#3ea4ff'), (1, '#1662d8')])
    outlined(s, 'M36 92 Q28 72 12 60 Q3 50 3 36 Q3 3 36 3 Q69 3 69 36 Q69 50 60 60 Q44 72 36 92 Z', g, '#0b3470', 5)
    s.circle(36, 36, 24, fill='#eef8ff', stroke='#0b3470', stroke_width=3.5)
    return s


def map_icon(kind):
    s = Svg(128, 128)
    if kind == 'LocalGift':
        icons.gift_shape(s, 60, 74, 0.9, box=('#d8ffb0', '#5ed04a', '#2a9a1e', '#135a0c'))
        icons.timer_shape(s, 94, 96, 17)
    elif kind == 'SpinWheel':
        cols = ['#ff4d3f', '#ffd628', '#74d83c', '#3ea4ff', '#a860ff', '#ff9c2c', '#ff72c4', '#30e0cf']
        s.rect(56, 96, 16, 26, rx=5, fill='#8a5a2a', stroke='#3e2208', stroke_width=4)
        s.circle(64, 62, 56, fill='#5a2a00')
        for i, c in enumerate(cols):
            x0, y0 = polar(64, 62, 50, i * 45)
            x1, y1 = polar(64, 62, 50, i * 45 + 45)
            s.path('M64 62 L%s %s A50 50 0 0 1 %s %s Z' % (n(x0), n(y0), n(x1), n(y1)), fill=c)
        s.circle(64, 62, 50, fill='none', stroke='#ffd02a', stroke_width=6)
        for i in range(8):
            x, y = polar(64, 62, 53, i * 45 + 22.5)
            s.circle(x, y, 3, fill='#fff6c0')
        s.circle(64, 62, 11, fill='#ffd02a', stroke='#5a2a00', stroke_width=4)
        s.path(rounded_poly([(64, 2), (76, 18), (52, 18)], 3), fill='#ff4a4a', stroke='#5a0a0a', stroke_width=4,
               stroke_linejoin='round')
        g = s.lin(0, 10, 0, 60, [(0, WHITE, 0.5), (1, WHITE, 0)])
        s.ellipse(52, 32, 30, 14, fill=g, transform='rotate(-20 52 32)')
    elif kind == 'Quest':
        g = s.lin(0, 16, 0, 116, [(0, '#fff8e0'), (1, '#f0d8a0')])
        s.rect(26, 20, 76, 94, rx=8, fill=g, stroke='#6a4018', stroke_width=6)
        for y in (18, 116):
            s.rect(18, y - 8, 92, 16, rx=8, fill='#d8a060', stroke='#6a4018', stroke_width=5)
        for i, y in enumerate((46, 66, 86)):
            s.path('M38 %d l6 6 l10 -12' % y, fill='none', stroke='#2a9a1e', stroke_width=5, stroke_linecap='round',
                   stroke_linejoin='round')
            s.line(62, y, 90, y, stroke='#a88050', stroke_width=5, stroke_linecap='round')
        icons.star_shape(s, 104, 100, 20, cols=('#ffe0f8', '#ff7ad0', '#d02a98', '#6a0a48'))
    return s


def decor(kind):
    if kind.startswith('Cloud'):
        s = Svg(256, 128)
        sc.cloud(s, 128, 72, 220 if kind == 'Cloud-1' else 170, 1.0, line='#a8c8ec')
        return s
    s = Svg(160, 160)
    if kind == 'Palm':
        sc.palm(s, 70, 156, 1.0)
    elif kind == 'Tree':
        sc.round_tree(s, 80, 156, 1.05)
    elif kind == 'Pine':
        sc.pine(s, 80, 156, 1.3)
    elif kind == 'Bush':
        sc.bush(s, 80, 140, 1.4, berries='#ff4a5a')
    elif kind == 'Flowers':
        for x, c in ((50, '#ff72c4'), (80, '#ffd628'), (110, '#ffffff')):
            sc.flower(s, x, 150, 1.8, c)
    elif kind == 'Rock':
        sc.rock(s, 80, 140, 1.5)
    elif kind == 'CandyTree':
        sc.candy_tree(s, 80, 156, 1.3)
    elif kind == 'Cactus':
        sc.cactus(s, 80, 156, 1.3)
    elif kind == 'Mushroom':
        sc.mushroom_deco(s, 80, 150, 1.9)
    elif kind == 'Lantern':
        sc.lantern(s, 80, 156, 1.2)
    return s


DECOR = ['Cloud-1', 'Cloud-2', 'Palm', 'Tree', 'Pine', 'Bush', 'Flowers', 'Rock', 'CandyTree', 'Cactus',
         'Mushroom', 'Lantern']


def dragon_death(frame):
    s = Svg(160, 160)
    if frame == 1:
        g = s.rad(80, 80, 80, [(0, '#ffffff'), (0.4, '#f0d0ff', 0.8), (1, '#a860ff', 0)])
        s.circle(80, 80, 80, fill=g)
        s.path(rounded_star(80, 80, 60, 30, k=8, round_=0.2), fill=WHITE, opacity=0.9)
    else:
        n_ = 5 if frame == 2 else 7
        for i in range(n_):
            x, y = polar(80, 80, 24 if frame == 2 else 44, i * 360 / n_)
            r = 30 if frame == 2 else 20
            g = s.rad(x - 8, y - 8, r * 1.5, [(0, '#f6f0ff'), (0.6, '#cdbde6'), (1, '#8f7ab0')])
            s.circle(x, y, r, fill=g, stroke='#5a4680', stroke_width=3.5, opacity=1 if frame == 2 else 0.85)
        for i in range(6):
            x, y = polar(80, 80, 70, i * 60 + 30)
            shine_star(s, x, y, 10, col='#ffe27a')
    return s


def sprites():
    out = {}
    for t in THEMES:
        for st in ('Current', 'Unlocked', 'Locked'):
            out['Map/LevelButtons/%s/%s' % (t, st)] = level_button(t, st)
    for i in range(4):
        out['Map/LevelStars/Stars-%d' % i] = star_strip(i)
    out.update({
        'Map/Effects/PowerMapButton': power_effect(), 'Map/Effects/DragonMapButton': dragon_badge(False),
        'Map/Effects/WitchMapButton': dragon_badge(True), 'Map/Gate': gate(), 'Map/GateWall': gate_wall(),
        'GateOpening': gate_opening(), 'Effects/GateLight': gate_light(), 'Effects/GateSparkle': gate_sparkle(),
        'Map/Marker': marker(), 'Map/FriendMarker': friend_marker(),
    })
    for st in ('Locked', 'Unlocked', 'Opening', 'Open'):
        out['Map/TreasureBox/' + st] = treasure(st)
    for k in ('LocalGift', 'SpinWheel', 'Quest'):
        out['Map/Icons/' + k] = map_icon(k)
    for k in DECOR:
        out['Map/Decor/' + k] = decor(k)
    for i in (1, 2, 3):
        out['Effects/DragonDeath-%d' % i] = dragon_death(i)
    return out
