"""The theme screens' frame folders: a character's "Normal" and a dragon's "Idle" drawn as a few still frames
(the screens flip them every half second), posed from the rigs so they match the animated figures."""
from frames import compose, union_box

# frame times within the animation: breathing in and out and a glance up (no blink: at two frames a second
# a closed-eye frame would read as a wink)
CHARACTER_FRAMES = ('Normal', [0.0, 0.5, 1.0, 1.5])
# one wing beat: up, half way, down, half way back
DRAGON_FRAMES = ('Idle', [0.0, 0.22, 0.44, 0.62])


def folder_of(figure):
    kind = figure.name.split('/')[-1]
    if figure.name.startswith('Players/'):
        return 'GameCharacters/%s/Images/Normal/' % kind, CHARACTER_FRAMES
    if figure.name.startswith('Dragons/'):
        return 'Dragons/%s/Images/Idle/' % kind, DRAGON_FRAMES
    return None, None


def frames(figs):
    out = {}
    for f in figs:
        folder, (anim_name, times) = folder_of(f)[0], folder_of(f)[1] or (None, None)
        if folder is None:
            continue
        sprites = f.sprites()
        anim = f.animations[anim_name]
        box = union_box(f, sprites, [(anim, t) for t in times])
        for i, t in enumerate(times):
            out['%s%s-%d' % (folder, anim_name, i + 1)] = compose(f, sprites, anim, t, box=box)
    return out
