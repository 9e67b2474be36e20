"""Writes every animated figure: part sprites under assets/Sprites/Rigs/<figure>/, rigs under
assets/Rigs/<resource name>.json, and the theme screens' still frames.

    python3 tools/plinkory-figure-sheet/figgen/main.py             # everything
    python3 tools/plinkory-figure-sheet/figgen/main.py --look DIR  # also one posed SVG per figure and animation
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, '..', '..', '..'))

import rig  # noqa: E402,F401  (puts the still-art generator on the path)
import characters  # noqa: E402
import dragons  # noqa: E402
import birds  # noqa: E402
import animals  # noqa: E402
import stills  # noqa: E402
from frames import compose  # noqa: E402

MODULES = [characters, dragons, birds, animals]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def main():
    args = sys.argv[1:]
    look_dir = args[args.index('--look') + 1] if '--look' in args else None
    sprites_dir = os.path.join(ROOT, 'assets', 'Sprites')
    rigs_dir = os.path.join(ROOT, 'assets', 'Rigs')
    # Generated folders are rewritten whole, so a renamed part leaves no stale file behind.
    for d in (os.path.join(sprites_dir, 'Rigs'), rigs_dir, os.path.join(sprites_dir, 'GameCharacters'),
              os.path.join(sprites_dir, 'Dragons')):
        if os.path.isdir(d):
            shutil.rmtree(d)
    figs = []
    for m in MODULES:
        figs.extend(m.figures())
    count = 0
    written = set()
    for f in figs:
        sprites = f.sprites()
        for name, svg in sprites.items():
            if name in written:
                continue
            written.add(name)
            write(os.path.join(sprites_dir, name + '.svg'), svg.text())
            count += 1
        write(os.path.join(rigs_dir, f.name + '.json'), f.rig_text())
        # The theme screens load their figures as "CharacterUI/" + the in-level name: the same rig.
        if f.name.startswith(('Players/', 'Dragons/')):
            write(os.path.join(rigs_dir, 'CharacterUI', f.name + '.json'), f.rig_text('CharacterUI/' + f.name))
        if look_dir:
            for a in [None] + list(f.animations.values()):
                t = 0 if a is None else a.duration * 0.3
                svg = compose(f, sprites, a, t, size=256)
                write(os.path.join(look_dir, f.name.replace('/', '_') + '_' + (a.name if a else 'Rest') + '.svg'),
                      svg.text())
    for name, svg in stills.frames(figs).items():
        write(os.path.join(sprites_dir, name + '.svg'), svg.text())
        count += 1
    print('wrote %d rigs and %d sprites' % (len(figs), count))


if __name__ == '__main__':
    main()
