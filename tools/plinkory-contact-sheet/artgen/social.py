"""Social screens: photo placeholders, leaderboard rows, the sign-in panel's glyphs, the deletion and invite marks."""
from svg import Svg, P, rrect, circle_path, n
from style import rounded_poly, INK, WHITE
from icons import g_stroke, g_fill, top_gloss

S = 128

# placeholder faces shown until a friend's photo arrives: one per colour so neighbours differ
AVATARS = {
    '1': ('#ffe2b8', '#ff9a4a', '#b8501a'),
    '2': ('#d8f0ff', '#4aa8ff', '#1a5ab8'),
    '3': ('#dcffd0', '#5ed04a', '#237a14'),
    '4': ('#f4dcff', '#b06aff', '#5a1aa8'),
}


def avatar(cols):
    light, base, dark = cols
    s = Svg(S, S)
    g = s.rad(44, 36, 110, [(0, light), (0.5, base), (1, dark)])
    s.circle(64, 64, 60, fill=g, stroke=dark, stroke_width=5)
    # a friendly silhouette: head and shoulders, cut by the circle's edge
    s.path('M22 116 C24 86 44 78 64 78 C84 78 104 86 106 116 C92 124 36 124 22 116 Z', fill=WHITE, opacity=0.9)
    s.circle(64, 50, 22, fill=WHITE, opacity=0.9)
    top_gloss(s, 44, 24, 22, 8, 0.6, -25)
    return s


def row(face_top, face_bottom, rim):
    """A leaderboard row plate: rounded, corners fit in 40 px for slicing."""
    s = Svg(320, 112)
    s.path(rrect(2, 2, 316, 108, 36), fill=rim)
    face = s.lin(0, 8, 0, 104, [(0, face_top), (1, face_bottom)])
    s.path(rrect(8, 8, 304, 96, 30), fill=face)
    g = s.lin(0, 10, 0, 44, [(0, WHITE, 0.6), (1, WHITE, 0)])
    s.path(rrect(22, 12, 276, 28, 14), fill=g)
    return s


def social_network():
    """The social network's button glyph: two friends in a speech bubble."""
    s = Svg(S, S)
    g_fill(s, rounded_poly([(10, 16), (118, 16), (118, 92), (56, 92), (30, 116), (34, 92), (10, 92)], 14), sw=9)
    for cx, k in ((82, 0.8), (50, 1.0)):
        s.circle(cx, 42, 12 * k, fill='#3a7ae0')
        s.path('M%s 82 C%s 62 %s 60 %s 60 C%s 60 %s 62 %s 82 Z' % tuple(n(v) for v in (
            cx - 22 * k, cx - 20 * k, cx - 8 * k, cx, cx + 8 * k, cx + 20 * k, cx + 22 * k)), fill='#3a7ae0')
    return s


def game_service():
    """The game service's button glyph: a game pad."""
    s = Svg(S, S)
    g_fill(s, 'M20 44 C20 34 28 30 38 30 H90 C100 30 108 34 108 44 L118 92 C120 104 104 112 94 100 L84 88 H44 '
              'L34 100 C24 112 8 104 10 92 Z', sw=9)
    s.path('M38 52 V76 M26 64 H50', stroke='#2aa84a', stroke_width=8, stroke_linecap='round')
    for x, y, c in ((86, 54, '#ff4a5a'), (98, 66, '#ffc02a'), (74, 66, '#3a7ae0')):
        s.circle(x, y, 7, fill=c)
    return s


def platform_sign_in():
    """The platform sign-in's button glyph: a key."""
    s = Svg(S, S)
    g_fill(s, circle_path(40, 64, 26) + circle_path(40, 64, 10), sw=9, rule='evenodd')
    g_stroke(s, 'M66 64 H116 M100 64 V82 M84 64 V78', 12)
    return s


def delete_data():
    """The account-data deletion: a waste bin with a cross."""
    s = Svg(S, S)
    g_fill(s, rrect(18, 26, 92, 16, 6), sw=8)
    g_fill(s, rrect(50, 12, 28, 16, 6), sw=8)
    g_fill(s, rounded_poly([(26, 44), (102, 44), (94, 116), (34, 116)], 8), sw=9)
    s.path('M48 62 L80 96 M80 62 L48 96', stroke='#e0283c', stroke_width=10, stroke_linecap='round')
    return s


def invite():
    """An invitation: an envelope with a green plus."""
    s = Svg(S, S)
    g_fill(s, rrect(8, 30, 100, 72, 12), sw=9)
    s.path('M14 36 L58 72 L102 36', fill='none', stroke=INK, stroke_width=7, stroke_linejoin='round')
    s.circle(98, 96, 24, fill='#5ed04a', stroke='#135a0c', stroke_width=6)
    s.path('M98 83 V109 M85 96 H111', stroke=WHITE, stroke_width=8, stroke_linecap='round')
    return s


def poke():
    """A poke: a bolt in a bubble, to nudge a friend who is behind."""
    s = Svg(S, S)
    g_fill(s, circle_path(64, 64, 54), sw=9)
    s.path(P((72, 18), (38, 70), (60, 70), (52, 110), (90, 54), (68, 54), (78, 18)), fill='#ffc02a', stroke='#8a4a00',
           stroke_width=5, stroke_linejoin='round')
    return s


def sprites():
    out = {
        'Social/Row': row('#fffdf4', '#ffeccc', '#c84a90'),
        'Social/RowMine': row('#fff7c0', '#ffd860', '#c07000'),
        'Social/RowInvite': row('#effff0', '#c8f4c0', '#3a9a2a'),
        'Social/SocialNetwork': social_network(),
        'Social/GameService': game_service(),
        'Social/PlatformSignIn': platform_sign_in(),
        'Social/DeleteData': delete_data(),
        'Social/Invite': invite(),
        'Social/Poke': poke(),
    }
    for k, cols in AVATARS.items():
        out['Social/Avatar' + k] = avatar(cols)
    return out
