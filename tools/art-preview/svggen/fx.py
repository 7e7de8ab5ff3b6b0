"""Effects: splashes, the touch-trail particle, the upgrade flash, stars and sparkles."""
import math

from svg import Svg, INK, WHITE, light, dark, f, star_points

WATER_INK = '#1f4f86'  # effects use a softer blue outline than the characters


def drop(s, x, y, r, angle, length, fill):
    a = math.radians(angle)
    tx, ty = x + math.cos(a) * length, y + math.sin(a) * length
    px, py = -math.sin(a) * r, math.cos(a) * r
    d = 'M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %s Z' % (
        f(tx), f(ty), f(x + px * 1.1 + (tx - x) * 0.4), f(y + py * 1.1 + (ty - y) * 0.4), f(x + px), f(y + py),
        f(r), f(r), f(x - px), f(y - py), f(x - px * 1.1 + (tx - x) * 0.4), f(y - py * 1.1 + (ty - y) * 0.4),
        f(tx), f(ty))
    s.path(d, fill=fill, stroke=WATER_INK, sw=3)


def splash(w=220, h=170, sparkles=False):
    s = Svg(w, h)
    cx, base = w / 2, h - 26
    fill = s.lin([(0, WHITE), (1, '#9fdcff')])
    s.ellipse(cx, base, w * 0.42, 18, fill=s.rad([(0, '#bfe9ff', 0.2), (0.8, '#bfe9ff', 0.7), (1, WHITE, 0.9)]),
              stroke=WATER_INK, sw=3)
    # The crown of water.
    crown = 'M%s %s' % (f(cx - w * 0.34), f(base))
    for k in range(5):
        x = cx - w * 0.34 + (k + 0.5) * w * 0.68 / 5
        top = base - h * (0.38 + 0.3 * math.sin((k + 0.5) / 5 * math.pi)) + (k % 2) * 10
        crown += ' C%s %s %s %s %s %s C%s %s %s %s %s %s' % (
            f(x - w * 0.05), f(base - 20), f(x - w * 0.06), f(top), f(x), f(top),
            f(x + w * 0.06), f(top), f(x + w * 0.05), f(base - 20), f(x + w * 0.068), f(base - 14))
    crown += ' L%s %s Z' % (f(cx + w * 0.34), f(base))
    s.path(crown, fill=fill, stroke=WATER_INK, sw=3.5)
    for k, (ang, dist, r) in enumerate(((-150, 0.42, 7), (-115, 0.62, 9), (-90, 0.72, 8), (-65, 0.62, 9), (-30, 0.42, 7))):
        a = math.radians(ang)
        x, y = cx + math.cos(a) * w * dist * 0.9, base - 20 + math.sin(a) * h * dist
        drop(s, x, y, r, ang + 180, r * 2.6, fill)
    s.highlight(cx - w * 0.16, base - h * 0.3, 5, 14, rot=15, opacity=0.8)
    if sparkles:
        for (x, y, r) in ((w * 0.14, h * 0.22, 12), (w * 0.86, h * 0.2, 10), (w * 0.5, h * 0.08, 9)):
            s.polygon(star_points(x, y, r, r * 0.35, 4), fill='#ffe45a', stroke=INK, sw=2.5)
    return s


def trail():
    s = Svg(64, 64)
    s.circle(32, 32, 31, fill=s.rad([(0, WHITE, 1), (0.35, '#bff4ff', 0.85), (1, '#5fd8ff', 0)]), stroke=None)
    return s


def upgrade_light():
    s = Svg(420, 420)
    c = 210
    rays = s.rad([(0, '#fff6b0', 0.95), (0.6, '#ffd23f', 0.5), (1, '#ffd23f', 0)], c, c, 205, user=True)
    for k in range(16):
        a = math.radians(k * 22.5)
        w = math.radians(5 if k % 2 else 8)
        r = 205 if k % 2 == 0 else 170
        s.polygon([(c, c), (c + math.cos(a - w) * r, c + math.sin(a - w) * r), (c + math.cos(a + w) * r, c + math.sin(a + w) * r)],
                  fill=rays, stroke=None)
    s.circle(c, c, 150, fill=s.rad([(0, WHITE, 1), (0.3, '#fff3a0', 0.8), (1, '#ffc82a', 0)]), stroke=None)
    return s


def star():
    s = Svg(80, 80)
    pts = star_points(40, 43, 36, 16)
    s.polygon(pts, fill=s.lin([(0, '#fff3a0'), (0.5, '#ffd23f'), (1, '#f5a000')]), sw=5)
    s.polygon(star_points(40, 43, 22, 10), fill=WHITE, stroke=None, fill_opacity=0.25)
    s.highlight(30, 30, 6, 4, rot=-30, opacity=0.85)
    return s


def sparkle():
    s = Svg(64, 64)
    s.circle(32, 32, 26, fill=s.glow('#fff6c0', 0.7), stroke=None)
    s.polygon(star_points(32, 32, 30, 6, 4), fill=s.rad([(0, WHITE), (1, '#ffe45a')]), stroke=None)
    s.polygon(star_points(32, 32, 14, 3.5, 4, rot=-45), fill=WHITE, stroke=None, fill_opacity=0.9)
    return s


def build():
    splash().save('fx/splash', 'the water splash where a fish is caught')
    splash(170, 130, sparkles=True).save('fx/barrel_splash', 'the splash and sparkles as a catch lands in the barrel')
    trail().save('fx/trail', 'a glowing particle of the touch trail')
    upgrade_light().save('fx/light', 'the golden flash behind the boat when it is upgraded')
    star().save('fx/star', 'a golden star (fish book stars, rewards)')
    sparkle().save('fx/sparkle', 'a four-pointed twinkle')


if __name__ == '__main__':
    build()
