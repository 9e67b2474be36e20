"""A round stroke lettering for the few words and numbers drawn into pictures (no <text> in nanosvg).

Glyphs live in a 10 x 14 box (y down); each is a list of strokes of points, 'a' entries are arcs.
"""
from svg import n

G = {
    '0': [[(5, 0), ('a', 5, 7, 0, 1, 5, 14), ('a', 5, 7, 0, 1, 5, 0)]],
    '1': [[(2, 3), (6, 0), (6, 14)]],
    '2': [[(0.5, 3.5), ('c', 1, -1, 9.5, -1, 9.5, 4), ('c', 9.5, 7, 0, 14, 0, 14), (10, 14)]],
    '3': [[(0.5, 1), (9, 1), (4, 6), ('c', 10, 5, 11, 14, 5, 14), ('c', 2, 14, 0.5, 12, 0.5, 12)]],
    '4': [[(7, 14), (7, 0), (0, 10), (10, 10)]],
    '5': [[(9, 0.5), (1.5, 0.5), (1, 6), ('c', 8, 3, 11, 9, 8, 12), ('c', 6, 15, 1, 14, 0.5, 12)]],
    '6': [[(8, 0.5), ('c', 3, 0, 0, 5, 0, 9), ('c', 0, 15, 10, 15, 10, 9.5), ('c', 10, 4, 1, 4.5, 0.3, 8.5)]],
    '7': [[(0, 0.5), (10, 0.5), (3.5, 14)]],
    '8': [[(5, 6.5), ('c', 0, 6, 1, 0, 5, 0), ('c', 9, 0, 10, 6, 5, 6.5), ('c', -1, 7, 0, 14, 5, 14),
           ('c', 10, 14, 11, 7, 5, 6.5)]],
    '9': [[(9.7, 5.5), ('c', 9, 9.5, 0, 10, 0, 4.5), ('c', 0, -1, 10, -1, 10, 5), ('c', 10, 9, 7, 14, 2, 13.5)]],
    '+': [[(1, 7), (9, 7)], [(5, 3), (5, 11)]],
    '-': [[(1.5, 7), (8.5, 7)]],
    'x': [[(1.5, 4), (8.5, 12)], [(8.5, 4), (1.5, 12)]],
    'V': [[(0, 0), (5, 14), (10, 0)]],
    'I': [[(5, 0), (5, 14)]],
    'P': [[(1, 14), (1, 0), (5, 0), ('c', 11, 0, 11, 8, 5, 8), (1, 8)]],
    'L': [[(1, 0), (1, 14), (9, 14)]],
    'N': [[(1, 14), (1, 0), (9, 14), (9, 0)]],
    'K': [[(1, 0), (1, 14)], [(9, 0), (1, 8.5)], [(3.5, 6), (9.5, 14)]],
    'O': [[(5, 0), ('a', 5, 7, 0, 1, 5, 14), ('a', 5, 7, 0, 1, 5, 0)]],
    'R': [[(1, 14), (1, 0), (5, 0), ('c', 11, 0, 11, 8, 5, 8), (1, 8)], [(5, 8), (9.5, 14)]],
    'Y': [[(0, 0), (5, 7), (10, 0)], [(5, 7), (5, 14)]],
    'A': [[(0, 14), (5, 0), (10, 14)], [(2, 9), (8, 9)]],
    'S': [[(9, 2), ('c', 6, -1, 0, 0, 1, 4), ('c', 2, 7, 9, 6, 9, 10), ('c', 9, 15, 2, 15, 0.5, 12)]],
    'E': [[(9, 0), (1, 0), (1, 14), (9, 14)], [(1, 7), (7, 7)]],
    'W': [[(0, 0), (2.5, 14), (5, 5), (7.5, 14), (10, 0)]],
    '!': [[(5, 0), (5, 9)], [(5, 13.5), (5, 13.6)]],
    '?': [[(1, 3), ('c', 2, -1, 9, -1, 9, 3.5), ('c', 9, 7, 5, 7, 5, 10)], [(5, 13.5), (5, 13.6)]],
    'i': [[(5, 5.5), (5, 14)], [(5, 1.5), (5, 1.6)]],
    'D': [[(1, 0), (1, 14), (4, 14), ('c', 11.5, 14, 11.5, 0, 4, 0), (1, 0)]],
}
ADV = {'1': 8, 'I': 6, '!': 6, 'i': 6, '-': 9, '+': 10, 'x': 10}


def glyph_path(ch, x, y, k):
    d = []
    for stroke in G[ch]:
        first = True
        for p in stroke:
            if isinstance(p[0], str):
                if p[0] == 'a':
                    _, rx, ry, large, sweep, px, py = p
                    d.append('A%s %s 0 %d %d %s %s' % (n(rx * k), n(ry * k), large, sweep, n(x + px * k), n(y + py * k)))
                else:
                    _, x1, y1, x2, y2, px, py = p
                    d.append('C%s %s %s %s %s %s' % (n(x + x1 * k), n(y + y1 * k), n(x + x2 * k), n(y + y2 * k),
                                                     n(x + px * k), n(y + py * k)))
            else:
                d.append(('M' if first else 'L') + '%s %s' % (n(x + p[0] * k), n(y + p[1] * k)))
            first = False
    return ' '.join(d)


def word_path(text, x, y, height, spacing=3.0):
    """Path of a word with its top left at (x, y), letters height tall; returns (d, width)."""
    k = height / 14.0
    d = []
    cx = x
    for ch in text:
        if ch == ' ':
            cx += 7 * k
            continue
        gw = ADV.get(ch, 10)
        off = (gw - 10) / 2.0 * k if gw < 10 else 0
        d.append(glyph_path(ch, cx + off, y, k))
        cx += (gw + spacing) * k
    return ' '.join(d), cx - x - spacing * k


def word_width(text, height, spacing=3.0):
    return word_path(text, 0, 0, height, spacing)[1]


def lettering(s, text, cx, cy, height, fill='#ffffff', line='#3a2a5a', weight=None, spacing=3.0, shadow=True):
    """Centred bubbly lettering: a thick dark stroke under a lighter one."""
    w = word_width(text, height, spacing)
    d, _ = word_path(text, cx - w / 2, cy - height / 2, height, spacing)
    weight = weight or height * 0.34
    if shadow:
        s.path(d, fill='none', stroke=line, stroke_width=weight + height * 0.22, stroke_linecap='round',
               stroke_linejoin='round', opacity=0.35, transform='translate(0 %s)' % n(height * 0.08))
    s.path(d, fill='none', stroke=line, stroke_width=weight + height * 0.2, stroke_linecap='round',
           stroke_linejoin='round')
    s.path(d, fill='none', stroke=fill, stroke_width=weight, stroke_linecap='round', stroke_linejoin='round')
    return w
