"""The dragon bosses ("Dragons/<theme>"): four winged dragons and the witch on her broom, drawn to match their
portraits (CharacterUI/Dragons/<theme>). They hover above the board, so every loop keeps the wings beating.

Animations: Idle, Hit (once, about 1 s: the level returns to Idle after its hit time), Sad (once: the final
blow), Happy (the player has lost), Death (once), Fly_Down.
"""
import math

from svg import n, mix, rounded_star
from style import rounded_poly, shine_star, WHITE
import figures as still
import icons
import kit
from rig import Figure
from anim import Anim, hand_over

PPU = 64           # wings spread about four world units
HEAD = (0, -160)
K = 1.125
DRAGON_NAMES = ['DragonRed', 'DragonVoilet', 'DragonGreen', 'DragonQuenford']
NAMES = DRAGON_NAMES + ['DragonWitch']


def hx(x, y):
    return (HEAD[0] + x * K, HEAD[1] + y * K)


def in_head(s):
    s.open(transform='translate(%s %s) scale(%s)' % (n(HEAD[0]), n(HEAD[1]), K))


def pal(kind):
    skin, belly, line, horn = still.DRAGONS[kind]
    return skin, belly, line, horn


# ---- winged dragons: drawings --------------------------------------------------------------------------------

def draw_wing(s, kind, sx):
    skin, belly, line, horn = pal(kind)
    root = (sx * 30, -112)
    tip = (sx * 128, -216)
    # leading edge (arm bone) to the tip, then a scalloped trailing edge back to the body
    p1 = (sx * 116, -150)
    p2 = (sx * 90, -128)
    p3 = (sx * 58, -100)
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        root[0], root[1], sx * 78, -206, tip[0], tip[1],
        sx * 108, -176, p1[0], p1[1],
        sx * 98, -142, p2[0], p2[1],
        sx * 68, -118, p3[0], p3[1]))
    mem = s.rad(sx * 70, -180, 110, [(0, mix(mix(skin, belly, 0.45), WHITE, 0.25)), (0.6, mix(skin, belly, 0.3)),
                                   (1, mix(skin, line, 0.2))])
    kit.outline(s, d, mem, line, 5)
    for (x, y) in (p1, p2):
        s.path('M%s %s Q%s %s %s %s' % (n(sx * 60), n(-170), n((sx * 60 + x) / 2 + sx * 6), n((-170 + y) / 2 - 8),
                                        n(x), n(y)), fill='none', stroke=mix(skin, line, 0.35), stroke_width=3.5,
               stroke_linecap='round')
    s.path('M%s %s Q%s %s %s %s' % (n(root[0]), n(root[1]), n(sx * 78), n(-200), n(tip[0]), n(tip[1])),
           fill='none', stroke=mix(skin, line, 0.2), stroke_width=7, stroke_linecap='round')
    s.circle(sx * 60, -170, 5, fill=horn, stroke=line, stroke_width=3)


def draw_tail(s, kind):
    skin, belly, line, horn = pal(kind)
    d = 'M44 -34 Q112 -30 106 -86'
    s.path(d, fill='none', stroke=line, stroke_width=24, stroke_linecap='round')
    s.path(d, fill='none', stroke=skin, stroke_width=15, stroke_linecap='round')
    s.path('M58 -30 Q96 -32 98 -60', fill='none', stroke=mix(skin, WHITE, 0.35), stroke_width=4,
           stroke_linecap='round', opacity=0.7)
    kit.outline(s, rounded_poly([(96, -84), (118, -108), (116, -76)], 3), horn, line, 4)


def draw_body(s, kind):
    skin, belly, line, horn = pal(kind)
    g = s.rad(-14, -90, 100, [(0, mix(skin, WHITE, 0.35)), (0.6, skin), (1, mix(skin, line, 0.35))])
    kit.outline(s, 'M-54 -16 Q-66 -100 0 -114 Q66 -100 54 -16 Q0 -2 -54 -16 Z', g, line, 5)
    s.path('M-30 -18 Q-34 -72 0 -80 Q34 -72 30 -18 Q0 -10 -30 -18 Z', fill=belly)
    for y in (-62, -46, -30):
        s.path('M-22 %d Q0 %d 22 %d' % (y, y + 6, y), fill='none', stroke=mix(belly, line, 0.3), stroke_width=3,
               stroke_linecap='round')
    # back spikes peeking over the shoulders
    for sx in (-1, 1):
        kit.gloss_spot(s, sx * -30, -84, 10, 5, -30 * sx, 0.25)


def draw_leg(s, kind, sx):
    skin, belly, line, horn = pal(kind)
    s.rect(sx * 32 - 12, -40, 24, 30, rx=11, fill=skin, stroke=line, stroke_width=4.5)
    s.ellipse(sx * 34, -10, 22, 11, fill=kit.shade(s, sx * 34, -12, 22, skin, line), stroke=line, stroke_width=5)
    for dx in (-9, 0, 9):
        s.path(rounded_poly([(sx * 34 + dx - 3, -3), (sx * 34 + dx + 3, -3), (sx * 34 + dx, 4)], 1.5), fill=WHITE,
               stroke=line, stroke_width=2)


def draw_arm(s, kind, sx):
    skin, belly, line, horn = pal(kind)
    kit.limb(s, [(sx * 46, -92), (sx * 62, -80), (sx * 58, -62)], 12, skin, line)
    s.ellipse(sx * 57, -57, 11, 10, fill=kit.shade(s, sx * 57, -59, 11, skin, line), stroke=line, stroke_width=4)
    for dx in (-5, 1, 7):
        s.path(rounded_poly([(sx * 57 + dx - 2.5, -50), (sx * 57 + dx + 2.5, -50), (sx * 57 + dx, -44)], 1),
               fill=WHITE, stroke=line, stroke_width=1.8)


def draw_head(s, kind):
    skin, belly, line, horn = pal(kind)
    in_head(s)
    for sx in (-1, 1):
        hg = s.lin(0, -74, 0, -30, [(0, mix(horn, WHITE, 0.4)), (1, mix(horn, line, 0.2))])
        kit.outline(s, rounded_poly([(sx * 16, -34), (sx * 38, -74), (sx * 36, -28)], 5), hg, line, 4.5)
        kit.outline(s, rounded_poly([(sx * 40, -10), (sx * 66, -28), (sx * 50, 6)], 4), mix(skin, belly, 0.3),
                    line, 4)
    g = s.rad(-12, -18, 70, [(0, mix(skin, WHITE, 0.4)), (0.6, skin), (1, mix(skin, line, 0.35))])
    kit.outline(s, kit.blob(0, 0, 44, 41, 1.0, 1.0), g, line, 5)
    s.ellipse(0, 20, 30, 18, fill=belly, stroke=line, stroke_width=3.5)
    for sx in (-1, 1):
        s.ellipse(sx * 9, 16, 3, 4, fill=line)
    kit.cheeks(s, 0, 8, 31, 6, 4, 0.45)
    kit.gloss_spot(s, -18, -28, 12, 5, -15, 0.38)
    s.close()


DRAGON_EYES = ('Eyes', 'EyesClosed', 'EyesShut', 'EyesHappy', 'EyesCry', 'EyesDizzy', 'EyesSmug')


def draw_eyes(s, kind, look):
    skin, belly, line, horn = pal(kind)
    in_head(s)
    if look in ('Eyes', 'EyesSmug'):
        for sx in (-1, 1):
            s.ellipse(sx * 18, -8, 10, 11, fill=WHITE, stroke=line, stroke_width=3)
            s.circle(sx * 18 + 2, -6, 5.5, fill=kit.PUPIL)
            s.circle(sx * 18, -9, 2.2, fill=WHITE)
            if look == 'EyesSmug':
                # half-lidded: the lid comes down over the top of the eye
                s.path('M%s %s Q%s %s %s %s Z' % (n(sx * 18 - 11), n(-8), n(sx * 18), n(-22), n(sx * 18 + 11),
                                                  n(-8)), fill=skin, stroke=line, stroke_width=3)
                s.path('M%s %s l%s -6' % (n(sx * 8), n(-24), n(sx * 16)), stroke=line, stroke_width=4,
                       stroke_linecap='round')
            else:
                s.path('M%s %s l%s 3' % (n(sx * 10), n(-27), n(sx * 13)), stroke=line, stroke_width=4,
                       stroke_linecap='round')
    elif look == 'EyesClosed':
        kit.eyes_closed(s, 0, -7, 18, 9, line)
    elif look == 'EyesShut':
        kit.eyes_shut(s, 0, -8, 18, 9, line, 5)
    elif look == 'EyesHappy':
        kit.eyes_happy(s, 0, -6, 18, 9, line, 5)
    elif look == 'EyesCry':
        kit.eyes_cry(s, 0, -7, 18, 9, line)
        kit.brows(s, 0, -24, 18, True, line, 4)
    elif look == 'EyesDizzy':
        kit.eyes_dizzy(s, 0, -8, 18, 9, line)
    s.close()


DRAGON_MOUTHS = ('Mouth', 'MouthOpen', 'MouthOuch', 'MouthSad')


def draw_mouth(s, kind, look):
    skin, belly, line, horn = pal(kind)
    in_head(s)
    if look == 'Mouth':
        s.path('M-14 30 Q0 38 14 30', fill='none', stroke=line, stroke_width=3.5, stroke_linecap='round')
        s.path('M4 31 l4 7 l4 -7 Z', fill=WHITE, stroke=line, stroke_width=1.5, stroke_linejoin='round')
    elif look == 'MouthOpen':
        s.path('M-16 28 Q0 32 16 28 Q12 50 0 50 Q-12 50 -16 28 Z', fill=kit.MOUTH_DEEP, stroke=line, stroke_width=3.5,
               stroke_linejoin='round')
        s.ellipse(0, 44, 8, 4, fill=kit.TONGUE)
        for x in (-10, 6):
            s.path('M%s 29 l4 7 l4 -7 Z' % n(x), fill=WHITE, stroke=line, stroke_width=1.5, stroke_linejoin='round')
    elif look == 'MouthOuch':
        s.path('M-12 34 Q-6 26 0 34 Q6 42 12 34', fill='none', stroke=line, stroke_width=4, stroke_linecap='round')
    elif look == 'MouthSad':
        s.path('M-12 38 Q0 26 12 38 Q0 34 -12 38 Z', fill=kit.MOUTH_DEEP, stroke=line, stroke_width=3.5,
               stroke_linejoin='round')
    s.close()


def draw_crown(s):
    icons.crown_shape(s, 0, -206, 0.45)


def draw_hit(s):
    """The flash where a bird strikes."""
    s.circle(0, -150, 34, fill='#fff3a0', opacity=0.45)
    s.path(rounded_star(0, -150, 40, 16, k=8, round_=0.15), fill='#ffffff', stroke='#ffd628', stroke_width=4,
           stroke_linejoin='round', opacity=0.9)
    kit.sparkles(s, [(-40, -186, 10), (44, -178, 8), (36, -114, 9)])


def draw_stars(s):
    x, y = hx(0, -60)
    kit.dizzy_stars(s, x, y, 56, 14, 10)


def draw_tears(s):
    """Big drops that fall when the dragon is beaten."""
    from svg import drop
    for x, y in (hx(-30, 16), hx(30, 16)):
        s.path(drop(x, y, 8), fill=kit.TEAR, stroke=kit.TEAR_LINE, stroke_width=2)


def build_dragon(kind):
    f = Figure('Dragons/' + kind, kind, PPU)
    f.bone('root', None, (0, 0))
    f.part('wingL', 'root', (-30, -112), -6, lambda s: draw_wing(s, kind, -1), 'WingL')
    f.part('wingR', 'root', (30, -112), -6, lambda s: draw_wing(s, kind, 1), 'WingR')
    f.part('body', 'root', (0, -60), 0, lambda s: draw_body(s, kind))
    f.part('tail', 'body', (44, -34), -5, lambda s: draw_tail(s, kind))
    f.part('legL', 'body', (-32, -38), -1, lambda s: draw_leg(s, kind, -1), 'LegL')
    f.part('legR', 'body', (32, -38), -1, lambda s: draw_leg(s, kind, 1), 'LegR')
    f.part('armL', 'body', (-46, -92), 4, lambda s: draw_arm(s, kind, -1), 'ArmL')
    f.part('armR', 'body', (46, -92), 4, lambda s: draw_arm(s, kind, 1), 'ArmR')
    f.part('head', 'body', hx(0, 36), 10, lambda s: draw_head(s, kind))
    f.part('eyes', 'head', hx(0, -8), 11, lambda s: draw_eyes(s, kind, 'Eyes'))
    for look in DRAGON_EYES[1:]:
        f.look('eyes', look, lambda s, look=look: draw_eyes(s, kind, look))
    f.part('mouth', 'head', hx(0, 32), 11, lambda s: draw_mouth(s, kind, 'Mouth'))
    for look in DRAGON_MOUTHS[1:]:
        f.look('mouth', look, lambda s, look=look: draw_mouth(s, kind, look))
    if kind == 'DragonQuenford':
        f.part('crown', 'head', (0, -196), 12, draw_crown)
    f.part('tears', 'head', hx(0, 16), 12, draw_tears, hidden=True)
    f.part('stars', 'head', hx(0, -60), 13, draw_stars, 'DizzyStars', hidden=True)
    f.part('hitFx', 'root', (0, -150), 20, draw_hit, 'HitFlash', hidden=True)
    f.wings = ('wingL', 'wingR')
    animate(f)
    return f


# ---- the witch ---------------------------------------------------------------------------------------------

WITCH_LINE = '#2a0a4a'
WHEAD = (0, -154)
WK = 1.1


def wx(x, y):
    return (WHEAD[0] + x * WK, WHEAD[1] + y * WK)


def in_whead(s):
    s.open(transform='translate(%s %s) scale(%s)' % (n(WHEAD[0]), n(WHEAD[1]), WK))


def draw_broom(s):
    line = '#4a2810'
    s.path('M-112 -40 L116 -86', stroke=line, stroke_width=15, stroke_linecap='round')
    s.path('M-112 -40 L116 -86', stroke='#a8642a', stroke_width=9, stroke_linecap='round')
    s.path('M-100 -45 L100 -85', stroke='#d8905a', stroke_width=2.5, stroke_linecap='round', opacity=0.8)
    # bristles: a fan behind the handle's end, bound with a band
    g = s.lin(-170, 0, -110, 0, [(0, '#f0c070'), (1, '#c88a3a')])
    kit.outline(s, 'M-108 -48 Q-150 -70 -176 -64 Q-160 -44 -178 -22 Q-150 -16 -106 -32 Z', g, line, 4.5)
    for i in range(4):
        y0 = -46 + i * 4
        y1 = -60 + i * 11
        s.path('M-114 %s Q-140 %s -160 %s' % (n(y0), n((y0 + y1) / 2), n(y1)), fill='none',
               stroke='#a8642a', stroke_width=2.2, stroke_linecap='round', opacity=0.8)
    kit.outline(s, rounded_poly([(-114, -52), (-100, -55), (-97, -34), (-111, -31)], 3), '#ff5aa8', WITCH_LINE, 3.5)


def draw_robe(s):
    g = s.lin(0, -128, 0, -30, [(0, '#b07aff'), (0.5, '#8a4cf0'), (1, '#4a1aa0')])
    kit.outline(s, 'M-42 -44 Q-48 -112 0 -124 Q48 -112 42 -54 Q30 -34 0 -40 Q-26 -34 -42 -44 Z', g, WITCH_LINE, 5)
    # collar and a row of stars on the hem
    s.path('M-26 -116 Q0 -104 26 -116 L18 -102 Q0 -94 -18 -102 Z', fill='#ffd02a', stroke=WITCH_LINE,
           stroke_width=3.5, stroke_linejoin='round')
    for x, y in ((-24, -56), (0, -52), (22, -60)):
        shine_star(s, x, y, 6, col='#ffe27a')
    kit.gloss_spot(s, -22, -94, 6, 16, 12, 0.16)


def draw_boot(s, sx):
    s.rect(sx * 16 - 7, -48, 14, 26, rx=6, fill='#7a4ce0', stroke=WITCH_LINE, stroke_width=4)
    kit.outline(s, 'M%s -26 Q%s -30 %s -18 Q%s -8 %s -14 Q%s -10 %s -26 Z' % tuple(n(v) for v in (
        sx * 16 - 9, sx * 16 + 6, sx * 16 + 22, sx * 16 + 28, sx * 16 + 18, sx * 16 - 8, sx * 16 - 9)),
        '#3a2a5a', WITCH_LINE, 4)


def draw_witch_arm(s, sx):
    kit.limb(s, [(sx * 36, -112), (sx * 52, -100), (sx * 58, -82)], 12, '#8a4cf0', WITCH_LINE)
    s.circle(sx * 58, -78, 9, fill=kit.shade(s, sx * 58, -80, 9, '#a8e890', '#3a6a2a'), stroke=WITCH_LINE,
             stroke_width=4)


def draw_wand(s):
    s.path('M58 -78 L92 -128', stroke=WITCH_LINE, stroke_width=9, stroke_linecap='round')
    s.path('M58 -78 L92 -128', stroke='#6a4018', stroke_width=4.5, stroke_linecap='round')
    s.circle(94, -132, 16, fill='#fff3a0', opacity=0.45)
    s.path(rounded_star(94, -132, 15, 7, round_=0.25), fill='#ffd628', stroke='#9a5800', stroke_width=3,
           stroke_linejoin='round')


def draw_hair(s):
    in_whead(s)
    for sx in (-1, 1):
        d = 'M%s %s Q%s %s %s %s' % (n(sx * 36), n(-18), n(sx * 62), n(18), n(sx * 44), n(50))
        s.path(d, fill='none', stroke=WITCH_LINE, stroke_width=26, stroke_linecap='round')
        s.path(d, fill='none', stroke='#ff5aa8', stroke_width=17, stroke_linecap='round')
        s.path('M%s %s Q%s %s %s %s' % (n(sx * 42), n(-6), n(sx * 56), n(16), n(sx * 46), n(40)), fill='none',
               stroke='#ffa8d8', stroke_width=4, stroke_linecap='round', opacity=0.8)
    s.close()


def draw_whead(s):
    in_whead(s)
    g = s.rad(-12, -10, 60, [(0, '#e8ffd8'), (0.6, '#a8e890'), (1, '#6ab45a')])
    kit.outline(s, kit.blob(0, 0, 38, 38, 0.95, 1.04), g, WITCH_LINE, 5)
    # fringe under the hat brim
    s.path('M-34 -16 Q-20 -4 -8 -18 Q4 -4 16 -18 Q28 -6 36 -16 L34 -26 L-34 -26 Z', fill='#ff5aa8',
           stroke=WITCH_LINE, stroke_width=3.5, stroke_linejoin='round')
    s.path('M-2 4 q6 -2 8 4', fill='none', stroke=WITCH_LINE, stroke_width=3.5, stroke_linecap='round')
    kit.cheeks(s, 0, 14, 26, 6, 4, 0.6)
    s.close()


def draw_hat(s):
    in_whead(s)
    hat = s.lin(0, -110, 0, -20, [(0, '#b07aff'), (1, '#4a1aa0')])
    s.ellipse(0, -28, 58, 13, fill='#4a1aa0', stroke=WITCH_LINE, stroke_width=5)
    kit.outline(s, 'M-34 -30 Q-20 -70 6 -96 Q20 -112 44 -104 Q18 -80 34 -30 Z', hat, WITCH_LINE, 5)
    s.rect(-32, -46, 64, 12, rx=4, fill='#ffd02a', stroke=WITCH_LINE, stroke_width=3.5)
    s.rect(-6, -48, 12, 16, rx=2, fill='none', stroke=WITCH_LINE, stroke_width=3)
    shine_star(s, 44, -104, 9, col='#ffe27a')
    kit.gloss_spot(s, -12, -62, 6, 16, 25, 0.25)
    s.close()


WITCH_EYES = ('Eyes', 'EyesClosed', 'EyesShut', 'EyesHappy', 'EyesCry', 'EyesDizzy', 'EyesSmug')


def draw_weyes(s, look):
    in_whead(s)
    if look == 'Eyes':
        kit.eyes_open(s, 0, -2, 15, 8, 10)
    elif look == 'EyesSmug':
        kit.eyes_open(s, 0, 0, 15, 8, 8)
        for sx in (-1, 1):
            s.path('M%s %s Q%s %s %s %s Z' % (n(sx * 15 - 10), n(-1), n(sx * 15), n(-14), n(sx * 15 + 10), n(-1)),
                   fill='#a8e890', stroke=WITCH_LINE, stroke_width=3)
    elif look == 'EyesClosed':
        kit.eyes_closed(s, 0, -2, 15, 8, WITCH_LINE)
    elif look == 'EyesShut':
        kit.eyes_shut(s, 0, -2, 15, 8, WITCH_LINE)
    elif look == 'EyesHappy':
        kit.eyes_happy(s, 0, -1, 15, 8, WITCH_LINE)
    elif look == 'EyesCry':
        kit.eyes_cry(s, 0, -2, 15, 8, WITCH_LINE)
    elif look == 'EyesDizzy':
        kit.eyes_dizzy(s, 0, -2, 15, 8, WITCH_LINE)
    s.close()


def draw_wmouth(s, look):
    in_whead(s)
    if look == 'Mouth':
        s.path('M-10 20 Q0 28 12 18', fill='none', stroke=WITCH_LINE, stroke_width=4, stroke_linecap='round')
    elif look == 'MouthOpen':
        kit.mouth_grin(s, 0, 20, 11, WITCH_LINE)
    elif look == 'MouthOuch':
        kit.mouth_oh(s, 0, 20, 6, WITCH_LINE)
    elif look == 'MouthSad':
        kit.mouth_frown(s, 0, 18, 8, WITCH_LINE)
    s.close()


def build_witch():
    f = Figure('Dragons/DragonWitch', 'DragonWitch', PPU)
    f.bone('root', None, (0, 0))
    f.part('broom', 'root', (0, -62), -3, draw_broom)
    f.part('body', 'broom', (0, -48), 0, draw_robe, 'Robe')
    f.part('bootL', 'body', (-16, -44), -1, lambda s: draw_boot(s, -1), 'BootL')
    f.part('bootR', 'body', (16, -44), -1, lambda s: draw_boot(s, 1), 'BootR')
    f.part('armL', 'body', (-36, -112), 4, lambda s: draw_witch_arm(s, -1), 'ArmL')
    f.part('armR', 'body', (36, -112), 4, lambda s: draw_witch_arm(s, 1), 'ArmR')
    f.part('wand', 'armR', (58, -78), 5, draw_wand)
    f.part('head', 'body', wx(0, 34), 10, draw_whead, 'Head')
    f.part('hair', 'head', wx(0, -16), 8, draw_hair)
    f.part('hat', 'head', wx(0, -28), 13, draw_hat)
    f.part('eyes', 'head', wx(0, -2), 11, lambda s: draw_weyes(s, 'Eyes'))
    for look in WITCH_EYES[1:]:
        f.look('eyes', look, lambda s, look=look: draw_weyes(s, look))
    f.part('mouth', 'head', wx(0, 20), 11, lambda s: draw_wmouth(s, 'Mouth'))
    for look in DRAGON_MOUTHS[1:]:
        f.look('mouth', look, lambda s, look=look: draw_wmouth(s, look))
    f.part('tears', 'head', wx(0, 12), 12, lambda s: [s.path(__import__('svg').drop(x, y, 7), fill=kit.TEAR,
                                                           stroke=kit.TEAR_LINE, stroke_width=2)
                                                    for x, y in (wx(-24, 12), wx(24, 12))], 'Tears', hidden=True)
    f.part('stars', 'head', wx(0, -40), 14, lambda s: kit.dizzy_stars(s, *wx(0, -40), 50, 12, 9), 'DizzyStars',
           hidden=True)
    f.part('hitFx', 'root', (0, -150), 20, draw_hit, 'HitFlash', hidden=True)
    f.wings = ()
    animate(f)
    return f


# ---- motion ------------------------------------------------------------------------------------------------

def flap(a, f, t0, t1, amp=1.0, lift=10):
    """One wing beat between t0 and t1: up, then a strong downstroke (a wing's positive angle side is sx)."""
    if not f.wings:
        return
    up, down = 8 * amp, -32 * amp
    for part, sx in (('wingL', -1), ('wingR', 1)):
        a.rot(part, [(t0, up * sx), (t0 + (t1 - t0) * 0.55, down * sx), (t1, up * sx)])
        a.scl(part, [(t0, (1, 1)), (t0 + (t1 - t0) * 0.55, (0.92, 0.86)), (t1, (1, 1))])


def hover(a, f, beats, amp=1.0, lift=10, phase=0.0):
    d = a.duration
    for i in range(beats):
        flap(a, f, d * i / beats, d * (i + 1) / beats, amp)
    keys = []
    for i in range(beats):
        t0 = d * i / beats
        keys += [(t0, (0, 0)), (t0 + d / beats * 0.7, (0, lift))]
    a.pos('root', keys + [(d, (0, 0))])


def witch_ride(a, beats, lift=10):
    """The broom rocks and rides up and down instead of wings."""
    d = a.duration
    keys = []
    for i in range(beats):
        t0 = d * i / beats
        keys += [(t0, (0, 0)), (t0 + d / beats * 0.5, (0, lift))]
    a.pos('root', keys + [(d, (0, 0))])
    a.rot('broom', [(0, 0), (d * 0.25, 3), (d * 0.75, -3), (d, 0)])
    a.cycle('hair', 'rotation', [0, -5, 0, 5])
    a.cycle('bootL', 'rotation', [0, 8, 0, -6], phase=0.25)
    a.cycle('bootR', 'rotation', [0, 6, 0, -8], phase=0.5)


def idle_parts(a, f, calm=True):
    d = a.duration
    a.cycle('tail' if 'tail' in f.index else 'hat', 'rotation', [0, 6, 0, -6])
    a.rot('head', [(0, 0), (d * 0.35, 3), (d * 0.8, -2), (d, 0)])
    for leg, sx in (('legL', -1), ('legR', 1)):
        if leg in f.index:
            a.cycle(leg, 'rotation', [0, 5 * sx, 0, -4 * sx], phase=0.25)
    if 'armL' in f.index and 'wand' not in f.index:
        a.cycle('armL', 'rotation', [0, -6, 0, 4])
        a.cycle('armR', 'rotation', [0, 6, 0, -4])


def animate(f):
    witch = not f.wings
    ride = (lambda a, beats, lift=10: witch_ride(a, beats, lift)) if witch else \
        (lambda a, beats, lift=10: hover(a, f, beats, 1.0, lift))

    # Idle: hovering, two slow beats, a blink, a look around
    a = f.add(Anim('Idle', 1.6))
    ride(a, 2, 10)
    idle_parts(a, f)
    a.look('eyes', [(0, 'Eyes'), (0.9, 'EyesClosed'), (1.02, 'Eyes')])
    a.look('mouth', [(0, 'Mouth')])
    if witch:
        a.cycle('armR', 'rotation', [0, 10, 0, -6])
        a.cycle('wand', 'rotation', [0, 12, 0, -12])
    if 'crown' in f.index:
        a.cycle('crown', 'rotation', [0, 3, 0, -3])

    # Hit: knocked back by a bird, a flash, a shake, then back to Idle's first pose by the end
    a = f.add(Anim('Hit', 1.0, loop=False))
    if not witch:
        flap(a, f, 0, 0.5, 1.3)
        flap(a, f, 0.5, 1.0, 1.0)
    else:
        a.rot('broom', [(0, 0), (0.08, -10), (0.3, 6), (0.6, -2), (1.0, 0)])
        a.rot('hair', [(0, 0), (0.08, 14), (0.35, -8), (1.0, 0)])
    a.pos('root', [(0, (0, 0)), (0.06, (-14, 16)), (0.12, (10, 10)), (0.18, (-8, 12)), (0.24, (6, 8)),
                   (0.32, (-3, 6)), (0.6, (0, 2)), (1.0, (0, 0))])
    a.scl('body', [(0, (1, 1)), (0.06, (1.14, 0.86)), (0.16, (0.94, 1.06)), (0.3, (1.03, 0.98)), (0.5, (1, 1))])
    a.rot('head', [(0, 0), (0.06, 14), (0.2, -8), (0.4, 4), (0.7, 0)])
    a.look('eyes', [(0, 'EyesShut'), (0.55, 'Eyes'), (0.7, 'EyesClosed'), (0.8, 'Eyes')])
    a.look('mouth', [(0, 'MouthOuch'), (0.6, 'Mouth')])
    a.look('hitFx', [(0, 'HitFlash'), (0.3, '')])
    a.scl('hitFx', [(0, (0.5, 0.5)), (0.12, (1.15, 1.15)), (0.3, (1.3, 1.3))])
    a.rot('hitFx', [(0, 0), (0.3, 25)])
    a.col('hitFx', [(0, '#FFFFFFFF'), (0.15, '#FFFFFFFF'), (0.3, '#FFFFFF00')])
    if 'tail' in f.index:
        a.rot('tail', [(0, 0), (0.06, 20), (0.2, -14), (0.4, 6), (0.8, 0)])
    if witch:
        a.rot('hat', [(0, 0), (0.06, 16), (0.2, -10), (0.4, 4), (0.8, 0)])
    else:
        a.rot('armL', [(0, 0), (0.06, -40), (0.3, -10), (0.7, 0)])
        a.rot('armR', [(0, 0), (0.06, 40), (0.3, 10), (0.7, 0)])
    a.event(0.0, 'Hurt')

    # Sad: the final blow. Crying, wings tiring, sinking lower; ends in a beaten droop (held).
    a = f.add(Anim('Sad', 2.0, loop=False))
    if not witch:
        flap(a, f, 0, 0.5, 1.0)
        flap(a, f, 0.5, 1.1, 0.7)
        flap(a, f, 1.1, 2.0, 0.45)
    else:
        a.rot('broom', [(0, 0), (0.6, -6), (1.2, -12), (2.0, -14)])
        a.rot('hat', [(0, 0), (1.2, -18), (2.0, -24)])
        a.rot('hair', [(0, 0), (2.0, 10)])
    a.pos('root', [(0, (0, 0)), (0.4, (0, 6)), (1.0, (0, -16)), (1.5, (0, -10)), (2.0, (0, -28))])
    a.rot('head', [(0, 0), (0.5, -6), (1.2, 6), (2.0, -10)])
    a.pos('head', [(0, (0, 0)), (2.0, (0, -8))])
    a.scl('body', [(0, (1, 1)), (0.5, (1.04, 0.96)), (1.2, (1.02, 0.98)), (2.0, (1.06, 0.94))])
    a.look('eyes', [(0, 'EyesCry')])
    a.look('mouth', [(0, 'MouthSad')])
    a.look('tears', [(0, ''), (0.3, 'Tears'), (1.3, ''), (1.4, 'Tears')])
    a.pos('tears', [(0.3, (0, 0)), (1.3, (0, -60)), (1.4, (0, 0)), (2.0, (0, -40))], 'linear')
    a.col('tears', [(0.3, '#FFFFFFFF'), (1.1, '#FFFFFFFF'), (1.3, '#FFFFFF00'), (1.4, '#FFFFFFFF')])
    if 'tail' in f.index:
        a.rot('tail', [(0, 0), (2.0, -28)])
        a.rot('armL', [(0, 0), (2.0, 22)])
        a.rot('armR', [(0, 0), (2.0, -22)])
    a.event(0.0, 'Cry')

    # Happy: the player has lost; the boss laughs, bouncing, fast proud beats
    a = f.add(Anim('Happy', 0.8))
    ride(a, 2, 16)
    a.rot('head', [(0, 0), (0.1, 8), (0.2, -2), (0.3, 8), (0.4, 0), (0.5, 8), (0.6, -2), (0.7, 8), (0.8, 0)])
    a.scl('body', [(0, (1, 1)), (0.2, (1.04, 0.96)), (0.4, (1, 1)), (0.6, (1.04, 0.96)), (0.8, (1, 1))])
    a.look('eyes', [(0, 'EyesHappy')])
    a.look('mouth', [(0, 'MouthOpen')])
    if witch:
        a.cycle('armR', 'rotation', [0, 40, 0, 30])
        a.cycle('wand', 'rotation', [0, -30, 0, 30])
        a.cycle('hat', 'rotation', [0, 8, 0, -4])
    else:
        a.cycle('armL', 'rotation', [0, -50, 0, -40])
        a.cycle('armR', 'rotation', [0, 50, 0, 40])
        a.cycle('tail', 'rotation', [0, 14, 0, -10])

    # Death: knocked out, a dizzy spin and a fall out of the sky, fading away
    a = f.add(Anim('Death', 1.6, loop=False))
    if not witch:
        flap(a, f, 0, 0.4, 1.2)
        for part, sx in (('wingL', -1), ('wingR', 1)):
            a.rot(part, [(0.4, 16 * sx), (0.7, 40 * sx), (1.6, 50 * sx)])
    else:
        a.rot('hat', [(0, 0), (0.5, 30), (1.6, 40)])
    a.look('eyes', [(0, 'EyesShut'), (0.2, 'EyesDizzy')])
    a.look('mouth', [(0, 'MouthOuch')])
    a.look('stars', [(0, ''), (0.2, 'DizzyStars')])
    a.rot('stars', [(0.2, 0), (0.6, 10), (1.0, -10), (1.6, 6)])
    a.pos('root', [(0, (0, 0)), (0.2, (0, 14)), (0.6, (0, 6)), (1.6, (0, -420))])
    a.rot('root', [(0, 0), (0.2, 8), (0.5, -10), (0.8, 14), (1.6, 40)])
    for part in f.index:
        if f.index[part].looks and part not in ('hitFx',):
            a.col(part, [(0, '#FFFFFFFF'), (1.1, '#FFFFFFFF'), (1.6, '#FFFFFF00')])
    a.event(0.2, 'Dizzy')

    # Fly_Down: diving, wings swept up, quick short beats
    a = f.add(Anim('Fly_Down', 0.6))
    if not witch:
        for part, sx in (('wingL', -1), ('wingR', 1)):
            a.rot(part, [(0, 26 * sx), (0.15, 6 * sx), (0.3, 26 * sx), (0.45, 6 * sx), (0.6, 26 * sx)])
        a.cycle('tail', 'rotation', [18, 24])
        a.cycle('armL', 'rotation', [-30, -36])
        a.cycle('armR', 'rotation', [30, 36])
        a.cycle('legL', 'rotation', [-12, -16])
        a.cycle('legR', 'rotation', [12, 16])
    else:
        a.cycle('broom', 'rotation', [-14, -18])
        a.cycle('hair', 'rotation', [16, 22])
        a.cycle('hat', 'rotation', [14, 20])
    a.cycle('body', 'rotation', [-6, -8])
    a.cycle('root', 'position', [(0, 0), (0, -4)])
    a.look('eyes', [(0, 'EyesSmug')])
    a.look('mouth', [(0, 'Mouth')])
    hand_over(f.animations['Hit'], f.animations['Idle'])


def figures():
    return [build_dragon(k) for k in DRAGON_NAMES] + [build_witch()]
