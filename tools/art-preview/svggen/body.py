"""Parametric fish bodies: a profile that knows its outline, so stripes, bands and
shading shapes can follow the body exactly (the rasteriser has no clip paths)."""
import math

from svg import poly_d, f


class Body:
    """A body from the tail joint x0 to the nose x1 around the centre line cy.

    h is the half height at the widest point m (0..1 along the body); kf shapes the
    front (2 is an elliptic nose, under 2 pointed, over 2 blunt), kb the taper to the
    tail, ped the thickness left at the tail joint (fraction of h); up and down scale
    the upper and lower halves; lift bends the centre line (positive raises the nose)."""

    def __init__(self, x0, x1, cy, h, m=0.55, kf=2.0, kb=1.6, ped=0.2, up=1.0, down=1.0, lift=0.0):
        self.x0, self.x1, self.cy, self.h = x0, x1, cy, h
        self.m, self.kf, self.kb, self.ped = m, kf, kb, ped
        self.up, self.down, self.lift = up, down, lift

    def half(self, t):
        if t >= self.m:
            u = min(1.0, (t - self.m) / (1 - self.m))
            return max(0.0, 1 - u ** self.kf) ** (1 / self.kf)
        u = min(1.0, (self.m - t) / self.m)
        return self.ped + (1 - self.ped) * max(0.0, 1 - u ** self.kb) ** (1 / self.kb)

    def x(self, t):
        return self.x0 + (self.x1 - self.x0) * t

    def centre(self, t):
        return self.cy - self.lift * (t - self.m) ** 2 * (1 if t > self.m else 0) * 4

    def top(self, t):
        return (self.x(t), self.centre(t) - self.h * self.up * self.half(t))

    def bot(self, t):
        return (self.x(t), self.centre(t) + self.h * self.down * self.half(t))

    def mid(self, t, k=0.0):
        """A point between bottom (k=-1) and top (k=1) at t."""
        (x, a), (_, b) = self.top(t), self.bot(t)
        c = (a + b) / 2
        return (x, c - k * (b - a) / 2)

    @staticmethod
    def _ts(t0, t1, n):
        # Cosine spacing crowds samples at the ends, where the nose curls.
        return [t0 + (t1 - t0) * (1 - math.cos(math.pi * i / n)) / 2 for i in range(n + 1)]

    def outline(self, n=48):
        ts = self._ts(0, 1, n)
        return poly_d([self.top(t) for t in ts] + [self.bot(t) for t in reversed(ts)][1:])

    def band(self, t0, t1, n=16, k0=-1.0, k1=1.0):
        """The body between t0 and t1, between heights k0 (bottom) and k1 (top)."""
        ts = self._ts(t0, t1, n)
        return poly_d([self.mid(t, k1) for t in ts] + [self.mid(t, k0) for t in reversed(ts)])

    def lower(self, k=0.0, t0=0.0, t1=1.0, n=40):
        """The part of the body below height k: the belly."""
        return self.band(t0, t1, n, -1.0, k)


def tail(svg, x0, cy, ped, kind, length, spread, fill, sw=None, tilt=0.0):
    """A tail fin joined at x0 (ped is half the joint height), pointing left (-x)."""
    j = 8  # the joint reaches into the body so no gap shows
    a, b = (x0 + j, cy - ped), (x0 + j, cy + ped)
    tip_up = (x0 - length, cy - spread - tilt)
    tip_dn = (x0 - length * (0.8 if tilt else 1.0), cy + spread - tilt * 0.2)
    if kind == 'fork':
        notch = (x0 - length * 0.45, cy)
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(a[0]), f(a[1]), f(x0 - length * 0.4), f(cy - spread * 0.5), f(tip_up[0]), f(tip_up[1]),
            f(x0 - length * 0.7), f(cy - spread * 0.3), f(notch[0]), f(notch[1]),
            f(x0 - length * 0.7), f(cy + spread * 0.3), f(tip_dn[0]), f(tip_dn[1]),
            f(x0 - length * 0.4), f(cy + spread * 0.5), f(b[0]), f(b[1]))
    elif kind == 'crescent':
        notch = (x0 - length * 0.55, cy)
        d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(a[0]), f(a[1]), f(x0 - length * 0.5), f(cy - spread * 0.45), f(tip_up[0]), f(tip_up[1]),
            f(x0 - length * 0.55), f(cy - spread * 0.45), f(notch[0]), f(notch[1]),
            f(x0 - length * 0.55), f(cy + spread * 0.45), f(tip_dn[0]), f(tip_dn[1]),
            f(x0 - length * 0.5), f(cy + spread * 0.45), f(b[0]), f(b[1]))
    else:  # 'round': a fan
        d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
            f(a[0]), f(a[1]), f(x0 - length * 0.5), f(cy - spread * 1.1), f(x0 - length * 1.1),
            f(cy - spread * 0.9), f(x0 - length), f(cy),
            f(x0 - length * 1.1), f(cy + spread * 0.9), f(x0 - length * 0.5), f(cy + spread * 1.1),
            f(b[0]), f(b[1]))
    svg.path(d, fill=fill, sw=sw)


def fin(svg, base0, base1, tip, fill, bulge=0.3, sw=None, sink=6, **kw):
    """A fin from a base on the body (two points) out to a tip, curved like a sail.
    The base is pushed sink units into the body so the join is hidden by it."""
    (ax, ay), (bx, by), (tx, ty) = base0, base1, tip
    mx, my = (ax + bx) / 2, (ay + by) / 2
    # Sink the base toward the body's inside (away from the tip).
    dx, dy = mx - tx, my - ty
    n = math.hypot(dx, dy) or 1
    sx, sy = dx / n * sink, dy / n * sink
    c1 = (ax + (tx - ax) * 0.5 - (ty - ay) * bulge * 0.3, ay + (ty - ay) * 0.5 + (tx - ax) * bulge * 0.3)
    c2 = (bx + (tx - bx) * 0.5 + (ty - by) * bulge * 0.3, by + (ty - by) * 0.5 - (tx - bx) * bulge * 0.3)
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(ax + sx), f(ay + sy), f(c1[0]), f(c1[1]), f(tx), f(ty), f(c2[0]), f(c2[1]), f(bx + sx), f(by + sy))
    svg.path(d, fill=fill, sw=sw, **kw)


def tentacle(centre, width0, width1):
    """A closed outline around a centre line that tapers from width0 to width1."""
    left, right = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        a = centre[max(0, i - 1)]
        b = centre[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        w = (width0 + (width1 - width0) * i / (n - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right))


def wave_line(x0, y0, x1, y1, amp, waves, n=28, phase=0.0):
    pts = []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + amp * math.sin(2 * math.pi * waves * t + phase) * (0.3 + 0.7 * t)
        pts.append((x, y))
    return pts
