"""Rounded stroke lettering for the few words and numbers drawn into the art (the
logo, wheel multiples, VIP). Each glyph is a centre line in a 100-unit cap height,
y down from the cap line to the baseline at 100; words are drawn as a dark outline
stroke under a coloured stroke under a thin highlight, so letters merge like
hand-lettered cartoon type."""
from svg import INK, WHITE, f, light

GLYPHS = {
    'D': (100, ['M12 0 L12 100 L42 100 C80 100 96 76 96 50 C96 22 80 0 42 0 Z']),
    'e': (88, ['M14 70 L80 70 C82 50 68 38 46 38 C24 38 10 54 10 70 C10 88 24 100 46 100 C60 100 72 95 78 86']),
    'p': (90, ['M12 40 L12 134', 'M12 70 C12 50 26 38 46 38 C66 38 80 52 80 70 C80 88 66 100 46 100 C26 100 12 88 12 70']),
    'R': (96, ['M12 100 L12 0 L50 0 C74 0 88 12 88 28 C88 44 74 56 50 56 L12 56', 'M52 56 L90 100']),
    'l': (44, ['M18 -6 L18 80 C18 94 26 100 38 100']),
    'V': (92, ['M6 0 L46 100 L86 0']),
    'I': (40, ['M20 0 L20 100']),
    'P': (92, ['M12 100 L12 0 L50 0 C74 0 88 12 88 28 C88 44 74 56 50 56 L12 56']),
    'x': (82, ['M12 40 L70 100', 'M70 40 L12 100']),
    '2': (92, ['M10 24 C12 8 28 0 46 0 C66 0 80 12 80 30 C80 50 60 62 10 100 L84 100']),
    '3': (92, ['M12 14 C20 4 32 0 46 0 C66 0 78 12 78 26 C78 42 64 50 44 50 C68 50 82 62 82 76 '
               'C82 92 66 100 46 100 C30 100 16 94 10 84']),
    '4': (92, ['M64 100 L64 0 L8 70 L88 70']),
    '+': (90, ['M10 50 L80 50', 'M45 15 L45 85']),
    ' ': (46, []),
}


def word_paths(text, x, y, size, spacing=8):
    """The centre lines of text placed with its cap line at y, cap height size."""
    k = size / 100.0
    cursor = x
    parts = []
    for ch in text:
        advance, strokes = GLYPHS[ch]
        for d in strokes:
            parts.append((d, cursor, k))
        cursor += (advance + spacing) * k
    return parts, cursor - x - spacing * k


def measure(text, size, spacing=8):
    return word_paths(text, 0, 0, size, spacing)[1]


def draw_word(s, text, x, y, size, fill, weight=0.2, outline=None, spacing=8, highlight=True):
    """Draws text with its cap line at y. weight is the stroke width as a share of size."""
    parts, width = word_paths(text, x, y, size, spacing)
    w = size * weight
    o = outline if outline is not None else max(3.0, size * 0.07)
    k = size / 100.0

    def layer(stroke, sw, dy=0.0, **kw):
        for d, cx, kk in parts:
            s.begin('translate(%s %s) scale(%s)' % (f(cx), f(y + dy), f(kk)))
            s.path(d, fill=None, stroke=stroke, sw=sw / kk, **kw)
            s.end()
    layer(INK, w + 2 * o, dy=size * 0.05)
    layer(INK, w + 2 * o)
    layer(fill, w)
    if highlight:
        layer(WHITE, w * 0.22, dy=-w * 0.18, stroke_opacity=0.55)
    return width
