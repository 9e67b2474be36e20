"""The decorative animals ("Animals/<name>"): every value of `Animals` but None. Flying birds in side view (as
their icons Icons/Animals/<name>) and four walkers: the panther, the ghost, the kitty and the bunny. All face
right; the game turns them for the way back.

Every animal has Walk, Idle and Flying: the walker plays Walk while shown and Idle at its pauses; the flyer
plays Flying on its path and Idle at its rests. A walker's Flying is a bounding leap, a bird's Walk a hop.
"""
from svg import n, mix, drop, rounded_star
from style import rounded_poly, WHITE
import figures as still
import kit
from rig import Figure
from anim import Anim

BIRD_PPU = 100     # a flying bird is about 1.2 world units long
WALKER_PPU = 110   # a walker is about 1.3 world units long

FLYERS = ['AniBlackBird', 'AniBlueBird', 'AniGreyBird', 'AniWhiteBird', 'AniObsolete5']
WALKERS = ['AniObsolete1', 'AniObsolete2', 'AniObsolete3', 'AniObsolete4']
NAMES = ['AniObsolete1', 'AniObsolete2', 'AniObsolete3', 'AniObsolete4', 'AniBlackBird', 'AniBlueBird',
         'AniGreyBird', 'AniWhiteBird', 'AniObsolete5']

# "Sneaky Bond": a spy in a dinner jacket and dark glasses
BIRD_PAL = dict(still.ANIMALS)
BIRD_PAL['AniObsolete5'] = ('#7a8098', '#3a3e52', '#12141e', '#ffb020')


# ---- flying birds ------------------------------------------------------------------------------------------

def bird_body(s, kind):
    light, base, line, beak = BIRD_PAL[kind]
    g = s.rad(-10, -14, 62, [(0, light), (0.6, base), (1, mix(base, line, 0.3))])
    kit.outline(s, 'M-37 4 Q-33 -24 3 -24 Q33 -22 37 -2 Q33 24 -1 26 Q-27 26 -37 4 Z', g, line, 5)
    s.path('M-18 14 Q0 24 22 12 Q10 22 -6 22 Z', fill=mix(light, WHITE, 0.5), opacity=0.7)
    if kind == 'AniObsolete5':
        kit.outline(s, 'M14 -2 Q30 2 28 18 Q16 24 6 20 Q2 8 14 -2 Z', WHITE, line, 3)
        kit.outline(s, 'M10 6 L4 1 L4 11 Z M10 6 L16 1 L16 11 Z', '#e0202a', line, 2.5)
    s.ellipse(17, 6, 5, 3, fill=kit.CHEEK, opacity=0.5)
    kit.gloss_spot(s, -6, -16, 12, 4, -10, 0.35)


def bird_tail(s, kind):
    light, base, line, beak = BIRD_PAL[kind]
    kit.outline(s, 'M-27 10 Q-59 2 -61 -10 Q-43 -6 -27 -2 Z', base, line, 4)
    kit.outline(s, 'M-29 12 Q-57 12 -63 2 Q-45 4 -29 6 Z', mix(base, line, 0.2), line, 3.5)


def bird_wing(s, kind, far):
    light, base, line, beak = BIRD_PAL[kind]
    col = mix(light, base, 0.5) if not far else mix(base, line, 0.25)
    d = 'M6 -12 Q-16 -30 -46 -14 Q-36 -10 -40 -4 Q-28 -2 -32 4 Q-12 6 6 0 Z'
    kit.outline(s, d, col, line, 4.5)
    if not far:
        s.path('M-6 -12 Q-20 -18 -34 -12', fill='none', stroke=WHITE, stroke_width=3, stroke_linecap='round',
               opacity=0.5)


def bird_beak(s, kind, open_):
    light, base, line, beak = BIRD_PAL[kind]
    deep = mix(beak, '#000000', 0.5)
    if not open_:
        kit.outline(s, rounded_poly([(33, -10), (55, -4), (33, 4)], 3), beak, deep, 3.5)
    else:
        kit.outline(s, rounded_poly([(33, -11), (55, -10), (34, -3)], 3), beak, deep, 3.5)
        kit.outline(s, rounded_poly([(33, 0), (50, 6), (33, 6)], 2.5), beak, deep, 3.5)


def bird_eye(s, kind, look):
    light, base, line, beak = BIRD_PAL[kind]
    x, y = 21, -9
    if kind == 'AniObsolete5' and look != 'EyeClosed':
        kit.outline(s, 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            x - 9, y - 4, x + 2, y - 7, x + 11, y - 4, x + 8, y + 6, x - 6, y + 5)), '#12141e', '#12141e', 2)
        s.path('M%s %s L%s %s' % (n(x - 20), n(y - 3), n(x - 9), n(y - 3)), stroke='#12141e', stroke_width=3)
        s.path('M%s %s L%s %s' % (n(x - 5), n(y - 3), n(x + 2), n(y - 4)), stroke=WHITE, stroke_width=2,
               stroke_linecap='round', opacity=0.8)
        if look == 'EyeHappy':
            s.path('M%s %s Q%s %s %s %s' % (n(x - 6), n(y + 10), n(x), n(y + 14), n(x + 6), n(y + 10)), fill='none',
                   stroke='#12141e', stroke_width=2.5, stroke_linecap='round')
        return
    if look == 'Eye':
        s.circle(x, y, 6.5, fill=WHITE, stroke=line, stroke_width=2.5)
        s.circle(x + 2, y, 3.2, fill=kit.PUPIL)
        s.circle(x + 1, y - 1.5, 1.2, fill=WHITE)
    elif look == 'EyeClosed':
        s.path('M%s %s Q%s %s %s %s' % (n(x - 6), n(y), n(x), n(y + 5), n(x + 6), n(y)), fill='none', stroke=line,
               stroke_width=3, stroke_linecap='round')
    else:
        s.path('M%s %s Q%s %s %s %s' % (n(x - 6), n(y + 2), n(x), n(y - 6), n(x + 6), n(y + 2)), fill='none',
               stroke=line, stroke_width=3, stroke_linecap='round')


def bird_leg(s, kind, x):
    s.path('M%s 20 L%s 34' % (n(x), n(x + 2)), stroke='#7a3a00', stroke_width=6, stroke_linecap='round')
    s.path('M%s 20 L%s 34' % (n(x), n(x + 2)), stroke='#ff9a3a', stroke_width=3, stroke_linecap='round')
    s.path('M%s 35 L%s 35 M%s 35 L%s 31' % (n(x - 4), n(x + 9), n(x + 2), n(x - 3)), stroke='#7a3a00',
           stroke_width=3, stroke_linecap='round')


def build_flyer(kind):
    f = Figure('Animals/' + kind, kind, BIRD_PPU)
    f.bone('root', None, (0, 0))
    f.part('legBack', 'root', (-6, 20), -3, lambda s: bird_leg(s, kind, -6), 'LegBack')
    f.part('legFront', 'root', (6, 20), -3, lambda s: bird_leg(s, kind, 6), 'LegFront')
    f.part('body', 'root', (0, 10), 0, lambda s: bird_body(s, kind))
    f.part('wingFar', 'body', (2, -10), -2, lambda s: bird_wing(s, kind, True), 'WingFar')
    f.part('tail', 'body', (-28, 4), -1, lambda s: bird_tail(s, kind))
    f.part('beak', 'body', (34, -4), 1, lambda s: bird_beak(s, kind, False))
    f.look('beak', 'BeakOpen', lambda s: bird_beak(s, kind, True))
    f.part('eye', 'body', (21, -9), 2, lambda s: bird_eye(s, kind, 'Eye'))
    f.look('eye', 'EyeClosed', lambda s: bird_eye(s, kind, 'EyeClosed'))
    f.look('eye', 'EyeHappy', lambda s: bird_eye(s, kind, 'EyeHappy'))
    f.part('wingNear', 'body', (2, -10), 3, lambda s: bird_wing(s, kind, False), 'WingNear')
    flyer_motion(f)
    return f


def flyer_motion(f):
    # Flying: a full beat per 0.4 s; the far wing a touch behind the near one
    a = f.add(Anim('Flying', 0.4))
    a.rot('wingNear', [(0, -70), (0.2, 24), (0.4, -70)])
    a.scl('wingNear', [(0, (1, 1)), (0.1, (1, 0.7)), (0.2, (1, 1)), (0.3, (1, 0.8)), (0.4, (1, 1))])
    a.rot('wingFar', [(0, -64), (0.22, 14), (0.4, -64)])
    a.pos('body', [(0, (0, 0)), (0.2, (0, 5)), (0.4, (0, 0))])
    a.rot('body', [(0, 4), (0.2, 0), (0.4, 4)])
    a.rot('tail', [(0, -4), (0.2, 6), (0.4, -4)])
    for leg in ('legBack', 'legFront'):
        a.rot(leg, [(0, 60), (0.4, 60)])
        a.pos(leg, [(0, (-4, 8)), (0.4, (-4, 8))])
    a.look('eye', [(0, 'Eye')])

    # Idle: perched at a rest point; a look around, a peck at the ground, a blink, a tail flick
    a = f.add(Anim('Idle', 2.4))
    a.rot('body', [(0, 0), (0.6, 0), (0.75, -22), (0.85, -10), (0.95, -22), (1.1, 0), (2.4, 0)])
    a.scl('body', [(0, (1, 1)), (0.4, (1.02, 0.98)), (1.2, (1, 1)), (1.8, (1.02, 0.98)), (2.4, (1, 1))])
    a.rot('tail', [(0, 0), (1.5, 0), (1.6, 16), (1.7, -4), (1.8, 10), (1.95, 0), (2.4, 0)])
    a.rot('wingNear', [(0, 0), (1.5, 0), (1.6, -16), (1.75, 0), (2.4, 0)])
    a.look('eye', [(0, 'Eye'), (0.4, 'EyeClosed'), (0.5, 'Eye'), (1.15, 'EyeHappy'), (1.5, 'Eye'), (2.0, 'EyeClosed'),
                   (2.1, 'Eye')])
    a.look('beak', [(0, 'Beak'), (1.9, 'BeakOpen'), (2.1, 'Beak')])

    # Walk: little hops along the ground, head bobbing
    a = f.add(Anim('Walk', 0.5))
    a.pos('body', [(0, (0, 0)), (0.12, (0, 8)), (0.25, (0, 0)), (0.37, (0, 8)), (0.5, (0, 0))])
    a.scl('body', [(0, (1.05, 0.95)), (0.12, (0.96, 1.05)), (0.25, (1.05, 0.95)), (0.37, (0.96, 1.05)),
                   (0.5, (1.05, 0.95))])
    a.rot('body', [(0, 0), (0.12, 6), (0.25, 0), (0.37, 6), (0.5, 0)])
    a.rot('legFront', [(0, -20), (0.25, 20), (0.5, -20)])
    a.rot('legBack', [(0, 20), (0.25, -20), (0.5, 20)])
    a.pos('legFront', [(0, (0, 0)), (0.12, (0, 5)), (0.25, (0, 0)), (0.5, (0, 0))])
    a.pos('legBack', [(0, (0, 0)), (0.25, (0, 0)), (0.37, (0, 5)), (0.5, (0, 0))])
    a.rot('tail', [(0, 0), (0.12, -8), (0.25, 0), (0.37, -8), (0.5, 0)])
    a.rot('wingNear', [(0, 0), (0.12, -8), (0.25, 0), (0.37, -8), (0.5, 0)])
    a.look('eye', [(0, 'Eye')])


# ---- walkers -----------------------------------------------------------------------------------------------

# fur, light, line, accent (eyes or nose)
WALKER_PAL = {
    'AniObsolete1': ('#4a4668', '#8a86a8', '#16142a', '#ffd02a'),   # Panther
    'AniObsolete3': ('#ffb468', '#fff0dc', '#6a3010', '#ff9ab0'),   # Kitty
    'AniObsolete4': ('#f4f0fa', '#ffffff', '#5a4a72', '#ffa8c8'),   # Bunny
    'AniObsolete2': ('#f4f6ff', '#ffffff', '#5a5a8a', '#b8c4ff'),   # Ghost
}


def cat_head(s, kind, cx, cy):
    fur, light, line, accent = WALKER_PAL[kind]
    for sx, dx in ((-1, -14), (1, 12)):
        pts = [(cx + dx - 8, cy - 18), (cx + dx + sx * 2 + (2 if sx > 0 else -2), cy - 42), (cx + dx + 10, cy - 20)]
        kit.outline(s, rounded_poly(pts, 4), fur, line, 4)
        ip = [(cx + dx - 3, cy - 20), (cx + dx + sx * 1 + (1 if sx > 0 else -1), cy - 34), (cx + dx + 5, cy - 21)]
        s.path(rounded_poly(ip, 2), fill=accent if kind == 'AniObsolete3' else '#8a4a9a')
    g = kit.shade(s, cx, cy, 28, fur, line)
    kit.outline(s, kit.blob(cx, cy, 27, 24, 1.0, 0.95), g, line, 4.5)
    s.ellipse(cx + 12, cy + 9, 13, 9, fill=light)
    s.path(rounded_poly([(cx + 18, cy + 2), (cx + 26, cy + 2), (cx + 22, cy + 7)], 2), fill=line)
    s.path('M%s %s Q%s %s %s %s' % (n(cx + 14), n(cy + 12), n(cx + 18), n(cy + 16), n(cx + 22), n(cy + 12)),
           fill='none', stroke=line, stroke_width=2.5, stroke_linecap='round')
    for k in (0, 1):
        s.path('M%s %s l%s %s' % (n(cx + 26), n(cy + 6 + k * 5), n(12), n(-2 + k * 5)), stroke=line if kind !=
               'AniObsolete1' else '#8a86a8', stroke_width=2, stroke_linecap='round')
    s.ellipse(cx + 2, cy + 10, 5, 3, fill=kit.CHEEK, opacity=0.5)
    kit.gloss_spot(s, cx - 10, cy - 14, 9, 4, -15, 0.35)


def cat_eyes(s, kind, cx, cy, look):
    fur, light, line, accent = WALKER_PAL[kind]
    iris = accent if kind == 'AniObsolete1' else kit.PUPIL
    for ex, r in ((cx + 2, 1.0), (cx + 20, 0.85)):
        if look == 'Eyes':
            if kind == 'AniObsolete1':
                s.ellipse(ex, cy - 3, 6 * r, 7.5 * r, fill=iris, stroke=line, stroke_width=2)
                s.ellipse(ex + 1, cy - 3, 2 * r, 5.5 * r, fill='#16142a')
            else:
                s.ellipse(ex, cy - 3, 5.5 * r, 7 * r, fill=iris)
            s.circle(ex - 1.5 * r, cy - 6 * r, 2 * r, fill=WHITE)
        elif look == 'EyesClosed':
            s.path('M%s %s Q%s %s %s %s' % (n(ex - 6 * r), n(cy - 3), n(ex), n(cy + 2), n(ex + 6 * r), n(cy - 3)),
                   fill='none', stroke=line if kind != 'AniObsolete1' else '#16142a', stroke_width=3,
                   stroke_linecap='round')
        else:
            s.path('M%s %s Q%s %s %s %s' % (n(ex - 6 * r), n(cy - 1), n(ex), n(cy - 8), n(ex + 6 * r), n(cy - 1)),
                   fill='none', stroke=line if kind != 'AniObsolete1' else '#16142a', stroke_width=3,
                   stroke_linecap='round')


def quad_leg(s, kind, x, far):
    fur, light, line, accent = WALKER_PAL[kind]
    col = fur if not far else mix(fur, line, 0.25)
    s.rect(x - 7, -30, 14, 28, rx=7, fill=col, stroke=line, stroke_width=4)
    s.ellipse(x + 2, -4, 10, 6, fill=col if kind != 'AniObsolete3' else light, stroke=line, stroke_width=4)


def quad_body(s, kind):
    fur, light, line, accent = WALKER_PAL[kind]
    g = s.rad(-8, -50, 56, [(0, mix(fur, WHITE, 0.3)), (0.6, fur), (1, mix(fur, line, 0.3))])
    kit.outline(s, kit.blob(0, -36, 42, 20, 1.05, 1.0), g, line, 4.5)
    s.path('M-20 -22 Q0 -14 24 -22 Q8 -18 -10 -18 Z', fill=light, opacity=0.8)
    if kind == 'AniObsolete3':
        for x in (-18, -6, 6):
            s.path('M%s -54 Q%s -46 %s -40' % (n(x), n(x + 3), n(x)), fill='none', stroke=mix(fur, line, 0.4),
                   stroke_width=3, stroke_linecap='round')
    kit.gloss_spot(s, -12, -48, 14, 4, -4, 0.3)


def quad_tail(s, kind):
    fur, light, line, accent = WALKER_PAL[kind]
    d = 'M-36 -42 Q-62 -44 -58 -72 Q-56 -84 -46 -84'
    s.path(d, fill='none', stroke=line, stroke_width=17, stroke_linecap='round')
    s.path(d, fill='none', stroke=fur, stroke_width=9, stroke_linecap='round')
    if kind == 'AniObsolete3':
        s.circle(-46, -84, 4.5, fill=light)


def build_quad(kind):
    f = Figure('Animals/' + kind, kind, WALKER_PPU)
    f.bone('root', None, (0, 0))
    f.part('shadow', 'root', (0, 0), -20, lambda s: s.ellipse(0, 0, 50, 7, fill='#000000', opacity=0.16))
    f.part('legFrontFar', 'root', (30, -30), -3, lambda s: quad_leg(s, kind, 30, True), 'LegFrontFar')
    f.part('legBackFar', 'root', (-22, -30), -3, lambda s: quad_leg(s, kind, -22, True), 'LegBackFar')
    f.part('body', 'root', (0, -30), 0, lambda s: quad_body(s, kind))
    f.part('tail', 'body', (-36, -42), -1, lambda s: quad_tail(s, kind))
    f.part('legFrontNear', 'root', (22, -30), 2, lambda s: quad_leg(s, kind, 22, False), 'LegFrontNear')
    f.part('legBackNear', 'root', (-30, -30), 2, lambda s: quad_leg(s, kind, -30, False), 'LegBackNear')
    f.part('head', 'body', (40, -48), 5, lambda s: cat_head(s, kind, 48, -66))
    f.part('eyes', 'head', (59, -69), 6, lambda s: cat_eyes(s, kind, 48, -66, 'Eyes'))
    f.look('eyes', 'EyesClosed', lambda s: cat_eyes(s, kind, 48, -66, 'EyesClosed'))
    f.look('eyes', 'EyesHappy', lambda s: cat_eyes(s, kind, 48, -66, 'EyesHappy'))
    quad_motion(f)
    return f


def quad_motion(f):
    # Walk: diagonal legs move together, the body bobs twice a stride, the tail swings
    a = f.add(Anim('Walk', 0.6))
    for leg, ph in (('legFrontNear', 0), ('legBackFar', 0), ('legFrontFar', 0.5), ('legBackNear', 0.5)):
        a.cycle(leg, 'rotation', [22, -22], phase=ph)
        a.cycle(leg, 'position', [(0, 0), (0, 0), (0, 6), (0, 0)], phase=ph)
    a.cycle('body', 'position', [(0, 0), (0, 4)] * 2)
    a.cycle('body', 'rotation', [0, 2, 0, -2])
    a.cycle('head', 'rotation', [2, -2] * 2)
    a.cycle('tail', 'rotation', [0, 10, 0, -10])
    a.look('eyes', [(0, 'Eyes')])

    # Idle: standing still at a pause: breathing, a tail swish, a blink, a tilt of the head
    a = f.add(Anim('Idle', 2.4))
    a.scl('body', [(0, (1, 1)), (0.6, (1.01, 1.03)), (1.2, (1, 1)), (1.8, (1.01, 1.03)), (2.4, (1, 1))])
    a.rot('tail', [(0, 0), (0.8, 14), (1.6, -8), (2.4, 0)])
    a.rot('head', [(0, 0), (0.8, 0), (1.0, 10), (1.8, 10), (2.1, 0), (2.4, 0)])
    a.look('eyes', [(0, 'Eyes'), (0.5, 'EyesClosed'), (0.62, 'Eyes'), (1.2, 'EyesHappy'), (1.7, 'Eyes')])

    # Flying: a bounding leap, stretched out at the top, gathered on the ground
    a = f.add(Anim('Flying', 0.7))
    a.pos('root', [(0, (0, 0)), (0.35, (0, 34)), (0.7, (0, 0))])
    a.rot('root', [(0, 0), (0.15, 8), (0.35, 0), (0.55, -8), (0.7, 0)])
    a.scl('body', [(0, (0.94, 1.06)), (0.35, (1.08, 0.94)), (0.62, (0.94, 1.06)), (0.7, (0.94, 1.06))])
    for leg, front in (('legFrontNear', True), ('legFrontFar', True), ('legBackNear', False), ('legBackFar', False)):
        out = 50 if front else -50
        a.rot(leg, [(0, 0), (0.35, out), (0.6, 0), (0.7, 0)])
    a.pos('shadow', [(0, (0, 0)), (0.35, (0, -34)), (0.7, (0, 0))])
    a.scl('shadow', [(0, (1, 1)), (0.35, (0.7, 0.7)), (0.7, (1, 1))])
    a.rot('tail', [(0, 0), (0.35, -20), (0.7, 0)])
    a.look('eyes', [(0, 'EyesHappy')])


def bunny_draw_body(s, kind):
    fur, light, line, accent = WALKER_PAL[kind]
    g = kit.shade(s, -4, -40, 34, fur, line, 0.5, 0.15)
    kit.outline(s, kit.blob(-2, -32, 32, 26, 1.0, 0.95), g, line, 4.5)
    s.ellipse(8, -22, 14, 10, fill=light)
    s.circle(-34, -40, 10, fill=WHITE, stroke=line, stroke_width=4)


def bunny_head(s, kind):
    fur, light, line, accent = WALKER_PAL[kind]
    g = kit.shade(s, 28, -66, 24, fur, line, 0.5, 0.15)
    kit.outline(s, kit.blob(30, -62, 22, 20, 1.0, 0.95), g, line, 4.5)
    s.ellipse(42, -56, 9, 7, fill=light)
    s.ellipse(49, -60, 3, 2.5, fill=accent, stroke=line, stroke_width=1.5)
    s.ellipse(30, -52, 5, 3, fill=kit.CHEEK, opacity=0.5)
    kit.gloss_spot(s, 22, -74, 7, 3, -15, 0.4)


def bunny_ear(s, kind, far):
    fur, light, line, accent = WALKER_PAL[kind]
    col = fur if not far else mix(fur, line, 0.15)
    dx = -6 if far else 0
    kit.outline(s, 'M%s -76 Q%s -120 %s -116 Q%s -112 %s -74 Z' % tuple(n(v) for v in (
        18 + dx, 4 + dx, 14 + dx, 26 + dx, 28 + dx)), col, line, 4)
    if not far:
        s.path('M20 -80 Q12 -110 16 -108 Q22 -106 24 -80 Z', fill=accent)


def bunny_eyes(s, kind, look):
    fur, light, line, accent = WALKER_PAL[kind]
    x, y = 36, -66
    if look == 'Eyes':
        s.ellipse(x, y, 5, 6.5, fill=kit.PUPIL)
        s.circle(x - 1.5, y - 2.5, 1.8, fill=WHITE)
    elif look == 'EyesClosed':
        s.path('M%s %s Q%s %s %s %s' % (n(x - 5), n(y), n(x), n(y + 4), n(x + 5), n(y)), fill='none',
               stroke=kit.PUPIL, stroke_width=3, stroke_linecap='round')
    else:
        s.path('M%s %s Q%s %s %s %s' % (n(x - 5), n(y + 2), n(x), n(y - 5), n(x + 5), n(y + 2)), fill='none',
               stroke=kit.PUPIL, stroke_width=3, stroke_linecap='round')


def bunny_foot(s, kind, far):
    fur, light, line, accent = WALKER_PAL[kind]
    col = fur if not far else mix(fur, line, 0.15)
    kit.outline(s, kit.blob(-10, -8, 18, 8, 1.0, 0.9), col, line, 4)


def bunny_paw(s, kind):
    fur, light, line, accent = WALKER_PAL[kind]
    s.rect(16, -22, 11, 20, rx=5.5, fill=fur, stroke=line, stroke_width=4)


def build_bunny(kind):
    f = Figure('Animals/' + kind, kind, WALKER_PPU)
    f.bone('root', None, (0, 0))
    f.part('shadow', 'root', (0, 0), -20, lambda s: s.ellipse(0, 0, 44, 7, fill='#000000', opacity=0.16))
    f.part('footFar', 'root', (-8, -12), -3, lambda s: bunny_foot(s, kind, True), 'FootFar')
    f.part('body', 'root', (0, -14), 0, lambda s: bunny_draw_body(s, kind))
    f.part('pawNear', 'body', (21, -20), 2, lambda s: bunny_paw(s, kind), 'Paw')
    f.part('footNear', 'root', (-4, -12), 3, lambda s: bunny_foot(s, kind, False), 'FootNear')
    f.part('head', 'body', (22, -46), 5, lambda s: bunny_head(s, kind))
    f.part('earFar', 'head', (18, -76), 4, lambda s: bunny_ear(s, kind, True), 'EarFar')
    f.part('earNear', 'head', (24, -76), 6, lambda s: bunny_ear(s, kind, False), 'EarNear')
    f.part('eyes', 'head', (36, -66), 6, lambda s: bunny_eyes(s, kind, 'Eyes'))
    f.look('eyes', 'EyesClosed', lambda s: bunny_eyes(s, kind, 'EyesClosed'))
    f.look('eyes', 'EyesHappy', lambda s: bunny_eyes(s, kind, 'EyesHappy'))

    # Walk: small hops, ears trailing
    a = f.add(Anim('Walk', 0.6))
    a.pos('root', [(0, (0, 0)), (0.08, (0, 0)), (0.3, (0, 18)), (0.52, (0, 0)), (0.6, (0, 0))])
    a.scl('body', [(0, (1.08, 0.92)), (0.12, (0.94, 1.08)), (0.3, (1, 1)), (0.52, (1.08, 0.92)), (0.6, (1.08, 0.92))])
    a.rot('body', [(0, 0), (0.12, 10), (0.3, 0), (0.45, -6), (0.6, 0)])
    a.rot('footNear', [(0, 0), (0.12, -30), (0.3, -10), (0.5, 0), (0.6, 0)])
    a.rot('footFar', [(0, 0), (0.14, -26), (0.3, -10), (0.5, 0), (0.6, 0)])
    a.pos('shadow', [(0, (0, 0)), (0.08, (0, 0)), (0.3, (0, -18)), (0.52, (0, 0)), (0.6, (0, 0))])
    a.scl('shadow', [(0, (1, 1)), (0.3, (0.8, 0.8)), (0.6, (1, 1))])
    a.rot('earNear', [(0, 0), (0.2, 18), (0.45, -6), (0.6, 0)])
    a.rot('earFar', [(0, 0), (0.22, 16), (0.47, -6), (0.6, 0)])
    a.look('eyes', [(0, 'Eyes')])

    # Idle: sniffing, an ear flick, a blink
    a = f.add(Anim('Idle', 2.0))
    a.rot('head', [(0, 0), (0.2, 3), (0.3, 0), (0.4, 3), (0.5, 0), (2.0, 0)])
    a.scl('body', [(0, (1, 1)), (1.0, (1.02, 1.03)), (2.0, (1, 1))])
    a.rot('earNear', [(0, 0), (1.2, 0), (1.3, -14), (1.45, 4), (1.6, 0), (2.0, 0)])
    a.rot('earFar', [(0, 0), (2.0, 0)])
    a.look('eyes', [(0, 'Eyes'), (0.8, 'EyesClosed'), (0.92, 'Eyes')])

    # Flying: a big leap
    a = f.add(Anim('Flying', 0.8))
    a.pos('root', [(0, (0, 0)), (0.4, (0, 44)), (0.8, (0, 0))])
    a.rot('root', [(0, 0), (0.15, 14), (0.4, 0), (0.65, -10), (0.8, 0)])
    a.scl('body', [(0, (1.08, 0.92)), (0.15, (0.92, 1.1)), (0.4, (1, 1)), (0.72, (1.08, 0.92)), (0.8, (1.08, 0.92))])
    a.rot('footNear', [(0, 0), (0.15, -50), (0.5, -20), (0.75, 0), (0.8, 0)])
    a.rot('footFar', [(0, 0), (0.17, -46), (0.5, -20), (0.75, 0), (0.8, 0)])
    a.rot('pawNear', [(0, 0), (0.4, 40), (0.75, 0), (0.8, 0)])
    a.pos('shadow', [(0, (0, 0)), (0.4, (0, -44)), (0.8, (0, 0))])
    a.scl('shadow', [(0, (1, 1)), (0.4, (0.6, 0.6)), (0.8, (1, 1))])
    a.rot('earNear', [(0, 0), (0.25, 30), (0.6, -10), (0.8, 0)])
    a.rot('earFar', [(0, 0), (0.27, 28), (0.62, -10), (0.8, 0)])
    a.look('eyes', [(0, 'EyesHappy')])
    return f


def ghost_body(s, kind):
    fur, light, line, accent = WALKER_PAL[kind]
    g = s.rad(-12, -70, 70, [(0, '#ffffff'), (0.6, fur), (1, accent)])
    d = 'M-34 -28 Q-38 -92 0 -94 Q38 -92 34 -28 Q30 -14 22 -22 Q14 -10 6 -22 Q-2 -10 -10 -22 Q-18 -10 -26 -22 ' \
        'Q-32 -14 -34 -28 Z'
    kit.outline(s, d, g, line, 4.5)
    kit.cheeks(s, 0, -52, 20, 6, 4, 0.6)
    s.path('M-6 -46 Q0 -40 6 -46', fill='none', stroke=line, stroke_width=3, stroke_linecap='round')
    kit.gloss_spot(s, -14, -80, 10, 5, -20, 0.7)


def ghost_arm(s, kind, sx):
    fur, light, line, accent = WALKER_PAL[kind]
    kit.outline(s, 'M%s -60 Q%s -62 %s -50 Q%s -44 %s -52 Z' % tuple(n(v) for v in (
        sx * 30, sx * 48, sx * 50, sx * 42, sx * 32)), fur, line, 4)


def ghost_eyes(s, kind, look):
    if look == 'Eyes':
        kit.eyes_open(s, 0, -62, 12, 5.5, 7.5)
    elif look == 'EyesClosed':
        kit.eyes_closed(s, 0, -62, 12, 5.5, kit.PUPIL, 3.5)
    else:
        kit.eyes_happy(s, 0, -61, 12, 5.5, kit.PUPIL, 3.5)


def build_ghost(kind):
    f = Figure('Animals/' + kind, kind, WALKER_PPU)
    f.bone('root', None, (0, 0))
    f.part('shadow', 'root', (0, 0), -20, lambda s: s.ellipse(0, 0, 32, 6, fill='#000000', opacity=0.12))
    f.part('body', 'root', (0, -26), 0, lambda s: ghost_body(s, kind))
    f.part('armBack', 'body', (-30, -56), -1, lambda s: ghost_arm(s, kind, -1), 'ArmBack')
    f.part('armFront', 'body', (30, -56), 2, lambda s: ghost_arm(s, kind, 1), 'ArmFront')
    f.part('eyes', 'body', (0, -62), 3, lambda s: ghost_eyes(s, kind, 'Eyes'))
    f.look('eyes', 'EyesClosed', lambda s: ghost_eyes(s, kind, 'EyesClosed'))
    f.look('eyes', 'EyesHappy', lambda s: ghost_eyes(s, kind, 'EyesHappy'))

    # Walk: gliding along, the hem rippling, arms paddling
    a = f.add(Anim('Walk', 1.2))
    a.cycle('body', 'position', [(0, 10), (0, 16)])
    a.cycle('body', 'rotation', [-6, -10])
    a.cycle('body', 'scale', [(1, 1), (1.04, 0.97), (1, 1), (0.97, 1.03)])
    a.cycle('armFront', 'rotation', [0, 24])
    a.cycle('armBack', 'rotation', [0, -24], phase=0.5)
    a.cycle('shadow', 'scale', [(0.9, 0.9), (0.8, 0.8)])
    a.look('eyes', [(0, 'Eyes'), (0.7, 'EyesClosed'), (0.8, 'Eyes')])

    # Idle: bobbing in place
    a = f.add(Anim('Idle', 2.0))
    a.cycle('body', 'position', [(0, 8), (0, 16)])
    a.cycle('body', 'scale', [(1, 1), (0.98, 1.03)])
    a.cycle('armFront', 'rotation', [0, 10])
    a.cycle('armBack', 'rotation', [0, -10])
    a.cycle('shadow', 'scale', [(0.9, 0.9), (0.75, 0.75)])
    a.look('eyes', [(0, 'Eyes'), (1.2, 'EyesClosed'), (1.32, 'Eyes')])

    # Flying: a playful swoop up and down
    a = f.add(Anim('Flying', 1.0))
    a.pos('body', [(0, (0, 10)), (0.5, (0, 40)), (1.0, (0, 10))])
    a.rot('body', [(0, -12), (0.25, 4), (0.5, -12), (0.75, -20), (1.0, -12)])
    a.scl('body', [(0, (0.95, 1.06)), (0.5, (1.05, 0.96)), (1.0, (0.95, 1.06))])
    a.cycle('armFront', 'rotation', [0, 40])
    a.cycle('armBack', 'rotation', [0, -40])
    a.cycle('shadow', 'scale', [(0.9, 0.9), (0.5, 0.5)])
    a.look('eyes', [(0, 'EyesHappy')])
    return f


def figures():
    out = []
    for k in NAMES:
        if k in FLYERS:
            out.append(build_flyer(k))
        elif k == 'AniObsolete4':
            out.append(build_bunny(k))
        elif k == 'AniObsolete2':
            out.append(build_ghost(k))
        else:
            out.append(build_quad(k))
    return out
