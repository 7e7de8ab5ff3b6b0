"""The twelve fish, one per sea point, all facing right (+x), their swimming way.
Each keeps a silhouette of its own: swimming fish are shown as dark shapes."""
import math

from svg import Svg, INK, WHITE, light, dark, mix, f, smooth_d, poly_d, star_points
from body import Body, tail, fin, tentacle, wave_line


def mouth(s, x, y, w=10, smile=4, sw=3.5):
    s.path('M%s %s Q%s %s %s %s' % (f(x - w), f(y - 1), f(x - w / 2), f(y + smile), f(x), f(y)),
           fill=None, sw=sw)


def sardine():
    s = Svg(240, 110)
    b = Body(52, 232, 58, 28, m=0.5, kf=1.9, kb=1.5, ped=0.22)
    back, belly = '#3f7fd6', '#e9f2fb'
    tail(s, 52, 58, 7, 'fork', 46, 30, s.shade(back))
    fin(s, b.top(0.44), b.top(0.6), (b.x(0.46), 16), s.shade(back))
    fin(s, b.bot(0.3), b.bot(0.4), (b.x(0.26), 98), s.shade(back))
    s.path(b.outline(), fill=s.split(back, belly, 0.48))
    for i in range(5):
        t = 0.34 + i * 0.09
        x, y = b.mid(t, 0.15)
        s.circle(x, y, 3.6, fill=dark(back, 0.35), stroke=None)
    s.path(b.band(0.12, 0.92, 30, 0.05, 0.15), fill=WHITE, stroke=None, fill_opacity=0.55)
    s.highlight(b.x(0.7), b.top(0.7)[1] + 9, 22, 4, rot=-4)
    s.path('M%s %s Q%s %s %s %s' % (f(b.x(0.8)), f(b.top(0.8)[1] + 4), f(b.x(0.76)), f(58),
                                   f(b.x(0.8)), f(b.bot(0.8)[1] - 4)), fill=None, sw=3, stroke_opacity=0.6)
    s.eye(b.x(0.88), 52, 9)
    mouth(s, 231, 64, 9, 3)
    s.path(b.outline(), fill=None)
    return s


def clownfish():
    s = Svg(230, 160)
    b = Body(62, 220, 82, 52, m=0.52, kf=2.1, kb=1.8, ped=0.36)
    orange = '#ff7a1a'
    tail(s, 62, 82, 19, 'round', 46, 38, s.shade(orange))
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(18), f(60), f(10), f(82), f(18), f(104), f(10), f(82), f(18), f(60)),
           fill=None, stroke=None)
    # Dorsal: a spiny front hump and a soft rear one.
    fin(s, b.top(0.38), b.top(0.62), (b.x(0.5), 12), s.shade(orange), bulge=0.5)
    fin(s, b.top(0.12), b.top(0.4), (b.x(0.2), 24), s.shade(orange), bulge=0.6)
    fin(s, b.bot(0.2), b.bot(0.38), (b.x(0.22), 150), s.shade(orange), bulge=0.5)
    s.path(b.outline(), fill=s.shade(orange, 0.35, 0.25))
    for t0, t1 in ((0.74, 0.83), (0.42, 0.55), (0.05, 0.13)):
        s.path(b.band(t0, t1), fill=WHITE, sw=4.5)
    s.highlight(b.x(0.62), 48, 20, 7, rot=-10)
    # Fin edges in black, the clownfish's mark.
    fin(s, b.mid(0.6, -0.1), b.mid(0.66, -0.3), (b.x(0.46), 120), s.shade(orange), bulge=0.3)
    s.eye(b.x(0.86), 70, 12)
    mouth(s, 217, 92, 10, 4)
    s.path(b.outline(), fill=None)
    return s


def pufferfish():
    s = Svg(210, 200)
    cx, cy, r = 116, 104, 74
    tan, cream = '#ffc94a', '#fff3cf'
    tail(s, 46, 104, 12, 'round', 36, 26, s.shade(tan))
    # Spikes all round, drawn first so the body hides their roots.
    spikes = []
    for i in range(22):
        a = math.radians(i * 360 / 22 + 8)
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        base = r - 4
        spikes.append([(cx + ux * base + px * 7, cy + uy * base + py * 7),
                       (cx + ux * (r + 17), cy + uy * (r + 17)),
                       (cx + ux * base - px * 7, cy + uy * base - py * 7)])
    for sp in spikes:
        s.polygon(sp, fill='#f0a830', sw=3.5)
    s.circle(cx, cy, r, fill=s.split(tan, cream, 0.6, 0.06))
    for (x, y, rr) in ((90, 62, 7), (118, 50, 6), (146, 62, 6), (104, 84, 5), (72, 86, 5), (132, 80, 4.5)):
        s.circle(x, y, rr, fill='#b3742a', stroke=None, fill_opacity=0.8)
    s.highlight(96, 58, 26, 13, rot=-25)
    fin(s, (120, 120), (128, 132), (100, 146), s.shade('#ffb52e'), bulge=0.4)
    s.eye(160, 82, 20, look=(0.3, 0))
    s.ellipse(187, 118, 9, 8, fill='#ff8a7a', sw=4)
    s.circle(186, 118, 3.5, fill=INK, stroke=None)
    s.ellipse(150, 124, 11, 6, fill='#ff9d8a', stroke=None, fill_opacity=0.6)
    return s


def angelfish():
    s = Svg(210, 250)
    b = Body(62, 190, 125, 58, m=0.45, kf=1.7, kb=1.4, ped=0.28, up=1.05, down=1.05)
    yellow, blue = '#ffd23f', '#3a7fe6'
    tail(s, 62, 125, 16, 'round', 38, 40, s.shade(blue))
    # Long swept fins top and bottom.
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(b.x(0.78)), f(b.top(0.78)[1] + 6), f(110), f(40),
                                                  f(30), f(10), f(70), f(60), f(b.x(0.1)), f(b.top(0.1)[1] + 6)),
           fill=s.lin([(0, '#4fa2ff'), (1, blue)]))
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(b.x(0.7)), f(b.bot(0.7)[1] - 6), f(110), f(210),
                                                  f(30), f(240), f(70), f(190), f(b.x(0.1)), f(b.bot(0.1)[1] - 6)),
           fill=s.lin([(0, blue), (1, '#4fa2ff')]))
    s.path(b.outline(), fill=s.shade(yellow, 0.35, 0.2))
    for t0, t1 in ((0.62, 0.68), (0.36, 0.42)):
        s.path(b.band(t0, t1), fill=blue, stroke=None)
    s.path(b.band(0.08, 0.18), fill=blue, stroke=None, fill_opacity=0.6)
    s.highlight(b.x(0.55), 90, 18, 9, rot=-30)
    fin(s, b.mid(0.66, -0.05), b.mid(0.72, -0.25), (b.x(0.45), 158), s.shade('#ffb020'), bulge=0.3)
    s.eye(b.x(0.84), 112, 11)
    mouth(s, 188, 128, 9, 3)
    s.path(b.outline(), fill=None)
    return s


def swordfish():
    s = Svg(320, 130)
    b = Body(66, 252, 72, 29, m=0.45, kf=1.4, kb=1.5, ped=0.14, lift=4)
    back, belly = '#2f4fa8', '#dde6f3'
    tail(s, 66, 72, 5, 'crescent', 56, 52, s.shade(back))
    fin(s, b.top(0.6), b.top(0.74), (b.x(0.52), 6), s.shade(back), bulge=0.6)
    fin(s, b.top(0.12), b.top(0.16), (b.x(0.08), 50), s.shade(back))
    fin(s, b.bot(0.14), b.bot(0.18), (b.x(0.1), 96), s.shade(back))
    # The sword.
    s.path('M246 66 L316 71 L246 79 Z', fill=s.lin([(0, '#5b6e9a'), (1, '#9fb0d4')], 0, 0, 1, 0), sw=4)
    s.path(b.outline(), fill=s.split(back, belly, 0.5))
    s.highlight(b.x(0.6), b.top(0.6)[1] + 9, 34, 5, rot=-2)
    fin(s, b.mid(0.7, -0.2), b.mid(0.74, -0.35), (b.x(0.5), 116), s.shade(back), bulge=0.5)
    s.eye(b.x(0.86), 66, 9)
    s.path(b.outline(), fill=None)
    return s


def tuna():
    s = Svg(270, 140)
    b = Body(62, 262, 72, 42, m=0.5, kf=1.7, kb=1.5, ped=0.1)
    back, belly = '#1f3f7a', '#e2e9f2'
    finlet = '#ffcf26'
    tail(s, 62, 72, 5, 'crescent', 48, 56, s.shade(back))
    for i in range(5):
        t = 0.06 + i * 0.06
        x, y = b.top(t)
        s.polygon([(x - 8, y + 3), (x - 12, y - 9), (x + 3, y + 3)], fill=finlet, sw=3)
        x, y = b.bot(t)
        s.polygon([(x - 8, y - 3), (x - 12, y + 9), (x + 3, y - 3)], fill=finlet, sw=3)
    fin(s, b.top(0.5), b.top(0.62), (b.x(0.46), 12), s.shade(back), bulge=0.4)
    fin(s, b.top(0.32), b.top(0.4), (b.x(0.28), 10), s.shade(finlet), bulge=0.3)
    fin(s, b.bot(0.32), b.bot(0.4), (b.x(0.28), 132), s.shade(finlet), bulge=0.3)
    s.path(b.outline(), fill=s.split(back, belly, 0.5))
    s.path(b.band(0.15, 0.85, 30, 0.0, 0.12), fill=finlet, stroke=None, fill_opacity=0.85)
    s.highlight(b.x(0.65), b.top(0.65)[1] + 12, 36, 7, rot=-3)
    fin(s, b.mid(0.68, 0.05), b.mid(0.74, -0.1), (b.x(0.46), 96), s.shade(back), bulge=0.4)
    s.eye(b.x(0.86), 64, 10)
    mouth(s, 257, 80, 12, 3)
    s.path(b.outline(), fill=None)
    return s


def octopus():
    s = Svg(250, 180)
    coral = '#ff6b5e'
    arms = []
    for i, (y, amp, ph) in enumerate(((70, 10, 0.0), (88, 12, 1.4), (104, 10, 2.6), (120, 12, 0.7), (134, 9, 2.0))):
        line = wave_line(150, y - 10 + i * 3, 14 + i * 8, y + (i - 2) * 14, amp, 1.3, 24, ph)
        arms.append(line)
    for line in arms[::2]:
        s.path(smooth_d(tentacle(line, 28, 5)), fill=s.shade(dark(coral, 0.12)))
    for line in arms[1::2]:
        s.path(smooth_d(tentacle(line, 28, 5)), fill=s.shade(coral))
        for k in range(4, 20, 4):
            x, y = line[k]
            s.circle(x, y + 6, 3.4 - k * 0.1, fill='#ffd1c4', stroke=None)
    # The head: a big round mantle leaning back.
    s.ellipse(176, 74, 66, 58, fill=s.shade(coral, 0.35, 0.25), rot=-18)
    for (x, y, r) in ((150, 44, 6), (172, 32, 5), (140, 66, 4.5), (198, 44, 4)):
        s.circle(x, y, r, fill=dark(coral, 0.2), stroke=None, fill_opacity=0.7)
    s.highlight(160, 40, 22, 10, rot=-30)
    s.eye(196, 92, 13, look=(0.3, 0))
    s.eye(222, 84, 11, look=(0.3, 0))
    s.path('M202 116 Q212 124 222 114', fill=None, sw=4)
    return s


def manta():
    s = Svg(270, 210)
    top, edge = '#2d4f86', '#6aa6e0'
    s.path('M70 105 Q30 104 4 110', fill=None, sw=6)
    s.path('M70 105 Q30 104 4 110', fill=None, stroke='#5c7bb0', sw=2.5)
    wing = ('M236 105 C230 70 196 44 150 10 C142 40 118 66 72 92 C60 98 60 112 72 118 '
            'C118 144 142 170 150 200 C196 166 230 140 236 105 Z')
    s.path(wing, fill=s.lin([(0, light(top, 0.25)), (0.5, top), (1, dark(top, 0.2))], 0.5, 0, 0.5, 1))
    s.path('M150 20 C144 46 124 68 84 94 C110 92 140 80 156 60 Z', fill=edge, stroke=None, fill_opacity=0.5)
    s.path('M150 190 C144 164 124 142 84 116 C110 118 140 130 156 150 Z', fill=edge, stroke=None, fill_opacity=0.35)
    # White shoulder marks, the manta's signature.
    s.path('M196 76 Q176 70 168 84 Q186 86 196 76 Z', fill=WHITE, stroke=None, fill_opacity=0.85)
    s.path('M196 134 Q176 140 168 126 Q186 124 196 134 Z', fill=WHITE, stroke=None, fill_opacity=0.85)
    s.highlight(172, 96, 30, 8, rot=0, opacity=0.35)
    # Head fins curling forward.
    s.path('M228 86 Q260 78 262 92 Q250 94 236 98 Z', fill=s.shade(top))
    s.path('M228 124 Q260 132 262 118 Q250 116 236 112 Z', fill=s.shade(top))
    s.eye(226, 90, 8, look=(0.4, 0))
    s.eye(226, 120, 8, look=(0.4, 0))
    s.path('M236 100 Q242 105 236 110', fill=None, sw=3.5)
    return s


def lionfish():
    s = Svg(250, 220)
    b = Body(78, 222, 118, 36, m=0.5, kf=1.8, kb=1.5, ped=0.3)
    red, cream = '#e8453c', '#fff0dc'
    tail(s, 78, 118, 11, 'round', 40, 30, s.lin([(0, cream), (0.5, '#ffb8a8'), (1, cream)]))
    # Dorsal spines with a web between them.
    spines = []
    for i in range(9):
        t = 0.25 + i * 0.075
        bx, by = b.top(t)
        ang = math.radians(-110 + i * 4)
        length = 70 - abs(i - 3) * 6
        spines.append(((bx, by + 4), (bx + math.cos(ang) * length, by + math.sin(ang) * length)))
    web = [spines[0][0]] + [sp[1] for sp in spines] + [spines[-1][0]]
    s.path(smooth_d(web, close=True, tension=0.2), fill='#ffd6cc', fill_opacity=0.9, sw=3.5)
    for base, tip in spines:
        s.line(base[0], base[1], tip[0], tip[1], stroke=red, sw=4)
    # Big fan fins hanging back, striped.
    for k, (tx, ty) in enumerate(((80, 210), (118, 214), (150, 206))):
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(b.x(0.62)), f(b.mid(0.62)[1]), f(tx - 20), f(ty - 50),
                                                      f(tx), f(ty), f(tx + 20), f(ty - 40), f(b.x(0.66)), f(b.mid(0.66, -0.4)[1])),
               fill=s.lin([(0, cream), (0.3, '#ff9c8c'), (0.5, cream), (0.7, '#ff9c8c'), (1, cream)], 0, 0, 1, 1), sw=3.5)
    s.path(b.outline(), fill=cream)
    n = 9
    for i in range(n):
        t0 = 0.05 + i * 0.1
        s.path(b.band(t0, t0 + 0.05), fill=s.shade(red), stroke=None)
    s.highlight(b.x(0.6), b.top(0.6)[1] + 10, 26, 6, rot=-5)
    s.eye(b.x(0.86), 110, 10, iris='#ffb03a')
    mouth(s, 221, 124, 10, 3)
    s.path(b.outline(), fill=None)
    return s


def anglerfish():
    s = Svg(250, 200)
    b = Body(56, 212, 118, 62, m=0.58, kf=1.5, kb=1.4, ped=0.22, up=1.05, down=0.95)
    skin = '#5d5a9a'
    tail(s, 56, 118, 12, 'round', 40, 34, s.shade(skin))
    fin(s, b.top(0.25), b.top(0.42), (b.x(0.2), 60), s.shade(skin), bulge=0.5)
    # The lure on its stalk, glowing.
    s.path('M150 64 Q176 10 224 24', fill=None, sw=9)
    s.path('M150 64 Q176 10 224 24', fill=None, stroke=dark(skin, 0.1), sw=4)
    s.circle(226, 28, 22, fill=s.glow('#fff59a', 0.9), stroke=None)
    s.circle(226, 28, 10, fill=s.rad([(0, WHITE), (0.6, '#fff066'), (1, '#ffd000')]), sw=3.5)
    s.path(b.outline(), fill=s.shade(skin, 0.3, 0.3))
    # The wide mouth with its teeth.
    m = 'M214 120 Q190 128 160 124 Q178 168 214 150 Z'
    s.path(m, fill='#2a1838', sw=4.5)
    for i in range(5):
        x = 168 + i * 9
        y = 124 + (i * 0.8)
        s.polygon([(x, y), (x + 4, y + 11), (x + 8, y + 1)], fill=WHITE, sw=2)
    for i in range(4):
        x = 176 + i * 9
        y = 156 - i * 1.5
        s.polygon([(x, y), (x + 4, y - 10), (x + 8, y - 1)], fill=WHITE, sw=2)
    s.highlight(120, 74, 28, 12, rot=-20, opacity=0.35)
    fin(s, b.mid(0.45, -0.1), b.mid(0.5, -0.4), (b.x(0.3), 170), s.shade(skin), bulge=0.4)
    s.eye(176, 92, 12, iris='#b9f26a')
    s.path(b.outline(), fill=None)
    return s


def jellyfish():
    s = Svg(230, 170)
    pink = '#ff86c8'
    for i, (y, amp, ph) in enumerate(((50, 8, 0.0), (70, 9, 1.0), (90, 9, 2.1), (108, 8, 3.0), (124, 8, 0.5))):
        line = wave_line(120, y + 6, 8 + (i % 2) * 16, y + (i - 2) * 10, amp, 1.6, 26, ph)
        s.path(smooth_d(line, close=False), fill=None, sw=7)
        s.path(smooth_d(line, close=False), fill=None, stroke='#ffc2e6', sw=3.5)
    # Frilly mouth arms.
    for y0, ph in ((72, 0.0), (96, 1.7)):
        line = wave_line(136, y0, 46, y0 + (6 if y0 > 80 else -6), 7, 2.2, 22, ph)
        s.path(smooth_d(tentacle(line, 20, 6)), fill=s.shade('#ff5fae'), sw=4)
    # The bell, its round side leading.
    bell = ('M124 18 C190 14 226 50 226 86 C226 122 190 156 124 152 '
            'C132 140 118 132 128 120 C118 110 130 100 122 86 C130 72 118 62 128 52 C118 40 132 30 124 18 Z')
    s.path(bell, fill=s.lin([(0, light(pink, 0.45)), (0.5, pink), (1, dark(pink, 0.2))], 0.2, 0, 0.8, 1),
           fill_opacity=0.95)
    s.path('M140 36 C184 34 208 60 210 86 C208 112 186 134 142 134 C160 116 158 58 140 36 Z',
           fill=WHITE, stroke=None, fill_opacity=0.22)
    s.highlight(176, 40, 26, 10, rot=15)
    s.eye(188, 78, 9)
    s.eye(188, 104, 9)
    s.path('M204 86 Q212 91 204 96', fill=None, sw=3.5)
    s.ellipse(176, 120, 8, 5, fill='#ff4f9a', stroke=None, fill_opacity=0.5)
    return s


def shark():
    s = Svg(320, 150)
    b = Body(72, 304, 80, 38, m=0.44, kf=1.45, kb=1.5, ped=0.16, lift=3)
    grey, belly = '#6f8bb3', '#f2f5fa'
    # A shark's tail: the upper lobe longer.
    s.path('M84 74 Q60 60 30 10 Q48 62 54 80 Q44 100 26 124 Q62 104 84 88 Z', fill=s.shade(grey))
    fin(s, b.top(0.42), b.top(0.6), (b.x(0.4), 4), s.shade(grey), bulge=0.2)
    fin(s, b.top(0.1), b.top(0.14), (b.x(0.07), 52), s.shade(grey))
    fin(s, b.bot(0.14), b.bot(0.18), (b.x(0.11), 110), s.shade(grey))
    s.path(b.outline(), fill=s.split(grey, belly, 0.56))
    for i in range(3):
        x = b.x(0.7) - i * 8
        s.path('M%s %s Q%s %s %s %s' % (f(x), f(70), f(x - 4), f(82), f(x), f(94)), fill=None, sw=3)
    s.highlight(b.x(0.55), b.top(0.55)[1] + 11, 42, 7, rot=-2)
    fin(s, b.mid(0.58, -0.3), b.mid(0.66, -0.5), (b.x(0.44), 146), s.shade(grey), bulge=0.1)
    # A toothy grin.
    s.path('M296 92 Q274 104 252 96', fill=None, sw=4)
    for i in range(4):
        x = 258 + i * 9
        s.polygon([(x, 97 + i * 0.5), (x + 3.5, 104), (x + 7, 98)], fill=WHITE, sw=1.8)
    s.eye(b.x(0.88), 70, 8, look=(0.4, 0))
    s.path('M%s %s L%s %s' % (f(b.x(0.88) - 10), f(60), f(b.x(0.88) + 8), f(63)), fill=None, sw=4)
    s.path(b.outline(), fill=None)
    return s


FISH = [sardine, clownfish, pufferfish, angelfish, swordfish, tuna, octopus, manta,
        lionfish, anglerfish, jellyfish, shark]


NAMES = ['sardine', 'clownfish', 'pufferfish', 'angelfish', 'swordfish', 'tuna', 'octopus',
         'manta ray', 'lionfish', 'anglerfish', 'jellyfish', 'shark']


def build():
    for i, make in enumerate(FISH):
        make().save('fish/fish_%02d' % (i + 1), 'the fish of sea point %d: %s' % (i + 1, NAMES[i]))


if __name__ == '__main__':
    build()
