"""The twelve bosses, one per sea point: big, grand and facing right (+x)."""
import math

from svg import Svg, INK, WHITE, light, dark, mix, f, smooth_d, poly_d, star_points
from body import Body, tail, fin, tentacle, wave_line

SW = 8


def angry_eye(s, cx, cy, r, iris='#ffd23f', brow=True, glow=None):
    if glow:
        s.circle(cx, cy, r * 2.0, fill=s.glow(glow, 0.7), stroke=None)
    s.eye(cx, cy, r, look=(0.35, 0.05), iris=iris, sw=SW * 0.8)
    if brow:
        s.path('M%s %s L%s %s' % (f(cx - r * 1.2), f(cy - r * 1.45), f(cx + r * 1.1), f(cy - r * 0.75)),
               fill=None, sw=SW * 1.2)


def crown(s, cx, base, w, h, gems=('#ef4b3c', '#3a8ee6', '#2ec4b6'), tilt=0):
    s.begin('rotate(%s %s %s)' % (f(tilt), f(cx), f(base)))
    x0 = cx - w / 2
    pts = [(x0, base), (x0 - w * 0.05, base - h * 0.8), (x0 + w * 0.22, base - h * 0.45),
           (cx, base - h), (x0 + w * 0.78, base - h * 0.45), (x0 + w * 1.05, base - h * 0.8), (x0 + w, base)]
    s.polygon(pts, fill=s.lin([(0, '#fff0a0'), (0.5, '#ffc82a'), (1, '#e08a00')]), sw=SW * 0.7)
    s.rect(x0 - 4, base - h * 0.22, w + 8, h * 0.3, rx=h * 0.1, fill='#ffb81f', sw=SW * 0.6)
    for i, g in enumerate(gems):
        s.circle(x0 + w * (0.22 + 0.28 * i), base - h * 0.07, h * 0.09, fill=g, sw=2.5)
    for x, y in ((x0 - w * 0.05, base - h * 0.8), (cx, base - h), (x0 + w * 1.05, base - h * 0.8)):
        s.circle(x, y, h * 0.09, fill='#fff6c0', sw=2.5)
    s.end()


def giant_crab():
    s = Svg(560, 420)
    s.sw = SW
    red = '#e8463a'
    shell = s.shade(red, 0.3, 0.3)
    # Legs, four a side, behind the shell.
    for side in (-1, 1):
        for i in range(4):
            x = 280 + side * (70 + i * 34)
            pts = [(280 + side * (40 + i * 26), 260), (x + side * 40, 300 - i * 6), (x + side * 58, 380 - i * 10)]
            s.path(smooth_d(tentacle(pts, 30, 12), tension=0.2), fill=s.shade(dark(red, 0.1)))
    # Big claws on arms, raised.
    for side, (cx, cy, sc) in ((-1, (92, 96, 0.8), ), (1, (462, 80, 0.95))):
        arm = [(280 + side * 110, 230), (280 + side * 200, 220), (280 + side * 215, 150)]
        s.path(smooth_d(tentacle(arm, 46, 30), tension=0.3), fill=shell)
        s.begin('translate(%s %s) scale(%s %s)' % (f(cx), f(cy), f(side * sc), f(sc)))
        s.path('M-30 60 C-86 30 -80 -60 -14 -80 C40 -96 80 -64 76 -34 L12 -14 Z', fill=shell)
        s.path('M-24 62 C16 78 70 44 76 -4 L16 -2 Z', fill=s.shade(light(red, 0.1)))
        s.highlight(-24, -50, 24, 12, rot=-20)
        for k in range(3):
            s.polygon([(24 + k * 15, -20), (30 + k * 15, -32), (36 + k * 15, -18)], fill=WHITE, sw=3)
        s.end()
    # The shell, spiked at its rim.
    rim = []
    for i in range(17):
        a = math.radians(180 + i * 180 / 16)
        r = 172 if i % 2 == 0 else 154
        rim.append((280 + math.cos(a) * r * 1.0, 250 + math.sin(a) * r * 0.62))
    s.path(smooth_d(rim + [(416, 290), (280, 330), (144, 290)], tension=0.35), fill=shell)
    s.path('M150 290 Q280 340 410 290 Q380 316 280 322 Q180 316 150 290 Z', fill=dark(red, 0.3), stroke=None, fill_opacity=0.5)
    for (x, y, r) in ((200, 200, 14), (250, 176, 10), (330, 180, 12), (370, 214, 9), (300, 220, 8)):
        s.circle(x, y, r, fill=light(red, 0.25), stroke=None, fill_opacity=0.8)
    s.highlight(230, 170, 70, 22, rot=-8)
    # Eyes on stalks and a grumpy mouth.
    for x in (236, 324):
        s.path('M%s 170 L%s 112' % (f(x), f(x + (x - 280) * 0.2)), fill=None, sw=22)
        s.path('M%s 170 L%s 112' % (f(x), f(x + (x - 280) * 0.2)), fill=None, stroke=red, sw=12)
    angry_eye(s, 227, 100, 26, iris='#ffd23f')
    angry_eye(s, 333, 100, 26, iris='#ffd23f')
    s.path('M236 270 Q280 248 324 270', fill=None, sw=SW)
    return s


def great_turtle():
    s = Svg(600, 380)
    s.sw = SW
    skin, shell, plate = '#8fcf63', '#2f8a54', '#5cbf6b'
    # Flippers: back ones, then the head, then the shell, then the front flipper.
    s.path('M170 250 Q100 300 40 330 Q110 340 200 280 Z', fill=s.shade(skin))
    s.path('M180 150 Q110 100 60 96 Q110 140 200 190 Z', fill=s.shade(dark(skin, 0.1)))
    s.path('M430 190 Q500 150 540 160 Q590 170 588 204 Q584 236 540 236 Q490 236 440 236 Z', fill=s.shade(skin))
    s.path('M560 196 Q570 214 556 224', fill=None, sw=SW * 0.7)
    s.eye(538, 190, 16, look=(0.4, 0.1), sw=SW * 0.8)
    s.path('M520 174 L558 168', fill=None, sw=SW)
    s.path('M168 230 C150 120 260 40 340 44 C430 48 480 130 470 230 Z', fill=s.shade(shell, 0.25, 0.3))
    # Shell plates.
    cells = [(320, 110, 44), (240, 140, 38), (400, 140, 38), (320, 190, 40), (220, 205, 30), (420, 205, 30)]
    for cx, cy, r in cells:
        hexpts = [(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * 0.8 * math.sin(math.radians(60 * k + 30)))
                  for k in range(6)]
        s.path(smooth_d(hexpts, tension=0.15), fill=s.shade(plate, 0.3, 0.15), sw=5, stroke='#1f5a3a')
    s.path('M156 232 L484 232 Q470 262 320 264 Q170 262 156 232 Z', fill=s.shade('#f2d27a'))
    for i in range(6):
        s.line(190 + i * 48, 240, 194 + i * 48, 258, sw=3)
    s.highlight(290, 76, 60, 16, rot=-6)
    s.path('M360 240 Q420 320 470 360 Q380 350 330 262 Z', fill=s.shade(skin))
    for (x, y) in ((400, 300), (420, 330), (380, 290)):
        s.circle(x, y, 6, fill=light(skin, 0.4), stroke=None)
    return s


def hammerhead():
    s = Svg(640, 320)
    s.sw = SW
    grey, belly = '#7b8fb8', '#eef2f8'
    b = Body(130, 560, 160, 62, m=0.45, kf=1.6, kb=1.5, ped=0.14)
    s.path('M150 150 Q110 120 50 20 Q86 120 96 162 Q80 210 44 270 Q110 220 150 180 Z', fill=s.shade(grey))
    fin(s, b.top(0.42), b.top(0.62), (b.x(0.38), 8), s.shade(grey), bulge=0.2)
    fin(s, b.bot(0.16), b.bot(0.22), (b.x(0.12), 250), s.shade(grey))
    s.path(b.outline(), fill=s.split(grey, belly, 0.58))
    # The hammer: a broad bar across the nose with an eye at each end.
    s.path('M540 150 C560 80 600 40 620 44 C640 48 636 80 622 100 C610 130 600 160 600 170 '
           'C600 190 612 220 622 240 C636 270 630 290 612 290 C590 288 556 240 540 190 Z',
           fill=s.lin([(0, light(grey, 0.25)), (0.5, grey), (1, light(grey, 0.5))]))
    angry_eye(s, 616, 68, 15, iris='#ffd23f')
    angry_eye(s, 614, 266, 12, iris='#ffd23f', brow=False)
    for i in range(4):
        x = b.x(0.74) - i * 14
        s.path('M%s %s Q%s %s %s %s' % (f(x), f(140), f(x - 6), f(162), f(x), f(184)), fill=None, sw=5)
    s.path('M590 196 Q560 214 530 204', fill=None, sw=SW)
    for i in range(4):
        s.polygon([(538 + i * 12, 205 + i), (543 + i * 12, 215), (548 + i * 12, 206)], fill=WHITE, sw=2.5)
    s.highlight(b.x(0.5), b.top(0.5)[1] + 22, 90, 12, rot=-2)
    fin(s, b.mid(0.56, -0.3), b.mid(0.66, -0.5), (b.x(0.4), 312), s.shade(grey), bulge=0.1)
    s.path(b.outline(), fill=None)
    # Old battle scars.
    for k in range(3):
        s.line(300 + k * 14, 112, 318 + k * 14, 136, stroke=light(grey, 0.55), sw=5)
    return s


def giant_squid():
    s = Svg(640, 330)
    s.sw = SW
    red = '#d9455f'
    # Two long feeding tentacles with clubs, then the eight arms.
    for y_end, ph in ((40, 0.0), (300, 1.5)):
        line = wave_line(330, 160, 40, y_end, 26, 1.1, 30, ph)
        s.path(smooth_d(tentacle(line, 30, 12)), fill=s.shade(dark(red, 0.1)))
        x, y = line[-1]
        s.ellipse(x + 10, y, 34, 18, fill=s.shade(red), rot=(-20 if y_end < 160 else 20))
        for k in range(3):
            s.circle(x + k * 14 - 6, y + (4 if y_end < 160 else -4), 4, fill='#ffd1d8', stroke=None)
    for i in range(6):
        y_end = 90 + i * 30
        line = wave_line(340, 130 + i * 12, 130 + (i % 2) * 30, y_end, 16, 1.2, 24, i * 0.9)
        s.path(smooth_d(tentacle(line, 40, 10)), fill=s.shade(red if i % 2 else dark(red, 0.12)))
        for k in range(3, 18, 4):
            x, y = line[k]
            s.circle(x, y + 8, 4.5 - k * 0.15, fill='#ffd1d8', stroke=None)
    # The long mantle, its fins at the leading tip.
    s.path('M600 160 L640 110 Q632 160 640 210 Z', fill=s.shade(red))
    s.path('M590 160 C600 130 620 118 636 116 C628 150 628 170 636 204 C620 202 600 190 590 160 Z',
           fill=s.shade(light(red, 0.1)))
    mantle = 'M300 160 C300 100 380 80 480 98 C560 112 620 140 620 160 C620 180 560 208 480 222 C380 240 300 220 300 160 Z'
    s.path(mantle, fill=s.shade(red, 0.3, 0.3))
    for (x, y, r) in ((430, 120, 8), (490, 130, 6), (540, 148, 5), (460, 200, 7), (520, 186, 5)):
        s.circle(x, y, r, fill=dark(red, 0.25), stroke=None, fill_opacity=0.7)
    s.highlight(460, 116, 80, 12, rot=4)
    angry_eye(s, 350, 150, 30, iris='#ffe14a')
    return s


def sea_serpent():
    s = Svg(660, 330)
    s.sw = SW
    green, belly = '#2fb48a', '#f3e08a'
    spine = wave_line(20, 220, 520, 170, 60, 1.5, 60, 0.6)
    body = tentacle(spine, 16, 80)
    # The crest along the back.
    for i in range(6, len(spine) - 4, 5):
        x, y = spine[i]
        w = 10 + i * 0.5
        s.polygon([(x - w, y - w * 0.6), (x - w * 0.2, y - w * 2.4), (x + w, y - w * 0.5)], fill='#e8463a', sw=5)
    s.path(smooth_d(body, tension=0.4), fill=s.lin([(0, light(green, 0.2)), (0.6, green), (1, dark(green, 0.2))]))
    stripe = tentacle([(x, y + (6 + i * 0.35)) for i, (x, y) in enumerate(spine)], 5, 26)
    s.path(smooth_d(stripe, tension=0.4), fill=belly, stroke=None)
    for i in range(8, len(spine) - 3, 6):
        x, y = spine[i]
        s.circle(x, y - 8 - i * 0.15, 4 + i * 0.08, fill=light(green, 0.4), stroke=None)
    s.path(smooth_d(body, tension=0.4), fill=None)
    # Head with horns and an open jaw.
    hx, hy = 540, 150
    s.path('M%s %s Q%s %s %s %s' % (f(hx - 10), f(hy - 40), f(hx - 30), f(hy - 110), f(hx - 80), f(hy - 120)),
           fill=None, sw=18)
    s.path('M%s %s Q%s %s %s %s' % (f(hx - 10), f(hy - 40), f(hx - 30), f(hy - 110), f(hx - 80), f(hy - 120)),
           fill=None, stroke='#fff1c8', sw=9)
    s.path('M500 110 C560 90 630 110 650 140 C640 150 600 152 570 152 L650 170 C640 200 580 210 520 200 C480 190 470 130 500 110 Z',
           fill=s.shade(green, 0.3, 0.25))
    s.path('M570 152 L650 170 L642 180 L574 160 Z', fill='#7a1e2e', stroke=None)
    for k in range(4):
        s.polygon([(590 + k * 14, 152), (596 + k * 14, 164), (602 + k * 14, 153)], fill=WHITE, sw=2.5)
    s.highlight(560, 112, 36, 8, rot=8)
    angry_eye(s, 560, 128, 15, iris='#ff5a3a')
    return s


def humpback():
    s = Svg(680, 340)
    s.sw = SW
    blue, belly = '#3d5a8a', '#dfe8f4'
    b = Body(150, 660, 160, 96, m=0.42, kf=1.9, kb=1.4, ped=0.12, down=1.0)
    # Flukes.
    s.path('M170 150 Q120 120 40 60 Q70 120 90 150 Q60 190 20 250 Q120 200 170 172 Z', fill=s.shade(blue))
    s.path(b.outline(), fill=s.split(blue, belly, 0.6, 0.05))
    # Throat grooves.
    for k in range(6):
        t0 = 0.55 + k * 0.0
        s.path('M%s %s Q%s %s %s %s' % (f(440), f(206 + k * 9), f(540), f(214 + k * 8), f(628), f(188 + k * 5)),
               fill=None, sw=3.5, stroke_opacity=0.5)
    fin(s, b.top(0.25), b.top(0.32), (b.x(0.22), 72), s.shade(blue), bulge=0.2)
    # The long pectoral flipper, white underneath.
    s.path('M430 200 Q380 290 250 330 Q300 300 340 250 Q370 214 400 196 Z', fill=s.lin([(0, blue), (1, '#c9d6ea')], 0, 0, 1, 1))
    for (x, y) in ((580, 100), (610, 112), (550, 92), (630, 128)):
        s.circle(x, y, 7, fill=light(blue, 0.3), sw=3.5)
    s.highlight(380, 92, 120, 18, rot=-3)
    s.eye(560, 170, 13, look=(0.4, 0.1), sw=SW * 0.8)
    s.path('M536 150 Q560 142 582 152', fill=None, sw=SW * 0.8)
    s.path('M660 186 Q600 200 540 192', fill=None, sw=SW * 0.8)
    # A spout of spray from the blowhole.
    for end, ctrl in (((528, 44), (556, -6)), ((644, 44), (616, -6)), ((586, 8), (586, 30))):
        d = 'M586 80 Q%s %s %s %s' % (f(ctrl[0]), f(ctrl[1]), f(end[0]), f(end[1]))
        s.path(d, fill=None, sw=16)
        s.path(d, fill=None, stroke='#d8f3ff', sw=8)
    for (x, y, r) in ((520, 58, 6), (652, 58, 6), (586, 0, 5), (540, 70, 4), (632, 70, 4)):
        s.circle(x, y + 6, r, fill='#d8f3ff', sw=3)
    s.path(b.outline(), fill=None)
    return s


def eel_king():
    s = Svg(660, 310)
    s.sw = SW
    back, glow = '#3a4a78', '#ffe640'
    # Lightning around him.
    for (x, y, sc, rot) in ((120, 60, 1.0, -10), (360, 30, 0.9, 15), (260, 270, 0.8, 190), (560, 270, 0.8, 160)):
        s.begin('translate(%s %s) rotate(%s) scale(%s)' % (f(x), f(y), f(rot), f(sc)))
        s.polygon([(-6, -30), (14, -30), (4, -6), (18, -6), (-12, 32), (-2, 4), (-16, 4)], fill=glow, sw=4)
        s.end()
    spine = wave_line(10, 190, 520, 150, 54, 1.25, 60, 0.9)
    body = tentacle(spine, 12, 78)
    s.path(smooth_d(body, tension=0.4), fill=s.lin([(0, light(back, 0.2)), (0.55, back), (1, dark(back, 0.2))]))
    stripe = tentacle([(x, y + (5 + i * 0.3)) for i, (x, y) in enumerate(spine)], 4, 24)
    s.path(smooth_d(stripe, tension=0.4), fill=s.lin([(0, '#fff7b0'), (1, '#ffc21f')]), stroke=None)
    for i in range(6, len(spine) - 3, 5):
        x, y = spine[i]
        s.circle(x, y - 6, 3.5 + i * 0.06, fill='#7ef0ff', stroke=None)
    s.path(smooth_d(body, tension=0.4), fill=None)
    # A long fin along the belly.
    s.path('M' + ' L'.join('%s %s' % (f(x), f(y + 26 + i * 0.25)) for i, (x, y) in enumerate(spine[10:-6])),
           fill=None, stroke='#ffd23f', sw=5, stroke_dasharray='14 8')
    s.path('M490 120 C540 96 620 110 650 146 C630 176 560 196 500 180 C470 170 470 130 490 120 Z',
           fill=s.shade(back, 0.3, 0.25))
    s.path('M650 146 Q610 156 570 150', fill=None, sw=SW * 0.8)
    s.highlight(560, 122, 40, 9, rot=8)
    angry_eye(s, 590, 132, 14, iris='#7ef0ff', glow='#7ef0ff')
    crown(s, 560, 112, 80, 60, tilt=8)
    return s


def giant_manta():
    s = Svg(660, 420)
    s.sw = SW
    top, edge = '#22306e', '#4de0e6'
    s.path('M170 210 Q90 214 10 236', fill=None, sw=12)
    s.path('M170 210 Q90 214 10 236', fill=None, stroke='#4a5aa8', sw=5)
    wing = ('M590 210 C580 140 500 80 380 12 C360 80 300 140 180 190 C160 200 160 220 180 230 '
            'C300 280 360 340 380 408 C500 340 580 280 590 210 Z')
    s.path(wing, fill=s.lin([(0, light(top, 0.25)), (0.5, top), (1, dark(top, 0.2))]))
    s.path(wing, fill=None, stroke=edge, sw=4, stroke_opacity=0.8)
    s.path(wing, fill=None)
    # Glowing rows of spots.
    for i in range(7):
        for sign in (-1, 1):
            x = 240 + i * 42
            y = 210 + sign * (40 + i * 14 - (i * i) * 1.8)
            s.circle(x, y, 14, fill=s.glow(edge, 0.6), stroke=None)
            s.circle(x, y, 5, fill='#c9ffff', stroke=None)
    s.path('M500 150 Q450 140 430 170 Q470 176 500 150 Z', fill=WHITE, stroke=None, fill_opacity=0.85)
    s.path('M500 270 Q450 280 430 250 Q470 244 500 270 Z', fill=WHITE, stroke=None, fill_opacity=0.85)
    s.highlight(420, 190, 70, 12, opacity=0.3)
    s.path('M578 180 Q640 160 652 188 Q630 194 590 198 Z', fill=s.shade(top))
    s.path('M578 240 Q640 260 652 232 Q630 226 590 222 Z', fill=s.shade(top))
    angry_eye(s, 566, 182, 13, iris=edge, brow=True)
    angry_eye(s, 566, 238, 13, iris=edge, brow=False)
    s.path('M592 196 Q604 210 592 224', fill=None, sw=5)
    return s


def golden_marlin():
    s = Svg(680, 320)
    s.sw = SW
    gold, belly = '#ffbf1f', '#fff3c4'
    b = Body(120, 540, 190, 52, m=0.45, kf=1.4, kb=1.5, ped=0.12, lift=6)
    tail(s, 120, 190, 7, 'crescent', 96, 104, s.lin([(0, '#ffe27a'), (1, '#e08a00')]), sw=SW)
    # The sail: a tall blue membrane on spines.
    sail = [(b.x(0.28), b.top(0.28)[1] + 8), (b.x(0.32), 70), (b.x(0.5), 20), (b.x(0.66), 12), (b.x(0.78), 26),
            (b.x(0.86), b.top(0.86)[1] + 6)]
    s.path(smooth_d(sail, tension=0.3), fill=s.lin([(0, '#6e7dff'), (1, '#2f3fb8')]))
    for i in range(1, 9):
        t = 0.3 + i * 0.06
        x0, y0 = b.top(t)
        s.line(x0, y0 + 4, x0 - 6, 30 + abs(i - 5) * 9, stroke='#1e2a8a', sw=3.5)
    s.path('M530 178 L676 190 L530 200 Z', fill=s.lin([(0, '#c98a00'), (1, '#ffe680')], 0, 0, 1, 0), sw=6)
    s.path(b.outline(), fill=s.split(gold, belly, 0.6))
    for i in range(7):
        t = 0.2 + i * 0.09
        x, y1 = b.top(t)
        s.path('M%s %s L%s %s' % (f(x), f(y1 + 10), f(x + 4), f(b.mid(t, -0.1)[1])), fill=None,
               stroke='#e0a000', sw=6, stroke_opacity=0.7)
    s.highlight(b.x(0.6), b.top(0.6)[1] + 14, 70, 8, rot=-2)
    for (x, y) in ((300, 200), (380, 176), (440, 214), (250, 180)):
        s.polygon(star_points(x, y, 9, 3.5, 4), fill=WHITE, stroke=None, fill_opacity=0.9)
    fin(s, b.mid(0.7, -0.3), b.mid(0.74, -0.45), (b.x(0.5), 304), s.shade('#e0a000'), bulge=0.5)
    angry_eye(s, b.x(0.87), 176, 14, iris='#3a8ee6')
    s.path(b.outline(), fill=None)
    return s


def angler_king():
    s = Svg(600, 460)
    s.sw = SW
    skin = '#3d3470'
    lure = '#6ff7e0'
    b = Body(90, 560, 270, 170, m=0.58, kf=1.5, kb=1.4, ped=0.2)
    tail(s, 90, 270, 30, 'round', 84, 90, s.shade(skin), sw=SW)
    # Three lures on stalks.
    for (x0, y0, cx, cy, x1, y1) in ((330, 110, 360, 20, 470, 40), (290, 120, 250, 30, 180, 46), (380, 120, 470, 70, 560, 96)):
        s.path('M%s %s Q%s %s %s %s' % (f(x0), f(y0), f(cx), f(cy), f(x1), f(y1)), fill=None, sw=14)
        s.path('M%s %s Q%s %s %s %s' % (f(x0), f(y0), f(cx), f(cy), f(x1), f(y1)), fill=None, stroke=light(skin, 0.2), sw=6)
        s.circle(x1, y1, 40, fill=s.glow(lure, 0.8), stroke=None)
        s.circle(x1, y1, 15, fill=s.rad([(0, WHITE), (0.6, lure), (1, '#12a89a')]), sw=5)
    s.path(b.outline(), fill=s.shade(skin, 0.3, 0.35))
    # The huge jaw.
    s.path('M560 272 Q470 290 360 276 Q400 420 560 380 Z', fill='#1a0f2a', sw=SW)
    for i in range(8):
        x = 372 + i * 23
        s.polygon([(x, 278 + i * 0.8), (x + 9, 306), (x + 18, 280 + i)], fill=WHITE, sw=3)
    for i in range(7):
        x = 392 + i * 22
        s.polygon([(x, 390 - i * 2), (x + 9, 362 - i * 2), (x + 18, 388 - i * 2)], fill=WHITE, sw=3)
    for (x, y) in ((200, 200), (240, 320), (160, 280), (300, 360), (280, 170)):
        s.circle(x, y, 12, fill=s.glow(lure, 0.8), stroke=None)
        s.circle(x, y, 4.5, fill='#d8fff8', stroke=None)
    s.highlight(280, 150, 90, 22, rot=-14, opacity=0.3)
    fin(s, b.mid(0.44, -0.2), b.mid(0.5, -0.5), (b.x(0.28), 440), s.shade(skin), bulge=0.4)
    angry_eye(s, 440, 210, 26, iris='#c6ff5a', glow='#c6ff5a')
    crown(s, 400, 128, 120, 80, tilt=6)
    s.path(b.outline(), fill=None)
    return s


def kraken():
    s = Svg(640, 500)
    s.sw = SW
    purple = '#9b3fc4'
    arms = [((400, 300), (20, 160), 0.3), ((390, 330), (40, 420), 1.8), ((420, 350), (180, 490), 0.9),
            ((460, 360), (330, 496), 2.2), ((500, 350), (520, 490), 1.4), ((540, 330), (630, 440), 0.2),
            ((380, 260), (60, 40), 2.6), ((430, 320), (120, 300), 1.1)]
    for i, ((x0, y0), (x1, y1), ph) in enumerate(arms):
        line = wave_line(x0, y0, x1, y1, 34, 1.2, 30, ph)
        # Curl the tip.
        ex, ey = line[-1]
        dx, dy = ex - line[-2][0], ey - line[-2][1]
        d = math.hypot(dx, dy) or 1
        ux, uy = dx / d, dy / d
        for k in range(1, 7):
            a = k * 0.9
            rr = 26 - k * 3
            line.append((ex + ux * rr * math.sin(a) - uy * rr * (1 - math.cos(a)),
                         ey + uy * rr * math.sin(a) + ux * rr * (1 - math.cos(a))))
        s.path(smooth_d(tentacle(line, 62, 8), tension=0.4),
               fill=s.shade(purple if i % 2 else dark(purple, 0.15), 0.25, 0.3))
        for k in range(3, 26, 4):
            x, y = line[k]
            s.circle(x, y, 7 - k * 0.2, fill='#f2c8ff', sw=2.5)
    # The great head.
    s.path('M330 260 C300 140 380 20 480 16 C580 12 640 110 620 220 C610 300 540 340 470 340 C400 340 350 320 330 260 Z',
           fill=s.shade(purple, 0.3, 0.3))
    for (x, y, r) in ((420, 90, 14), (480, 60, 10), (540, 96, 12), (560, 150, 8), (400, 150, 9)):
        s.circle(x, y, r, fill=dark(purple, 0.3), stroke=None, fill_opacity=0.6)
    s.highlight(450, 70, 60, 20, rot=-20)
    angry_eye(s, 430, 230, 30, iris='#ffd23f', glow='#ffd23f')
    angry_eye(s, 550, 224, 26, iris='#ffd23f', glow='#ffd23f')
    s.path('M460 300 Q490 284 520 300', fill=None, sw=SW)
    return s


def leviathan():
    s = Svg(700, 440)
    s.sw = SW
    blue, belly, fins = '#2a5bd6', '#ffd65a', '#ff4f5e'
    spine = wave_line(10, 330, 500, 230, 70, 1.4, 64, 1.0)
    body = tentacle(spine, 14, 96)
    for i in range(5, len(spine) - 4, 4):
        x, y = spine[i]
        w = 12 + i * 0.55
        s.polygon([(x - w, y - w * 0.5), (x - w * 0.1, y - w * 2.3), (x + w * 0.9, y - w * 0.4)],
                  fill=s.lin([(0, '#ffb0b8'), (1, fins)]), sw=5)
    # A front leg with claws.
    s.path('M430 300 Q460 360 430 410 L470 412 Q500 360 480 296 Z', fill=s.shade(blue))
    for k in range(3):
        s.polygon([(434 + k * 13, 408), (438 + k * 13, 428), (446 + k * 13, 408)], fill=WHITE, sw=3)
    s.path(smooth_d(body, tension=0.4), fill=s.lin([(0, light(blue, 0.3)), (0.55, blue), (1, dark(blue, 0.25))]))
    stripe = tentacle([(x, y + (6 + i * 0.4)) for i, (x, y) in enumerate(spine)], 5, 34)
    s.path(smooth_d(stripe, tension=0.4), fill=s.lin([(0, '#fff2b0'), (1, '#ffb81f')]), stroke=None)
    for i in range(4, len(spine) - 2, 3):
        x, y = spine[i]
        s.path('M%s %s Q%s %s %s %s' % (f(x - 6), f(y + 8 + i * 0.3), f(x), f(y + 14 + i * 0.3), f(x + 6), f(y + 8 + i * 0.3)),
               fill=None, stroke='#d08a10', sw=3)
    for i in range(8, len(spine) - 4, 6):
        x, y = spine[i]
        s.circle(x, y - 10 - i * 0.2, 5 + i * 0.07, fill=light(blue, 0.45), stroke=None)
    s.path(smooth_d(body, tension=0.4), fill=None)
    # The dragon head: horns, a frilled mane and a fanged jaw.
    for (a, c, e) in (((520, 124), (514, 54), (450, 26)), ((560, 120), (588, 54), (566, 16))):
        d = 'M%s %s Q%s %s %s %s' % (f(a[0]), f(a[1]), f(c[0]), f(c[1]), f(e[0]), f(e[1]))
        s.path(d, fill=None, sw=24)
        s.path(d, fill=None, stroke='#fff1c8', sw=13)
    s.path('M500 150 L440 90 L470 160 L420 150 L480 200 Z', fill=s.lin([(0, '#ffb0b8'), (1, fins)]), sw=5)
    s.path('M490 140 C540 100 640 110 690 160 C680 170 640 172 610 172 L690 196 C680 230 600 246 530 230 C480 216 470 160 490 140 Z',
           fill=s.shade(blue, 0.3, 0.25))
    s.path('M610 172 L690 196 L682 206 L612 182 Z', fill='#6a1020', stroke=None)
    for k in range(5):
        s.polygon([(620 + k * 13, 172), (626 + k * 13, 186), (632 + k * 13, 173)], fill=WHITE, sw=2.5)
    s.path('M690 160 Q706 150 696 140', fill=None, sw=5)
    s.highlight(580, 128, 50, 10, rot=8)
    angry_eye(s, 590, 150, 17, iris='#ff6a2a', glow='#ffb030')
    return s


BOSSES = [giant_crab, great_turtle, hammerhead, giant_squid, sea_serpent, humpback, eel_king,
          giant_manta, golden_marlin, angler_king, kraken, leviathan]
NAMES = ['giant crab', 'great turtle', 'hammerhead shark', 'giant squid', 'sea serpent', 'humpback whale',
         'electric eel king', 'giant manta', 'golden marlin', 'abyss angler king', 'kraken',
         'leviathan, a sea dragon']


def build():
    for i, make in enumerate(BOSSES):
        make().save('boss/boss_%02d' % (i + 1), 'the boss of sea point %d: %s' % (i + 1, NAMES[i]))


if __name__ == '__main__':
    build()
