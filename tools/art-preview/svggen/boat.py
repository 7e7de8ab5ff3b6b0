"""The boats, one per boat level, from a rowing dinghy to a grand trawler, seen from
the side with the bow to the right, plus the catch barrel that stands on deck."""
import math

from svg import Svg, INK, WHITE, light, dark, mix, f, poly_d, smooth_d, star_points

NOTES = """## Boats

Every boat is drawn with its waterline a quarter of its height above the bottom edge
of the file and is centred left to right, so all levels sit on the sea the same way;
the part below the waterline is the hull under water. Boats grow with their level (the
camera zooms out as the boat levels up), bow to the right."""


def clip_y(points, lo, hi):
    """The polygon cut to lo <= y <= hi (for bands that follow a hull exactly)."""
    def cut(poly, keep, edge):
        out = []
        for i, p in enumerate(poly):
            q = poly[(i + 1) % len(poly)]
            pin, qin = keep(p), keep(q)
            if pin:
                out.append(p)
            if pin != qin:
                t = (edge - p[1]) / ((q[1] - p[1]) or 1e-9)
                out.append((p[0] + (q[0] - p[0]) * t, edge))
        return out
    poly = cut(points, lambda p: p[1] >= lo, lo)
    return cut(poly, lambda p: p[1] <= hi, hi) if poly else []


def rod(s, x1, y1, x2, y2, w, colour):
    s.line(x1, y1, x2, y2, stroke=INK, sw=w + s.sw * 1.6)
    s.line(x1, y1, x2, y2, stroke=colour, sw=w)


def hull_points(x0, x1, free, draft, rise):
    pts = []
    n = 40
    L = x1 - x0
    for i in range(n + 1):                      # sheer, stern to bow
        t = i / n
        pts.append((x0 + L * t, -free - rise * t ** 2.4))
    top = pts[-1][1]
    bow = L * 0.16
    for i in range(1, 13):                      # the bow curving down to the forefoot
        a = i / 12 * math.pi / 2
        pts.append((x1 - bow + bow * math.cos(a), top + (draft - top) * math.sin(a) ** 1.3))
    pts.append((x0 + L * 0.1, draft))           # keel
    for i in range(1, 7):                       # stern rising to the transom
        a = i / 6
        pts.append((x0 + L * 0.1 * (1 - a) - 6 * a, draft + (-free - draft) * a ** 0.8))
    return pts


def hull(s, x0, x1, free, draft, rise, colour, trim=None, bottom=None, planks=False, gold=False):
    pts = hull_points(x0, x1, free, draft, rise)
    s.path(poly_d(pts), fill=s.shade(colour, 0.25, 0.3), stroke=None)
    if planks:
        for k in range(1, 4):
            y = -free + (free + draft) * k / 4.2
            band = clip_y(pts, y - 2.5, y + 2.5)
            if band:
                s.path(poly_d(band), fill=dark(colour, 0.35), stroke=None)
    if trim:
        band = clip_y(pts, -free - rise - 10, -free + free * 0.28)
        s.path(poly_d(band), fill=trim, stroke=None)
        if gold:
            band = clip_y(pts, -free + free * 0.28, -free + free * 0.36)
            s.path(poly_d(band), fill='#ffc82a', stroke=None)
    if bottom:
        band = clip_y(pts, 0, draft + 10)
        s.path(poly_d(band), fill=s.shade(bottom, 0.1, 0.2), stroke=None)
        band = clip_y(pts, -6, 0)
        s.path(poly_d(band), fill=WHITE, stroke=None, fill_opacity=0.85)
    s.highlight(x0 + (x1 - x0) * 0.45, -free * 0.72, (x1 - x0) * 0.3, free * 0.09, opacity=0.35)
    s.path(poly_d(pts), fill=None)
    return pts


def cabin(s, x, y, w, h, colour, roof='#ef4b3c', windows=2, window_colour='#9fe3ff', porthole=False):
    s.rect(x, y - h, w, h, rx=min(14, h * 0.2), fill=s.shade(colour, 0.2, 0.15))
    s.rect(x - w * 0.06, y - h - h * 0.16, w * 1.12, h * 0.2, rx=h * 0.08, fill=s.shade(roof, 0.3, 0.2))
    if windows:
        gap = w / (windows * 3 + 1)
        ww = gap * 2
        for i in range(windows):
            wx = x + gap + i * 3 * gap
            if porthole:
                s.circle(wx + ww / 2, y - h * 0.55, min(ww, h * 0.5) / 2, fill=window_colour, sw=s.sw * 0.7)
            else:
                s.rect(wx, y - h * 0.8, ww, h * 0.45, rx=4, fill=s.lin([(0, WHITE), (0.5, window_colour), (1, dark(window_colour, 0.2))]),
                       sw=s.sw * 0.7)
                s.line(wx + ww * 0.25, y - h * 0.72, wx + ww * 0.5, y - h * 0.5, stroke=WHITE, sw=s.sw * 0.7, stroke_opacity=0.8)


def lifebuoy(s, x, y, r):
    s.circle(x, y, r, fill=WHITE, sw=s.sw * 0.8)
    for a in (45, 135, 225, 315):
        p = [(x + r * math.cos(math.radians(a + d)), y + r * math.sin(math.radians(a + d))) for d in (-22, 22)]
        q = [(x + r * 0.5 * math.cos(math.radians(a + d)), y + r * 0.5 * math.sin(math.radians(a + d))) for d in (22, -22)]
        s.polygon(p + q, fill='#ef4b3c', stroke=None)
    s.circle(x, y, r * 0.5, fill='none', sw=s.sw * 0.8)
    s.circle(x, y, r, fill='none', sw=s.sw * 0.8)


def flag(s, x, y, h, colour):
    rod(s, x, y, x, y - h, 3, '#e8e8e8')
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x), f(y - h), f(x + h * 0.25), f(y - h * 1.05), f(x + h * 0.5),
                                                  f(y - h * 0.85), f(x + h * 0.25), f(y - h * 0.7), f(x), f(y - h * 0.72)),
           fill=colour, sw=s.sw * 0.7)


def lamp(s, x, y, r, colour='#ffe066'):
    s.circle(x, y, r * 2.4, fill=s.glow(colour, 0.6), stroke=None)
    s.circle(x, y, r, fill=light(colour, 0.3), sw=s.sw * 0.6)


def net_pile(s, x, y, w, h, colour='#6cc644'):
    s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x), f(y), f(x + w * 0.1), f(y - h * 1.3), f(x + w * 0.5),
                                                  f(y - h), f(x + w * 0.9), f(y - h * 1.3), f(x + w), f(y)),
           fill=s.shade(colour))
    for k in range(1, 5):
        s.line(x + w * k / 5, y - 2, x + w * k / 5 + 6, y - h * 0.9, stroke=dark(colour, 0.35), sw=3)
    s.line(x + w * 0.1, y - h * 0.5, x + w * 0.9, y - h * 0.55, stroke=dark(colour, 0.35), sw=3)


def new_boat(width, above):
    """An Svg whose coordinates put the waterline at y 0 and the hull's centre at x 0."""
    height = above * 4 / 3
    s = Svg(width, height, view=(-width / 2, -above, width, height))
    return s


def boat_01():
    s = new_boat(420, 170)
    s.sw = 6
    rod(s, -150, -150, 120, 20, 9, '#c98a4b')
    s.ellipse(118, 20, 22, 9, fill='#c98a4b', rot=30)
    hull(s, -185, 185, 58, 30, 22, '#c98a4b', planks=True)
    s.rect(-40, -70, 80, 14, rx=5, fill='#8a5a30')
    rod(s, -120, -130, 150, 18, 9, '#dca066')
    s.ellipse(150, 18, 24, 10, fill='#dca066', rot=28)
    s.circle(-150, -150, 7, fill='#dca066', sw=4)
    return s


def boat_02():
    s = new_boat(480, 360)
    s.sw = 6
    rod(s, -20, -40, -20, -340, 9, '#a0623a')
    s.path('M-12 -330 Q80 -220 150 -80 L-12 -80 Z', fill=s.lin([(0, WHITE), (1, '#ffe7b8')], 0, 0, 1, 1))
    s.path('M-12 -210 Q60 -160 92 -130 L-12 -130 Z', fill='#ef4b3c', stroke=None)
    s.path('M-12 -330 Q80 -220 150 -80 L-12 -80 Z', fill=None)
    s.path('M-28 -300 Q-120 -200 -160 -90 L-28 -90 Z', fill=s.lin([(0, WHITE), (1, '#d8ecff')], 0, 0, 1, 1))
    rod(s, -180, -84, 150, -84, 6, '#a0623a')
    hull(s, -210, 210, 64, 34, 26, WHITE, trim='#3a8ee6', planks=False)
    flag(s, -20, -340, 40, '#ffd23f')
    return s


def boat_03():
    s = new_boat(540, 190)
    s.sw = 6
    # Outboard motor at the stern.
    s.rect(-268, -96, 56, 60, rx=14, fill=s.shade('#ef4b3c'))
    rod(s, -242, -40, -242, 30, 10, '#5a6478')
    s.rect(-226, -90, 26, 8, rx=4, fill='#ffd23f', sw=3)
    hull(s, -220, 240, 66, 30, 30, '#3a8ee6', trim=WHITE)
    # Console with windscreen.
    s.rect(-20, -140, 80, 74, rx=10, fill=s.shade(WHITE, 0, 0.15))
    s.path('M-10 -140 L20 -180 L66 -180 L60 -140 Z', fill=s.lin([(0, WHITE), (1, '#9fe3ff')]), sw=5)
    s.circle(30, -110, 12, fill='#3a8ee6', sw=4)
    s.rect(120, -92, 60, 24, rx=8, fill='#ffd23f', sw=4)
    return s


def boat_04():
    s = new_boat(600, 340)
    s.sw = 6
    rod(s, 60, -100, 60, -300, 10, '#a0623a')
    rod(s, 60, -260, 180, -100, 4, '#c98a4b')
    lamp(s, 60, -304, 10)
    # A fishing rod leaning over the stern.
    rod(s, -200, -80, -300, -200, 5, '#5a3a1a')
    s.path('M-300 -200 Q-310 -100 -290 20', fill=None, stroke='#ffffff', sw=2, stroke_opacity=0.8)
    hull(s, -250, 260, 74, 36, 34, '#2ec4b6', trim='#f6f0dc', planks=True)
    cabin(s, -140, -72, 150, 110, '#fff4d6', roof='#ef4b3c', windows=2)
    s.rect(100, -98, 70, 26, rx=6, fill='#c98a4b', sw=5)
    return s


def boat_05():
    s = new_boat(660, 400)
    s.sw = 6.5
    rod(s, 20, -120, 20, -330, 11, '#8a5a30')
    rod(s, 20, -280, 220, -130, 6, '#c98a4b')
    s.path('M220 -130 Q226 -80 230 -78', fill=None, stroke=WHITE, sw=2)
    lamp(s, 20, -334, 11)
    flag(s, 20, -334, 44, '#3a8ee6')
    hull(s, -280, 290, 80, 40, 40, '#ef4b3c', trim=WHITE, bottom='#24407a')
    cabin(s, -180, -78, 190, 130, '#fff4d6', roof='#3a8ee6', windows=3)
    net_pile(s, 90, -80, 120, 40)
    lifebuoy(s, -210, -120, 24)
    return s


def boat_06():
    s = new_boat(720, 420)
    s.sw = 7
    rod(s, 40, -150, 40, -380, 12, '#d8dde6')
    rod(s, 40, -330, 250, -150, 7, '#d8dde6')
    rod(s, 40, -330, -280, -100, 3, '#d8dde6')
    lamp(s, 40, -384, 12)
    # Stern gantry.
    rod(s, -300, -90, -280, -230, 10, '#ffbf1f')
    rod(s, -300, -230, -230, -230, 10, '#ffbf1f')
    hull(s, -320, 320, 88, 44, 44, '#24407a', trim=WHITE, bottom='#ef4b3c')
    cabin(s, -140, -88, 220, 150, WHITE, roof='#24407a', windows=3)
    s.rect(-110, -260, 130, 26, rx=8, fill='#ef4b3c', sw=5)
    net_pile(s, 120, -90, 130, 40, '#ff8c2b')
    lifebuoy(s, -200, -134, 24)
    return s


def boat_07():
    s = new_boat(780, 460)
    s.sw = 7
    rod(s, 60, -190, 60, -420, 12, '#d8dde6')
    rod(s, 60, -380, 300, -160, 7, '#d8dde6')
    lamp(s, 60, -424, 12)
    # Radar on a post.
    rod(s, -60, -290, -60, -340, 8, '#d8dde6')
    s.rect(-120, -356, 120, 20, rx=10, fill=s.shade('#e8e8e8'))
    hull(s, -350, 350, 92, 46, 48, '#3a8ee6', trim=WHITE, bottom='#ef4b3c')
    s.rect(-290, -186, 50, 90, rx=8, fill=s.shade('#ffbf1f'))
    s.rect(-290, -186, 50, 20, rx=6, fill=INK, stroke=None)
    cabin(s, -200, -92, 280, 110, WHITE, roof='#24407a', windows=4, porthole=True)
    cabin(s, -150, -220, 190, 90, WHITE, roof='#ef4b3c', windows=3)
    net_pile(s, 130, -92, 150, 44, '#ff8c2b')
    lifebuoy(s, -250, -128, 22)
    return s


def boat_08():
    s = new_boat(840, 520)
    s.sw = 7.5
    rod(s, 40, -210, 40, -450, 13, '#d8dde6')
    lamp(s, 40, -454, 13)
    flag(s, 40, -454, 50, '#2ec4b6')
    # Crane at the bow.
    rod(s, 220, -100, 220, -260, 14, '#ffbf1f')
    rod(s, 220, -250, 350, -310, 10, '#ffbf1f')
    s.path('M350 -310 L350 -200', fill=None, sw=3)
    s.path('M340 -200 Q350 -180 360 -200', fill=None, sw=5)
    hull(s, -380, 380, 100, 50, 52, '#ff8c2b', trim=WHITE, bottom='#24407a')
    # Lifeboat in its davits.
    s.path('M-340 -212 Q-300 -180 -220 -190 L-210 -220 L-350 -220 Z', fill=s.shade('#ef4b3c'))
    rod(s, -360, -100, -360, -240, 6, '#d8dde6')
    rod(s, -200, -100, -200, -240, 6, '#d8dde6')
    cabin(s, -170, -100, 300, 120, WHITE, roof='#24407a', windows=5, porthole=True)
    cabin(s, -120, -238, 210, 100, WHITE, roof='#ff8c2b', windows=3)
    rod(s, -40, -350, -40, -390, 8, '#d8dde6')
    s.rect(-110, -404, 140, 22, rx=11, fill=s.shade('#e8e8e8'))
    lifebuoy(s, 160, -140, 24)
    return s


def boat_09():
    s = new_boat(900, 520)
    s.sw = 8
    # Outrigger booms.
    rod(s, 80, -260, 330, -440, 8, '#d8dde6')
    rod(s, 80, -260, -200, -470, 8, '#d8dde6')
    rod(s, 80, -120, 80, -480, 14, '#d8dde6')
    lamp(s, 80, -484, 13)
    s.path('M330 -440 L360 -100', fill=None, sw=2.5)
    s.path('M-200 -470 L-330 -100', fill=None, sw=2.5)
    hull(s, -410, 410, 108, 54, 56, '#e8463a', trim=WHITE, bottom='#24407a')
    # Funnel with bands.
    s.path('M-250 -250 L-240 -110 L-170 -110 L-180 -250 Z', fill=s.shade('#ffd23f'))
    s.path('M-252 -230 L-178 -230 L-176 -200 L-250 -200 Z', fill=INK, stroke=None)
    s.path('M-250 -250 L-180 -250', fill=None)
    cabin(s, -130, -108, 320, 130, WHITE, roof='#24407a', windows=5, porthole=True)
    cabin(s, -80, -256, 230, 110, WHITE, roof='#e8463a', windows=4)
    rod(s, 30, -380, 30, -410, 8, '#d8dde6')
    s.rect(-40, -426, 140, 24, rx=12, fill=s.shade('#e8e8e8'))
    net_pile(s, 220, -108, 150, 46, '#2ec4b6')
    lifebuoy(s, -330, -150, 24)
    return s


def boat_10():
    s = new_boat(960, 540)
    s.sw = 8
    # A-frame at the stern.
    rod(s, -420, -110, -380, -330, 16, '#ffbf1f')
    rod(s, -330, -110, -360, -330, 16, '#ffbf1f')
    rod(s, -390, -330, -350, -330, 16, '#ffbf1f')
    rod(s, 100, -140, 100, -500, 15, '#d8dde6')
    rod(s, 100, -400, 380, -130, 8, '#d8dde6')
    lamp(s, 100, -504, 14)
    for x in (-120, 20, 180):
        lamp(s, x, -300, 8, '#fff3a0')
    hull(s, -440, 440, 116, 58, 60, '#1e7a5a', trim=WHITE, bottom='#e8463a')
    s.path('M-290 -290 L-276 -116 L-190 -116 L-204 -290 Z', fill=s.shade('#ef4b3c'))
    s.path('M-292 -270 L-202 -270 L-200 -240 L-290 -240 Z', fill=WHITE, stroke=None)
    s.path('M-290 -290 L-204 -290', fill=None)
    cabin(s, -170, -116, 380, 130, WHITE, roof='#1e7a5a', windows=6, porthole=True)
    cabin(s, -110, -264, 270, 110, WHITE, roof='#ffbf1f', windows=4)
    cabin(s, -60, -392, 170, 80, WHITE, roof='#1e7a5a', windows=3)
    net_pile(s, 240, -116, 150, 48, '#ff8c2b')
    lifebuoy(s, 320, -170, 24)
    return s


def boat_11():
    s = new_boat(1020, 600)
    s.sw = 8.5
    rod(s, 120, -170, 120, -530, 16, '#f2f2f2')
    rod(s, 120, -440, 430, -140, 8, '#f2f2f2')
    rod(s, 120, -470, -200, -400, 4, '#f2f2f2')
    lamp(s, 120, -534, 15)
    flag(s, 120, -534, 56, '#ef4b3c')
    flag(s, -430, -150, 70, '#ffd23f')
    # Radar dome.
    rod(s, -20, -430, -20, -470, 10, '#f2f2f2')
    s.path('M-64 -470 A44 44 0 0 1 24 -470 Z', fill=s.shade(WHITE, 0, 0.2))
    hull(s, -470, 470, 124, 62, 66, '#1c2f6e', trim=WHITE, bottom='#b3263a', gold=True)
    # Golden funnel.
    s.path('M-320 -310 L-304 -124 L-210 -124 L-226 -310 Z', fill=s.lin([(0, '#fff0a0'), (0.5, '#ffc82a'), (1, '#d08a00')], 0, 0, 1, 0))
    s.path('M-322 -290 L-224 -290 L-222 -262 L-320 -262 Z', fill='#1c2f6e', stroke=None)
    s.path('M-320 -310 L-226 -310', fill=None)
    cabin(s, -190, -124, 440, 134, WHITE, roof='#1c2f6e', windows=7, porthole=True)
    cabin(s, -140, -276, 330, 118, WHITE, roof='#ffc82a', windows=5)
    cabin(s, -80, -410, 210, 90, WHITE, roof='#1c2f6e', windows=3)
    for x in (-150, 0, 150, 290):
        lamp(s, x, -140 + (x > 200) * 10, 7, '#fff3a0')
    for i, x in enumerate((-400, -340, 330, 390)):
        s.polygon(star_points(x, -60, 10, 4, 5), fill='#ffc82a', sw=3)
    net_pile(s, 270, -124, 150, 50, '#2ec4b6')
    lifebuoy(s, 200, -180, 26)
    return s


def barrel():
    s = Svg(110, 120)
    s.sw = 5
    wood = '#c98a4b'
    # A fish tail peeking out over the rim.
    s.path('M62 26 Q70 4 86 0 Q80 14 84 22 Q72 18 66 30 Z', fill=s.shade('#3f7fd6'))
    s.path('M14 22 Q55 34 96 22 L104 96 Q55 126 6 96 Z', fill=s.lin([(0, dark(wood, 0.15)), (0.35, light(wood, 0.25)), (0.7, wood), (1, dark(wood, 0.3))], 0, 0, 1, 0))
    for x in (34, 55, 76):
        s.path('M%s %s Q%s %s %s %s' % (f(x), 30, f(x + (x - 55) * 0.15), 70, f(x), 112), fill=None, stroke=dark(wood, 0.35), sw=3)
    for y in (44, 86):
        s.path('M8 %s Q55 %s 102 %s' % (y, y + 14, y), fill=None, stroke='#5a6478', sw=9)
        s.path('M8 %s Q55 %s 102 %s' % (y, y + 14, y), fill=None, stroke='#aab4c8', sw=4)
    s.ellipse(55, 22, 41, 10, fill='#4a2e16')
    s.ellipse(55, 22, 41, 10, fill=None, stroke='#5a6478', sw=5)
    s.highlight(30, 60, 6, 18, opacity=0.4)
    s.path('M14 22 Q55 34 96 22 L104 96 Q55 126 6 96 Z', fill=None)
    return s


BOATS = [boat_01, boat_02, boat_03, boat_04, boat_05, boat_06, boat_07, boat_08, boat_09, boat_10, boat_11]
ABOUT = ['a wooden rowing dinghy with oars', 'a sailing dinghy', 'a small motorboat with an outboard',
         'a wooden fishing boat with a wheelhouse', 'a painted fishing boat with nets',
         'a small steel trawler with a stern gantry', 'a two-deck trawler with radar',
         'a trawler with a crane and a lifeboat', 'a big trawler with outriggers and a funnel',
         'a deep-sea trawler with an A-frame and deck lights', 'the grand trawler: three decks, gold trim, radar dome']


def build():
    for i, make in enumerate(BOATS):
        make().save('boat/boat_%02d' % (i + 1), 'boat level %d: %s' % (i + 1, ABOUT[i]))
    barrel().save('boat/barrel', 'the catch barrel on deck, where caught fish fly')


if __name__ == '__main__':
    build()
