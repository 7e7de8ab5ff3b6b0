"""The sea: one underwater backdrop per sea point in its colour, a neutral one to tint,
the sky above the horizon, the surface wave strip and a bubble."""
import json
import math
import os
import random

from svg import Svg, INK, WHITE, light, dark, mix, f, smooth_d, poly_d, ART, ROOT

NOTES = """## Sea

The water fills the canvas below the horizon (1400 units from the bottom) and the sky
the 520 units above it: `sea/sky` over `sea/sea_01` ... `sea/sea_12` makes the whole
backdrop. Each `sea/sea_NN` is painted in its sea point's colour, lighter at the
surface and darker at depth, with a seabed that gets rockier and darker from point to
point; draw it with a white tint. `sea/sea_tint` is the same water in light neutral
tones, for a background that is tinted with the sea colour at run time (the colour
fades to a dark tone while a boss is on screen). `sea/backdrop` is sky and first sea
in one picture. `sea/wave` is white so a tint gives it its colour; it tiles left to
right."""

WATER_W, WATER_H = 1080, 1400


def sea_colours():
    try:
        with open(os.path.join(ROOT, 'content', 'scene.json')) as data:
            colours = json.load(data)['seasColor']
        return ['#%02x%02x%02x' % tuple(int(round(c[k] * 255)) for k in 'rgb') for c in colours]
    except (OSError, ValueError, KeyError, TypeError):
        # The colours the game ships with, should the scene file be unreadable.
        return ['#54cddb', '#49bdd6', '#3eafd1', '#32a0cb', '#2891c5', '#2380b8', '#1f6faa',
                '#1a5d9d', '#164c8b', '#123a70', '#0e2954', '#0a1738']


def water(s, top, base, deep, depth_index, y0=0, neutral=False):
    s.rect(0, y0, WATER_W, WATER_H, fill=s.lin([(0, top), (0.35, base), (1, deep)], 0, y0, 0, y0 + WATER_H, user=True),
           stroke=None)
    rng = random.Random(7 + depth_index)
    rays = max(1, 5 - depth_index // 3)
    for k in range(rays):
        x = 80 + k * (900 / rays) + rng.uniform(-40, 40)
        w = rng.uniform(60, 130)
        s.polygon([(x, y0), (x + w, y0), (x + w * 2.4 - 200, y0 + 1100), (x - 320, y0 + 1100)],
                  fill=s.lin([(0, WHITE, 0.16 - depth_index * 0.008), (1, WHITE, 0)], 0, 0, 0, 1), stroke=None)
    # Faint caustic ripples near the surface.
    for k in range(7):
        y = y0 + 40 + k * 34
        s.path('M0 %s Q270 %s 540 %s T1080 %s' % (f(y), f(y - 12), f(y), f(y)), fill=None, stroke=WHITE,
               sw=3, stroke_opacity=max(0.02, 0.1 - k * 0.012))


def seabed(s, i, base, neutral=False, y0=0):
    rng = random.Random(100 + i)
    bottom = y0 + WATER_H
    if i < 4:
        far, near = mix(base, '#f2d9a0', 0.35), mix(base, '#f7e3b0', 0.55)
    elif i < 8:
        far, near = mix(base, '#6b5a8a', 0.3), mix(base, '#8a7a9a', 0.4)
    else:
        far, near = mix(base, '#05060f', 0.35), mix(base, '#1a1430', 0.45)
    if neutral:
        far, near = '#c8ced6', '#d8dde4'
    # Far ridge.
    pts = [(0, bottom)]
    for k in range(10):
        pts.append((k * 120, bottom - 170 - 50 * math.sin(k * 1.3 + i) - rng.uniform(0, 40)))
    pts += [(1080, bottom - 180), (1080, bottom)]
    s.path(smooth_d(pts, tension=0.3), fill=far, stroke=None, fill_opacity=0.7)
    # Plants: seaweed and coral in the shallows, kelp on the reef, glowing stalks in the deep.
    for k in range(9):
        x = 40 + k * 125 + rng.uniform(-30, 30)
        h = rng.uniform(90, 220) * (1.2 if 4 <= i < 8 else 1.0)
        if i < 4:
            colour = mix(base, ['#ff7f7f', '#ffb060', '#ff8fb8'][k % 3], 0.45)
        elif i < 8:
            colour = mix(base, '#4fae6a', 0.4)
        else:
            colour = mix(base, '#3a2a6a', 0.5)
        if neutral:
            colour = '#bfc6cf'
        if i < 4 and k % 2 == 0:
            # A branching coral.
            for a in (-35, -12, 12, 35):
                ex = x + math.sin(math.radians(a)) * h * 0.7
                ey = bottom - 110 - math.cos(math.radians(a)) * h * 0.7
                s.path('M%s %s Q%s %s %s %s' % (f(x), f(bottom - 100), f(x + (ex - x) * 0.2), f(ey + 40), f(ex), f(ey)),
                       fill=None, stroke=colour, sw=16, stroke_opacity=0.6)
        else:
            line = [(x + 18 * math.sin(t * 0.9 + k), bottom - 90 - t * h / 6) for t in range(7)]
            s.path(smooth_d(line, close=False), fill=None, stroke=colour, sw=14 if i < 8 else 9,
                   stroke_opacity=0.55)
            if i >= 8 and not neutral:
                tx, ty = line[-1]
                s.circle(tx, ty, 18, fill=s.glow('#7ef0ff', 0.6), stroke=None)
                s.circle(tx, ty, 5, fill='#c9ffff', stroke=None, fill_opacity=0.8)
    # Near sand or rock.
    pts = [(0, bottom)]
    for k in range(7):
        pts.append((k * 180, bottom - 90 - 30 * math.sin(k * 1.7 + i * 0.5)))
    pts += [(1080, bottom - 80), (1080, bottom)]
    s.path(smooth_d(pts, tension=0.3), fill=s.lin([(0, light(near, 0.15)), (1, near)]), stroke=None)
    for k in range(6):
        x = rng.uniform(40, 1040)
        s.ellipse(x, bottom - rng.uniform(20, 60), rng.uniform(30, 60), rng.uniform(12, 24),
                  fill=dark(near, 0.15), stroke=None, fill_opacity=0.6)
    if i >= 4 and not neutral:
        # Stray bubbles rising from the reef.
        for k in range(8):
            s.circle(rng.uniform(40, 1040), bottom - rng.uniform(200, 700), rng.uniform(4, 10), fill=WHITE,
                     stroke=None, fill_opacity=0.12)


def sea_point(i, base):
    s = Svg(WATER_W, WATER_H)
    water(s, light(base, 0.22), base, dark(base, 0.5 + i * 0.02), i)
    seabed(s, i, base)
    return s


def sea_tint():
    s = Svg(WATER_W, WATER_H)
    water(s, '#ffffff', '#f2f4f7', '#b8c0cc', 0, neutral=True)
    seabed(s, 0, '#e6eaef', neutral=True)
    return s


def sky(s=None, y0=0):
    own = s is None
    if own:
        s = Svg(1080, 520)
    s.rect(0, y0, 1080, 520, fill=s.lin([(0, '#4fb3ee'), (0.7, '#a8e2fa'), (1, '#e6f8ff')], 0, y0, 0, y0 + 520, user=True),
           stroke=None)
    s.circle(860, y0 + 150, 150, fill=s.glow('#fff6c8', 0.7), stroke=None)
    s.circle(860, y0 + 150, 62, fill=s.rad([(0, '#fffbe0'), (0.7, '#ffe680'), (1, '#ffd23f')]), stroke=None)
    for (cx, cy, sc) in ((200, 140, 1.0), (560, 90, 0.7), (980, 320, 0.6), (420, 300, 0.55)):
        s.begin('translate(%s %s) scale(%s)' % (f(cx), f(y0 + cy), f(sc)))
        s.path('M-150 40 C-170 0 -120 -30 -90 -14 C-80 -60 -10 -70 10 -30 C30 -64 100 -56 104 -10 '
               'C150 -20 176 30 140 40 Z', fill=s.lin([(0, WHITE), (1, '#dff1fb')]), stroke=None)
        s.path('M-150 40 L140 40', fill=None, stroke='#c4e4f5', sw=6)
        s.end()
    # A far island on the horizon.
    s.path('M40 %s Q120 %s 200 %s Q250 %s 300 %s Z' % (f(y0 + 520), f(y0 + 470), f(y0 + 480), f(y0 + 500), f(y0 + 520)),
           fill='#7fb8cf', stroke=None, fill_opacity=0.8)
    return s


def wave():
    s = Svg(1200, 120)
    crest = 'M0 60 Q75 20 150 60 Q225 100 300 60 Q375 20 450 60 Q525 100 600 60 Q675 20 750 60 Q825 100 900 60 Q975 20 1050 60 Q1125 100 1200 60'
    s.path(crest + ' L1200 120 L0 120 Z', fill=s.lin([(0, WHITE), (1, '#e4f3fb')]), stroke=None)
    s.path(crest, fill=None, stroke=WHITE, sw=10)
    for k in range(8):
        x = 75 + k * 150
        s.ellipse(x, 44 + (k % 2) * 4, 16, 5, fill=WHITE, stroke=None, fill_opacity=0.9)
    return s


def bubble():
    s = Svg(48, 48)
    s.circle(24, 24, 20, fill=s.rad([(0, WHITE, 0.05), (0.75, WHITE, 0.2), (1, WHITE, 0.65)]), stroke=WHITE,
             sw=3, stroke_opacity=0.9)
    s.ellipse(17, 16, 6, 4, fill=WHITE, stroke=None, rot=-35, fill_opacity=0.9)
    s.circle(31, 32, 2.5, fill=WHITE, stroke=None, fill_opacity=0.7)
    return s


def backdrop(base):
    s = Svg(1080, 1920)
    sky(s, 0)
    s.begin('translate(0 520)')
    water(s, light(base, 0.22), base, dark(base, 0.5), 0)
    seabed(s, 0, base)
    s.end()
    return s


def build():
    colours = sea_colours()
    for i, base in enumerate(colours[:12]):
        sea_point(i, base).save('sea/sea_%02d' % (i + 1), 'the water of sea point %d, in its colour %s' % (i + 1, base))
    sea_tint().save('sea/sea_tint', 'the water in light neutral tones, to be tinted with the sea colour')
    sky().save('sea/sky', 'the sky above the horizon: sun, clouds, a far island')
    wave().save('sea/wave', 'the white surface wave strip (tint it; tiles left to right)')
    bubble().save('sea/bubble', 'a rising bubble')
    backdrop(colours[0]).save('sea/backdrop', 'sky and the first sea in one full-canvas picture')


if __name__ == '__main__':
    build()
