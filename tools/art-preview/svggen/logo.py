"""The game's logo per language. Latin languages share the hand-lettered "Deep Reel";
Chinese and Arabic show their own title, shaped by HarfBuzz from the Noto fonts into
outlines (the glyph-paths tool), with a small "Deep Reel" ribbon beneath. The outlines
are kept in titles.json so the logos can be remade without the tool."""
import json
import os
import subprocess

from svg import Svg, INK, WHITE, light, dark, f, star_points, ROOT
from glyphs import draw_word, measure
from icons import mini_fish

HERE = os.path.dirname(__file__)
CACHE = os.path.join(HERE, 'titles.json')
TITLES = {
    'cn': ('/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc', 2, '深海垂钓'),
    'ar': ('/usr/share/fonts/truetype/noto/NotoKufiArabic-Bold.ttf', 0, 'صيد الأعماق'),
}


def title_outline(lang):
    cache = {}
    if os.path.exists(CACHE):
        with open(CACHE) as data:
            cache = json.load(data)
    font, face, text = TITLES[lang]
    tool = os.path.join(ROOT, 'build', os.environ.get('DEEPREEL_BUILD', 'art'), 'tools', 'art-preview', 'glyph-paths')
    if os.path.exists(tool) and os.path.exists(font):
        out = subprocess.run([tool, font, str(face), '100', text], capture_output=True, text=True, check=True).stdout
        d, width = out.strip().split('\n')
        cache[lang] = {'text': text, 'd': d, 'width': float(width)}
        with open(CACHE, 'w') as data:
            json.dump(cache, data, ensure_ascii=False, indent=1)
    entry = cache[lang]
    return entry['d'], entry['width']


def backdrop(s, w, h):
    # A splash of sea behind the letters.
    s.path('M40 %s C40 %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s 40 %s Z' % (
        f(h * 0.6), f(h * 0.2), f(w * 0.3), f(h * 0.08), f(w * 0.5), f(h * 0.1), f(w * 0.75), f(h * 0.06), f(w - 40), f(h * 0.2),
        f(w - 40), f(h * 0.6), f(w - 40), f(h * 0.95), f(60), f(h * 0.95), f(h * 0.6)),
        fill=s.lin([(0, '#6fd8ff'), (0.6, '#2a8ee0'), (1, '#1a5fb4')]), sw=10)
    s.path('M60 %s Q%s %s %s %s T%s %s' % (f(h * 0.78), f(w * 0.25), f(h * 0.7), f(w * 0.5), f(h * 0.78), f(w - 60), f(h * 0.78)),
           fill=None, stroke=WHITE, sw=8, stroke_opacity=0.5)
    for (x, y, r) in ((w * 0.08, h * 0.3, 10), (w * 0.93, h * 0.36, 12), (w * 0.88, h * 0.18, 7)):
        s.circle(x, y, r, fill=WHITE, fill_opacity=0.6, stroke=WHITE, sw=3)


def latin():
    w, h = 900, 440
    s = Svg(w, h)
    s.sw = 8
    backdrop(s, w, h)
    fill = s.lin([(0, '#fff6a0'), (0.45, '#ffd23f'), (1, '#ff8c1a')])
    size = 150
    deep = measure('Deep', size)
    draw_word(s, 'Deep', w / 2 - deep / 2 - 60, 70, size, fill, weight=0.26, outline=11)
    reel = measure('Reel', size)
    draw_word(s, 'Reel', w / 2 - reel / 2 + 70, 228, size, fill, weight=0.26, outline=11)
    # A line from the 'l' down to a hooked fish.
    x = w / 2 + reel / 2 + 70 - 22
    s.path('M%s 220 Q%s 150 %s 110' % (f(x), f(x + 60), f(x + 80)), fill=None, stroke=INK, sw=10)
    s.path('M%s 220 Q%s 150 %s 110' % (f(x), f(x + 60), f(x + 80)), fill=None, stroke=WHITE, sw=4)
    s.begin('rotate(-30 %s 96)' % f(x + 92))
    mini_fish(s, x + 92, 96, 34, '#ff7a1a', sw=6)
    s.end()
    for (px, py) in ((110, 90), (200, 360), (700, 400)):
        s.polygon(star_points(px, py, 18, 6, 4), fill='#fff6c0', sw=4)
    return s


def localized(lang):
    d, width = title_outline(lang)
    w, h = 900, 440
    s = Svg(w, h)
    s.sw = 8
    backdrop(s, w, h)
    # Scale the 100-unit title to fit 720 wide or 190 tall.
    k = min(720 / width, 2.0)
    x = (w - width * k) / 2
    base = 250 if lang == 'cn' else 230
    fill = s.lin([(0, '#fff6a0'), (0.45, '#ffd23f'), (1, '#ff8c1a')])
    for dy, paint, stroke, sw in ((10, INK, INK, 26), (0, INK, INK, 22), (0, fill, None, 0)):
        s.begin('translate(%s %s) scale(%s)' % (f(x), f(base + dy), f(k)))
        s.path(d, fill=paint, stroke=stroke, sw=sw / k if sw else None)
        s.end()
    # The ribbon with the Latin name.
    s.path('M200 312 L700 312 L680 350 L700 388 L200 388 L220 350 Z', fill=s.shade('#ef4b3c', 0.35, 0.25), sw=7)
    size = 48
    word = measure('Deep Reel', size)
    draw_word(s, 'Deep Reel', w / 2 - word / 2, 322, size, WHITE, weight=0.22, outline=5, highlight=False)
    return s


def build():
    art = latin()
    for lang in ('en', 'pt', 'id'):
        art.save('logo/logo_' + lang, 'the logo for %s: "Deep Reel" hand-lettered on a splash of sea' % {
            'en': 'English', 'pt': 'Portuguese', 'id': 'Indonesian'}[lang])
    localized('cn').save('logo/logo_cn', 'the Chinese logo: 深海垂钓 ("deep-sea fishing") with a "Deep Reel" ribbon')
    localized('ar').save('logo/logo_ar', 'the Arabic logo: صيد الأعماق ("fishing the depths") with a "Deep Reel" ribbon')


if __name__ == '__main__':
    build()
