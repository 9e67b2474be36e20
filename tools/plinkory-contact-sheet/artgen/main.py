"""Writes every sprite of the game as SVG under assets/Sprites.

Run from anywhere: python3 tools/plinkory-contact-sheet/artgen/main.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, '..', '..', '..'))

import bubbles  # noqa: E402
import icons  # noqa: E402
import ui  # noqa: E402
import regions  # noqa: E402
import mapart  # noqa: E402
import figures  # noqa: E402
import offers  # noqa: E402
import tutorials  # noqa: E402
import rewards  # noqa: E402
import shop  # noqa: E402
import treasure  # noqa: E402
import social  # noqa: E402
import crosspromo  # noqa: E402

MODULES = [bubbles, icons, ui, regions, mapart, figures, tutorials, rewards, offers,
           shop, treasure, social, crosspromo]


def main():
    out_dir = os.path.join(ROOT, 'assets', 'Sprites')
    only = sys.argv[1:]
    count = 0
    for m in MODULES:
        for name, svg in m.sprites().items():
            if only and not any(name.startswith(o) for o in only):
                continue
            path = os.path.join(out_dir, name + '.svg')
            os.makedirs(os.path.dirname(path), exist_ok=True)
            text = svg.text()
            with open(path, 'w') as f:
                f.write(text)
            count += 1
    print('wrote %d sprites' % count)


if __name__ == '__main__':
    main()
