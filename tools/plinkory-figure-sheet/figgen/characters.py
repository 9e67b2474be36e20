"""The six throwing characters ("Players/<theme>"), cut into parts, with every animation the level and the
theme screens play. Drawn to match their portraits (CharacterUI/Players/<theme>): big round head, small
chubby body, scarf in the character's accent colour.

Time scales the level plays them at (the animations are authored for them): Walk 0.8, Normal and NormalTense
0.25, Throw and ThrowTense 1.5 (once), Win 0.7, Continue 0.8, Death 0.4 (once); Idle, Happy and Sad at 1.
"""
from svg import n, mix
from style import rounded_poly, WHITE
import figures as still
import kit
from rig import Figure
from anim import Anim, hand_over

PPU = 80           # a character stands about 3.4 world units tall
HEAD = (0, -152)   # head centre; the head is drawn at 1.25 x the icon's scale
K = 1.25
NAMES = still.CHARACTER_NAMES


def hx(x, y):
    """Head-local point (the icon's head space) to figure pixels."""
    return (HEAD[0] + x * K, HEAD[1] + y * K)


def in_head(s):
    s.open(transform='translate(%s %s) scale(%s)' % (n(HEAD[0]), n(HEAD[1]), K))


# ---- drawings ----------------------------------------------------------------------------------------------

def draw_ear(s, kind, side):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    sx = side
    in_head(s)
    if kind in ('Bear', 'Raccoon'):
        s.circle(sx * 34, -34, 15, fill=kit.shade(s, sx * 34, -34, 15, fur, line), stroke=line, stroke_width=5)
        s.circle(sx * 34, -33, 8, fill=inner)
    elif kind in ('Cat', 'Fox', 'Squirrel'):
        tall = {'Cat': 34, 'Fox': 46, 'Squirrel': 40}[kind]
        pts = [(sx * 12, -30), (sx * 38, -36 - tall), (sx * 46, -10)]
        s.path(rounded_poly(pts, 6), fill=kit.shade(s, sx * 32, -40, tall, fur, line), stroke=line, stroke_width=5,
               stroke_linejoin='round')
        ip = [(sx * 22, -32), (sx * 37, -30 - tall * 0.8), (sx * 40, -18)]
        s.path(rounded_poly(ip, 4), fill=inner if kind != 'Fox' else '#3a1a08')
        if kind == 'Squirrel':
            tx, ty = sx * 38, -36 - tall
            s.path('M%s %s Q%s %s %s %s' % (n(tx), n(ty), n(tx + sx * 4), n(ty - 10), n(tx + sx * 10), n(ty - 4)),
                   fill='none', stroke=line, stroke_width=4, stroke_linecap='round')
    else:  # Rabbit
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            sx * 8, -30, sx * 2, -108, sx * 21, -108, sx * 40, -108, sx * 32, -26))
        s.path(d, fill=kit.shade(s, sx * 18, -80, 50, fur, line, 0.5, 0.15), stroke=line, stroke_width=5,
               stroke_linejoin='round')
        d2 = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            sx * 15, -40, sx * 11, -96, sx * 21, -96, sx * 31, -96, sx * 26, -40))
        s.path(d2, fill=inner)
    s.close()


def draw_head(s, kind):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    in_head(s)
    g = s.rad(-14, -20, 70, [(0, mix(fur, WHITE, 0.35)), (0.6, fur), (1, mix(fur, line, 0.3))])
    s.path(kit.blob(0, 0, 46, 43, 1.0, 0.98), fill=g, stroke=line, stroke_width=5, stroke_linejoin='round')
    if kind == 'Raccoon':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            -44, -4, -30, -22, 0, -10, 30, -22, 44, -4, 30, 10, 0, 2, -30, 10, -44, -4)), fill='#3a3d50')
    if kind in ('Fox', 'Cat', 'Squirrel'):
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z' % tuple(n(v) for v in (
            -44, 6, -30, -4, 0, 12, 30, -4, 44, 6, 24, 42, -24, 42, -44, 6)), fill=light)
    if kind == 'Cat':
        for sx in (-1, 1):
            s.path('M%s %s l%s 4 M%s %s l%s 8' % (n(sx * 46), n(-14), n(-sx * 10), n(sx * 46), n(-4), n(-sx * 9)),
                   stroke=line, stroke_width=3.5, stroke_linecap='round')
        s.path('M-4 -43 l4 10 l4 -10', fill='none', stroke=line, stroke_width=3.5, stroke_linejoin='round')
    ringed = kind in ('Bear', 'Raccoon', 'Rabbit')
    s.ellipse(0, 18, 20, 14, fill=light, stroke=line if ringed else None, stroke_width=3 if ringed else None)
    s.path(rounded_poly([(-8, 8), (8, 8), (0, 16)], 3), fill=line)
    s.ellipse(-3, 10, 2.5, 1.5, fill=WHITE, opacity=0.6)
    kit.cheeks(s, 0, 12, 32)
    kit.gloss_spot(s, -20, -32, 12, 5, -15, 0.35)
    s.close()


EYE_LOOKS = ('Eyes', 'EyesClosed', 'EyesHappy', 'EyesWorried', 'EyesCry', 'EyesShut', 'EyesDizzy', 'EyesUp')


def draw_eyes(s, kind, look):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    in_head(s)
    ey = -6
    if look == 'Eyes':
        kit.eyes_open(s, 0, ey, 18)
    elif look == 'EyesUp':
        kit.eyes_open(s, 0, ey, 18, look=(1.5, -3))
    elif look == 'EyesClosed':
        kit.eyes_closed(s, 0, ey, 18)
    elif look == 'EyesHappy':
        kit.eyes_happy(s, 0, ey, 18)
    elif look == 'EyesWorried':
        kit.eyes_open(s, 0, ey + 1, 18, 7.5, 9.5, look=(1, -2))
        kit.brows(s, 0, ey - 17, 18, True, line if kind != 'Raccoon' else '#1e1430', 3.5)
    elif look == 'EyesCry':
        kit.eyes_cry(s, 0, ey, 18)
    elif look == 'EyesShut':
        kit.eyes_shut(s, 0, ey, 18)
    elif look == 'EyesDizzy':
        kit.eyes_dizzy(s, 0, ey, 18)
    s.close()


MOUTH_LOOKS = ('Mouth', 'MouthGrin', 'MouthOh', 'MouthFrown', 'MouthWavy')


def draw_mouth(s, kind, look):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    in_head(s)
    y = 24
    if look == 'Mouth':
        kit.mouth_smile(s, 0, y, 10, line)
        if kind == 'Squirrel':
            s.rect(-4, y + 0.5, 8, 7, rx=1.5, fill=WHITE, stroke=line, stroke_width=2)
    elif look == 'MouthGrin':
        kit.mouth_grin(s, 0, y, 12, line)
        if kind == 'Squirrel':
            s.rect(-4, y - 1.5, 8, 7, rx=1.5, fill=WHITE, stroke=line, stroke_width=2)
    elif look == 'MouthOh':
        kit.mouth_oh(s, 0, y, 6, line)
    elif look == 'MouthFrown':
        kit.mouth_frown(s, 0, y, 9, line)
    elif look == 'MouthWavy':
        kit.mouth_wavy(s, 0, y, 8, line)
    s.close()


def draw_body(s, kind):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    g = s.rad(-14, -92, 90, [(0, mix(fur, WHITE, 0.3)), (0.6, fur), (1, mix(fur, line, 0.3))])
    s.path('M-46 -12 Q-58 -92 0 -112 Q58 -92 46 -12 Q0 0 -46 -12 Z', fill=g, stroke=line, stroke_width=5,
           stroke_linejoin='round')
    s.path('M-26 -14 Q-30 -66 0 -76 Q30 -66 26 -14 Q0 -8 -26 -14 Z', fill=light)
    # scarf band
    sg = s.lin(0, -104, 0, -72, [(0, mix(accent, WHITE, 0.35)), (1, mix(accent, '#000000', 0.15))])
    s.path('M-42 -102 Q0 -84 42 -102 L42 -88 Q0 -70 -42 -88 Z', fill=sg, stroke=line, stroke_width=4,
           stroke_linejoin='round')
    s.path('M-30 -93 Q0 -80 30 -93', fill='none', stroke=WHITE, stroke_width=3, stroke_linecap='round', opacity=0.45)


def draw_scarf_tail(s, kind):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    sg = s.lin(0, -90, 0, -52, [(0, mix(accent, WHITE, 0.25)), (1, mix(accent, '#000000', 0.15))])
    s.path(rounded_poly([(20, -88), (34, -54), (14, -58)], 3), fill=sg, stroke=line, stroke_width=4,
           stroke_linejoin='round')


def draw_arm(s, kind, side):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    sx = side
    kit.limb(s, [(sx * 40, -96), (sx * 52, -80), (sx * 50, -62)], 13, fur, line)
    s.ellipse(sx * 50, -56, 13, 11.5, fill=kit.shade(s, sx * 50, -58, 13, fur, line), stroke=line, stroke_width=4.5)
    s.ellipse(sx * 50, -53, 6, 4, fill=light, opacity=0.9)


def draw_leg(s, kind, side):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    sx = side
    s.rect(sx * 26 - 11, -40, 22, 32, rx=10, fill=fur, stroke=line, stroke_width=4.5)
    s.ellipse(sx * 28, -6, 22, 11, fill=kit.shade(s, sx * 28, -8, 22, fur, line), stroke=line, stroke_width=5)
    for dx in (-7, 0, 7):
        s.circle(sx * 28 + dx, -3, 2.6, fill=light, opacity=0.85)


def draw_tail(s, kind):
    fur, light, line, inner, accent = still.CHARACTERS[kind]
    still.tail(s, kind, 30, -22, fur, light, line)


def draw_shadow(s):
    s.ellipse(0, 2, 70, 10, fill='#000000', opacity=0.18)


def draw_sweat(s):
    kit.sweat_drop(s, *hx(46, -30), k=1.2)


def draw_fx(s):
    """The whoosh of the throwing paw: an arc from over the head to the launcher side, twinkles at its end."""
    sx, sy = 40, -96
    kit.motion_arc(s, sx, sy, 64, -125, -15, '#ffffff', 9, 0.85)
    kit.motion_arc(s, sx, sy, 50, -115, -30, '#fff3a0', 5, 0.7)
    kit.sparkles(s, [(sx + 74, sy - 10, 14), (sx + 62, sy - 38, 9), (sx + 80, sy + 16, 8)])


def draw_stars(s):
    x, y = hx(0, -48)
    kit.dizzy_stars(s, x, y, 46, 12, 9)


def build(kind):
    f = Figure('Players/' + kind, kind, PPU)
    f.bone('root', None, (0, 0))
    f.part('shadow', 'root', (0, 2), -20, draw_shadow)
    f.part('legL', 'root', (-26, -34), -2, lambda s: draw_leg(s, kind, -1), 'LegL')
    f.part('legR', 'root', (26, -34), -2, lambda s: draw_leg(s, kind, 1), 'LegR')
    f.part('body', 'root', (0, -12), 0, lambda s: draw_body(s, kind))
    f.part('tail', 'body', (34, -30) if kind not in ('Bear', 'Rabbit') else (36, -36), -10,
           lambda s: draw_tail(s, kind))
    f.part('scarfTail', 'body', (24, -86), 1, lambda s: draw_scarf_tail(s, kind))
    f.part('armL', 'body', (-40, -96), 4, lambda s: draw_arm(s, kind, -1), 'ArmL')
    f.part('armR', 'body', (40, -96), 4, lambda s: draw_arm(s, kind, 1), 'ArmR')
    f.part('head', 'body', hx(0, 38), 10, lambda s: draw_head(s, kind))
    ear_at = {'Bear': (30, -28), 'Raccoon': (30, -28), 'Rabbit': (20, -34)}.get(kind, (28, -26))
    f.part('earL', 'head', hx(-ear_at[0], ear_at[1]), 9, lambda s: draw_ear(s, kind, -1), 'EarL')
    f.part('earR', 'head', hx(ear_at[0], ear_at[1]), 9, lambda s: draw_ear(s, kind, 1), 'EarR')
    f.part('eyes', 'head', hx(0, -6), 11, lambda s: draw_eyes(s, kind, 'Eyes'))
    for look in EYE_LOOKS[1:]:
        f.look('eyes', look, lambda s, look=look: draw_eyes(s, kind, look))
    f.part('mouth', 'head', hx(0, 24), 11, lambda s: draw_mouth(s, kind, 'Mouth'))
    for look in MOUTH_LOOKS[1:]:
        f.look('mouth', look, lambda s, look=look: draw_mouth(s, kind, look))
    f.part('sweat', 'head', hx(46, -36), 12, draw_sweat, hidden=True)
    f.part('stars', 'head', hx(0, -48), 13, draw_stars, 'DizzyStars', hidden=True)
    f.part('fx', 'body', (40, -96), 8, draw_fx, 'Whoosh', hidden=True)
    animate(f, kind)
    return f


# ---- motion ------------------------------------------------------------------------------------------------

def ears_of(kind):
    """How much the ears swing: long rabbit ears flop, round bear ears barely move."""
    return {'Rabbit': 1.6, 'Bear': 0.4, 'Raccoon': 0.4}.get(kind, 1.0)


def breathe(a, t0, t1, depth=0.02, head=2.0):
    """One breath between t0 and t1: the body swells up and narrows a touch, the head rides along."""
    tm = (t0 + t1) / 2
    a.scl('body', [(t0, (1, 1)), (tm, (1 - depth * 0.5, 1 + depth)), (t1, (1, 1))])
    a.pos('head', [(t0, (0, 0)), (tm, (0, head)), (t1, (0, 0))])


def calm(a, kind, breaths, tail_amp=6, head_tilt=2.5):
    """A standing loop: breaths, blinks, a lazy tail and a small head tilt."""
    d = a.duration
    for i in range(breaths):
        breathe(a, d * i / breaths, d * (i + 1) / breaths)
    a.rot('head', [(0, 0), (d * 0.3, head_tilt), (d * 0.75, -head_tilt * 0.6), (d, 0)])
    a.cycle('tail', 'rotation', [0, tail_amp, 0, -tail_amp])
    a.cycle('armL', 'rotation', [0, -2, 0, 1])
    a.cycle('armR', 'rotation', [0, 2, 0, -1])
    e = ears_of(kind)
    a.rot('earL', [(0, 0), (d * 0.55, 0), (d * 0.6, 8 * e), (d * 0.68, -3 * e), (d * 0.76, 0), (d, 0)])
    a.rot('earR', [(0, 0), (d * 0.2, 0), (d * 0.25, -6 * e), (d * 0.33, 2 * e), (d * 0.4, 0), (d, 0)])
    a.cycle('scarfTail', 'rotation', [0, 4, 0, -3])


def animate(f, kind):
    e = ears_of(kind)

    # Normal: the level plays it at a quarter speed, so 2 s here are 8 s on screen: two slow breaths, a blink
    # and a glance up at the board.
    a = f.add(Anim('Normal', 2.0))
    calm(a, kind, 2)
    a.look('eyes', [(0, 'Eyes'), (0.84, 'EyesClosed'), (0.87, 'Eyes'), (1.3, 'EyesUp'), (1.7, 'Eyes')])
    a.look('mouth', [(0, 'Mouth')])

    # Idle: the same calm stance at full speed, for the theme screens.
    a = f.add(Anim('Idle', 3.0))
    calm(a, kind, 2)
    a.look('eyes', [(0, 'Eyes'), (1.1, 'EyesClosed'), (1.22, 'Eyes'), (2.0, 'EyesUp'), (2.6, 'Eyes')])
    a.look('mouth', [(0, 'Mouth')])

    # NormalTense: few shots left. Quick shallow breaths, worried brows, eyes on the board, a sweat drop that
    # slides down, paws that fidget. Also a quarter speed.
    a = f.add(Anim('NormalTense', 1.6))
    for i in range(4):
        breathe(a, 0.4 * i, 0.4 * (i + 1), 0.025, 2.5)
    a.rot('head', [(0, 3), (0.4, 4.5), (0.8, 3), (1.2, 4.5), (1.6, 3)])
    a.look('eyes', [(0, 'EyesWorried'), (0.9, 'EyesClosed'), (0.93, 'EyesWorried')])
    a.look('mouth', [(0, 'MouthWavy')])
    a.look('sweat', [(0, 'Sweat')])
    a.pos('sweat', [(0, (0, 0)), (1.2, (2, -16)), (1.5, (2, -16), 'step'), (1.6, (0, 0))])
    a.col('sweat', [(0, '#FFFFFF00'), (0.15, '#FFFFFFFF'), (1.1, '#FFFFFFFF'), (1.6, '#FFFFFF00')])
    a.cycle('armL', 'rotation', [8, 11, 8, 11, 8, 11, 8, 11], 'linear')
    a.cycle('armR', 'rotation', [-8, -11, -8, -11, -8, -11, -8, -11], 'linear')
    a.cycle('tail', 'rotation', [0, 10, 0, -10, 0, 10, 0, -10])
    a.cycle('earL', 'rotation', [-4 * e, -6 * e])
    a.cycle('earR', 'rotation', [4 * e, 6 * e])
    a.cycle('scarfTail', 'rotation', [0, 3, 0, -3])

    throw(f, kind, 'Throw', 'Eyes', 'Mouth', 'EyesShut', 'MouthGrin')
    throw(f, kind, 'ThrowTense', 'EyesWorried', 'MouthWavy', 'EyesShut', 'MouthOh')
    walk(f, kind)
    cheer(f, kind, 'Win', 0.8, 40, True)
    cheer(f, kind, 'Happy', 0.9, 22, False)
    sob(f, kind, 'Continue', 1.2)
    sob(f, kind, 'Sad', 2.4)
    death(f, kind)
    hand_over(f.animations['Throw'], f.animations['Normal'])
    hand_over(f.animations['ThrowTense'], f.animations['NormalTense'])


def throw(f, kind, name, eyes, mouth, strain_eyes, release_mouth):
    """Wind up over the head, whip the paw forward to the launcher, follow through and settle. Played once at
    1.5x; the level goes back to Normal 1.5 s after the throw, so the last pose is Normal's first."""
    e = ears_of(kind)
    tense = name == 'ThrowTense'
    a = f.add(Anim(name, 1.2, loop=False))
    # anticipation 0-0.3, release 0.3-0.42, follow-through 0.42-0.7, settle to 1.2
    a.scl('body', [(0, (1, 1)), (0.28, (1.06, 0.92)), (0.4, (0.95, 1.07)), (0.6, (1.02, 0.98)), (0.85, (1, 1))])
    a.rot('body', [(0, 0), (0.28, 7), (0.4, -8), (0.6, -4), (0.9, 0)])
    # the throwing arm stretches on the wind-up and smears on the whip, as a cartoon arm does
    a.rot('armR', [(0, 0), (0.28, 145), (0.36, 95), (0.42, 60), (0.6, 30), (0.95, 0)])
    a.scl('armR', [(0, (1, 1)), (0.28, (1, 1.25)), (0.36, (0.92, 1.4)), (0.42, (1, 1.2)), (0.6, (1, 1)),
                   (0.95, (1, 1))])
    a.rot('armL', [(0, 0), (0.28, -35), (0.42, 20), (0.7, 5), (0.95, 0)])
    a.rot('head', [(0, 0), (0.28, 6), (0.42, -7), (0.7, -2), (0.95, 0)])
    a.pos('head', [(0, (0, 0)), (0.28, (-3, -3)), (0.42, (4, 3)), (0.8, (0, 0))])
    a.rot('tail', [(0, 0), (0.28, -12), (0.42, 16), (0.7, -6), (1.0, 0)])
    a.rot('earL', [(0, 0), (0.3, -10 * e), (0.45, 14 * e), (0.7, -4 * e), (1.0, 0)])
    a.rot('earR', [(0, 0), (0.3, -8 * e), (0.45, 12 * e), (0.7, -4 * e), (1.0, 0)])
    a.rot('scarfTail', [(0, 0), (0.3, -10), (0.45, 18), (0.75, -6), (1.0, 0)])
    a.look('eyes', [(0, eyes), (0.18, strain_eyes), (0.42, 'EyesHappy' if not tense else eyes), (0.8, eyes)])
    a.look('mouth', [(0, mouth), (0.18, 'MouthOh'), (0.36, release_mouth), (0.8, mouth)])
    a.look('fx', [(0, ''), (0.36, 'Whoosh'), (0.66, '')])
    a.scl('fx', [(0.36, (0.85, 0.85)), (0.5, (1.05, 1.05)), (0.66, (1.12, 1.12))])
    a.rot('fx', [(0.36, 20), (0.5, 0), (0.66, -10)])
    a.col('fx', [(0.36, '#FFFFFFFF'), (0.5, '#FFFFFFFF'), (0.66, '#FFFFFF00')])
    if tense:
        a.look('sweat', [(0, 'Sweat'), (0.5, '')])
        a.pos('sweat', [(0, (0, 0)), (0.4, (14, 8))])
        a.col('sweat', [(0, '#FFFFFFFF'), (0.45, '#FFFFFF00')])
    a.event(0.36, 'Release')


def walk(f, kind):
    """Walking in at the start of a level (the level moves the figure; this walks on the spot). A waddle: each
    step lifts a foot, sways the body over the other and bobs once."""
    e = ears_of(kind)
    a = f.add(Anim('Walk', 0.8))
    a.pos('legL', [(0, (0, 0)), (0.1, (0, 12)), (0.2, (0, 0)), (0.8, (0, 0))])
    a.rot('legL', [(0, 0), (0.1, -10), (0.2, 0), (0.8, 0)])
    a.pos('legR', [(0, (0, 0)), (0.4, (0, 0)), (0.5, (0, 12)), (0.6, (0, 0)), (0.8, (0, 0))])
    a.rot('legR', [(0, 0), (0.4, 0), (0.5, 10), (0.6, 0), (0.8, 0)])
    a.pos('body', [(0, (0, 0)), (0.1, (0, 6)), (0.2, (0, -1)), (0.4, (0, 0)), (0.5, (0, 6)), (0.6, (0, -1)),
                   (0.8, (0, 0))])
    a.scl('body', [(0, (1, 1)), (0.1, (0.97, 1.04)), (0.2, (1.03, 0.97)), (0.4, (1, 1)), (0.5, (0.97, 1.04)),
                   (0.6, (1.03, 0.97)), (0.8, (1, 1))])
    a.rot('body', [(0, 0), (0.15, -4), (0.4, 0), (0.55, 4), (0.8, 0)])
    a.rot('armL', [(0, 0), (0.15, 18), (0.4, 0), (0.55, -14), (0.8, 0)])
    a.rot('armR', [(0, 0), (0.15, 14), (0.4, 0), (0.55, -18), (0.8, 0)])
    a.rot('head', [(0, 0), (0.15, 3), (0.4, 0), (0.55, -3), (0.8, 0)])
    a.cycle('tail', 'rotation', [0, 12, 0, -12])
    a.rot('earL', [(0, 0), (0.2, -6 * e), (0.4, 0), (0.6, 6 * e), (0.8, 0)])
    a.rot('earR', [(0, 0), (0.2, -6 * e), (0.4, 0), (0.6, 6 * e), (0.8, 0)])
    a.cycle('scarfTail', 'rotation', [0, -8, 0, 8])
    a.scl('shadow', [(0, (1, 1)), (0.1, (0.96, 1)), (0.2, (1, 1)), (0.5, (0.96, 1)), (0.6, (1, 1)), (0.8, (1, 1))])
    a.look('eyes', [(0, 'Eyes')])
    a.look('mouth', [(0, 'Mouth')])


def cheer(f, kind, name, d, height, big):
    """Jumping for joy with both arms up: squash before the jump, stretch on the way up, squash on landing."""
    e = ears_of(kind)
    a = f.add(Anim(name, d))
    t = lambda x: x * d  # noqa: E731
    a.pos('root', [(0, (0, 0)), (t(0.12), (0, 0)), (t(0.45), (0, height)), (t(0.78), (0, 0)), (d, (0, 0))])
    a.scl('body', [(0, (1.08, 0.9)), (t(0.16), (0.93, 1.09)), (t(0.45), (0.98, 1.02)), (t(0.78), (1.1, 0.88)),
                   (t(0.9), (0.98, 1.02)), (d, (1.08, 0.9))])
    a.scl('shadow', [(0, (1, 1)), (t(0.12), (1, 1)), (t(0.45), (0.7, 0.7)), (t(0.78), (1, 1)), (d, (1, 1))])
    a.pos('shadow', [(0, (0, 0)), (t(0.12), (0, 0)), (t(0.45), (0, -height)), (t(0.78), (0, 0)), (d, (0, 0))])
    up = 128 if big else 112
    a.rot('armL', [(0, -up), (t(0.3), -up - 20), (t(0.6), -up + 10), (d, -up)])
    a.rot('armR', [(0, up), (t(0.3), up + 20), (t(0.6), up - 10), (d, up)])
    a.pos('legL', [(0, (0, 0)), (t(0.12), (0, 0)), (t(0.45), (-3, 6)), (t(0.78), (0, 0)), (d, (0, 0))])
    a.pos('legR', [(0, (0, 0)), (t(0.12), (0, 0)), (t(0.45), (3, 6)), (t(0.78), (0, 0)), (d, (0, 0))])
    a.rot('legL', [(0, 0), (t(0.45), -12), (t(0.78), 0), (d, 0)])
    a.rot('legR', [(0, 0), (t(0.45), 12), (t(0.78), 0), (d, 0)])
    a.rot('head', [(0, 0), (t(0.45), 5 if big else 3), (t(0.78), -3), (d, 0)])
    a.rot('earL', [(0, 6 * e), (t(0.45), -14 * e), (t(0.8), 10 * e), (d, 6 * e)])
    a.rot('earR', [(0, -6 * e), (t(0.45), 14 * e), (t(0.8), -10 * e), (d, -6 * e)])
    a.rot('tail', [(0, 0), (t(0.45), 18), (t(0.8), -10), (d, 0)])
    a.rot('scarfTail', [(0, 0), (t(0.45), -16), (t(0.8), 10), (d, 0)])
    a.look('eyes', [(0, 'EyesHappy')])
    a.look('mouth', [(0, 'MouthGrin')])


def sob(f, kind, name, d):
    """Crying: head down, quick sobbing shrugs, paws clutched together in front, tears."""
    e = ears_of(kind)
    a = f.add(Anim(name, d))
    n_sobs = 3 if d < 2 else 4
    keys_b, keys_h, keys_s = [], [], []
    for i in range(n_sobs):
        t0 = d * i / n_sobs
        keys_b += [(t0, (0, 0)), (t0 + d / n_sobs * 0.25, (0, 5)), (t0 + d / n_sobs * 0.55, (0, -1))]
        keys_s += [(t0, (1, 1)), (t0 + d / n_sobs * 0.25, (0.97, 1.04)), (t0 + d / n_sobs * 0.55, (1.02, 0.98))]
    a.pos('body', keys_b + [(d, (0, 0))])
    a.scl('body', keys_s + [(d, (1, 1))])
    a.rot('head', [(0, -4), (d * 0.5, 4), (d, -4)])
    a.pos('head', [(0, (0, -4)), (d, (0, -4))])
    a.rot('armL', [(0, 32), (d * 0.25, 36), (d * 0.5, 30), (d * 0.75, 36), (d, 32)])
    a.rot('armR', [(0, -32), (d * 0.25, -36), (d * 0.5, -30), (d * 0.75, -36), (d, -32)])
    droop = 28 if kind == 'Rabbit' else 14
    a.rot('earL', [(0, droop * e * 0.6), (d * 0.5, droop * e * 0.7), (d, droop * e * 0.6)])
    a.rot('earR', [(0, -droop * e * 0.6), (d * 0.5, -droop * e * 0.7), (d, -droop * e * 0.6)])
    a.rot('tail', [(0, -14), (d * 0.5, -18), (d, -14)])
    a.look('eyes', [(0, 'EyesCry')])
    a.look('mouth', [(0, 'MouthFrown')])


def death(f, kind):
    """Game over: a long sigh, a wobble and a flop onto its bottom, seeing stars. Played once at 0.4x."""
    e = ears_of(kind)
    a = f.add(Anim('Death', 1.0, loop=False))
    a.scl('body', [(0, (1, 1)), (0.15, (0.96, 1.05)), (0.4, (1.03, 0.97)), (0.55, (1.14, 0.8)), (0.7, (0.97, 1.0)),
                   (0.85, (1.06, 0.9))])
    a.pos('body', [(0, (0, 0)), (0.4, (0, 0)), (0.55, (0, -16)), (0.7, (0, -10)), (0.85, (0, -14))])
    a.rot('body', [(0, 0), (0.25, -5), (0.4, 6), (0.55, -2), (0.85, 0)])
    a.rot('head', [(0, 0), (0.2, -6), (0.45, 10), (0.65, -6), (0.85, -12)])
    a.pos('head', [(0, (0, 0)), (0.55, (0, -6)), (0.85, (0, -8))])
    a.rot('armL', [(0, 0), (0.2, -20), (0.55, -60), (0.7, -45), (0.85, -50)])
    a.rot('armR', [(0, 0), (0.2, 20), (0.55, 60), (0.7, 45), (0.85, 50)])
    a.pos('legL', [(0, (0, 0)), (0.5, (0, 0)), (0.6, (-10, 2)), (0.85, (-12, 0))])
    a.pos('legR', [(0, (0, 0)), (0.5, (0, 0)), (0.6, (10, 2)), (0.85, (12, 0))])
    a.rot('legL', [(0, 0), (0.5, 0), (0.6, -30), (0.85, -28)])
    a.rot('legR', [(0, 0), (0.5, 0), (0.6, 30), (0.85, 28)])
    a.rot('earL', [(0, 0), (0.55, 20 * e), (0.85, 30 * e)])
    a.rot('earR', [(0, 0), (0.55, -20 * e), (0.85, -30 * e)])
    a.rot('tail', [(0, 0), (0.55, -25), (0.85, -20)])
    a.scl('shadow', [(0, (1, 1)), (0.55, (1.1, 1.1))])
    a.look('eyes', [(0, 'EyesCry'), (0.5, 'EyesShut'), (0.62, 'EyesDizzy')])
    a.look('mouth', [(0, 'MouthFrown'), (0.5, 'MouthOh'), (0.62, 'MouthWavy')])
    a.look('stars', [(0, ''), (0.62, 'DizzyStars')])
    a.scl('stars', [(0.62, (0.4, 0.4)), (0.75, (1.05, 1.05)), (0.85, (1, 1))])
    a.rot('stars', [(0.62, 0), (0.85, 8), (1.0, -4)])
    a.event(0.55, 'Flop')


def figures():
    return [build(k) for k in NAMES]
