"""Region looks: the level backgrounds ("upper-…"), the map sections and the home screen background."""
import math
import random
from svg import Svg, P, rrect, circle_path, polar, mix, n
from style import WHITE, outlined, shine_star
import scenery as sc

# name, level-button theme, wall colour, sky (top, bottom), far hills, near ground, path (fill, edge)
REGIONS = [
    ('beach', 'Blue_Button', 'BLUE', ('#6ec8ff', '#d8f4ff'), ('#5ad0c8', '#2a9aa8'), ('#ffe6a8', '#f0c070'),
     ('#fff3d0', '#d8a860')),
    ('meadow', 'Yellow_Button', 'WHITE', ('#8ad8ff', '#e8fbff'), ('#9ee070', '#5ab040'), ('#8fdc5a', '#4aa83a'),
     ('#f4e2b0', '#b8925a')),
    ('forest', 'Brown_Button', 'GRAY', ('#9ee0d0', '#eefff4'), ('#4aa85a', '#2a7a3a'), ('#6ac050', '#347a2a'),
     ('#e8d0a0', '#9a7040')),
    ('candy', 'Corel_Button', 'WHITE', ('#ffb8e0', '#fff0f8'), ('#ff9ad0', '#e060a8'), ('#ffd0ea', '#f09ac8'),
     ('#fffaf0', '#e8a0c0')),
    ('snow', 'DeepBlue_Button', 'BLUE', ('#9ac8ff', '#eef6ff'), ('#d8e8ff', '#a8c4f0'), ('#ffffff', '#d6e6f8'),
     ('#c8dcf4', '#7f9ccc')),
    ('desert', 'Orange_Button', 'GRAY', ('#ffc880', '#fff2d0'), ('#f0b060', '#d08040'), ('#ffd890', '#e8a85a'),
     ('#fff0c8', '#c88a4a')),
    ('night', 'Purple_Button', 'BLACK', ('#2a2470', '#7a5ac8'), ('#4a3a9a', '#2a1e6a'), ('#5a4ab0', '#30247a'),
     ('#b8a8f0', '#5a4aa8')),
    ('volcano', 'Burgandy_Button', 'BLACK', ('#ff8a5a', '#ffd8a0'), ('#8a4a5a', '#5a2a3a'), ('#b86a4a', '#7a3a2a'),
     ('#f0c8a0', '#8a4a2a')),
]
REGION_NAMES = [r[0] for r in REGIONS]


def top_bg_name(region):
    return 'upper-' + region


def map_bg_name(region):
    return 'Map/Regions/' + region[0].upper() + region[1:]


def decorate(s, region, x, y, k, rnd, big=False):
    if region == 'beach':
        (sc.palm if big else sc.rock)(s, x, y, k) if big else sc.rock(s, x, y, k * 0.6, ('#fff0e0', '#e8b890', '#8a5a3a'))
    elif region == 'meadow':
        (sc.round_tree(s, x, y, k) if big else sc.flower(s, x, y, k * 1.2, rnd.choice(['#ff72c4', '#ffd628', '#ffffff'])))
    elif region == 'forest':
        (sc.pine(s, x, y, k) if big else sc.mushroom_deco(s, x, y, k))
    elif region == 'candy':
        (sc.candy_tree(s, x, y, k) if big else sc.bush(s, x, y, k * 0.7, ('#ffe0f0', '#ff9ad0', '#8a2a5a'), '#ffffff'))
    elif region == 'snow':
        (sc.pine(s, x, y, k, ('#9ae0c0', '#2a8a6a', '#0c4a3a'), snow=True) if big
         else sc.rock(s, x, y, k * 0.6, ('#ffffff', '#c8d8f0', '#5a6a9a')))
    elif region == 'desert':
        (sc.cactus(s, x, y, k) if big else sc.rock(s, x, y, k * 0.6, ('#ffe6c0', '#d8a060', '#7a4a1a')))
    elif region == 'night':
        (sc.lantern(s, x, y, k) if big else sc.bush(s, x, y, k * 0.7, ('#7a6ad8', '#4a3aa8', '#1e1460'), '#ffe27a'))
    elif region == 'volcano':
        (sc.rock(s, x, y, k, ('#8a6a6a', '#5a3a3a', '#2a1414')) if big
         else sc.bush(s, x, y, k * 0.6, ('#d0a070', '#8a6a3a', '#3a2a10')))


def sky_details(s, region, w, h):
    if region in ('night',):
        sc.stars_field(s, 0, 0, w, h * 0.55, 40)
        sc.moon(s, w * 0.78, h * 0.13, 38)
    elif region == 'volcano':
        sc.sun(s, w * 0.8, h * 0.12, 34)
    else:
        sc.sun(s, w * 0.8, h * 0.12, 40)
        sc.cloud(s, w * 0.22, h * 0.12, 150, 0.95)
        sc.cloud(s, w * 0.6, h * 0.27, 110, 0.8)
    if region == 'snow':
        sc.snowflakes(s, 0, 0, w, h, 40)
    if region == 'candy':
        sc.floating_bubbles(s, 0, 0, w, h * 0.6, 14)


def level_background(region):
    """Behind the board: lively sky and scenery at the edges, a calm veil where the bubbles sit."""
    name, theme, wall, sky, far, near, path = next(r for r in REGIONS if r[0] == region)
    W, H = 540, 960
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H * 0.75, [(0, sky[0]), (1, sky[1])]))
    sky_details(s, region, W, H)
    if region == 'volcano':
        lava = s.rad(270, 560, 200, [(0, '#ffe27a', 0.9), (1, '#ff6a2a', 0)])
        s.circle(270, 560, 200, fill=lava)
        s.path('M60 720 L210 520 Q270 500 330 520 L480 720 Z', fill='#6a3a3a', stroke='#2a1414', stroke_width=5,
               stroke_linejoin='round')
        s.path('M210 520 Q240 560 250 600 Q262 560 270 620 Q282 570 300 590 L330 520 Q270 500 210 520 Z',
               fill='#ff8a2a', stroke='#8a1a00', stroke_width=3)
    if region == 'beach':
        sea = s.lin(0, 600, 0, 760, [(0, '#3ab8e8'), (1, '#8ae0f8')])
        s.rect(0, 610, W, 160, fill=sea)
        for y in (640, 680, 720):
            s.path('M0 %d Q45 %d 90 %d T180 %d T270 %d T360 %d T450 %d T540 %d' % ((y,) + (y - 8, y) + (y,) * 5),
                   fill='none', stroke=WHITE, stroke_width=3, opacity=0.6)
        # The island on the horizon slopes down into the sea at its seaward end instead of stopping short.
        island = s.lin(0, 545, 0, 614, [(0, '#7ad8a8'), (1, '#3a9a7a')])
        s.path('M-40 614 L-40 572 Q18 546 78 560 Q138 534 198 562 Q236 580 262 600 Q278 610 300 614 Z',
               fill=island)
    else:
        sc.hills(s, 620, 70, 3, -20, W + 20, far, H, seed=len(region))
    sc.hills(s, 760, 30, 4, -20, W + 20, near, H, line=mix(near[1], '#000000', 0.35), seed=len(region) + 3)
    rnd = random.Random(len(region))
    decorate(s, region, 60, 900, 1.1, rnd, big=True)
    decorate(s, region, 488, 910, 0.9, rnd, big=True)
    decorate(s, region, 150, 930, 0.9, rnd)
    decorate(s, region, 390, 940, 0.8, rnd)
    veil = s.rad(270, 440, 340, [(0, WHITE, 0.35), (1, WHITE, 0)])
    s.ellipse(270, 440, 330, 300, fill=veil)
    return s


def path_x(y, H):
    return 270 + 140 * math.sin(2 * math.pi * (H - y) / 960.0)


def map_region(region):
    """One map section: a winding path of 20 level spots through the region's scenery (bottom to top)."""
    name, theme, wall, sky, far, near, path = next(r for r in REGIONS if r[0] == region)
    W, H = 540, 1920
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, near[0]), (1, near[1])]))
    rnd = random.Random(len(region) * 7)
    for i in range(26):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        s.ellipse(x, y, rnd.uniform(40, 90), rnd.uniform(18, 36), fill=mix(near[0], WHITE, 0.35), opacity=0.5)
    if region == 'beach':
        sea = s.lin(0, 0, 140, 0, [(0, '#2aa8e0'), (1, '#8ae0f8')])
        s.path('M0 0 H90 Q150 480 80 960 Q20 1440 110 1920 H0 Z', fill=sea)
        s.path('M90 0 Q150 480 80 960 Q20 1440 110 1920', fill='none', stroke=WHITE, stroke_width=8, opacity=0.7)
    if region == 'night':
        sc.stars_field(s, 0, 0, W, H, 70, seed=9)
    if region == 'snow':
        sc.snowflakes(s, 0, 0, W, H, 60, seed=8)
    # the path
    pts = [(path_x(y, H), y) for y in range(H + 20, -40, -20)]
    d = 'M' + ' L'.join('%s %s' % (n(x), n(y)) for x, y in pts)
    s.path(d, fill='none', stroke=path[1], stroke_width=78, stroke_linecap='round', stroke_linejoin='round')
    s.path(d, fill='none', stroke=path[0], stroke_width=62, stroke_linecap='round', stroke_linejoin='round')
    for y in range(H - 24, 0, -48):
        s.circle(path_x(y, H), y, 5, fill=path[1], opacity=0.45)
    # scenery on both sides, away from the path
    for i in range(22):
        y = 60 + i * (H - 120) / 21.0
        px = path_x(y, H)
        side = -1 if px > 270 else 1
        x = px + side * rnd.uniform(150, 210)
        x = min(max(x, 40), W - 40)
        decorate(s, region, x, y + 40, rnd.uniform(0.7, 1.0), rnd, big=(i % 2 == 0))
    return s


def home_background():
    W, H = 540, 960
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin(0, 0, 0, H, [(0, '#5ab8ff'), (0.6, '#c8eeff'), (1, '#fff4d8')]))
    rays = []
    for i in range(18):
        a0, a1 = i * 20 - 4, i * 20 + 4
        x0, y0 = polar(270, 260, 900, a0)
        x1, y1 = polar(270, 260, 900, a1)
        rays.append('M270 260 L%s %s L%s %s Z' % (n(x0), n(y0), n(x1), n(y1)))
    s.path(' '.join(rays), fill=s.rad(270, 260, 700, [(0, WHITE, 0.45), (1, WHITE, 0)]))
    sc.cloud(s, 100, 120, 170, 0.95)
    sc.cloud(s, 440, 200, 140, 0.9)
    sc.cloud(s, 300, 420, 120, 0.7)
    sc.hills(s, 640, 80, 3, -30, W + 30, ('#9ee070', '#4aa83a'), H, line='#2a6a1e', seed=4)
    sc.hills(s, 760, 40, 4, -30, W + 30, ('#7fd450', '#3a9a2a'), H, line='#1e5a14', seed=5)
    sc.round_tree(s, 70, 800, 1.3)
    sc.round_tree(s, 470, 780, 1.1, ('#ffd0e8', '#ff8ac8', '#d0408a', '#6a1a4a'))
    for x, c in ((160, '#ff72c4'), (200, '#ffd628'), (360, '#ffffff'), (400, '#ff72c4'), (300, '#ffd628')):
        sc.flower(s, x, 900 + (x % 40), 1.1, c)
    sc.floating_bubbles(s, 0, 300, W, 760, 18, seed=2)
    return s


def sprites():
    out = {}
    for r in REGION_NAMES:
        out[top_bg_name(r)] = level_background(r)
        out[map_bg_name(r)] = map_region(r)
    out['Home/Background'] = home_background()
    return out
