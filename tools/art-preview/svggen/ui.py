"""Panels, buttons, tabs, bars, switches, arrows and the menu icons."""
import math

from svg import Svg, INK, WHITE, light, dark, f, star_points
from icons import (coin, diamond, chest, book, scroll, calendar, gear, crown_icon, arrow_up, stopwatch, map_piece,
                   mini_fish)

NOTES = """## Panels and buttons

Panels, headers, buttons, tabs and bars are drawn at a typical size and are stretched
to their node's rect by the game (there is no nine-slice), so keep their nodes near the
listed proportions; buttons read well from 240 x 90 to 360 x 130. `ui/progress_fill`
is meant for a horizontal fill over `ui/progress_bg`. `ui/dim` is a black square at 60 %
for the shade behind dialogs. The menu icons carry their own round backdrop."""


def panel():
    s = Svg(900, 1200)
    s.sw = 10
    s.rect(10, 22, 880, 1168, rx=60, fill=dark('#24407a', 0.4))
    s.rect(10, 10, 880, 1166, rx=60, fill=s.shade('#3a8ee6', 0.3, 0.3))
    s.rect(40, 40, 820, 1106, rx=40, fill=s.lin([(0, '#fffaf0'), (1, '#fbe9c6')]), sw=7)
    s.rect(60, 60, 780, 1066, rx=30, fill='none', stroke='#f0d7a8', sw=5)
    s.highlight(300, 24, 200, 8, opacity=0.45)
    s.save('ui/panel', 'a dialog panel: cream card in a blue frame')


def panel_header():
    s = Svg(800, 150)
    s.sw = 8
    c = '#ff8c2b'
    s.path('M10 60 L110 60 L110 130 L10 130 L50 95 Z', fill=dark(c, 0.3))
    s.path('M790 60 L690 60 L690 130 L790 130 L750 95 Z', fill=dark(c, 0.3))
    s.path('M90 24 L710 24 Q730 24 730 44 L730 106 Q730 126 710 126 L90 126 Q70 126 70 106 L70 44 Q70 24 90 24 Z',
           fill=s.shade(c, 0.35, 0.25))
    s.rect(100, 36, 600, 18, rx=9, fill=WHITE, stroke=None, fill_opacity=0.3)
    s.save('ui/panel_header', 'the ribbon across the top of a panel, for its title')


def button(colour, name, about):
    s = Svg(300, 110)
    s.sw = 6
    s.rect(6, 14, 288, 90, rx=34, fill=dark(colour, 0.4))
    s.rect(6, 6, 288, 88, rx=34, fill=s.shade(colour, 0.4, 0.2))
    s.rect(28, 14, 244, 28, rx=14, fill=WHITE, stroke=None, fill_opacity=0.35)
    s.save('ui/' + name, about)


def close():
    s = Svg(90, 90)
    s.sw = 6
    s.circle(45, 48, 38, fill=dark('#ef4b3c', 0.4))
    s.circle(45, 44, 38, fill=s.shade('#ef4b3c', 0.4, 0.2))
    for a, b in (((31, 30), (59, 58)), ((59, 30), (31, 58))):
        s.line(a[0], a[1], b[0], b[1], stroke=INK, sw=16)
        s.line(a[0], a[1], b[0], b[1], stroke=WHITE, sw=8)
    s.highlight(34, 22, 12, 5, rot=-20, opacity=0.6)
    s.save('ui/close', 'the round red close button')


def tabs():
    for name, c, about in (('tab', '#7f9cc8', 'a tab that is not chosen'), ('tab_active', '#ffb02e', 'the chosen tab')):
        s = Svg(220, 90)
        s.sw = 6
        s.path('M6 86 L6 30 Q6 6 30 6 L190 6 Q214 6 214 30 L214 86 Z', fill=s.shade(c, 0.35, 0.2))
        s.rect(26, 14, 168, 16, rx=8, fill=WHITE, stroke=None, fill_opacity=0.35)
        s.save('ui/' + name, about)


def bars():
    s = Svg(600, 48)
    s.sw = 5
    s.rect(4, 4, 592, 40, rx=20, fill=s.lin([(0, '#1a2440'), (1, '#33406a')]))
    s.save('ui/progress_bg', 'the trough of a progress bar')
    s = Svg(600, 48)
    s.sw = 5
    s.rect(4, 4, 592, 40, rx=20, fill=s.lin([(0, '#d6ff7a'), (0.5, '#7fd13b'), (1, '#4caf30')]))
    s.rect(20, 10, 560, 10, rx=5, fill=WHITE, stroke=None, fill_opacity=0.45)
    s.save('ui/progress_fill', 'the fill of a progress bar')
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, fill='#000000', stroke=None, fill_opacity=0.6)
    s.save('ui/dim', 'the shade behind dialogs')
    s = Svg(48, 48)
    s.sw = 4
    s.circle(24, 24, 20, fill=s.shade('#ef4b3c', 0.4, 0.2), stroke=WHITE, sw=4)
    s.circle(24, 24, 22, fill='none', sw=2.5)
    s.highlight(18, 15, 6, 3, rot=-25, opacity=0.7)
    s.save('ui/badge', 'the red dot that marks something new')


def arrows():
    for name, flip in (('arrow_right', 1), ('arrow_left', -1)):
        s = Svg(90, 90)
        s.sw = 6
        s.begin('translate(45 45) scale(%s 1)' % flip)
        s.polygon([(-26, -14), (0, -14), (0, -34), (34, 0), (0, 34), (0, 14), (-26, 14)], fill=s.shade('#ffd23f', 0.4, 0.25))
        s.end()
        s.save('ui/' + name, 'an arrow button pointing %s' % ('right' if flip == 1 else 'left'))


def switches():
    for name, on in (('switch_on', True), ('switch_off', False)):
        s = Svg(140, 70)
        s.sw = 5
        c = '#6cc644' if on else '#8d99ae'
        s.rect(5, 5, 130, 60, rx=30, fill=s.lin([(0, dark(c, 0.25)), (1, c)]))
        x = 100 if on else 40
        s.circle(x, 37, 25, fill=dark('#cfd8e3', 0.3), stroke=None)
        s.circle(x, 34, 25, fill=s.shade(WHITE, 0, 0.15))
        s.save('ui/' + name, 'a settings switch, %s' % ('on' if on else 'off'))


def menu_icon(name, colour, draw, about):
    s = Svg(120, 120)
    s.sw = 5
    s.circle(60, 64, 54, fill=dark(colour, 0.4))
    s.circle(60, 60, 54, fill=s.rad([(0, light(colour, 0.45)), (1, colour)], 0.5, 0.35, 0.7))
    s.circle(60, 60, 46, fill='none', stroke=WHITE, sw=3, stroke_opacity=0.4)
    draw(s)
    s.save('ui/menu_' + name, about)


def shop(s):
    s.rect(28, 50, 64, 46, rx=6, fill=s.shade(WHITE, 0, 0.15))
    for k in range(4):
        c = '#ef4b3c' if k % 2 == 0 else WHITE
        s.path('M%s 34 L%s 34 L%s 56 Q%s 66 %s 56 Z' % (f(24 + k * 18), f(42 + k * 18), f(42 + k * 18), f(33 + k * 18), f(24 + k * 18)),
               fill=c, sw=4)
    s.rect(50, 68, 20, 28, rx=3, fill='#a0623a', sw=4)
    coin(s, 84, 88, 13, sw=3)


def upgrade(s):
    gear(s, 52, 66, 28)
    arrow_up(s, 80, 44, 22)


def sea(s):
    s.circle(60, 36, 9, fill='none', sw=6, stroke='#e8e8e8')
    s.circle(60, 36, 9, fill='none', sw=2)
    s.line(60, 44, 60, 94, stroke=INK, sw=12)
    s.line(60, 44, 60, 94, stroke='#e8e8e8', sw=6)
    s.line(42, 56, 78, 56, stroke=INK, sw=10)
    s.line(42, 56, 78, 56, stroke='#e8e8e8', sw=4)
    s.path('M30 70 Q34 96 60 96 Q86 96 90 70', fill=None, stroke=INK, sw=12)
    s.path('M30 70 Q34 96 60 96 Q86 96 90 70', fill=None, stroke='#e8e8e8', sw=6)
    s.polygon([(22, 74), (36, 64), (38, 80)], fill='#e8e8e8', sw=3)
    s.polygon([(98, 74), (84, 64), (82, 80)], fill='#e8e8e8', sw=3)


def daily(s):
    s.rect(32, 26, 56, 72, rx=8, fill=s.shade(WHITE, 0, 0.12))
    s.rect(46, 20, 28, 12, rx=5, fill='#8d99ae', sw=3.5)
    for k in range(3):
        y = 46 + k * 17
        s.path('M40 %s L45 %s L53 %s' % (y, y + 5, y - 5), fill=None, stroke='#4caf30', sw=5)
        s.line(60, y, 80, y, stroke='#9aa4b8', sw=4)
    s.circle(88, 34, 14, fill=s.shade('#ffd23f'), sw=3)


def challenge(s):
    stopwatch(s, 56, 62, 38)
    mini_fish(s, 88, 88, 14, '#ff8c2b', sw=3)


def menus():
    items = [
        ('shop', '#ff8c2b', shop, 'menu: the shop'),
        ('upgrade', '#6cc644', upgrade, 'menu: boat and crew upgrades'),
        ('sea', '#2faaf4', sea, 'menu: the sea points'),
        ('book', '#3a8ee6', lambda s: book(s, 60, 60, 36), 'menu: the fish book'),
        ('settings', '#8d99ae', lambda s: gear(s, 60, 60, 36, '#e8edf4'), 'menu: settings'),
        ('vip', '#8e3fc4', lambda s: crown_icon(s, 60, 64, 32), 'menu: VIP'),
        ('task', '#d99a4e', lambda s: scroll(s, 60, 60, 36), 'menu: the main task'),
        ('treasure', '#2ec4b6', lambda s: chest(s, 60, 94, 72, 62, 2), 'menu: the treasure hunt'),
        ('signin', '#ef4b3c', lambda s: calendar(s, 60, 62, 38), 'menu: the daily sign-in'),
        ('daily', '#7fc451', daily, 'menu: daily tasks'),
        ('challenge', '#ffb02e', challenge, 'menu: the timed fishing challenge'),
    ]
    for name, colour, draw, about in items:
        menu_icon(name, colour, draw, about)


def build():
    panel()
    panel_header()
    button('#6cc644', 'button_green', 'a green button: buy, confirm, receive')
    button('#ff8c2b', 'button_orange', 'an orange button: the main action')
    button('#2faaf4', 'button_blue', 'a blue button: watch an advert, more')
    button('#9aa4b8', 'button_gray', 'a grey button: disabled or cancel')
    close()
    tabs()
    bars()
    arrows()
    switches()
    menus()


if __name__ == '__main__':
    build()
