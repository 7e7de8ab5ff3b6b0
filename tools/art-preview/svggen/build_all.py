"""Writes every sprite under content/art and the manifest content/art/README.md.

    python3 tools/art-preview/svggen/build_all.py

The SVGs are committed; run this after changing a generator, then look at the result
with art-preview (see tools/art-preview/README.md)."""
import importlib
import os

import svg

MODULES = ['sea', 'fish', 'boss', 'boat', 'fx', 'crew', 'items', 'ui', 'logo']

INTRO = """# Game art

Every sprite of the game is an SVG in this folder, drawn for the 1080 x 1920 canvas.
A sprite's resource name is its path without the extension: `fish/fish_01` is
`fish/fish_01.svg`. Each file's width and height are the size it is meant to be drawn
at, in canvas units (the 540 x 960 desktop window shows it at half that); the game
rasterises the SVG at whatever size a node asks for, so drawing larger or smaller
stays crisp, but outlines and details are tuned for the listed size.

One style throughout: bold rounded shapes, a dark navy outline (#1f2740), a lit top
turning into a shaded underside, a soft white highlight, warm bright colours and
deep friendly blues for the sea. The files keep to what SDL2_image's rasteriser
draws: paths, basic shapes, fills and strokes, linear and radial gradients, opacity,
transforms and groups. No text, filters, masks, clip paths, styles or links.

The files are written by the generators in `tools/art-preview/svggen/` (run
`build_all.py`, which also rewrites this manifest); `art-preview` renders contact
sheets for review and its `--check` run (the `art_check` test) refuses a sprite the
rasteriser cannot draw or one missing from this list.
"""


def main():
    notes = []
    for name in MODULES:
        try:
            module = importlib.import_module(name)
        except ModuleNotFoundError:
            continue
        module.build()
        if getattr(module, 'NOTES', None):
            notes.append(module.NOTES.strip())
    lines = [INTRO]
    categories = {}
    for name, w, h, about in svg.MANIFEST:
        categories.setdefault(name.split('/')[0], []).append((name, w, h, about))
    for note in notes:
        lines.append(note + '\n')
    lines.append('## Sprites\n')
    for category in sorted(categories):
        lines.append('### %s\n' % category)
        lines.append('| Sprite | Size (canvas units) | What it is |')
        lines.append('|---|---|---|')
        for name, w, h, about in categories[category]:
            lines.append('| `%s` | %s x %s | %s |' % (name, svg.f(w), svg.f(h), about))
        lines.append('')
    with open(os.path.join(svg.ART, 'README.md'), 'w') as out:
        out.write('\n'.join(lines))
    print('%d sprites written' % len(svg.MANIFEST))


if __name__ == '__main__':
    main()
