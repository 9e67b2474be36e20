"""The reward screens: the magic wheel with its prizes, its pointer, and the map's streak and free-reward buttons."""
from svg import Svg, P, rrect, polar, n, place, embed
from style import ball, gloss, shine_star, outlined, rounded_poly, INK, WHITE
import icons
import bubbles

W = 512
C = W / 2
R = 236
# The sections in the wheel's own order, clockwise from the top: section i lies under the pointer while the wheel
# is turned by 45 i .. 45 i + 45 degrees, so each picture sits at the middle of its slice.
SLICES = [
    ('#3ea4ff', '#1662d8', 'gem'),
    ('#ffd628', '#f39c00', 'jackpot'),
    ('#ff4d3f', '#d0201c', 'fireball'),
    ('#a860ff', '#6a2ad4', 'bomb'),
    ('#74d83c', '#2e9c1c', 'arrow'),
    ('#ff9c2c', '#e86200', 'three'),
    ('#ff72c4', '#e02a92', 'life'),
    ('#30e0cf', '#08a49e', 'magic'),
]
# The pegs that knock the pointer, at these turns of the wheel (degrees clockwise from the top).
PEGS = (0, 90, 180, 270)


def prize(kind):
    if kind == 'gem':
        return icons.gem()
    if kind == 'jackpot':
        return icons.gem_chest(True)
    if kind == 'fireball':
        return bubbles.fireball()
    if kind == 'bomb':
        return bubbles.bomb()
    if kind == 'arrow':
        return icons.booster_icon('Arrow')
    if kind == 'three':
        return icons.booster_icon('ThreeBubbles')
    if kind == 'life':
        return icons.life()
    if kind == 'magic':
        return bubbles.magic()
    raise ValueError(kind)


def svg_deg(clockwise_from_top):
    return clockwise_from_top - 90


def wheel():
    s = Svg(W, W)
    # the wooden rim and its shadow
    s.circle(C, C + 6, R + 14, fill='#2a1040', opacity=0.35)
    rim = s.lin(0, C - R, 0, C + R, [(0, '#ffe27a'), (0.5, '#f0a020'), (1, '#b05a00')])
    s.circle(C, C, R + 12, fill=rim, stroke='#5a2a00', stroke_width=8)
    for i, (light, dark, kind) in enumerate(SLICES):
        a0, a1 = svg_deg(45 * i), svg_deg(45 * i + 45)
        x0, y0 = polar(C, C, R - 10, a0)
        x1, y1 = polar(C, C, R - 10, a1)
        mid = svg_deg(45 * i + 22.5)
        gx, gy = polar(C, C, R * 0.55, mid)
        g = s.rad(n(gx), n(gy), R * 0.7, [(0, light), (1, dark)])
        s.path('M%s %s L%s %s A%s %s 0 0 1 %s %s Z' % (n(C), n(C), n(x0), n(y0), n(R - 10), n(R - 10), n(x1), n(y1)),
               fill=g, stroke='#5a2a00', stroke_width=5, stroke_linejoin='round')
        # the prize stands upright at the outer part of its slice, facing the rim
        s.open(transform='rotate(%s %s %s)' % (n(45 * i + 22.5), n(C), n(C)))
        place(s, prize(kind), C - 52, C - R + 34, 104)
        s.close()
    # light bulbs round the rim between the pegs
    for k in range(16):
        a = svg_deg(k * 22.5 + 11.25)
        x, y = polar(C, C, R + 2, a)
        s.circle(x, y, 7, fill='#fff6c0', stroke='#a85a00', stroke_width=2)
    for p in PEGS:
        x, y = polar(C, C, R + 2, svg_deg(p))
        ball(s, x, y, 15, '#ffffff', '#dfe6f6', '#8c98b8', '#3a2a5a', sw=4, rim=False)
    # the hub
    hub = s.rad(C - 12, C - 14, 70, [(0, '#fff6b0'), (0.5, '#ffc22a'), (1, '#c86a00')])
    s.circle(C, C, 54, fill=hub, stroke='#5a2a00', stroke_width=7)
    icons.star_shape(s, C, C + 2, 32)
    return s


def pointer():
    """The pointer over the top of the wheel; it hangs from its top, where it swings when a peg knocks it."""
    s = Svg(96, 128)
    body = [(48, 124), (10, 40), (20, 14), (76, 14), (86, 40)]
    g = s.lin(0, 10, 0, 124, [(0, '#ffb0a8'), (0.4, '#ff4a3a'), (1, '#a8100c')])
    s.path(rounded_poly(body, 10), fill=g, stroke='#5a0a0a', stroke_width=7, stroke_linejoin='round')
    s.circle(48, 30, 13, fill='#ffe27a', stroke='#5a2a00', stroke_width=5)
    gl = s.lin(0, 16, 0, 70, [(0, WHITE, 0.6), (1, WHITE, 0)])
    s.ellipse(34, 46, 10, 22, fill=gl, transform='rotate(18 34 46)')
    return s


def streak_video():
    """The map's streak button: a film board with three marks, one for each video of the streak."""
    s = Svg(128, 128)
    board = s.lin(0, 30, 0, 112, [(0, '#8ad0ff'), (0.5, '#3e8cf0'), (1, '#1a4ab0')])
    s.path(rrect(14, 36, 100, 76, 14), fill=board, stroke='#0b2a6e', stroke_width=6)
    s.path(P((16, 20), (110, 8), (114, 30), (20, 42)), fill='#3a2a5a', stroke='#1a0e30', stroke_width=5,
           stroke_linejoin='round')
    for k in range(4):
        x = 30 + k * 22
        s.path(P((x, 18 - k * 2.6), (x + 10, 16.6 - k * 2.6), (x + 14, 37.6 - k * 2.6), (x + 4, 39 - k * 2.6)),
               fill=WHITE, opacity=0.9)
    s.path(P((52, 54), (52, 94), (84, 74)), fill=WHITE, stroke='#0b2a6e', stroke_width=4, stroke_linejoin='round')
    for k in range(3):
        icons.star_shape(s, 34 + k * 30, 118, 11)
    return s


def free_rewards():
    """The map's free-rewards button: a gift with a heart and a gem bursting out."""
    s = Svg(128, 128)
    icons.gift_shape(s, 64, 80, 0.8)
    icons.heart_shape(s, 34, 28, 0.34)
    icons.gem_shape(s, 94, 28, 0.42)
    shine_star(s, 64, 14, 10)
    return s


def sprites():
    return {
        'UI/Wheel/Wheel': wheel(),
        'UI/Wheel/Pointer': pointer(),
        'Map/Icons/StreakVideo': streak_video(),
        'Map/Icons/FreeRewards': free_rewards(),
    }
