"""Small pictures shared by the bag, the menus, the shop and the rewards: coins,
diamonds, chests, books, scrolls and the like. Each draws itself into an Svg around
a centre point at a given radius-like size, so one drawing serves every icon size."""
import math

from svg import INK, WHITE, light, dark, mix, f, smooth_d, star_points, poly_d

GRADES = [  # chest colours by box level: ordinary, rare, legend
    dict(wood='#c98a4b', band='#7d8799', trim='#aab4c8', gem=None),
    dict(wood='#3a8ee6', band='#cfd8e3', trim='#ffffff', gem='#2ec4b6'),
    dict(wood='#8e3fc4', band='#ffc82a', trim='#fff0a0', gem='#ef4b3c'),
]


def coin(s, x, y, r, sw=None):
    s.circle(x, y + r * 0.12, r, fill=dark('#f5a000', 0.2), sw=sw)
    s.circle(x, y, r, fill=s.lin([(0, '#fff3a0'), (0.5, '#ffc82a'), (1, '#f0a000')]), sw=sw)
    s.circle(x, y, r * 0.72, fill='none', stroke='#e09000', sw=r * 0.1)
    # A dollar mark as strokes.
    d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s' % (
        f(x + r * 0.28), f(y - r * 0.3), f(x + r * 0.1), f(y - r * 0.5), f(x - r * 0.38), f(y - r * 0.42), f(x - r * 0.3), f(y - r * 0.1),
        f(x - r * 0.2), f(y + r * 0.16), f(x + r * 0.4), f(y + r * 0.05), f(x + r * 0.3), f(y + r * 0.32))
    d += ' C%s %s %s %s %s %s' % (f(x + r * 0.2), f(y + r * 0.55), f(x - r * 0.2), f(y + r * 0.5), f(x - r * 0.32), f(y + r * 0.34))
    s.path(d, fill=None, stroke='#c07000', sw=r * 0.16)
    s.line(x, y - r * 0.58, x, y + r * 0.58, stroke='#c07000', sw=r * 0.13)
    s.highlight(x - r * 0.35, y - r * 0.45, r * 0.22, r * 0.12, rot=-35, opacity=0.8)


def diamond(s, x, y, r, colour='#4fd8f0', sw=None):
    top = y - r * 0.62
    mid = y - r * 0.2
    outline = [(x - r * 0.55, top), (x + r * 0.55, top), (x + r, mid), (x, y + r * 0.9), (x - r, mid)]
    s.polygon(outline, fill=s.lin([(0, light(colour, 0.5)), (0.5, colour), (1, dark(colour, 0.3))]), sw=sw)
    s.polygon([(x - r * 0.55, top), (x - r * 0.2, mid), (x - r, mid)], fill=light(colour, 0.35), stroke=None)
    s.polygon([(x + r * 0.55, top), (x + r * 0.2, mid), (x + r, mid)], fill=dark(colour, 0.1), stroke=None)
    s.polygon([(x - r * 0.2, mid), (x + r * 0.2, mid), (x, y + r * 0.9)], fill=light(colour, 0.25), stroke=None)
    s.polygon([(x - r * 0.55, top), (x + r * 0.55, top), (x + r * 0.2, mid), (x - r * 0.2, mid)], fill=light(colour, 0.6), stroke=None)
    s.polygon(outline, fill='none', sw=sw)
    s.line(x - r, mid, x + r, mid, sw=(sw or s.sw) * 0.5, stroke_opacity=0.6)
    s.polygon(star_points(x - r * 0.35, top + r * 0.12, r * 0.22, r * 0.06, 4), fill=WHITE, stroke=None)


def chest(s, x, y, w, h, grade=0, open_=False, sw=None):
    """A treasure chest standing on y (its bottom), centred on x."""
    g = GRADES[grade]
    body_top = y - h * 0.58
    if open_:
        s.circle(x, body_top, w * 0.55, fill=s.glow('#fff3a0', 0.9), stroke=None)
        # Lid thrown back.
        s.path('M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (
            f(x - w * 0.5), f(body_top), f(x - w * 0.44), f(body_top - h * 0.5), f(x), f(body_top - h * 0.68),
            f(x + w * 0.44), f(body_top - h * 0.5), f(x + w * 0.5), f(body_top)), fill=s.shade(dark(g['wood'], 0.25)), sw=sw)
        s.path('M%s %s Q%s %s %s %s' % (f(x - w * 0.44), f(body_top - h * 0.5), f(x), f(body_top - h * 0.68), f(x + w * 0.44),
                                       f(body_top - h * 0.5)), fill=None, stroke=g['band'], sw=h * 0.08)
        # Treasure heaped inside.
        for (dx, dy, kind) in ((-0.25, -0.02, 'c'), (0.22, -0.04, 'c'), (0.0, -0.14, 'd'), (-0.05, 0.0, 'c'), (0.3, 0.02, 'c')):
            if kind == 'c':
                coin(s, x + dx * w, body_top + dy * h, w * 0.11, sw=sw and sw * 0.6)
            else:
                diamond(s, x + dx * w, body_top + dy * h - h * 0.06, w * 0.13, sw=sw and sw * 0.6)
    s.rect(x - w * 0.5, body_top, w, h * 0.58, rx=w * 0.06, fill=s.shade(g['wood'], 0.25, 0.3), sw=sw)
    if not open_:
        s.path('M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (
            f(x - w * 0.52), f(body_top + h * 0.06), f(x - w * 0.52), f(body_top - h * 0.2), f(x), f(body_top - h * 0.52),
            f(x + w * 0.52), f(body_top - h * 0.2), f(x + w * 0.52), f(body_top + h * 0.06)), fill=s.shade(light(g['wood'], 0.08), 0.3, 0.2), sw=sw)
        s.highlight(x - w * 0.15, body_top - h * 0.26, w * 0.22, h * 0.05, rot=-8, opacity=0.5)
    for bx in (-0.32, 0.32):
        s.rect(x + bx * w - w * 0.06, body_top - (0 if open_ else h * 0.3), w * 0.12,
               h * 0.58 + (0 if open_ else h * 0.3), rx=w * 0.02, fill=s.shade(g['band'], 0.3, 0.2), sw=sw)
    s.rect(x - w * 0.1, body_top - h * 0.04, w * 0.2, h * 0.2, rx=w * 0.03, fill=s.shade(g['band'], 0.4, 0.2), sw=sw)
    if g['gem']:
        s.circle(x, body_top + h * 0.06, w * 0.05, fill=g['gem'], sw=(sw or s.sw) * 0.6)
    else:
        s.circle(x, body_top + h * 0.06, w * 0.025, fill=INK, stroke=None)
    if grade == 2:
        for cx in (x - w * 0.5, x + w * 0.5):
            s.circle(cx, y - h * 0.05, w * 0.05, fill='#ffc82a', sw=(sw or s.sw) * 0.6)


def mini_fish(s, x, y, r, colour='#ff8c2b', sw=None):
    s.path('M%s %s L%s %s L%s %s Z' % (f(x - r * 0.7), f(y), f(x - r * 1.2), f(y - r * 0.5), f(x - r * 1.2), f(y + r * 0.5)),
           fill=s.shade(colour), sw=sw)
    s.ellipse(x, y, r * 0.85, r * 0.55, fill=s.shade(colour, 0.35, 0.2), sw=sw)
    s.circle(x + r * 0.42, y - r * 0.1, r * 0.14, fill=INK, stroke=None)
    s.circle(x + r * 0.46, y - r * 0.15, r * 0.05, fill=WHITE, stroke=None)


def book(s, x, y, r, colour='#3a8ee6', sw=None):
    s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - r), f(y - r * 0.7), f(x), f(y - r * 0.55), f(x), f(y + r * 0.8), f(x - r), f(y + r * 0.65)),
           fill=s.shade(colour), sw=sw)
    s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x + r), f(y - r * 0.7), f(x), f(y - r * 0.55), f(x), f(y + r * 0.8), f(x + r), f(y + r * 0.65)),
           fill=s.shade(light(colour, 0.15)), sw=sw)
    s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - r * 0.85), f(y - r * 0.58), f(x), f(y - r * 0.44), f(x), f(y + r * 0.62),
                                             f(x - r * 0.85), f(y + r * 0.5)), fill='#fff8e6', sw=(sw or s.sw) * 0.5)
    s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x + r * 0.85), f(y - r * 0.58), f(x), f(y - r * 0.44), f(x), f(y + r * 0.62),
                                             f(x + r * 0.85), f(y + r * 0.5)), fill='#fff8e6', sw=(sw or s.sw) * 0.5)
    mini_fish(s, x - r * 0.42, y + r * 0.02, r * 0.3, sw=(sw or s.sw) * 0.5)
    for k in range(3):
        s.line(x + r * 0.15, y - r * 0.2 + k * r * 0.22, x + r * 0.7, y - r * 0.25 + k * r * 0.22, sw=(sw or s.sw) * 0.45,
               stroke='#9aa4b8')


def scroll(s, x, y, r, check=True, sw=None):
    s.rect(x - r * 0.7, y - r * 0.8, r * 1.4, r * 1.6, rx=r * 0.1, fill=s.shade('#fff4d6', 0, 0.15), sw=sw)
    for yy in (y - r * 0.8, y + r * 0.8):
        s.rect(x - r * 0.85, yy - r * 0.14, r * 1.7, r * 0.28, rx=r * 0.14, fill=s.shade('#c98a4b'), sw=sw)
    for k in range(3):
        yy = y - r * 0.38 + k * r * 0.36
        s.rect(x - r * 0.45, yy - r * 0.1, r * 0.2, r * 0.2, rx=r * 0.04, fill=WHITE, sw=(sw or s.sw) * 0.5)
        s.line(x - r * 0.12, yy, x + r * 0.45, yy, stroke='#9aa4b8', sw=(sw or s.sw) * 0.6)
        if check:
            s.path('M%s %s L%s %s L%s %s' % (f(x - r * 0.42), f(yy), f(x - r * 0.35), f(yy + r * 0.08), f(x - r * 0.2), f(yy - r * 0.12)),
                   fill=None, stroke='#4caf30', sw=(sw or s.sw) * 0.7)


def calendar(s, x, y, r, sw=None):
    s.rect(x - r * 0.85, y - r * 0.7, r * 1.7, r * 1.55, rx=r * 0.18, fill=s.shade(WHITE, 0, 0.12), sw=sw)
    s.path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(x - r * 0.85), f(y - r * 0.25), f(x - r * 0.85), f(y - r * 0.52), f(x - r * 0.85), f(y - r * 0.7), f(x - r * 0.67), f(y - r * 0.7),
        f(x + r * 0.67), f(y - r * 0.7), f(x + r * 0.85), f(y - r * 0.7), f(x + r * 0.85), f(y - r * 0.52)), fill=s.shade('#ef4b3c'), sw=sw)
    s.path('M%s %s L%s %s' % (f(x - r * 0.85), f(y - r * 0.25), f(x + r * 0.85), f(y - r * 0.25)), fill=None, sw=sw)
    for dx in (-0.45, 0.45):
        s.rect(x + dx * r - r * 0.08, y - r * 0.9, r * 0.16, r * 0.38, rx=r * 0.08, fill='#5a6478', sw=(sw or s.sw) * 0.6)
    s.path('M%s %s L%s %s L%s %s' % (f(x - r * 0.4), f(y + r * 0.28), f(x - r * 0.08), f(y + r * 0.56), f(x + r * 0.48), f(y - r * 0.05)),
           fill=None, stroke='#4caf30', sw=r * 0.2)


def bottle(s, x, y, r, sw=None):
    s.rect(x - r * 0.2, y - r * 1.0, r * 0.4, r * 0.3, rx=r * 0.06, fill='#c98a4b', sw=sw)
    s.path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(x - r * 0.16), f(y - r * 0.72), f(x - r * 0.16), f(y - r * 0.45), f(x - r * 0.55), f(y - r * 0.3), f(x - r * 0.55), f(y + r * 0.05),
        f(x - r * 0.55), f(y + r * 0.8), f(x - r * 0.55), f(y + r * 0.95), f(x - r * 0.4), f(y + r * 0.95),
        f(x + r * 0.4), f(y + r * 0.95), f(x + r * 0.55), f(y + r * 0.95), f(x + r * 0.55), f(y + r * 0.8),
        f(x + r * 0.55), f(y + r * 0.05), f(x + r * 0.55), f(y - r * 0.3), f(x + r * 0.16), f(y - r * 0.45)),
        fill=s.lin([(0, '#bff4e8', 0.9), (0.5, '#7fd6c4', 0.85), (1, '#3fa894', 0.9)], 0, 0, 1, 0), sw=sw)
    # The rolled letter inside.
    s.rect(x - r * 0.3, y - r * 0.15, r * 0.6, r * 0.85, rx=r * 0.12, fill='#fff0c8', sw=(sw or s.sw) * 0.6, rot=0)
    s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.3), f(y + r * 0.25), f(x), f(y + r * 0.35), f(x + r * 0.3), f(y + r * 0.25)),
           fill=None, stroke='#ef4b3c', sw=(sw or s.sw) * 0.8)
    s.highlight(x - r * 0.3, y - r * 0.05, r * 0.08, r * 0.35, opacity=0.7)


def map_piece(s, x, y, r, whole=False, sw=None):
    if whole:
        edge = [(x - r, y - r * 0.7), (x - r * 0.4, y - r * 0.78), (x + r * 0.3, y - r * 0.7), (x + r, y - r * 0.76),
                (x + r * 0.96, y), (x + r, y + r * 0.72), (x + r * 0.2, y + r * 0.78), (x - r * 0.5, y + r * 0.7), (x - r, y + r * 0.76),
                (x - r * 0.96, y)]
    else:
        edge = [(x - r * 0.8, y - r * 0.7), (x - r * 0.1, y - r * 0.85), (x + r * 0.2, y - r * 0.6), (x + r * 0.8, y - r * 0.75),
                (x + r * 0.65, y - r * 0.1), (x + r * 0.85, y + r * 0.35), (x + r * 0.5, y + r * 0.8), (x - r * 0.1, y + r * 0.6),
                (x - r * 0.7, y + r * 0.8), (x - r * 0.6, y + r * 0.2), (x - r * 0.88, y - r * 0.2)]
    s.polygon(edge, fill=s.lin([(0, '#fff2cc'), (0.6, '#f2d49a'), (1, '#d9ad6a')], 0, 0, 1, 1), sw=sw)
    # The route and its X.
    s.path('M%s %s Q%s %s %s %s T%s %s' % (f(x - r * 0.6), f(y + r * 0.4), f(x - r * 0.3), f(y - r * 0.3), f(x), f(y + r * 0.05),
                                          f(x + r * 0.35), f(y - r * 0.25)), fill=None, stroke='#a0623a', sw=(sw or s.sw) * 0.8,
           stroke_dasharray='%s %s' % (f(r * 0.1), f(r * 0.09)))
    k = r * 0.15
    cx, cy = x + r * 0.42, y - r * 0.32
    s.line(cx - k, cy - k, cx + k, cy + k, stroke='#e53935', sw=(sw or s.sw) * 1.3)
    s.line(cx - k, cy + k, cx + k, cy - k, stroke='#e53935', sw=(sw or s.sw) * 1.3)
    if whole:
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 0.75), f(y - r * 0.2), f(x - r * 0.6), f(y - r * 0.55),
                                                      f(x - r * 0.3), f(y - r * 0.45), f(x - r * 0.35), f(y - r * 0.1), f(x - r * 0.75), f(y - r * 0.2)),
               fill='#8fcf63', sw=(sw or s.sw) * 0.6)
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x + r * 0.2), f(y + r * 0.5), f(x + r * 0.5), f(y + r * 0.2),
                                                      f(x + r * 0.8), f(y + r * 0.45), f(x + r * 0.6), f(y + r * 0.6), f(x + r * 0.2), f(y + r * 0.5)),
               fill='#8fcf63', sw=(sw or s.sw) * 0.6)
        # Compass rose.
        s.polygon(star_points(x + r * 0.72, y + r * 0.5 - r * 0.9, r * 0.14, r * 0.04, 4), fill='#3a8ee6', sw=(sw or s.sw) * 0.4)


def gear(s, x, y, r, colour='#8d99ae', sw=None):
    pts = []
    for k in range(32):
        a = math.radians(k * 360 / 32)
        rr = r if (k // 2) % 2 == 0 else r * 0.78
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    s.polygon(pts, fill=s.shade(colour, 0.35, 0.2), sw=sw)
    s.circle(x, y, r * 0.32, fill='#2a3450', sw=sw)


def crown_icon(s, x, y, r, sw=None):
    pts = [(x - r, y + r * 0.5), (x - r * 1.05, y - r * 0.55), (x - r * 0.5, y - r * 0.05), (x, y - r * 0.8),
           (x + r * 0.5, y - r * 0.05), (x + r * 1.05, y - r * 0.55), (x + r, y + r * 0.5)]
    s.polygon(pts, fill=s.lin([(0, '#fff0a0'), (0.5, '#ffc82a'), (1, '#e08a00')]), sw=sw)
    s.rect(x - r * 1.02, y + r * 0.35, r * 2.04, r * 0.32, rx=r * 0.1, fill=s.shade('#ffb81f'), sw=sw)
    for px, py in ((x - r * 1.05, y - r * 0.55), (x, y - r * 0.8), (x + r * 1.05, y - r * 0.55)):
        s.circle(px, py, r * 0.14, fill='#fff6c0', sw=(sw or s.sw) * 0.6)
    s.circle(x, y + r * 0.08, r * 0.16, fill='#ef4b3c', sw=(sw or s.sw) * 0.6)


def arrow_up(s, x, y, r, colour='#6cc644', sw=None):
    s.polygon([(x, y - r), (x + r * 0.8, y - r * 0.1), (x + r * 0.35, y - r * 0.1), (x + r * 0.35, y + r),
               (x - r * 0.35, y + r), (x - r * 0.35, y - r * 0.1), (x - r * 0.8, y - r * 0.1)], fill=s.shade(colour, 0.4, 0.2), sw=sw)


def heart(s, x, y, r, colour='#ff4f6e', sw=None):
    d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(x), f(y + r * 0.85), f(x - r * 1.3), f(y), f(x - r * 0.7), f(y - r * 1.0), f(x), f(y - r * 0.4),
        f(x + r * 0.7), f(y - r * 1.0), f(x + r * 1.3), f(y), f(x), f(y + r * 0.85))
    s.path(d, fill=s.shade(colour, 0.35, 0.2), sw=sw)
    s.highlight(x - r * 0.45, y - r * 0.35, r * 0.2, r * 0.12, rot=-40, opacity=0.8)


def bolt(s, x, y, r, colour='#ffd23f', sw=None):
    s.polygon([(x - r * 0.15, y - r), (x + r * 0.55, y - r), (x + r * 0.15, y - r * 0.15), (x + r * 0.6, y - r * 0.15),
               (x - r * 0.4, y + r), (x - r * 0.05, y + r * 0.1), (x - r * 0.5, y + r * 0.1)], fill=s.shade(colour, 0.4, 0.2), sw=sw)


def hook(s, x, y, r, colour='#aab4c8', sw=None):
    d = 'M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s' % (
        f(x + r * 0.3), f(y - r), f(x + r * 0.3), f(y + r * 0.3), f(x + r * 0.3), f(y + r * 0.9), f(x - r * 0.6), f(y + r * 0.9),
        f(x - r * 0.6), f(y + r * 0.2), f(x - r * 0.6), f(y + r * 0.05), f(x - r * 0.5), f(y - r * 0.05), f(x - r * 0.35), f(y + r * 0.1))
    s.path(d, fill=None, stroke=INK, sw=r * 0.36)
    s.path(d, fill=None, stroke=colour, sw=r * 0.2)
    s.circle(x + r * 0.3, y - r, r * 0.16, fill='none', sw=r * 0.12)


def stopwatch(s, x, y, r, sw=None):
    s.rect(x - r * 0.18, y - r * 1.12, r * 0.36, r * 0.26, rx=r * 0.06, fill='#ef4b3c', sw=sw)
    s.circle(x, y, r * 0.9, fill=s.shade('#ffd23f', 0.3, 0.2), sw=sw)
    s.circle(x, y, r * 0.68, fill=WHITE, sw=(sw or s.sw) * 0.6)
    s.line(x, y, x, y - r * 0.5, stroke=INK, sw=(sw or s.sw) * 0.9)
    s.line(x, y, x + r * 0.38, y + r * 0.1, stroke='#ef4b3c', sw=(sw or s.sw) * 0.9)
    s.circle(x, y, r * 0.08, fill=INK, stroke=None)


def person(s, x, y, r, colour='#3a8ee6', sw=None):
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 0.85), f(y + r * 0.9), f(x - r * 0.8), f(y + r * 0.05), f(x), f(y + r * 0.05),
                                                  f(x + r * 0.8), f(y + r * 0.05), f(x + r * 0.85), f(y + r * 0.9)), fill=s.shade(colour), sw=sw)
    s.circle(x, y - r * 0.4, r * 0.42, fill=s.shade('#f2c29b', 0.2, 0.1), sw=sw)


def tv_play(s, x, y, r, sw=None):
    s.rect(x - r, y - r * 0.7, r * 2, r * 1.4, rx=r * 0.25, fill=s.shade('#3a8ee6'), sw=sw)
    s.rect(x - r * 0.8, y - r * 0.52, r * 1.6, r * 1.04, rx=r * 0.15, fill=s.lin([(0, '#bff0ff'), (1, '#6fcaf5')]), sw=(sw or s.sw) * 0.6)
    s.polygon([(x - r * 0.25, y - r * 0.32), (x + r * 0.38, y), (x - r * 0.25, y + r * 0.32)], fill='#ef4b3c', sw=(sw or s.sw) * 0.6)
