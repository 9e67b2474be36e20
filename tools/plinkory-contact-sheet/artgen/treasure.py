"""The endless treasure's and the VIP pass's art: the ladder's three free chests, the paid tier's golden chest full
of gems, the map button's chest with its ribbon, and the pass's banner with its crown."""
from svg import Svg
from style import shine_star
import icons

S = 256

# Lid and body colours of the free chests (light, base, dark, line), indexed like their tiers' BgId.
FREE = [('#ffd9a8', '#d08a3a', '#8a4a14', '#3e1e06'),
        ('#d8f0ff', '#4aa6e8', '#1c5fa8', '#0b2f5a'),
        ('#e8ffd8', '#5ec24a', '#237f1c', '#0e4a0a')]
GOLD = ('#fff6c8', '#ffc52a', '#c88000', '#5a3200')


def free_chest(i):
    s = Svg(S, S)
    s.circle(128, 132, 112, fill=s.rad(128, 132, 112, [(0, '#fffbe0', 0.9), (1, '#fff2a0', 0)]))
    icons.chest(s, 128, 150, 1.7, lid_col=FREE[i])
    shine_star(s, 204, 52, 14)
    return s


def paid_chest():
    s = Svg(S, S)
    icons.rays(s, 128, 128, 124, '#fff2a0', 0.6)
    icons.chest(s, 128, 160, 1.7, open_=True, lid_col=GOLD)
    for x, y, k in ((40, 200, 0.5), (216, 196, 0.5), (54, 96, 0.36), (206, 92, 0.36)):
        icons.gem_shape(s, x, y, k)
    shine_star(s, 128, 26, 16)
    return s


def map_button():
    s = Svg(S, S)
    icons.rays(s, 128, 120, 120, '#fff2a0', 0.45)
    icons.chest(s, 128, 150, 1.55, open_=True)
    shine_star(s, 206, 58, 14)
    shine_star(s, 50, 70, 10)
    return s


def vip_banner():
    s = Svg(512, 256)
    g = s.lin(0, 20, 0, 236, [(0, '#f0d8ff'), (0.45, '#a35cff'), (1, '#4a12a8')])
    s.rect(16, 40, 480, 176, rx=48, fill=g, stroke='#2a0a6a', stroke_width=10)
    icons.crown_shape(s, 256, 60, 1.1)
    icons.lettering(s, 'VIP', 256, 160, 64, fill='#ffe27a', line='#2a0a6a', spacing=6)
    for x, y, r in ((80, 90, 14), (430, 96, 12), (110, 190, 10), (404, 186, 14)):
        shine_star(s, x, y, r)
    return s


def sprites():
    out = {'EndlessTreasure/PaidChest': paid_chest(), 'EndlessTreasure/MapButton': map_button(),
           'Vip/Banner': vip_banner()}
    for i in range(len(FREE)):
        out['EndlessTreasure/Chest%d' % i] = free_chest(i)
    return out
