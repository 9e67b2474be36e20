"""The baby birds ("BabyBirds/<look>"), one rig per baby-bird look, drawn to match their icons
(Icons/BabyBirds/<look>): a round chick with little wings, a curl on top and orange feet.

Every look shares one skeleton and one box per part, so any look's rig can wear any other look: each rig has
"IdleInBubble-" + every look, which dresses the bird in that look and shrinks it (0.64) to sit inside a trapped
bubble with its wings folded. The freed bird plays Fly_Down (and Flying) on its way, Hit at the dragon (looped
at 1.2x), Idle once landed, Happy on a win, Sad on a loss.
"""
from svg import n, mix, drop
from style import rounded_poly, WHITE
import figures as still
import kit
from rig import Figure, cropped
from anim import Anim, hand_over

PPU = 125          # a freed bird is about 0.75 world units across, a little smaller than a bubble
LOOKS = ['BirdyPink', 'BirdyLightGreen', 'BirdyPurple', 'BirdyOragne', 'BirdyDarkGreen', 'BirdyRed', 'BirdyYellow',
         'BirdyGreen', 'DragonBlackBird', 'DragonPumpkinBird']
BUBBLE_SCALE = 0.64


def pal(look):
    light, base, line = still.BIRDS[look]
    return light, base, line


def draw_body(s, look):
    light, base, line = pal(look)
    g = s.rad(-14, -18, 64, [(0, light), (0.55, base), (1, mix(base, line, 0.35))])
    s.ellipse(0, 0, 44, 40, fill=g, stroke=line, stroke_width=5)
    s.ellipse(0, 14, 26, 20, fill=mix(light, WHITE, 0.5), opacity=0.9)
    if look == 'DragonBlackBird':
        s.path('M-36 -10 Q0 -26 36 -10 Q0 6 -36 -10 Z', fill='#e0202a', stroke=line, stroke_width=3)
        s.path('M33 -10 L50 -20 M33 -9 L50 -4', stroke='#e0202a', stroke_width=5, stroke_linecap='round')
    if look == 'DragonPumpkinBird':
        for dx in (-18, 0, 18):
            s.path('M%s %s Q%s %s %s %s' % (n(dx), n(-38), n(dx * 1.6), n(0), n(dx), n(38)), fill='none',
                   stroke=line, stroke_width=2.5, opacity=0.35)
    kit.cheeks(s, 0, 6, 28, 6, 4)
    kit.gloss_spot(s, -18, -26, 12, 5, -20, 0.4)


def draw_tuft(s, look):
    light, base, line = pal(look)
    if look == 'DragonPumpkinBird':
        s.path('M-2 -38 Q-4 -48 2 -54', fill='none', stroke='#1c5a10', stroke_width=6, stroke_linecap='round')
        kit.outline(s, 'M2 -52 Q16 -62 28 -52 Q16 -42 2 -52 Z', '#5ec43a', '#1c5a10', 3)
    else:
        s.path('M-6 -38 Q-4 -54 6 -54', fill='none', stroke=line, stroke_width=5, stroke_linecap='round')
        s.path('M2 -39 Q6 -50 14 -48', fill='none', stroke=line, stroke_width=4, stroke_linecap='round')


def draw_wing(s, look, sx):
    light, base, line = pal(look)
    g = s.rad(sx * 46, -6, 26, [(0, mix(base, WHITE, 0.3)), (1, mix(base, line, 0.2))])
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        sx * 36, -6, sx * 60, -16, sx * 62, 4, sx * 60, 14, sx * 50, 13, sx * 42, 16, sx * 36, 10))
    kit.outline(s, d, g, line, 4)
    s.path('M%s %s Q%s %s %s %s' % (n(sx * 44), n(4), n(sx * 52), n(2), n(sx * 56), n(8)), fill='none',
           stroke=line, stroke_width=2, opacity=0.5, stroke_linecap='round')


def draw_feet(s):
    for sx in (-1, 1):
        x = sx * 13
        s.path('M%s 34 L%s 44' % (n(x), n(x)), stroke='#7a3a00', stroke_width=7, stroke_linecap='round')
        s.path('M%s 34 L%s 44' % (n(x), n(x)), stroke='#ffb020', stroke_width=3.5, stroke_linecap='round')
        kit.outline(s, 'M%s 42 Q%s 40 %s 48 Q%s 51 %s 48 Q%s 40 %s 42 Z' % tuple(n(v) for v in (
            x - 8, x, x + 9, x, x - 9, x - 2, x - 8)), '#ffb020', '#7a3a00', 3)


EYE_LOOKS = ('Eyes', 'EyesClosed', 'EyesHappy', 'EyesCry', 'EyesAngry', 'EyesShut', 'EyesUp')


def draw_eyes(s, look, kind):
    light, base, line = pal(look)
    masked = look == 'DragonBlackBird'
    white, dark = (WHITE, kit.PUPIL) if masked else (kit.PUPIL, WHITE)
    if kind in ('Eyes', 'EyesUp', 'EyesAngry'):
        off = (1, -3) if kind == 'EyesUp' else (0, 0)
        for sx in (-1, 1):
            x, y = sx * 15 + off[0], -8 + off[1]
            s.ellipse(x, y, 7, 9, fill=white, stroke=kit.PUPIL if masked else None, stroke_width=2 if masked else None)
            s.circle(x + (1.5 if masked else -2), y - 2, 3 if not masked else 3.4, fill=dark)
            if not masked:
                s.circle(x + 2.5, y + 3, 1.4, fill=WHITE)
        if kind == 'EyesAngry':
            kit.brows(s, 0, -22, 15, False, kit.PUPIL if not masked else '#100e1e', 4, 8)
    elif kind == 'EyesClosed':
        kit.eyes_closed(s, 0, -7, 15, 7, kit.PUPIL, 4)
    elif kind == 'EyesHappy':
        kit.eyes_happy(s, 0, -6, 15, 7, kit.PUPIL, 4.5)
    elif kind == 'EyesCry':
        for sx in (-1, 1):
            x = sx * 15
            s.path('M%s %s Q%s %s %s %s' % (n(x - 8), n(-6), n(x), n(-14), n(x + 8), n(-6)), fill='none',
                   stroke=kit.PUPIL, stroke_width=4, stroke_linecap='round')
            s.path('M%s -4 Q%s 6 %s 14' % (n(x + sx * 5), n(x + sx * 9), n(x + sx * 6)), fill='none',
                   stroke=kit.TEAR, stroke_width=5, stroke_linecap='round', opacity=0.9)
            s.path(drop(x + sx * 6, 18, 4.5), fill=kit.TEAR, stroke=kit.TEAR_LINE, stroke_width=1.2)
    elif kind == 'EyesShut':
        kit.eyes_shut(s, 0, -8, 15, 7, kit.PUPIL, 4)


def draw_beak(s, look, kind):
    if kind == 'Beak':
        s.path(rounded_poly([(-9, 2), (9, 2), (0, 14)], 3), fill='#ffb020', stroke='#7a3a00', stroke_width=3,
               stroke_linejoin='round')
    else:  # open: a chirp
        s.path(rounded_poly([(-10, 0), (10, 0), (0, 8)], 2.5), fill='#ffb020', stroke='#7a3a00', stroke_width=3,
               stroke_linejoin='round')
        s.path('M-7 9 Q0 20 7 9 Z', fill='#c0402a', stroke='#7a3a00', stroke_width=3, stroke_linejoin='round')
        s.path(rounded_poly([(-8, 10), (8, 10), (0, 17)], 2.5), fill='#ffb020', stroke='#7a3a00', stroke_width=3,
               stroke_linejoin='round')


# part name -> (parent, joint, order, [(look name, drawing(s, bird look))])
def part_table():
    return [
        ('body', 'root', (0, 0), 0, [('Body', draw_body)]),
        ('feet', 'body', (0, 34), -2, [('Feet', lambda s, L: draw_feet(s))]),
        ('tuft', 'body', (-2, -38), -1, [('Tuft', draw_tuft)]),
        ('wingL', 'body', (-37, -2), 2, [('WingL', lambda s, L: draw_wing(s, L, -1))]),
        ('wingR', 'body', (37, -2), 2, [('WingR', lambda s, L: draw_wing(s, L, 1))]),
        ('eyes', 'body', (0, -8), 3, [(k, lambda s, L, k=k: draw_eyes(s, L, k)) for k in EYE_LOOKS]),
        ('beak', 'body', (0, 6), 3, [(k, lambda s, L, k=k: draw_beak(s, L, k)) for k in ('Beak', 'BeakOpen')]),
    ]


def build_all():
    figs = []
    for look in LOOKS:
        f = Figure('BabyBirds/' + look, look, PPU)
        f.bone('root', None, (0, 0))
        for name, parent, at, order, looks in part_table():
            rest, draw = looks[0]
            f.part(name, parent, at, order, lambda s, d=draw, L=look: d(s, L), rest)
            for other, d2 in looks[1:]:
                f.look(name, other, lambda s, d=d2, L=look: d(s, L))
        figs.append(f)
    # One box per part across every look, so a look's sprites fit any bird's skeleton.
    for name, *_ in part_table():
        box = cropped([c for f in figs for c in f.index[name].looks.values()])
        for f in figs:
            f.index[name].box = box
    every = {sprite for f in figs for p in f.parts for sprite in p.looks}
    for f in figs:
        f.borrowed = every
        animate(f)
    return figs


# ---- motion ------------------------------------------------------------------------------------------------

def wings(a, keys_l, curve='smooth'):
    """Both wings with mirrored angles: positive lifts them."""
    a.rot('wingL', [(t, -v) for t, v in keys_l], curve)
    a.rot('wingR', [(t, v) for t, v in keys_l], curve)


def flap_cycle(a, beats, up=55, down=-25):
    d = a.duration
    keys = []
    for i in range(beats):
        t0 = d * i / beats
        keys += [(t0, up), (t0 + d / beats * 0.5, down)]
    wings(a, keys + [(d, up)])


def bubble_idle(a, look):
    """Floating in a bubble: a slow sway, wings folded, a blink, a look up and a little peep."""
    d = a.duration
    a.scl('root', [(0, (BUBBLE_SCALE, BUBBLE_SCALE)), (d * 0.25, (BUBBLE_SCALE * 1.03, BUBBLE_SCALE * 0.97)),
                   (d * 0.5, (BUBBLE_SCALE, BUBBLE_SCALE)), (d * 0.75, (BUBBLE_SCALE * 1.03, BUBBLE_SCALE * 0.97)),
                   (d, (BUBBLE_SCALE, BUBBLE_SCALE))])
    a.rot('root', [(0, 0), (d * 0.25, 6), (d * 0.75, -6), (d, 0)])
    a.pos('root', [(0, (0, 0)), (d * 0.25, (1.5, 2)), (d * 0.5, (0, 3)), (d * 0.75, (-1.5, 2)), (d, (0, 0))])
    wings(a, [(0, -20), (d * 0.45, -20), (d * 0.5, -4), (d * 0.55, -20), (d * 0.6, -4), (d * 0.65, -20), (d, -20)])
    a.rot('tuft', [(0, 0), (d * 0.3, -8), (d * 0.7, 8), (d, 0)])
    sprite = lambda k: 'Rigs/%s/%s' % (look, k)  # noqa: E731
    a.look('body', [(0, sprite('Body'))])
    a.look('feet', [(0, sprite('Feet'))])
    a.look('tuft', [(0, sprite('Tuft'))])
    a.look('wingL', [(0, sprite('WingL'))])
    a.look('wingR', [(0, sprite('WingR'))])
    a.look('eyes', [(0, sprite('Eyes')), (d * 0.3, sprite('EyesClosed')), (d * 0.35, sprite('Eyes')),
                    (d * 0.55, sprite('EyesUp')), (d * 0.8, sprite('Eyes'))])
    a.look('beak', [(0, sprite('Beak')), (d * 0.5, sprite('BeakOpen')), (d * 0.62, sprite('Beak'))])
    a.pos('feet', [(0, (0, 4)), (d, (0, 4))])


def animate(f):
    # Idle: landed beside the character. Breathing, a blink, a wing flutter and a glance around.
    a = f.add(Anim('Idle', 2.0))
    a.scl('body', [(0, (1, 1)), (0.5, (1.04, 0.96)), (1.0, (1, 1)), (1.5, (1.04, 0.96)), (2.0, (1, 1))])
    a.pos('body', [(0, (0, 0)), (0.5, (0, -1.5)), (1.0, (0, 0)), (1.5, (0, -1.5)), (2.0, (0, 0))])
    wings(a, [(0, 0), (1.2, 0), (1.28, 40), (1.36, 0), (1.44, 40), (1.52, 0), (2.0, 0)])
    a.rot('tuft', [(0, 0), (0.6, 10), (1.3, -8), (2.0, 0)])
    a.rot('body', [(0, 0), (0.7, 5), (1.6, -4), (2.0, 0)])
    a.look('eyes', [(0, 'Eyes'), (0.8, 'EyesClosed'), (0.9, 'Eyes'), (1.6, 'EyesUp'), (1.9, 'Eyes')])
    a.look('beak', [(0, 'Beak'), (1.3, 'BeakOpen'), (1.45, 'Beak')])

    # Fly_Down: flapping hard on the way down (and hovering after landing until the level calms down)
    for name, d, tilt in (('Fly_Down', 0.32, -6), ('Flying', 0.4, 8)):
        a = f.add(Anim(name, d))
        flap_cycle(a, 1, 60, -30)
        a.pos('body', [(0, (0, 0)), (d * 0.5, (0, 6)), (d, (0, 0))])
        a.scl('body', [(0, (0.97, 1.04)), (d * 0.5, (1.04, 0.96)), (d, (0.97, 1.04))])
        a.rot('body', [(0, tilt), (d, tilt)])
        a.rot('feet', [(0, 8), (d * 0.5, -6), (d, 8)])
        a.pos('feet', [(0, (0, -2)), (d, (0, -2))])
        a.rot('tuft', [(0, -12), (d * 0.5, 6), (d, -12)])
        a.look('eyes', [(0, 'Eyes' if name == 'Flying' else 'EyesUp')])
        a.look('beak', [(0, 'Beak')])

    # Hit: butting the dragon, looped at 1.2x while the bird is there
    a = f.add(Anim('Hit', 0.5))
    a.pos('body', [(0, (0, 0)), (0.14, (0, 14)), (0.2, (0, 10)), (0.5, (0, 0))])
    a.scl('body', [(0, (1, 1)), (0.1, (0.92, 1.1)), (0.16, (1.16, 0.84)), (0.28, (0.98, 1.03)), (0.5, (1, 1))])
    flap_cycle(a, 2, 60, -30)
    a.look('eyes', [(0, 'EyesAngry'), (0.14, 'EyesShut'), (0.3, 'EyesAngry')])
    a.look('beak', [(0, 'Beak'), (0.14, 'BeakOpen'), (0.3, 'Beak')])
    a.rot('tuft', [(0, 0), (0.16, 20), (0.35, -8), (0.5, 0)])

    # Sad: the level is lost. Drooping, sobbing, wings hanging
    a = f.add(Anim('Sad', 2.0))
    a.scl('body', [(0, (1.05, 0.95)), (0.3, (1.02, 0.99)), (0.5, (1.05, 0.95)), (1.0, (1.05, 0.95)),
                   (1.3, (1.02, 0.99)), (1.5, (1.05, 0.95)), (2.0, (1.05, 0.95))])
    a.pos('body', [(0, (0, -3)), (0.3, (0, 0)), (0.5, (0, -3)), (1.0, (0, -3)), (1.3, (0, 0)), (1.5, (0, -3)),
                   (2.0, (0, -3))])
    a.rot('body', [(0, -4), (1.0, 4), (2.0, -4)])
    wings(a, [(0, -30), (1.0, -36), (2.0, -30)])
    a.rot('tuft', [(0, 30), (1.0, 36), (2.0, 30)])
    a.look('eyes', [(0, 'EyesCry')])
    a.look('beak', [(0, 'Beak')])

    # Happy: the level is won. Hopping and flapping, beak open
    a = f.add(Anim('Happy', 0.6))
    a.pos('root', [(0, (0, 0)), (0.08, (0, 0)), (0.3, (0, 22)), (0.52, (0, 0)), (0.6, (0, 0))])
    a.scl('body', [(0, (1.1, 0.9)), (0.1, (0.92, 1.1)), (0.3, (1, 1)), (0.52, (1.12, 0.88)), (0.6, (1.1, 0.9))])
    flap_cycle(a, 2, 70, -10)
    a.rot('tuft', [(0, 0), (0.3, -16), (0.52, 10), (0.6, 0)])
    a.rot('feet', [(0, 0), (0.3, 10), (0.52, 0), (0.6, 0)])
    a.look('eyes', [(0, 'EyesHappy')])
    a.look('beak', [(0, 'BeakOpen')])

    # Jump: one hop (the mover carries the bird; this squashes and stretches it in step)
    a = f.add(Anim('Jump', 0.6, loop=False))
    a.scl('body', [(0, (1, 1)), (0.1, (1.14, 0.86)), (0.2, (0.9, 1.12)), (0.42, (1, 1)), (0.5, (1.12, 0.88)),
                   (0.6, (1, 1))])
    wings(a, [(0, 0), (0.15, 50), (0.3, 10), (0.45, 40), (0.6, 0)])
    a.look('eyes', [(0, 'Eyes'), (0.15, 'EyesHappy'), (0.55, 'Eyes')])

    hand_over(a, f.animations['Idle'])

    for look in LOOKS:
        bubble_idle(f.add(Anim('IdleInBubble-' + look, 2.4)), look)


def figures():
    return build_all()
