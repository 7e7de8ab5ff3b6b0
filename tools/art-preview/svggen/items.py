"""Currency icons, bag items, equipment, boxes, the lucky wheel, VIP icons, the treasure
hunt and the language flags."""
import math

from svg import Svg, INK, WHITE, light, dark, mix, f, smooth_d, star_points, arc_points, poly_d
from icons import (coin, diamond, chest, mini_fish, book, scroll, calendar, bottle, map_piece, gear,
                   crown_icon, arrow_up, heart, bolt, hook, stopwatch, person, tv_play)
from glyphs import draw_word, measure

NOTES = """## Lists the scene fills from these sprites

- Bag backgrounds, in list order 0-7: `bag/bg_01` money, `bag/bg_02` diamond, book and
  task, `bag/bg_03` ... `bag/bg_05` box levels 1-3 (the green, blue and purple of the
  box colours), `bag/bg_06` income multiplier, `bag/bg_07` boost, `bag/bg_08` map clue;
  `bag/bg_default` for members, bottles and the sign-in.
- Bag icons, in list order 0-9: `bag/icon_money`, `bag/icon_diamond`, `bag/icon_box_1`,
  `bag/icon_box_2`, `bag/icon_box_3`, `bag/icon_book`, `bag/icon_task`,
  `bag/icon_income_double`, `bag/icon_ads_gain`, `bag/icon_clue`; also
  `bag/icon_member`, `bag/icon_bottle` and `bag/icon_signin` for the template defaults.
- Equipment pictures by picture index 0-11 are `goods/good_01` ... `goods/good_12`; a
  good's frame by quality 0-2 is `goods/frame_ordinary`, `goods/frame_superior`,
  `goods/frame_epic` (drawn behind the picture, the picture at 85 % of the frame).
- Boxes by level 0-2: `box/box_1` ... `box/box_3`, and `box/box_N_open` once opened;
  `box/header_N` and `box/button_N` are the box dialog's header and button pictures.
- The wheel: `wheel/wheel` turns about its centre. With the pointer at the top and the
  wheel at angle 0, segment k (0-7) spans 45k to 45k + 45 degrees clockwise from the
  top, so turning the wheel counter-clockwise by 22.5 + 45k brings segment k under the
  pointer. Segments 1, 3, 5, 7 are the light ones that carry a diamond (`icon/diamond`);
  the labels `wheel/segment_x2`, `wheel/segment_x3`, `wheel/segment_x4` and
  `wheel/segment_jackpot` sit on the segments, 200 units out from the centre, turned
  with them.
- VIP skill pictures by picture index 0-14 are `vip/skill_01` ... `vip/skill_15`."""


def currency():
    s = Svg(96, 96)
    s.sw = 5
    coin(s, 48, 46, 40)
    s.save('icon/coin', 'the money coin, for counters and prices')
    s = Svg(96, 96)
    s.sw = 5
    diamond(s, 48, 50, 42)
    s.save('icon/diamond', 'the diamond, for counters and prices')


BG = [('#ffb02e', 'money'), ('#3a8ee6', 'diamond, book and task'), ('#7fc451', 'box level 1'),
      ('#2faaf4', 'box level 2'), ('#8a3fb0', 'box level 3'), ('#ef4b3c', 'income multiplier'),
      ('#2ec4b6', 'boost'), ('#d99a4e', 'map clue')]


def bag_bg(colour):
    s = Svg(120, 120)
    s.sw = 5
    s.rect(6, 8, 108, 108, rx=26, fill=dark(colour, 0.35))
    s.rect(6, 4, 108, 106, rx=26, fill=s.rad([(0, light(colour, 0.45)), (0.7, colour), (1, dark(colour, 0.15))], 0.5, 0.35, 0.7))
    s.rect(14, 12, 92, 88, rx=20, fill='none', stroke=WHITE, sw=3, stroke_opacity=0.45)
    s.highlight(40, 22, 24, 7, opacity=0.45)
    return s


def bag_icon(draw):
    s = Svg(100, 100)
    s.sw = 4.5
    draw(s)
    return s


def bag():
    for i, (colour, about) in enumerate(BG):
        bag_bg(colour).save('bag/bg_%02d' % (i + 1), 'bag item background %d: %s' % (i, about))
    bag_bg('#5f7fb0').save('bag/bg_default', 'the bag item template background')

    def money(s):
        coin(s, 36, 64, 24)
        coin(s, 62, 58, 26)
        coin(s, 48, 36, 26)
    icons = [
        ('icon_money', money, 'a heap of coins: a money box'),
        ('icon_diamond', lambda s: diamond(s, 50, 48, 40), 'a diamond: a diamond box'),
        ('icon_box_1', lambda s: chest(s, 50, 88, 78, 70, 0), 'the ordinary equipment box'),
        ('icon_box_2', lambda s: chest(s, 50, 88, 78, 70, 1), 'the rare equipment box'),
        ('icon_box_3', lambda s: chest(s, 50, 88, 78, 70, 2), 'the legend equipment box'),
        ('icon_book', lambda s: book(s, 50, 50, 40), 'the fish book: a new fish'),
        ('icon_task', lambda s: scroll(s, 50, 50, 40), 'the main task scroll'),
        ('icon_income_double', lambda s: (coin(s, 42, 56, 30), arrow_up(s, 72, 40, 22)), 'the wheel income multiplier'),
        ('icon_ads_gain', lambda s: (tv_play(s, 48, 54, 38), bolt(s, 78, 26, 18)), 'a boost earned by watching an advert'),
        ('icon_clue', lambda s: map_piece(s, 50, 50, 42), 'the first map fragment: the treasure clue'),
        ('icon_member', lambda s: (person(s, 46, 54, 38), s.circle(78, 26, 14, fill='#6cc644'),
                                   s.line(78, 19, 78, 33, stroke=WHITE, sw=5), s.line(71, 26, 85, 26, stroke=WHITE, sw=5)),
         'a crew member offer'),
        ('icon_bottle', lambda s: bottle(s, 50, 52, 44), 'a drifting bottle'),
        ('icon_signin', lambda s: calendar(s, 50, 54, 42), 'the daily sign-in'),
    ]
    for name, draw, about in icons:
        bag_icon(draw).save('bag/' + name, about)


def rod_picture(s, shaft, grip, tip='#ffffff', reel=None, gems=False):
    s.line(24, 120, 122, 20, stroke=INK, sw=16)
    s.line(24, 120, 122, 20, stroke=shaft, sw=9)
    if gems:
        for t in (0.35, 0.55, 0.75):
            s.circle(24 + 98 * t, 120 - 100 * t, 5, fill='#ef4b3c', sw=2.5)
    s.line(20, 124, 48, 96, stroke=INK, sw=22)
    s.line(20, 124, 48, 96, stroke=grip, sw=14)
    if reel:
        s.circle(58, 100, 15, fill=s.shade(reel), sw=4)
        s.circle(58, 100, 5, fill=INK, stroke=None)
    s.path('M122 20 Q132 60 124 92', fill=None, stroke=WHITE, sw=2.5)
    s.circle(122, 20, 4, fill=tip, sw=2.5)


def good(i):
    s = Svg(140, 140)
    s.sw = 5
    if i == 0:    # bamboo rod
        rod_picture(s, '#cfe08a', '#8a5a30')
        for t in (0.3, 0.5, 0.7, 0.85):
            x, y = 24 + 98 * t, 120 - 100 * t
            s.line(x - 5, y - 5, x + 5, y + 5, stroke='#6a8a2a', sw=3)
        hook(s, 124, 104, 12)
    elif i == 1:  # simple reel
        s.circle(70, 72, 46, fill=s.shade('#aab4c8', 0.4, 0.25))
        s.circle(70, 72, 30, fill=s.shade('#3a8ee6', 0.3, 0.2))
        s.circle(70, 72, 30, fill='none', stroke=WHITE, sw=2, stroke_dasharray='6 5')
        s.circle(70, 72, 9, fill=INK, stroke=None)
        s.line(70, 72, 110, 40, stroke=INK, sw=12)
        s.line(70, 72, 110, 40, stroke='#d8dde6', sw=6)
        s.ellipse(114, 36, 11, 8, fill='#ef4b3c', rot=-40)
        s.highlight(52, 46, 14, 6, rot=-35)
    elif i == 2:  # iron hook
        hook(s, 74, 70, 56, colour='#aab4c8')
        s.polygon(star_points(36, 30, 10, 3, 4), fill=WHITE, stroke=None)
    elif i == 3:  # cork float
        s.line(70, 8, 70, 132, stroke=INK, sw=7)
        s.line(70, 8, 70, 132, stroke='#f2f2f2', sw=3)
        s.path('M70 22 C104 40 104 100 70 118 C36 100 36 40 70 22 Z', fill=WHITE)
        s.path('M70 22 C104 40 104 70 102 70 L38 70 C36 70 36 40 70 22 Z', fill=s.shade('#ef4b3c'))
        s.path('M70 22 C104 40 104 100 70 118 C36 100 36 40 70 22 Z', fill='none')
        s.highlight(56, 44, 8, 14, rot=20)
    elif i == 4:  # carbon rod
        rod_picture(s, '#2a2f40', '#ef4b3c', tip='#ffd23f', reel='#aab4c8')
    elif i == 5:  # wide net
        s.line(30, 126, 66, 82, stroke=INK, sw=14)
        s.line(30, 126, 66, 82, stroke='#a0623a', sw=7)
        s.circle(90, 54, 42, fill=WHITE, fill_opacity=0.25, sw=7, stroke='#3a8ee6')
        for k in range(-3, 4):
            s.line(90 + k * 11, 54 - math.sqrt(max(0, 42 ** 2 - (k * 11) ** 2)), 90 + k * 11, 54 + math.sqrt(max(0, 42 ** 2 - (k * 11) ** 2)),
                   stroke='#1f2740', sw=2, stroke_opacity=0.6)
            s.line(90 - math.sqrt(max(0, 42 ** 2 - (k * 11) ** 2)), 54 + k * 11, 90 + math.sqrt(max(0, 42 ** 2 - (k * 11) ** 2)), 54 + k * 11,
                   stroke='#1f2740', sw=2, stroke_opacity=0.6)
        s.circle(90, 54, 42, fill='none', stroke=INK, sw=12)
        s.circle(90, 54, 42, fill='none', stroke='#3a8ee6', sw=6)
        mini_fish(s, 92, 60, 16, '#ffd23f')
    elif i == 6:  # lucky lure
        s.path('M16 70 L40 70', fill=None, stroke=WHITE, sw=2.5)
        mini_fish(s, 76, 66, 40, '#ff5fae')
        s.ellipse(76, 66, 34, 8, fill='#ffd23f', stroke=None, fill_opacity=0.8)
        hook(s, 72, 108, 12)
        hook(s, 100, 104, 10)
        for (x, y) in ((118, 30), (30, 36)):
            s.polygon(star_points(x, y, 11, 3.5, 4), fill='#ffe45a', sw=2.5)
        # A four-leaf clover on its flank.
        for a in range(4):
            s.circle(66 + 6 * math.cos(a * math.pi / 2), 66 + 6 * math.sin(a * math.pi / 2), 5, fill='#6cc644', sw=2)
    elif i == 7:  # sea boots
        for dx, c in ((-14, dark('#ffd23f', 0.12)), (14, '#ffd23f')):
            s.path('M%s 24 L%s 24 L%s 96 Q%s 100 %s 102 Q%s 106 %s 124 L%s 124 Z' % (
                f(44 + dx), f(78 + dx), f(78 + dx), f(96 + dx), f(104 + dx), f(112 + dx), f(110 + dx), f(44 + dx)), fill=s.shade(c))
            s.rect(40 + dx, 18, 42, 14, rx=6, fill='#3a4a60')
            s.rect(44 + dx, 112, 66, 12, rx=4, fill='#3a4a60', stroke=None)
            s.highlight(52 + dx, 60, 4, 22, opacity=0.5)
    elif i == 8:  # golden rod
        rod_picture(s, '#ffc82a', '#8e3fc4', tip='#ef4b3c', reel='#ffc82a', gems=True)
        s.polygon(star_points(110, 60, 12, 4, 4), fill=WHITE, stroke=None)
    elif i == 9:  # storm harpoon
        s.line(18, 122, 104, 36, stroke=INK, sw=14)
        s.line(18, 122, 104, 36, stroke='#8d99ae', sw=7)
        s.polygon([(96, 30), (132, 8), (110, 44)], fill=s.shade('#d8dde6'))
        s.polygon([(100, 40), (90, 28), (112, 30)], fill='#aab4c8', sw=3)
        s.rect(20, 108, 20, 10, rx=3, fill='#ef4b3c', rot=0)
        bolt(s, 44, 48, 26)
        bolt(s, 112, 100, 18)
    elif i == 10:  # captain's hat
        s.path('M20 86 Q18 34 70 28 Q124 30 122 70 L118 86 Z', fill=s.shade(WHITE, 0, 0.18))
        s.rect(22, 74, 98, 22, rx=6, fill=s.shade('#24407a'))
        s.path('M24 96 Q70 126 124 96', fill=None, sw=14)
        s.path('M24 96 Q70 126 124 96', fill=None, stroke='#1a2a50', sw=8)
        crown = star_points(70, 58, 14, 6)
        s.polygon(crown, fill='#ffc82a', sw=3)
        s.path('M44 84 L96 84', fill=None, stroke='#ffc82a', sw=4)
    else:         # abyss compass
        s.circle(70, 70, 60, fill=s.glow('#4de0e6', 0.7), stroke=None)
        s.circle(70, 72, 48, fill=s.shade('#ffc82a', 0.35, 0.25))
        s.circle(70, 72, 38, fill=s.rad([(0, '#2a3f7a'), (1, '#0e1a3a')]), sw=4)
        for k in range(8):
            a = math.radians(k * 45)
            s.line(70 + math.cos(a) * 30, 72 + math.sin(a) * 30, 70 + math.cos(a) * 36, 72 + math.sin(a) * 36, stroke='#4de0e6', sw=3)
        s.polygon([(70, 40), (78, 72), (70, 104), (62, 72)], fill='#ef4b3c', sw=3)
        s.polygon([(70, 72), (78, 72), (70, 104), (62, 72)], fill='#eef2f8', sw=3)
        s.circle(70, 72, 5, fill='#ffc82a', sw=2.5)
        s.rect(62, 14, 16, 12, rx=4, fill='#ffc82a')
    return s


GOODS = ['a bamboo rod', 'a simple reel', 'an iron hook', 'a cork float', 'a carbon rod with a reel', 'a wide landing net',
         'a lucky lure', 'a pair of sea boots', 'a golden rod set with rubies', 'a storm harpoon', "a captain's hat",
         'the abyss compass']


def frame(rim, inner, gems=None):
    s = Svg(160, 160)
    s.sw = 5
    s.rect(6, 8, 148, 148, rx=24, fill=dark(rim, 0.35))
    s.rect(6, 4, 148, 146, rx=24, fill=s.shade(rim, 0.4, 0.25))
    s.rect(18, 16, 124, 122, rx=16, fill=s.rad([(0, light(inner, 0.5)), (1, inner)], 0.5, 0.4, 0.7), sw=4)
    s.highlight(50, 12, 30, 4, opacity=0.6)
    if gems:
        for (x, y) in ((14, 12), (146, 12), (14, 144), (146, 144)):
            s.polygon([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], fill=gems, sw=3)
    return s


def goods():
    for i in range(12):
        good(i).save('goods/good_%02d' % (i + 1), 'equipment picture %d: %s' % (i, GOODS[i]))
    frame('#b8c2d2', '#e8edf4').save('goods/frame_ordinary', 'the frame of an ordinary good: silver')
    frame('#3a8ee6', '#cfe8ff').save('goods/frame_superior', 'the frame of a superior good: blue')
    frame('#9b3fc4', '#f0d8ff', gems='#ffc82a').save('goods/frame_epic', 'the frame of an epic good: purple with gold corners')


BOX_COLOURS = ['#7fc451', '#2faaf4', '#8a3fb0']


def boxes():
    names = ['ordinary', 'rare', 'legend']
    for g in range(3):
        s = Svg(220, 200)
        s.sw = 6
        chest(s, 110, 186, 190, 170, g)
        s.save('box/box_%d' % (g + 1), 'the %s equipment box, closed' % names[g])
        s = Svg(220, 240)
        s.sw = 6
        chest(s, 110, 226, 190, 170, g, open_=True)
        s.save('box/box_%d_open' % (g + 1), 'the %s equipment box, open and full of loot' % names[g])
        # The box dialog's header strip and button, in the box level's colour.
        c = BOX_COLOURS[g]
        s = Svg(600, 120)
        s.sw = 6
        s.path('M20 24 L580 24 L560 60 L580 96 L20 96 L40 60 Z', fill=s.shade(c, 0.35, 0.3))
        s.path('M46 36 L554 36', fill=None, stroke=WHITE, sw=4, stroke_opacity=0.5)
        for x in (70, 530):
            s.polygon(star_points(x, 60, 16, 7), fill='#ffd23f', sw=3.5)
        s.save('box/header_%d' % (g + 1), 'the %s box dialog header ribbon' % names[g])
        s = Svg(300, 110)
        s.sw = 6
        s.rect(6, 14, 288, 90, rx=40, fill=dark(c, 0.4))
        s.rect(6, 6, 288, 88, rx=40, fill=s.shade(c, 0.4, 0.2))
        s.rect(30, 16, 240, 26, rx=13, fill=WHITE, stroke=None, fill_opacity=0.3)
        s.save('box/button_%d' % (g + 1), 'the %s box dialog button' % names[g])


def wheel():
    size = 640
    c = size / 2
    s = Svg(size, size)
    s.sw = 8
    s.circle(c, c + 8, 312, fill=dark('#c0283a', 0.4))
    s.circle(c, c, 312, fill=s.shade('#ef4b3c', 0.3, 0.3))
    colours = ['#ffb02e', '#fff0c8', '#2faaf4', '#fff0c8', '#ff6f91', '#fff0c8', '#7fc451', '#ffe066']
    for k in range(8):
        # Clockwise from the top: in SVG angles the top is -90.
        a0, a1 = -90 + k * 45, -90 + (k + 1) * 45
        pts = [(c, c)] + arc_points(c, c, 270, a0, a1, 16)
        base = colours[k]
        s.path(poly_d(pts), fill=s.rad([(0, light(base, 0.35)), (1, base)], c, c, 270, user=True), sw=5)
    # Rim bulbs.
    for k in range(24):
        a = math.radians(k * 15 - 90)
        x, y = c + math.cos(a) * 292, c + math.sin(a) * 292
        s.circle(x, y, 10, fill='#fff6c0' if k % 2 == 0 else '#ffd23f', sw=3.5)
    s.circle(c, c, 270, fill='none', sw=8)
    s.circle(c, c, 58, fill=s.shade('#ffc82a', 0.4, 0.25))
    s.polygon(star_points(c, c, 34, 15), fill='#ef4b3c', sw=4)
    s.highlight(c - 110, c - 200, 80, 22, rot=-25, opacity=0.3)
    s.save('wheel/wheel', 'the lucky wheel: eight segments on a bulb-lit rim, turned about its centre')

    s = Svg(100, 130)
    s.sw = 6
    s.path('M50 124 L16 52 A38 38 0 1 1 84 52 Z', fill=s.shade('#ef4b3c', 0.35, 0.25))
    s.circle(50, 42, 16, fill=s.shade('#ffc82a'))
    s.highlight(36, 26, 8, 5, rot=-30)
    s.save('wheel/pointer', 'the wheel pointer, pointing down at the top of the wheel')

    for m in (2, 3, 4):
        s = Svg(120, 80)
        s.sw = 4
        width = measure('x%d' % m, 56)
        draw_word(s, 'x%d' % m, (120 - width) / 2, 12, 56, '#ffffff', weight=0.2, outline=5)
        s.save('wheel/segment_x%d' % m, 'the label of a x%d income segment' % m)
    s = Svg(120, 110)
    s.sw = 4.5
    chest(s, 60, 100, 90, 76, 2, open_=True)
    s.save('wheel/segment_jackpot', 'the jackpot segment: an open chest of treasure')


VIP_ROWS = ['#3a8ee6', '#6cc644', '#ff8c2b', '#8e5bd6', '#ef4b3c']
SKILLS = ['More Fish', 'Fast Anglers', 'Long Rest', 'Big Shoals', 'Sure Hands', 'Pocket Money', 'Shoal Call', 'Heavy Haul',
          'Strong Arm', 'Sea Lore', 'Boat Deals', 'Skill Deals', 'Combo Heart', 'Sea Charts', 'Deep Memory']


def vip_symbol(s, i, x, y, r):
    if i == 0:
        mini_fish(s, x - 4, y + 4, r * 0.7)
        s.circle(x + r * 0.55, y - r * 0.5, r * 0.3, fill='#6cc644', sw=3)
        s.line(x + r * 0.55, y - r * 0.68, x + r * 0.55, y - r * 0.32, stroke=WHITE, sw=4)
        s.line(x + r * 0.37, y - r * 0.5, x + r * 0.73, y - r * 0.5, stroke=WHITE, sw=4)
    elif i == 1:
        s.line(x - r * 0.6, y + r * 0.7, x + r * 0.7, y - r * 0.7, stroke=INK, sw=10)
        s.line(x - r * 0.6, y + r * 0.7, x + r * 0.7, y - r * 0.7, stroke='#a0623a', sw=5)
        for k in range(3):
            s.line(x - r * 0.9, y - r * 0.3 + k * r * 0.3, x - r * 0.35, y - r * 0.3 + k * r * 0.3, stroke=WHITE, sw=4)
    elif i == 2:
        s.path('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z' % (f(x + r * 0.2), f(y - r * 0.75), f(r * 0.75), f(r * 0.75),
                                                                  f(x + r * 0.6), f(y + r * 0.5), f(r * 0.6), f(r * 0.6), f(x + r * 0.2), f(y - r * 0.75)),
               fill=s.shade('#ffe066'))
        s.polygon(star_points(x + r * 0.55, y - r * 0.35, r * 0.18, r * 0.07), fill=WHITE, stroke=None)
    elif i == 3:
        for dx, dy in ((-0.3, -0.35), (0.35, -0.1), (-0.2, 0.4)):
            mini_fish(s, x + dx * r, y + dy * r, r * 0.38, '#ffd23f')
    elif i == 4:
        s.path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (f(x - r * 0.5), f(y + r * 0.8), f(x - r * 0.6), f(y - r * 0.2),
                                                                    f(x - r * 0.6), f(y - r * 0.6), f(x - r * 0.2), f(y - r * 0.6),
                                                                    f(x + r * 0.6), f(y - r * 0.6), f(x + r * 0.6), f(y + r * 0.8), f(x - r * 0.5), f(y + r * 0.8)),
               fill=s.shade('#f2c29b'))
        for k in range(3):
            s.line(x - r * 0.3 + k * r * 0.3, y - r * 0.6, x - r * 0.3 + k * r * 0.3, y - r * 0.1, sw=3)
        s.polygon(star_points(x + r * 0.6, y - r * 0.7, r * 0.25, r * 0.09, 4), fill='#ffe45a', sw=2.5)
    elif i == 5:
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 0.7), f(y), f(x - r * 0.8), f(y + r * 0.8), f(x), f(y + r * 0.8),
                                                                   f(x + r * 0.8), f(y + r * 0.8), f(x + r * 0.7), f(y), f(x), f(y - r * 0.5), f(x - r * 0.7), f(y)),
               fill=s.shade('#c98a4b'))
        s.path('M%s %s L%s %s' % (f(x - r * 0.3), f(y - r * 0.25), f(x + r * 0.3), f(y - r * 0.25)), fill=None, stroke='#ffd23f', sw=5)
        coin(s, x, y + r * 0.3, r * 0.3)
    elif i == 6:
        s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - r * 0.7), f(y - r * 0.2), f(x + r * 0.7), f(y - r * 0.75), f(x + r * 0.7), f(y + r * 0.75),
                                                 f(x - r * 0.7), f(y + r * 0.2)), fill=s.shade('#fff0c8'))
        for k in range(3):
            s.path('M%s %s Q%s %s %s %s' % (f(x + r * (0.85 + k * 0.12)), f(y - r * 0.4), f(x + r * (1.0 + k * 0.12)), f(y),
                                           f(x + r * (0.85 + k * 0.12)), f(y + r * 0.4)), fill=None, stroke=WHITE, sw=3)
    elif i == 7:
        s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x - r * 0.45), f(y - r * 0.35), f(x + r * 0.45), f(y - r * 0.35), f(x + r * 0.75), f(y + r * 0.75),
                                                 f(x - r * 0.75), f(y + r * 0.75)), fill=s.shade('#5a6478'))
        s.circle(x, y - r * 0.55, r * 0.22, fill='none', sw=6)
    elif i == 8:
        s.rect(x - r * 0.8, y - r * 0.12, r * 1.6, r * 0.24, rx=r * 0.1, fill='#5a6478')
        for dx in (-0.8, 0.8):
            s.rect(x + dx * r - r * 0.18, y - r * 0.5, r * 0.36, r, rx=r * 0.1, fill=s.shade('#3a4a60'))
    elif i == 9:
        book(s, x, y, r * 0.8, '#8e5bd6')
    elif i == 10:
        s.path('M%s %s L%s %s Q%s %s %s %s Z' % (f(x - r * 0.8), f(y + r * 0.1), f(x + r * 0.8), f(y + r * 0.1), f(x + r * 0.5), f(y + r * 0.6),
                                                f(x - r * 0.6), f(y + r * 0.5)), fill=s.shade('#ef4b3c'))
        s.rect(x - r * 0.3, y - r * 0.4, r * 0.6, r * 0.5, rx=4, fill=WHITE)
        s.path('M%s %s L%s %s L%s %s L%s %s Z' % (f(x + r * 0.2), f(y - r * 0.85), f(x + r * 0.8), f(y - r * 0.85), f(x + r * 0.8),
                                                 f(y - r * 0.4), f(x + r * 0.2), f(y - r * 0.4)), fill='#ffd23f', sw=3)
    elif i == 11:
        s.polygon(star_points(x - r * 0.1, y, r * 0.75, r * 0.32), fill=s.shade('#ffd23f'))
        s.path('M%s %s L%s %s L%s %s Z' % (f(x + r * 0.3), f(y + r * 0.2), f(x + r * 0.85), f(y + r * 0.2), f(x + r * 0.85), f(y + r * 0.75)),
               fill='#ef4b3c', sw=3)
    elif i == 12:
        heart(s, x, y, r * 0.8)
    elif i == 13:
        map_piece(s, x, y, r * 0.85, whole=True, sw=3.5)
    else:
        s.path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - r * 0.85), f(y + r * 0.2), f(x), f(y - r * 1.1), f(x + r * 0.85), f(y + r * 0.2),
                                                      f(x), f(y + r * 0.55), f(x - r * 0.85), f(y + r * 0.2)), fill=s.shade('#ffb0c8'))
        s.circle(x, y + r * 0.15, r * 0.3, fill=s.rad([(0, WHITE), (1, '#dfe7ff')], 0.35, 0.35, 0.6))
        s.path('M%s %s Q%s %s %s %s' % (f(x - r * 0.85), f(y + r * 0.2), f(x), f(y + r * 0.9), f(x + r * 0.85), f(y + r * 0.2)),
               fill=s.shade('#ff8fb8'))


def vip():
    s = Svg(180, 180)
    s.sw = 6
    shield = 'M90 20 L158 44 Q160 120 90 168 Q20 120 22 44 Z'
    s.path(shield, fill=s.shade('#8e3fc4', 0.35, 0.3))
    s.path('M90 34 L144 54 Q144 112 90 152 Q36 112 36 54 Z', fill='none', stroke='#ffc82a', sw=5)
    w = measure('VIP', 44)
    draw_word(s, 'VIP', 90 - w / 2, 70, 44, '#ffd23f', weight=0.22, outline=4)
    crown_icon(s, 90, 22, 26, sw=4)
    s.save('vip/badge', 'the VIP badge: a purple shield with a crown')
    for i in range(15):
        s = Svg(120, 120)
        s.sw = 4.5
        c = VIP_ROWS[i // 3]
        s.circle(60, 64, 52, fill=dark(c, 0.4))
        s.circle(60, 60, 52, fill=s.rad([(0, light(c, 0.45)), (1, c)], 0.5, 0.35, 0.7))
        s.circle(60, 60, 44, fill='none', stroke=WHITE, sw=3, stroke_opacity=0.45)
        vip_symbol(s, i, 60, 62, 34)
        s.save('vip/skill_%02d' % (i + 1), 'VIP skill picture %d: %s' % (i, SKILLS[i]))


def treasure():
    s = Svg(400, 300)
    s.sw = 6
    map_piece(s, 200, 150, 190, whole=True, sw=6)
    s.save('treasure/map', 'the whole treasure map: islands, a dotted route and the red X')
    s = Svg(120, 120)
    s.sw = 4.5
    map_piece(s, 60, 60, 54)
    s.save('treasure/fragment', 'one torn fragment of the map')
    s = Svg(110, 150)
    s.sw = 5
    bottle(s, 55, 78, 70)
    s.save('treasure/bottle', 'the drifting bottle with a letter inside')


def flag(draw):
    s = Svg(120, 84)
    s.sw = 4
    draw(s)
    s.rect(4, 4, 112, 76, rx=10, fill='none', sw=5)
    s.rect(10, 8, 100, 14, rx=7, fill=WHITE, stroke=None, fill_opacity=0.25)
    return s


def flags():
    def cn(s):
        s.rect(4, 4, 112, 76, rx=10, fill='#de2910', stroke=None)
        s.polygon(star_points(28, 26, 12, 4.8), fill='#ffde00', stroke=None)
        for (x, y) in ((48, 12), (56, 22), (56, 34), (48, 44)):
            s.polygon(star_points(x, y, 4.2, 1.7), fill='#ffde00', stroke=None)

    def en(s):
        s.rect(4, 4, 112, 76, rx=10, fill='#1f3f8f', stroke=None)
        s.polygon([(4, 10), (10, 4), (116, 74), (110, 80)], fill=WHITE, stroke=None)
        s.polygon([(110, 4), (116, 10), (10, 80), (4, 74)], fill=WHITE, stroke=None)
        s.line(6, 6, 114, 78, stroke='#cf142b', sw=4)
        s.line(114, 6, 6, 78, stroke='#cf142b', sw=4)
        s.rect(4, 32, 112, 20, fill=WHITE, stroke=None)
        s.rect(48, 4, 24, 76, fill=WHITE, stroke=None)
        s.rect(4, 36, 112, 12, fill='#cf142b', stroke=None)
        s.rect(52, 4, 16, 76, fill='#cf142b', stroke=None)

    def ar(s):
        s.rect(4, 4, 112, 26, rx=10, fill='#00843d', stroke=None)
        s.rect(4, 20, 112, 10, fill='#00843d', stroke=None)
        s.rect(4, 30, 112, 24, fill=WHITE, stroke=None)
        s.rect(4, 54, 112, 26, rx=10, fill='#1a1a1a', stroke=None)
        s.rect(4, 54, 112, 10, fill='#1a1a1a', stroke=None)
        s.rect(4, 4, 34, 76, rx=10, fill='#e21c2a', stroke=None)
        s.rect(24, 4, 14, 76, fill='#e21c2a', stroke=None)

    def pt(s):
        s.rect(4, 4, 112, 76, rx=10, fill='#009b3a', stroke=None)
        s.polygon([(60, 12), (108, 42), (60, 72), (12, 42)], fill='#fedf00', stroke=None)
        s.circle(60, 42, 18, fill='#002776', stroke=None)
        s.path('M43 38 Q60 34 77 46', fill=None, stroke=WHITE, sw=4)
        for (x, y) in ((54, 50), (64, 52), (60, 56), (68, 47)):
            s.circle(x, y, 1.4, fill=WHITE, stroke=None)

    def id_(s):
        s.rect(4, 4, 112, 38, rx=10, fill='#e70011', stroke=None)
        s.rect(4, 30, 112, 12, fill='#e70011', stroke=None)
        s.rect(4, 42, 112, 38, rx=10, fill=WHITE, stroke=None)
        s.rect(4, 42, 112, 12, fill=WHITE, stroke=None)

    for name, draw, about in (('cn', cn, 'Chinese: the flag of China'), ('en', en, 'English: the Union flag'),
                              ('ar', ar, 'Arabic: the flag of the United Arab Emirates'),
                              ('pt', pt, 'Portuguese: the flag of Brazil'), ('id', id_, 'Indonesian: the flag of Indonesia')):
        flag(draw).save('flag/' + name, 'language flag, ' + about)


def build():
    currency()
    bag()
    goods()
    boxes()
    wheel()
    vip()
    treasure()
    flags()


if __name__ == '__main__':
    build()
