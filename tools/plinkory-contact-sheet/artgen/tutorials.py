"""Pictures of the first-level tutorials and the booster tutorials."""
from svg import Svg, rrect, polar, n, place
from style import WHITE, INK, shine_star, outlined, rounded_poly
import bubbles
import figures
import icons
import ui

W, H = 320, 400


def card(s):
    s.path(rrect(4, 4, W - 8, H - 8, 36), fill='#3a2a6a', opacity=0.88)
    s.path(rrect(12, 12, W - 24, H - 24, 30), fill='none', stroke=WHITE, stroke_width=4, opacity=0.6)


def row(s, names, y, size=56, x0=None):
    x0 = x0 if x0 is not None else (W - size * len(names)) / 2
    for i, nm in enumerate(names):
        if nm:
            place(s, bubbles.plain(nm) if not isinstance(nm, bubbles.Svg) else nm, x0 + i * size, y, size)


def dots(s, pts, col='#ffd628'):
    for x, y in pts:
        s.circle(x, y, 6, fill=col, stroke='#7a4a00', stroke_width=2.5)


def aim():
    s = Svg(W, H)
    card(s)
    row(s, ['Blue', 'Red', 'Red', 'Green', 'Yellow'], 34)
    row(s, ['Yellow', 'Blue', None, 'Green'], 82, x0=48)
    dots(s, [(160 - i * 4, 300 - i * 24) for i in range(7)], '#ff5548')
    place(s, bubbles.plain('Red'), 128, 300, 64)
    place(s, ui.tutorial_hand(), 176, 300, 84)
    return s


def release_birds():
    s = Svg(W, H)
    card(s)
    for x, nm in ((40, 'Green'), (196, 'Blue')):
        place(s, bubbles.ring(nm), x, 40, 84)
        b = Svg(128, 128)
        figures.baby_bird(b, 'BirdyPink', 64, 70, 0.62)
        place(s, b, x + 4, 44, 76)
    s.path('M160 170 L160 220', stroke=WHITE, stroke_width=10, stroke_linecap='round')
    s.path(rounded_poly([(140, 212), (180, 212), (160, 240)], 4), fill=WHITE)
    b = Svg(128, 128)
    figures.baby_bird(b, 'BirdyPink', 64, 70, 1.0)
    place(s, b, 100, 250, 120)
    for x, y in ((70, 280), (250, 270), (230, 340)):
        icons.heart_shape(s, x, y, 0.3)
    return s


def swap():
    s = Svg(W, H)
    card(s)
    place(s, ui.launcher(), 40, 230, 160)
    place(s, bubbles.plain('Yellow'), 84, 218, 72)
    place(s, bubbles.plain('Pink'), 208, 262, 56)
    place(s, ui.swap_arrows(), 130, 170, 110)
    place(s, ui.tutorial_hand(), 220, 290, 80)
    return s


def powerup(kind):
    s = Svg(W, H)
    card(s)
    if kind == 'Magic':
        row(s, ['Blue', 'Pink', 'Green', 'Purple', 'Yellow'], 40)
        row(s, ['Red', 'Red', None, 'Blue'], 88, x0=48)
        place(s, bubbles.magic(), 132, 150, 56)
        for i in range(4):
            shine_star(s, 132 + i * 20, 210 + i * 18, 8, col='#fff2a0')
        place(s, bubbles.magic(), 124, 300, 72)
    elif kind == 'Bomb':
        row(s, ['Blue', 'Pink', 'Green', 'Purple', 'Yellow'], 40)
        place(s, bubbles.bomb_broken(2), 100, 70, 120)
        dots(s, [(160, 290 - i * 24) for i in range(5)], '#ffffff')
        place(s, bubbles.bomb(), 124, 292, 72)
    elif kind == 'Peek':
        row(s, ['Blue', 'Pink', 'Green', 'Purple', 'Yellow'], 30)
        row(s, ['Green', 'Yellow', 'Red', 'Blue'], 78, x0=48)
        row(s, ['Red', 'Blue', 'Yellow', 'Pink', 'Green'], 126)
        s.path('M40 170 L280 170', stroke=WHITE, stroke_width=4, opacity=0.5)
        place(s, icons.boost_peek(), 104, 220, 112)
        s.path('M160 200 L160 184 M150 192 L160 182 L170 192', fill='none', stroke=WHITE, stroke_width=7,
               stroke_linecap='round', stroke_linejoin='round')
    elif kind == 'Fireball':
        for i, nm in enumerate(['Blue', 'Pink', 'Green', 'Purple']):
            place(s, bubbles.plain(nm), 132, 30 + i * 48, 56)
            if i >= 2:
                place(s, bubbles.fire_effect(1 + i % 3), 128, 22 + i * 48, 64)
        place(s, bubbles.fireball(), 120, 250, 80)
        s.path('M160 340 L160 372', stroke='#ffb020', stroke_width=12, stroke_linecap='round', opacity=0.7)
    elif kind == 'Snake':
        for i, nm in enumerate(['Blue', 'Pink', 'Green', 'Purple', 'Yellow']):
            place(s, bubbles.plain(nm), 132, 30 + i * 46, 56)
        place(s, bubbles.snake_effect(2), 118, 170, 84)
        place(s, bubbles.snake(), 124, 300, 72)
    return s


def sprites():
    out = {
        'Tutorials/Tutorial-Aim': aim(),
        'Tutorials/Tutorial-Release-Birds': release_birds(),
        'Tutorials/Tutorial-Swap': swap(),
    }
    for k in ('Magic', 'Bomb', 'Peek', 'Fireball', 'Snake'):
        out['Tutorials/Game-Powerup-' + k] = powerup(k)
    return out
