"""The shop's own pieces: the gem-pack row card, the sale burst of a row, the sale footer strip and the keys of the
parental gate's number pad."""
from svg import Svg, rrect, rounded_star
from style import WHITE
import ui


def row():
    """A gem-pack row: a warm card with a soft inset, corners fit in 40 px for slicing."""
    s = Svg(160, 160)
    s.path(rrect(2, 4, 156, 154, 34), fill='#7a3a12', opacity=0.35)
    s.path(rrect(2, 2, 156, 150, 34), fill='#a8581e')
    face = s.lin(0, 8, 0, 144, [(0, '#fff6e0'), (1, '#ffe2b0')])
    s.path(rrect(8, 8, 144, 136, 28), fill=face)
    g = s.lin(0, 10, 0, 60, [(0, WHITE, 0.7), (1, WHITE, 0)])
    s.path(rrect(16, 12, 128, 34, 16), fill=g)
    return s


def sale_burst():
    """The red burst that carries a row's sale percentage."""
    s = Svg(160, 160)
    s.path(rounded_star(80, 82, 76, 62, k=14, rot=-90, round_=0.25), fill='#5a0612')
    face = s.rad(80, 70, 76, [(0, '#ff8a70'), (0.6, '#f0302a'), (1, '#b8101c')])
    s.path(rounded_star(80, 78, 70, 57, k=14, rot=-90, round_=0.25), fill=face)
    g = s.lin(0, 20, 0, 80, [(0, WHITE, 0.55), (1, WHITE, 0)])
    s.ellipse(80, 50, 42, 20, fill=g)
    return s


def footer():
    """The strip under the rows where the sale's countdown runs."""
    s = Svg(256, 72)
    ui.slab(s, 2, 2, 252, 68, 30, ('#fff0b0', '#ffcc3a', '#e08a00', '#6a3a00'), lip=6)
    return s


def key():
    """One key of the gate's number pad."""
    s = Svg(128, 128)
    ui.slab(s, 2, 2, 124, 124, 30, ui.BUTTONS['Blue'], lip=10)
    return s


def sprites():
    return {
        'UI/Shop/Row': row(),
        'UI/Shop/SaleBurst': sale_burst(),
        'UI/Shop/Footer': footer(),
        'UI/Shop/Key': key(),
    }
