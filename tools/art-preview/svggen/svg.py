"""Small SVG writer shared by the art generators: documents with gradient defs,
shape helpers that emit only what nanosvg draws, and the house palette and shading.

Every sprite is one Svg(width, height) in canvas units; save("fish/fish_01") writes
content/art/fish/fish_01.svg. Shapes carry the dark outline unless told otherwise."""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
ART = os.path.join(ROOT, 'content', 'art')

INK = '#1f2740'      # the outline of everything
WHITE = '#ffffff'
SHADOW = '#1c1f4a'   # what colours darken toward: a deep blue-violet, never grey

PAL = {
    'yellow': '#ffd23f', 'gold': '#ffbf1f', 'orange': '#ff8c2b', 'red': '#ef4b3c',
    'pink': '#ff7fa8', 'purple': '#8e5bd6', 'blue': '#3a8ee6', 'sky': '#6fcaf5',
    'teal': '#2ec4b6', 'green': '#6cc644', 'navy': '#24407a', 'brown': '#a0623a',
    'wood': '#c98a4b', 'silver': '#cfd8e3', 'cream': '#fff4d6', 'grey': '#8d99ae',
}


def _rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.3):
    return mix(c, WHITE, t)


def dark(c, t=0.25):
    return mix(c, SHADOW, t)


def f(v):
    """Number text: short, no trailing zeros."""
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def _pc(v):
    # Bounding-box gradient coordinates must be written as percentages: the game's
    # rasteriser reads a bare 1 as one unit, which paints the whole shape in the last stop.
    return f(v * 100) + '%'


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return ' '.join(out)


def pts(points):
    return ' '.join('%s,%s' % (f(x), f(y)) for x, y in points)


def poly_d(points, close=True):
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in points)
    return d + (' Z' if close else '')


def smooth_d(points, close=True, tension=0.5):
    """A smooth closed (or open) curve through the points (Catmull-Rom as cubics)."""
    n = len(points)
    if n < 3:
        return poly_d(points, close)
    d = 'M%s %s' % (f(points[0][0]), f(points[0][1]))
    count = n if close else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if (close or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (close or i + 2 < n) else points[-1]
        k = tension / 3.0 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
        d += ' C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (' Z' if close else '')


class Svg:
    def __init__(self, width, height, view=None):
        self.width, self.height = width, height
        self.view = view or (0, 0, width, height)
        self.defs, self.body = [], []
        self.count = 0
        self.sw = 5  # default outline width, in the file's own units

    # --- paints -------------------------------------------------------------
    def _id(self):
        self.count += 1
        return 'g%d' % self.count

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else '')
            for st in stops)
        c = (lambda v: f(v)) if user else _pc
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, c(x1), c(y1), c(x2), c(y2), units, s))
        return 'url(#%s)' % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        c = (lambda v: f(v)) if user else _pc
        fxy = ''
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (c(fx), c(fy))
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], (' stop-opacity="%s"' % f(st[2])) if len(st) > 2 else '')
            for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (gid, c(cx), c(cy), c(r), fxy, units, s))
        return 'url(#%s)' % gid

    def shade(self, base, top=0.28, bottom=0.22, x2=0, y2=1):
        """The house two-tone: a lit top turning into a shaded underside."""
        return self.lin([(0, light(base, top)), (0.45, base), (1, dark(base, bottom))], 0, 0, x2, y2)

    def split(self, upper, lower, at=0.55, soft=0.04):
        """A crisp two-tone fill: upper colour above, lower below (countershading)."""
        return self.lin([(0, light(upper, 0.2)), (max(0, at - soft), upper),
                         (min(1, at + soft), lower), (1, dark(lower, 0.12))])

    def glow(self, color, inner=1.0):
        return self.rad([(0, color, inner), (1, color, 0)])

    # --- shapes -------------------------------------------------------------
    def _style(self, fill, stroke, sw, kw):
        if stroke is True:
            stroke = INK
        style = dict(fill=fill or 'none')
        if stroke:
            style.update(stroke=stroke, stroke_width=float(sw if sw is not None else self.sw),
                         stroke_linejoin='round', stroke_linecap='round')
        style.update(kw)
        return attrs(style)

    def path(self, d, fill=None, stroke=True, sw=None, **kw):
        self.body.append('<path d="%s" %s/>' % (d, self._style(fill, stroke, sw, kw)))

    def circle(self, cx, cy, r, fill=None, stroke=True, sw=None, **kw):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            f(cx), f(cy), f(r), self._style(fill, stroke, sw, kw)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=True, sw=None, rot=0, **kw):
        if rot:
            kw['transform'] = 'rotate(%s %s %s)' % (f(rot), f(cx), f(cy))
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._style(fill, stroke, sw, kw)))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=True, sw=None, **kw):
        r = (' rx="%s" ry="%s"' % (f(rx), f(rx))) if rx else ''
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            f(x), f(y), f(w), f(h), r, self._style(fill, stroke, sw, kw)))

    def polygon(self, points, fill=None, stroke=True, sw=None, **kw):
        self.body.append('<polygon points="%s" %s/>' % (pts(points), self._style(fill, stroke, sw, kw)))

    def line(self, x1, y1, x2, y2, stroke=INK, sw=None, **kw):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
            f(x1), f(y1), f(x2), f(y2), self._style(None, stroke, sw, kw)))

    def polyline(self, points, stroke=INK, sw=None, **kw):
        self.body.append('<polyline points="%s" %s/>' % (pts(points), self._style(None, stroke, sw, kw)))

    def begin(self, transform=None, opacity=None):
        a = attrs(dict(transform=transform, opacity=opacity))
        self.body.append('<g%s>' % ((' ' + a) if a else ''))

    def end(self):
        self.body.append('</g>')

    def raw(self, text):
        self.body.append(text)

    # --- common parts -------------------------------------------------------
    def highlight(self, cx, cy, rx, ry, rot=0, opacity=0.55):
        self.ellipse(cx, cy, rx, ry, fill=WHITE, stroke=None, rot=rot, fill_opacity=opacity)

    def eye(self, cx, cy, r, look=(0.25, 0.0), iris=None, sw=None):
        self.circle(cx, cy, r, fill=WHITE, sw=sw)
        pr = r * (0.62 if iris is None else 0.7)
        px, py = cx + look[0] * r * 0.6, cy + look[1] * r * 0.6
        if iris:
            self.circle(px, py, pr, fill=iris, stroke=None)
            self.circle(px, py, pr * 0.6, fill=INK, stroke=None)
        else:
            self.circle(px, py, pr, fill=INK, stroke=None)
        self.circle(px + pr * 0.35, py - pr * 0.4, pr * 0.38, fill=WHITE, stroke=None)

    # --- output -------------------------------------------------------------
    def text(self):
        vx, vy, vw, vh = self.view
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                % (f(self.width), f(self.height), f(vx), f(vy), f(vw), f(vh)))
        defs = ('<defs>' + ''.join(self.defs) + '</defs>') if self.defs else ''
        return head + '\n' + defs + '\n' + '\n'.join(self.body) + '\n</svg>\n'

    def save(self, name, about=''):
        path = os.path.join(ART, name + '.svg')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as out:
            out.write(self.text())
        MANIFEST.append((name, self.width, self.height, about))


MANIFEST = []  # (name, width, height, what it is) of every sprite written this run


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def arc_points(cx, cy, r, a0, a1, n=24):
    """Points on a circle from angle a0 to a1 (degrees, SVG's y-down sense)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
