"""The crew: a large portrait and a small head icon of each of the eight members, and
the automatic-fisher figures on deck dressed the same way, each with a rod."""
import math

from svg import Svg, INK, WHITE, light, dark, mix, f, smooth_d, star_points

CREW = [
    dict(name='Old Salt', skin='#f2c29b', hair='#eeeeee', coat='#24407a', hat='captain', beard='full',
         beard_colour='#f4f4f4', extra='pipe', about='an old captain with a white beard and a pipe'),
    dict(name='Deckhand', skin='#e8b088', hair='#7a4a22', coat='stripes', hat='bandana', hat_colour='#ef4b3c',
         extra='freckles', about='a young deckhand in a red bandana and a striped shirt'),
    dict(name='Lookout', skin='#f5cfa8', hair='#f2c14e', coat='#2ec4b6', hat='souwester', hat_colour='#ffd23f',
         extra='binoculars', about='a lookout in a yellow rain hat with binoculars'),
    dict(name='Net Mender', skin='#c98a64', hair='#2a1a14', coat='#ff8c2b', hat='kerchief', hat_colour='#6cc644',
         extra='earring', hair_style='braids', about='a net mender with braids, a green kerchief and an orange vest'),
    dict(name='Cook', skin='#f2c29b', hair='#5a3a22', coat='#ffffff', hat='chef', extra='moustache',
         neck='#ef4b3c', about='the cook in a tall white hat with a curled moustache'),
    dict(name='Harpooner', skin='#8a5a3c', hair='#1a1a1a', coat='#5f7f6a', hat='headband', hat_colour='#ef4b3c',
         beard='short', beard_colour='#1a1a1a', extra='scar', about='a strong harpooner with a headband and a short beard'),
    dict(name='Navigator', skin='#f0c8a0', hair='#3a2a4a', coat='#8e5bd6', hat='beret', hat_colour='#24407a',
         extra='glasses', hair_style='bob', about='the navigator with round glasses and a purple coat'),
    dict(name='Sea Legend', skin='#e0a882', hair='#9a9a9a', coat='#c0283a', hat='bicorne', beard='full',
         beard_colour='#b8b8b8', extra='eyepatch', about='a legendary captain with a plumed hat, an eyepatch and a red coat'),
]


def hat(s, p, x, y, r):
    kind = p.get('hat')
    c = p.get('hat_colour', '#24407a')
    if kind == 'captain':
        s.path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
            f(x - r * 1.0), f(y - r * 0.45), f(x - r * 1.1), f(y - r * 1.25), f(x), f(y - r * 1.3), f(x + r * 1.0), f(y - r * 1.1),
            f(x + r * 1.2), f(y - r * 0.7), f(x + r * 1.0), f(y - r * 0.45)), fill=s.shade(WHITE, 0, 0.2))
        s.rect(x - r * 1.02, y - r * 0.62, r * 2.04, r * 0.3, rx=r * 0.08, fill=s.shade('#24407a'))
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.9), f(y - r * 0.34), f(x), f(y - r * 0.1), f(x + r * 1.15), f(y - r * 0.36)),
               fill=None, sw=r * 0.16)
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.9), f(y - r * 0.34), f(x), f(y - r * 0.1), f(x + r * 1.15), f(y - r * 0.36)),
               fill=None, stroke='#1a2a50', sw=r * 0.08)
        s.polygon(star_points(x, y - r * 0.82, r * 0.2, r * 0.09), fill='#ffc82a', sw=r * 0.04)
    elif kind == 'bandana':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 1.02), f(y - r * 0.2), f(x - r * 0.9), f(y - r * 1.15),
                                                      f(x), f(y - r * 1.1), f(x + r * 0.95), f(y - r * 1.05), f(x + r * 1.02), f(y - r * 0.25)),
               fill=s.shade(c))
        s.path('M%s %s Q%s %s %s %s L%s %s Z' % (f(x - r * 0.95), f(y - r * 0.4), f(x - r * 1.5), f(y - r * 0.3),
                                                f(x - r * 1.45), f(y + r * 0.1), f(x - r * 0.9), f(y - r * 0.15)), fill=s.shade(c))
        for (dx, dy) in ((-0.5, -0.7), (0.1, -0.85), (0.6, -0.6)):
            s.circle(x + dx * r, y + dy * r, r * 0.07, fill=WHITE, stroke=None)
    elif kind == 'souwester':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 1.5), f(y - r * 0.3), f(x - r * 1.0), f(y - r * 1.5),
                                                      f(x), f(y - r * 1.4), f(x + r * 1.0), f(y - r * 1.5), f(x + r * 1.5), f(y - r * 0.3)),
               fill=s.shade(c))
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 1.5), f(y - r * 0.3), f(x), f(y - r * 0.6), f(x + r * 1.5), f(y - r * 0.3)),
               fill=None, sw=r * 0.06)
    elif kind == 'kerchief':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 1.05), f(y - r * 0.1), f(x - r * 0.95), f(y - r * 1.2),
                                                      f(x), f(y - r * 1.15), f(x + r * 0.95), f(y - r * 1.15), f(x + r * 1.05), f(y - r * 0.15)),
               fill=s.shade(c))
        s.circle(x + r * 0.95, y - r * 0.15, r * 0.16, fill=s.shade(c))
        for (dx, dy) in ((-0.5, -0.6), (0.2, -0.85), (0.55, -0.45), (-0.1, -0.4)):
            s.circle(x + dx * r, y + dy * r, r * 0.08, fill='#fff4d6', stroke=None)
    elif kind == 'chef':
        s.rect(x - r * 0.8, y - r * 1.1, r * 1.6, r * 0.5, rx=r * 0.1, fill=s.shade(WHITE, 0, 0.15))
        s.path('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
            f(x - r * 0.8), f(y - r * 1.05), f(x - r * 1.4), f(y - r * 1.4), f(x - r * 0.9), f(y - r * 2.1), f(x - r * 0.3), f(y - r * 1.9),
            f(x), f(y - r * 2.3), f(x + r * 0.7), f(y - r * 2.1), f(x + r * 0.5), f(y - r * 1.9),
            f(x + r * 1.3), f(y - r * 2.0), f(x + r * 1.3), f(y - r * 1.2), f(x + r * 0.8), f(y - r * 1.05)),
               fill=s.shade(WHITE, 0, 0.18))
    elif kind == 'headband':
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 1.0), f(y - r * 0.45), f(x), f(y - r * 0.75), f(x + r * 1.0), f(y - r * 0.45)),
               fill=None, sw=r * 0.32)
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 1.0), f(y - r * 0.45), f(x), f(y - r * 0.75), f(x + r * 1.0), f(y - r * 0.45)),
               fill=None, stroke=c, sw=r * 0.2)
        s.path('M%s %s L%s %s L%s %s Z' % (f(x - r * 0.98), f(y - r * 0.5), f(x - r * 1.45), f(y - r * 0.2), f(x - r * 1.3), f(y - r * 0.7)),
               fill=c)
    elif kind == 'beret':
        s.ellipse(x + r * 0.1, y - r * 0.78, r * 1.15, r * 0.45, fill=s.shade(c), rot=-8)
        s.circle(x + r * 0.1, y - r * 1.22, r * 0.12, fill=c)
    elif kind == 'bicorne':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x - r * 1.6), f(y - r * 0.55), f(x - r * 0.6), f(y - r * 2.0), f(x), f(y - r * 1.5),
            f(x + r * 0.6), f(y - r * 2.0), f(x + r * 1.6), f(y - r * 0.55), f(x), f(y - r * 0.95), f(x - r * 1.6), f(y - r * 0.55)),
            fill=s.shade('#2a2438'))
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 1.5), f(y - r * 0.6), f(x), f(y - r * 1.05), f(x + r * 1.5), f(y - r * 0.6)),
               fill=None, stroke='#ffc82a', sw=r * 0.1)
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(x + r * 0.1), f(y - r * 1.5), f(x + r * 0.8), f(y - r * 2.35),
                                                    f(x + r * 1.6), f(y - r * 2.1), f(x + r * 0.9), f(y - r * 1.9), f(x + r * 0.1), f(y - r * 1.5)),
               fill=s.shade('#ffffff', 0, 0.25))
        s.circle(x, y - r * 1.35, r * 0.16, fill='#ffc82a', sw=r * 0.05)


def head(s, p, x, y, r):
    skin = p['skin']
    hair = p['hair']
    style = p.get('hair_style')
    if style == 'braids':
        for side in (-1, 1):
            s.path('M%s %s Q%s %s %s %s' % (f(x + side * r * 0.8), f(y), f(x + side * r * 1.1), f(y + r * 0.8), f(x + side * r * 0.9), f(y + r * 1.5)),
                   fill=None, sw=r * 0.42)
            s.path('M%s %s Q%s %s %s %s' % (f(x + side * r * 0.8), f(y), f(x + side * r * 1.1), f(y + r * 0.8), f(x + side * r * 0.9), f(y + r * 1.5)),
                   fill=None, stroke=hair, sw=r * 0.3)
    if style == 'bob':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 1.15), f(y + r * 0.6), f(x - r * 1.3), f(y - r * 1.3),
                                                      f(x), f(y - r * 1.15), f(x + r * 1.3), f(y - r * 1.3), f(x + r * 1.15), f(y + r * 0.6)),
               fill=s.shade(hair))
    if p.get('hat') == 'souwester':
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.8), f(y - r * 0.2), f(x - r * 1.5), f(y + r * 0.5), f(x - r * 1.25), f(y + r * 1.1)),
               fill=None, stroke=hair, sw=r * 0.3)
    # Ears, face.
    for side in (-1, 1):
        s.circle(x + side * r * 0.98, y + r * 0.1, r * 0.22, fill=dark(skin, 0.08))
    s.circle(x, y, r, fill=s.rad([(0, light(skin, 0.15)), (0.7, skin), (1, dark(skin, 0.12))], 0.42, 0.38, 0.7))
    # Hair on top, under any hat.
    if p.get('hat') in ('bandana', 'headband', 'beret', 'kerchief') or style == 'bob':
        if p.get('hat') not in ('headband',):
            s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 0.95), f(y - r * 0.25), f(x - r * 0.6), f(y - r * 0.75),
                                                          f(x + r * 0.1), f(y - r * 0.55), f(x + r * 0.7), f(y - r * 0.85), f(x + r * 0.95), f(y - r * 0.25)),
                   fill=s.shade(hair))
    elif p.get('hat') not in ('captain', 'chef', 'bicorne', 'souwester'):
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r), f(y - r * 0.1), f(x - r), f(y - r * 1.1), f(x), f(y - r * 1.05),
                                                      f(x + r), f(y - r * 1.1), f(x + r), f(y - r * 0.1)), fill=s.shade(hair))
    # Eyes, brows, nose, mouth, cheeks.
    ex = r * 0.36
    extra = p.get('extra')
    for side in (-1, 1):
        if extra == 'eyepatch' and side == 1:
            s.ellipse(x + side * ex, y - r * 0.05, r * 0.22, r * 0.2, fill='#1a1a1a')
            s.path('M%s %s L%s %s' % (f(x - r * 0.9), f(y - r * 0.45), f(x + r * 0.95), f(y + r * 0.0)), fill=None, sw=r * 0.06)
            continue
        s.ellipse(x + side * ex, y - r * 0.05, r * 0.11, r * 0.15, fill=INK, stroke=None)
        s.circle(x + side * ex + r * 0.04, y - r * 0.11, r * 0.045, fill=WHITE, stroke=None)
        s.path('M%s %s Q%s %s %s %s' % (f(x + side * ex - r * 0.14), f(y - r * 0.32), f(x + side * ex), f(y - r * 0.4),
                                       f(x + side * ex + r * 0.14), f(y - r * 0.32)), fill=None, stroke=dark(hair, 0.3), sw=r * 0.07)
    if extra == 'glasses':
        for side in (-1, 1):
            s.circle(x + side * ex, y - r * 0.05, r * 0.24, fill=WHITE, fill_opacity=0.25, sw=r * 0.06)
        s.line(x - ex + r * 0.24, y - r * 0.05, x + ex - r * 0.24, y - r * 0.05, sw=r * 0.06)
    for side in (-1, 1):
        s.ellipse(x + side * r * 0.56, y + r * 0.3, r * 0.15, r * 0.09, fill='#ff8a8a', stroke=None, fill_opacity=0.55)
    s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.06), f(y + r * 0.05), f(x + r * 0.12), f(y + r * 0.22), f(x - r * 0.04), f(y + r * 0.28)),
           fill=None, stroke=dark(skin, 0.3), sw=r * 0.06)
    beard = p.get('beard')
    if beard == 'full':
        bc = p.get('beard_colour', '#eeeeee')
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x - r * 0.95), f(y + r * 0.05), f(x - r * 0.9), f(y + r * 1.2), f(x), f(y + r * 1.35),
            f(x + r * 0.9), f(y + r * 1.2), f(x + r * 0.95), f(y + r * 0.05), f(x), f(y + r * 0.55), f(x - r * 0.95), f(y + r * 0.05)),
            fill=s.shade(bc, 0, 0.2))
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.2), f(y + r * 0.62), f(x), f(y + r * 0.72), f(x + r * 0.2), f(y + r * 0.62)),
               fill=None, sw=r * 0.06)
    elif beard == 'short':
        bc = p.get('beard_colour', '#1a1a1a')
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x - r * 0.8), f(y + r * 0.3), f(x - r * 0.6), f(y + r * 1.0), f(x), f(y + r * 1.05),
            f(x + r * 0.6), f(y + r * 1.0), f(x + r * 0.8), f(y + r * 0.3), f(x), f(y + r * 0.7), f(x - r * 0.8), f(y + r * 0.3)),
            fill=bc, fill_opacity=0.85)
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.25), f(y + r * 0.5), f(x), f(y + r * 0.66), f(x + r * 0.25), f(y + r * 0.5)),
               fill=None, stroke=WHITE, sw=r * 0.05)
    else:
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.3), f(y + r * 0.45), f(x), f(y + r * 0.7), f(x + r * 0.3), f(y + r * 0.45)),
               fill=None, sw=r * 0.08)
    if extra == 'moustache':
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x), f(y + r * 0.3), f(x - r * 0.3), f(y + r * 0.2), f(x - r * 0.55), f(y + r * 0.3),
            f(x - r * 0.3), f(y + r * 0.5), f(x), f(y + r * 0.38), f(x + r * 0.3), f(y + r * 0.5), f(x + r * 0.55), f(y + r * 0.3),
            f(x + r * 0.3), f(y + r * 0.2), f(x), f(y + r * 0.3)), fill=p['hair'], sw=r * 0.05)
    if extra == 'pipe':
        s.path('M%s %s L%s %s' % (f(x + r * 0.2), f(y + r * 0.62), f(x + r * 0.75), f(y + r * 0.72)), fill=None, sw=r * 0.14)
        s.rect(x + r * 0.7, y + r * 0.48, r * 0.24, r * 0.32, rx=r * 0.05, fill='#8a5a30', sw=r * 0.05)
    if extra == 'freckles':
        for side in (-1, 1):
            for k in range(3):
                s.circle(x + side * (r * 0.48 + k * r * 0.08), y + r * 0.16 + (k % 2) * r * 0.06, r * 0.03,
                         fill=dark(skin, 0.3), stroke=None)
    if extra == 'scar':
        s.path('M%s %s L%s %s' % (f(x - r * 0.55), f(y - r * 0.5), f(x - r * 0.25), f(y + r * 0.15)), fill=None,
               stroke=dark(skin, 0.35), sw=r * 0.06)
    if extra == 'earring':
        s.circle(x - r * 1.0, y + r * 0.4, r * 0.1, fill='#ffc82a', sw=r * 0.04)
    hat(s, p, x, y, r)


def torso(s, p, x, y, w, h):
    """Shoulders and chest, top centre at (x, y)."""
    coat = p['coat']
    body = 'M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Z' % (
        f(x - w * 0.25), f(y), f(x - w * 0.5), f(y + h * 0.1), f(x - w * 0.5), f(y + h * 0.6),
        f(x - w * 0.5), f(y + h), f(x + w * 0.5), f(y + h), f(x + w * 0.5), f(y + h * 0.1), f(x + w * 0.25), f(y))
    if coat == 'stripes':
        s.path(body, fill=WHITE)
        for k in range(4):
            yy = y + h * (0.2 + k * 0.22)
            s.rect(x - w * 0.49, yy, w * 0.98, h * 0.1, fill='#3a8ee6', stroke=None)
        s.path(body, fill=None)
    else:
        s.path(body, fill=s.shade(coat, 0.25, 0.25))
    s.path('M%s %s L%s %s L%s %s Z' % (f(x - w * 0.16), f(y), f(x), f(y + h * 0.28), f(x + w * 0.16), f(y)), fill=p['skin'])
    neck = p.get('neck')
    if neck:
        s.path('M%s %s L%s %s L%s %s Z' % (f(x - w * 0.18), f(y + h * 0.02), f(x), f(y + h * 0.34), f(x + w * 0.18), f(y + h * 0.02)),
               fill=neck)
    if p['name'] in ('Navigator', 'Old Salt', 'Sea Legend'):
        for k in range(3):
            s.circle(x + w * 0.08, y + h * (0.4 + k * 0.18), w * 0.03, fill='#ffc82a', sw=2)
    if p['name'] == 'Sea Legend':
        for side in (-1, 1):
            s.ellipse(x + side * w * 0.4, y + h * 0.12, w * 0.14, h * 0.08, fill='#ffc82a', sw=3)
    if p.get('extra') == 'binoculars':
        s.path('M%s %s Q%s %s %s %s' % (f(x - w * 0.15), f(y), f(x), f(y + h * 0.4), f(x + w * 0.15), f(y)), fill=None, sw=3)
        for side in (-1, 1):
            s.rect(x + side * w * 0.08 - w * 0.07, y + h * 0.35, w * 0.14, h * 0.24, rx=w * 0.03, fill='#3a4a60', sw=3)
    if p['name'] == 'Net Mender':
        for side in (-1, 1):
            s.path('M%s %s L%s %s' % (f(x + side * w * 0.2), f(y + h * 0.05), f(x + side * w * 0.12), f(y + h)), fill=None, stroke='#fff4d6', sw=w * 0.06)


def portrait(p, small=False):
    if small:
        s = Svg(120, 120, view=(44, 22, 172, 172))
    else:
        s = Svg(260, 260)
    s.sw = 5
    torso(s, p, 130, 186, 196, 74)
    head(s, p, 130, 136, 56)
    return s


def fisher(p):
    s = Svg(150, 170)
    s.sw = 4
    # Rod held out over the water, its line hanging down.
    s.line(60, 112, 146, 12, stroke=INK, sw=9)
    s.line(60, 112, 146, 12, stroke='#8a5a30', sw=4.5)
    s.path('M146 12 Q150 80 142 168', fill=None, stroke=WHITE, sw=2, stroke_opacity=0.9)
    s.circle(144, 150, 5, fill='#ef4b3c', sw=2.5)
    # Legs and a little stool.
    s.rect(26, 150, 56, 12, rx=4, fill='#a0623a')
    for x in (40, 66):
        s.rect(x - 7, 128, 14, 28, rx=5, fill='#3a4a60')
        s.ellipse(x + 3, 158, 11, 6, fill='#2a2a2a')
    torso(s, p, 54, 94, 62, 44)
    head(s, p, 54, 66, 30)
    # An arm to the rod.
    s.path('M70 104 Q80 112 68 116', fill=None, sw=10)
    s.path('M70 104 Q80 112 68 116', fill=None, stroke=p['coat'] if p['coat'] != 'stripes' else '#3a8ee6', sw=5)
    s.circle(66, 112, 6, fill=p['skin'], sw=3)
    return s


def build():
    for i, p in enumerate(CREW):
        n = i + 1
        portrait(p).save('crew/member_%02d' % n, 'crew member %d, %s: %s (portrait)' % (n, p['name'], p['about']))
        portrait(p, small=True).save('crew/member_%02d_small' % n, 'crew member %d, %s: head icon' % (n, p['name']))
    for i, p in enumerate(CREW):
        n = i + 1
        fisher(p).save('fisher/fisher_%02d' % n, 'the automatic fisher %d on deck, dressed as %s' % (n, p['name']))


if __name__ == '__main__':
    build()
