"""The cross-promotion panel: the advertisement tag over the promoted game's picture, the picture shown until the
game's own arrives, and the download glyph of the panel's button."""
from svg import Svg, P, rrect, n, place
from style import gloss, shine_star, rounded_poly, INK, WHITE
import bubbles
import glyphs
import icons


def ad_tag():
    """A small sunny tag reading AD, for the corner of a promoted game's picture."""
    s = Svg(128, 72)
    s.path(rrect(6, 8, 116, 58, 18), fill='#2a1040', opacity=0.3)
    body = s.lin(0, 4, 0, 62, [(0, '#fff6b0'), (0.5, '#ffc62a'), (1, '#e88a00')])
    s.path(rrect(6, 4, 116, 56, 18), fill=body, stroke='#8a4a00', stroke_width=6)
    g = s.lin(0, 8, 0, 30, [(0, WHITE, 0.75), (1, WHITE, 0)])
    s.path(rrect(16, 9, 96, 18, 9), fill=g)
    glyphs.lettering(s, 'AD', 64, 33, 26, fill=WHITE, line='#8a4a00', shadow=False)
    return s


def picture():
    """What the panel shows until the promoted game's own picture arrives, in the portrait shape of those
    pictures: a bright sky over a hill with a tower of bubbles and a wrapped gift, so that the panel never opens on
    an empty frame."""
    W, H = 400, 640
    s = Svg(W, H)
    sky = s.lin(0, 0, 0, H, [(0, '#7fd4ff'), (0.6, '#bfeaff'), (1, '#e8f8ff')])
    s.path(rrect(0, 0, W, H, 36), fill=sky)
    for cx, cy, r in ((70, 80, 30), (112, 70, 40), (156, 84, 28), (280, 130, 26), (318, 120, 36), (356, 134, 24)):
        s.circle(cx, cy, r, fill=WHITE, opacity=0.85)
    hill = s.lin(0, 430, 0, H, [(0, '#9ae86a'), (1, '#3aa42a')])
    s.path('M0 500 C90 440 170 450 220 470 C280 492 340 440 400 456 V604 A36 36 0 0 1 364 640 H36 A36 36 0 0 1 '
           '0 604 Z', fill=hill)
    for (name, x, y, size) in (('Blue', 96, 420, 104), ('Pink', 300, 420, 100), ('Yellow', 198, 330, 96),
                               ('Green', 130, 246, 88), ('Purple', 270, 236, 92), ('Red', 200, 160, 80)):
        place(s, bubbles.plain(name), x - size / 2, y - size / 2, size)
    icons.gift_shape(s, 200, 520, 1.1)
    shine_star(s, 60, 200, 16)
    shine_star(s, 346, 300, 14)
    shine_star(s, 320, 40, 10)
    s.path(rrect(3, 3, W - 6, H - 6, 34), fill='none', stroke=INK, stroke_width=6, opacity=0.6)
    return s


def download_icon():
    """A white arrow dropping into a tray: the panel's get-the-game button."""
    s = Svg(128, 128)
    icons.g_stroke(s, 'M64 18 V74 M40 52 L64 76 L88 52', 18)
    icons.g_stroke(s, 'M22 82 V104 H106 V82', 16)
    return s


def sprites():
    return {
        'CrossPromo/AdTag': ad_tag(),
        'CrossPromo/Picture': picture(),
        'CrossPromo/Download': download_icon(),
    }
