#!/usr/bin/env python3
"""Writes the main screen's layout files (content/layout/main.json, world/, hud/, panels/).

The screens share one look (panel frames, buttons, text sizes), so they are made
here from a few helpers instead of by hand; edit this script and run it again:

    python3 content/layout/tools/make_layouts.py

Files other people own (rows/, fishing/, example/) are never touched.
Canvas units: 1080 x 1920, origin bottom-left, y up.
"""
import json
import os
import sys

import challenge_layouts  # the timed challenge's screens

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# --- palette ----------------------------------------------------------------------
INK = "#4A2E17"          # body text on the cream frames
CREAM = "#FFF3DC"
FRAME = "#17324D"        # dark outline of frames and buttons
HEADER = "#2B7CC9"
DIM = "#000000"
GOLD = "#FFD447"
WHITE = "#FFFFFF"
BTN = {"green": "#3FB950", "orange": "#F39A1E", "blue": "#2E8BE6", "gray": "#8A96A3",
       "red": "#E0504A", "purple": "#8E5BD8", "teal": "#1FA7A0"}


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(pivot=(0.5, 0.5), inset=0):
    return rect((0, 0), (1, 1), pivot, (0, 0), (-2 * inset, -2 * inset))


def node(name, r=None, comps=None, children=None, active=True, scale=None, position=None,
         rotation=None, mirror=True):
    """mirror=False keeps the node and all below it as laid out in a right-to-left language."""
    n = {"name": name}
    if rotation is not None:
        n["rotation"] = rotation
    if not active:
        n["active"] = False
    if not mirror:
        n["mirror"] = False
    if r is not None:
        n["rect"] = r
    if position is not None:
        n["position"] = list(position)
    if scale is not None:
        n["scale"] = scale
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def shape(color, radius=0, raycast=None):
    c = {"shape": "roundedRect" if radius else "rect", "color": color}
    if radius:
        c["cornerRadius"] = radius
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def sprite(name, raycast=None, preserve=True):
    c = {"sprite": name, "preserveAspect": preserve}
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def text(s, size=40, color=INK, align="center", bold=False, outline=0, outline_color=FRAME,
         best_fit=True, valign=None):
    t = {"text": s, "fontSize": size, "color": color, "align": align}
    if bold:
        t["bold"] = True
    if outline:
        t["outlineWidth"] = outline
        t["outlineColor"] = outline_color
    if best_fit:
        t["bestFit"] = True
        t["minFontSize"] = max(24, int(size * 0.6))
    if valign:
        t["verticalAlign"] = valign
    return t


def label(name, s, r, size=40, color=INK, **kw):
    return node(name, r, {"text": text(s, size, color, **kw)})


def button(name, op, r, colour="green", caption=None, icon=None, caption_size=40, children=None):
    """A chunky rounded button: dark outline, coloured face, optional icon and caption."""
    kids = [node("face", stretch(inset=6), {"image": shape(BTN[colour], 26, raycast=False)})]
    if icon:
        kids.append(node("icon", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10),
                                      size=(r["sizeDelta"][0] * 0.62, r["sizeDelta"][1] * 0.5)),
                         {"image": sprite(icon, raycast=False)}))
    if caption is not None:
        if icon:
            cr = rect((0, 0), (1, 0), (0.5, 0), (0, 10), (-16, 56))
        else:
            cr = stretch(inset=10)
        kids.append(label("label", caption, cr, caption_size, WHITE, bold=True, outline=3))
    kids += children or []
    return node(name, r, {"image": shape(FRAME, 32), "button": {"operation": op}}, kids)


def close_button(op):
    return node("close", rect((1, 1), pivot=(0.5, 0.5), pos=(-40, -40), size=(124, 124)),
                {"image": shape(FRAME, 62), "button": {"operation": op}},
                [node("face", stretch(inset=7), {"image": {"shape": "circle", "color": BTN["red"],
                                                          "raycastTarget": False}}),
                 label("x", "X", stretch(inset=16), 52, WHITE, bold=True, outline=3)])


def frame(size, title, close_op, body, name="content", scale=0, pos=(0, 0)):
    """The standard panel frame: outline, cream body, blue header with the title, close button."""
    w, h = size
    kids = [
        node("frameFace", stretch(inset=8), {"image": shape(CREAM, 40, raycast=False)}),
        node("header", rect((0, 1), (1, 1), (0.5, 1), (0, -8), (-16, 130)),
             {"image": shape(HEADER, 36, raycast=False)},
             [label("title", title, stretch(inset=14), 60, WHITE, bold=True, outline=4)]),
        node("body", rect((0, 0), (1, 1), (0.5, 0.5), (0, -65), (-60, -190)), None, body),
    ]
    if close_op:
        kids.append(close_button(close_op))
    return node(name, rect(size=(w, h), pos=pos), {"image": shape(FRAME, 46)}, kids, scale=scale)


def panel(name, title, close_op, size=(920, 1100), body=None, bg_alpha="99", content_scale=0,
          active=False, fade_from_zero=False):
    """A panel: a full-screen dimming image on the node itself (what fades) over which the
    content (what scales) sits. Hidden layout: inactive, content at scale 0."""
    alpha = "00" if fade_from_zero else bg_alpha
    return node(name, stretch(), {"image": shape(DIM + alpha)},
                [frame(size, title, close_op, body or [], scale=content_scale)], active=active)


def scroll(name, content_name, r, horizontal=False, content_size=None, rows=None):
    if horizontal:
        cr = rect((0, 0), (0, 1), (0, 0.5), (0, 0), (content_size or 0, 0))
    else:
        cr = rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, content_size or 0))
    return node(name, r, {"image": shape("#00000014", 24),
                          "scrollView": {"content": content_name, "horizontal": horizontal,
                                         "vertical": not horizontal}},
                [node(content_name, cr, None, rows)])


def body_text(name, s, y, h=120, size=40):
    return node(name, rect((0, 1), (1, 1), (0.5, 1), (0, y), (-40, h)),
                {"text": dict(text(s, size, INK), wrap=True)})


def icon_spot(name="iconBg", y=-40, size=260, colour="#FFE3A8"):
    return node(name, rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(size, size)),
                {"image": shape(colour, 40)},
                [node("icon", stretch(inset=20), {"image": sprite("icon/coin", raycast=False)})])


def wide_button(name, op, y, caption, colour="green", w=520, anchor_bottom=True):
    return button(name, op, rect((0.5, 0), pivot=(0.5, 0), pos=(0, y), size=(w, 140)),
                  colour, caption, caption_size=46)


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# --- the world: game canvas, sea, layers, boats ----------------------------------------
HORIZON = 1470  # canvas y of the sea surface, where the boats float
# The boats ride this far above the horizon: low enough that the top bar leaves the hull,
# sail, barrel and crew in view at zoom 1 (the closest); the crew's deck is in
# progression/MemberFishers.cpp.
BOAT_RISE = 10

def world():
    def layer(name):
        # Layers share the canvas's coordinates at zoom 1 (pivot bottom-left), so
        # positions inside them read as canvas coordinates.
        return node(name, stretch(pivot=(0, 0)))
    boats = []
    for level in range(1, 12):
        boats.append(node("boat%d" % level, None, {"image": sprite("boat/boat_%02d" % level)},
                          [node("barrel", rect(pos=(150, 60), size=(110, 110)),
                                {"image": sprite("boat/barrel", raycast=False)}),
                           node("waves", rect(pos=(0, -70), size=(520, 80)),
                                {"image": sprite("sea/wave", raycast=False)}),
                           node("bubbles", rect(pos=(0, -160), size=(300, 160)),
                                None)],
                          active=(level == 1), position=(540, HORIZON + BOAT_RISE)))
    # Boats need a rect to carry their sprite's size; give each one.
    for b in boats:
        b.pop("position")
        b["rect"] = rect((0, 0), pivot=(0.5, 0.5), pos=(540, HORIZON + BOAT_RISE), size=(560, 300))
        b["components"]["image"]["raycastTarget"] = False
    # The sea and the sky: the game manager scales this backdrop against the zoom, so it
    # keeps its size on the screen and covers the view at every boat level.
    backdrop = node("seaBackdrop", rect((0, 0), (1, 1), (0.5, HORIZON / 1920.0)), None, [
        # Plain margins first: below the painted sea, where the bottom menu slides away.
        node("seaMargin", rect((0, 0), (0, 0), (0, 0), (-600, -1600), (2280, HORIZON + 1600)),
             {"image": shape("#2A8FB8", raycast=False)}),
        node("skyMargin", rect((0, 0), (0, 0), (0, 0), (-600, HORIZON), (2280, 1500)),
             {"image": shape("#9FDDF5", raycast=False)}),
        # The water, tinted with the sea point's colour by the sea manager.
        node("seaBg", rect((0, 0), (0, 0), (0, 0), (0, HORIZON - 1400), (1080, 1400)),
             {"image": dict(sprite("sea/sea_tint", raycast=False, preserve=False),
                            color="#54CCDB")}),
        node("sky", rect((0, 0), (0, 0), (0, 0), (0, HORIZON), (1080, 520)),
             {"image": sprite("sea/sky", raycast=False, preserve=False)}),
    ])
    canvas = node("gameCanvas", rect((0, 0), (1, 1), (0.5, HORIZON / 1920.0)), None, [
        backdrop,
        layer("fishContent"),
        layer("bossContent"),
        node("boats", stretch(pivot=(0, 0)), None, boats),
        npc_boat(),
        # The flash over the boat when it gains a level.
        node("upgradeLight", rect((0, 0), pivot=(0.5, 0.5), pos=(540, HORIZON + BOAT_RISE + 30),
                                  size=(700, 700)),
             {"image": sprite("fx/light", raycast=False)}, active=False),
        # Copies of this fly to the challenge counter while a challenge runs.
        node("challengeEffect", rect((0, 0), pivot=(0.5, 0.5), size=(90, 90)),
             {"image": sprite("fx/sparkle", raycast=False)}, active=False),
        layer("automaticFishContent"),
        layer("fishCaptureContent"),
    ], mirror=False)  # the sea, the fish and the boats read the same in every language
    return canvas


# --- the HUD: top bar and the three home menus ---------------------------------------------
# The top bar's plates are nearly opaque: at less, the clouds and the sun show through as
# blurred blots behind the counters.
TOP_PLATE = "#0B2740FF"


def counter(name, icon, value, x, w, text_name):
    return node(name, rect((0, 1), pivot=(0, 1), pos=(x, -34), size=(w, 104)),
                {"image": shape(TOP_PLATE, 52, raycast=False)},
                [node("icon", rect((0, 0.5), pivot=(0.5, 0.5), pos=(52, 0), size=(100, 100)),
                      {"image": sprite(icon, raycast=False)}),
                 label(text_name, value, rect((0, 0), (1, 1), (0, 0.5), (110, 0), (-130, -16)),
                       54, WHITE, align="left", bold=True, outline=3)])


def ui_top():
    return node("uiTop", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 300)), None, [
        counter("money", "icon/coin", "$0", 24, 560, "moneyText"),
        counter("diamond", "icon/diamond", "0", 608, 330, "diamondText"),
        node("diamondTarget", rect((0, 1), pivot=(0.5, 0.5), pos=(660, -86), size=(80, 80))),
        node("seaProgress", rect((0, 1), (1, 1), (0.5, 1), (0, -160), (-48, 112)),
             {"image": shape(TOP_PLATE, 56, raycast=False)}, [
            node("seaIcon", rect((0, 0.5), pivot=(0.5, 0.5), pos=(58, 0), size=(96, 96)),
                 {"image": sprite("fish/fish_01", raycast=False)}),
            label("seaName", "Sea 1", rect((0, 0.5), pivot=(0, 0.5), pos=(116, 0), size=(330, 90)),
                  44, WHITE, align="left", bold=True, outline=3),
            # The trough is lighter than the plate, so an empty bar still reads as a bar.
            node("bar", rect((0, 0.5), (1, 0.5), (0, 0.5), (460, 0), (-490, 52)),
                 {"image": shape("#2F5680", 26, raycast=False)}, [
                node("fill", stretch(inset=6),
                     {"image": dict(shape(GOLD, 20, raycast=False),
                                    fill={"method": "horizontal", "amount": 0})}),
                label("percent", "", stretch(), 36, WHITE, bold=True, outline=3),
            ]),
        ]),
        challenge_layouts.progress(sys.modules[__name__]),
    ])


def menu_button(name, op, icon, caption, x, y, w=180, h=190, colour="blue", anchor=(0, 0)):
    return button(name, op, rect(anchor, pivot=(0.5, 0.5), pos=(x, y), size=(w, h)), colour,
                  caption, icon=icon, caption_size=34)


def ui_bottom():
    items = [("upgradeBtn", "ShowUpgradeDialog", "ui/menu_upgrade", "Boat", "green"),
             ("crewBtn", "ShowMemberUpgradeDialog", "crew/member_01_small", "Crew", "blue"),
             ("goodsBtn", "ShowGoodsUpgradeDialog", "goods/good_01", "Gear", "purple"),
             ("seaBtn", "ShowSeaAreaDialog", "ui/menu_sea", "Sea", "teal"),
             ("shopBtn", "ShowShopPanel", "ui/menu_shop", "Shop", "orange")]
    kids = [node("bar", rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 230)),
                 {"image": shape("#0E2F4DE6", raycast=False)})]
    for i, (n, op, icon, cap, col) in enumerate(items):
        kids.append(menu_button(n, op, icon, cap, 108 + i * 216, 116, 196, 200, col))
    kids.append(menu_button("treasureHuntBtn", "ShowTreasureHuntPanel", "ui/menu_treasure",
                            "Treasure", 108, 350, 180, 180, "orange"))
    kids[-1]["active"] = False  # shown by the treasure hunt once it has started
    return node("uiBottom", rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 240)), None, kids)


def quick_upgrade():
    """The quick upgrade, in the free space under the left column (the bag's column fills the
    right edge): laid out hidden (scale 0); the boat manager's presenter grows it in, to the
    right, while a purchase is affordable. Everything stays inside its right edge, so the
    left menu's slide off the screen takes all of it along."""
    button_node = (
        node("upgrade", rect((0, 0), pivot=(0, 0.5), pos=(0, -245), size=(210, 150)),
             {"image": sprite("ui/button_green", preserve=False),
              "button": {"operation": "QuickUpgradeSkill"}}, [
            node("icon", rect((0, 0.5), pivot=(0, 0.5), pos=(14, 10), size=(110, 90)),
                 {"image": sprite("ui/menu_upgrade", raycast=False)},
                 [label("levelText", "", rect((0.5, 0), pivot=(0.5, 1), pos=(0, 4),
                                              size=(120, 44)), 36, WHITE, bold=True, outline=3)]),
            node("arrow", rect((1, 0.5), pivot=(1, 0.5), pos=(-18, 0), size=(56, 56)),
                 {"image": sprite("ui/arrow_right", raycast=False)}, rotation=90),
            node("badge", rect((1, 1), pivot=(0.5, 0.5), pos=(-36, -10), size=(66, 66)),
                 {"image": {"shape": "circle", "color": BTN["red"], "raycastTarget": False}}),
            label("num", "", rect((1, 1), pivot=(0.5, 0.5), pos=(-36, -10), size=(66, 66)), 38,
                  WHITE, bold=True),
            # A message starts near the button's left edge and reads from there, so a long
            # one stays on the screen instead of spilling off its left side.
            node("messages", rect((0.5, 1), pivot=(0.5, 0), size=(10, 10)), None,
                 [label("message", "", rect(pivot=(0.2, 0.5), size=(520, 64)), 40, GOLD,
                        align="left", bold=True, outline=3)]),
        ])
    )
    button_node["scale"] = 0
    button_node["children"][-1]["children"][0]["active"] = False  # the floating text's template
    return button_node


def ui_left():
    items = [("vip", "ShowVipPanel", "ui/menu_vip", "VIP", "purple"),
             ("bookBtn", "ShowIllustratedBookDialog", "ui/menu_book", "Book", "teal"),
             ("dailyTaskBtn", "ShowDailyTaskDialog", "ui/menu_daily", "Tasks", "blue"),
             ("signInBtn", "ShowSignInDialog", "ui/menu_signin", "Gifts", "orange")]
    kids = [menu_button(n, op, icon, cap, 100, 610 - i * 195, 164, 180, col, anchor=(0, 0))
            for i, (n, op, icon, cap, col) in enumerate(items)]
    # The VIP button carries its level, a badge with the unspent points, and the experience
    # bar that opens to its right (scale x 0) while a watched ad's points come in.
    kids[0]["children"] += [
        node("levelNum", rect((0, 1), pivot=(0.5, 0.5), pos=(20, -16), size=(64, 64)),
             {"image": {"shape": "circle", "color": GOLD, "raycastTarget": False}},
             [label("levelText", "0", stretch(inset=6), 38, INK, bold=True)]),
        node("badge", rect((1, 1), pivot=(0.5, 0.5), pos=(-14, -14), size=(60, 60)),
             {"image": {"shape": "circle", "color": BTN["red"], "raycastTarget": False}},
             [label("num", "0", stretch(inset=6), 36, WHITE, bold=True)], active=False),
        node("progressBg", rect((1, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(300, 64)),
             {"image": shape(TOP_PLATE, 32, raycast=False)}, [
            node("fill", stretch(inset=8),
                 {"image": dict(shape(BTN["purple"], 24, raycast=False),
                                fill={"method": "horizontal", "amount": 0})}),
            label("expText", "0/100", stretch(), 34, WHITE, bold=True, outline=3)],
             scale=[0, 1]),
    ]
    kids.append(quick_upgrade())
    return node("uiLeft", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 260), size=(200, 700)), None, kids)


def ui_right():
    settings = menu_button("settingBtn", "ShowSettingPanel", "ui/menu_settings", "", 75, 610,
                           130, 130, "gray")
    # The button is narrow: its caption stays on one line and shrinks further than the
    # other menus' to fit the longer languages.
    settings["children"][-1]["components"]["text"].update(minFontSize=18, wrap=False)
    kids = [
        settings,
        # The bag's reward items stack in a column (filled by the bag) that runs from below the
        # settings button down to the bottom menu; a longer bag scrolls inside it instead of
        # running over the menu. Wider than an item so glows and badges are not cut off.
        node("bagView", rect((0, 0), pivot=(0.5, 1), pos=(75, 545), size=(210, 1075)),
             {"scrollView": {"content": "bagContent", "horizontal": False, "vertical": True}},
             [node("bagContent", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)))]),
    ]
    return node("uiRight", rect((1, 0.5), pivot=(1, 0.5), pos=(0, 200), size=(150, 700)), None,
                kids)


# --- panels --------------------------------------------------------------------------------
def sliding_dialog(name, title, close_op, body):
    """A full-height sheet that slides in from the right (hidden: one canvas width off);
    its pivot is the bottom-left so that local position (0, 0) is on screen. It stops
    below the top bar, which stays visible over it."""
    sheet = node("content", rect((0, 0), (1, 1), (0.5, 0.5), (0, -150), (-40, -340)),
                 {"image": shape(FRAME, 46)}, [
        node("frameFace", stretch(inset=8), {"image": shape(CREAM, 40, raycast=False)}),
        node("header", rect((0, 1), (1, 1), (0.5, 1), (0, -8), (-16, 130)),
             {"image": shape(HEADER, 36, raycast=False)},
             [label("title", title, stretch(inset=14), 60, WHITE, bold=True, outline=4)]),
        node("body", rect((0, 0), (1, 1), (0.5, 0.5), (0, -65), (-60, -190)), None, body),
        close_button(close_op),
    ])
    return node(name, rect((0, 0), (1, 1), (0, 0), (1080, 0), (0, 0)), None, [sheet])


def sea_area_dialog():
    body = [
        scroll("seaAreaContent", "pointsContent",
               rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 820)), content_size=1200),
        # The offer of the next sea point is the sea list's own row layout. The sea manager
        # lines its centre up under the next point, just below the list: the pivot must be
        # the centre, or the offer rises half its height into the list.
        {"include": "../rows/pointMessageDialog.json",
         "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
                  "anchoredPosition": [0, 445]}},
    ]
    d = sliding_dialog("seaAreaDialog", "Sea Areas", "HideSeaAreaDialog", body)
    # After the sheet's close button, so the dim of the return face covers it too.
    d["children"][0]["children"] += [experience_dismiss(), fish_experience_dialog()]
    return d


# --- the fish-experience dialog and its return face -------------------------------------
ORANGE = "#FE8506"


def experience_dismiss():
    """The dim behind the return face: the sheet's rect turned inside out, so it covers the
    whole screen (the top bar stays over it) and takes every tap under the face."""
    return node("experienceDismiss", rect((0, 0), (1, 1), (0.5, 0.5), (0, 150), (40, 340)),
                {"image": shape(DIM + "00")}, active=False)


def fade_group(n, alpha=0):
    n.setdefault("components", {})["canvasGroup"] = {"alpha": alpha}
    return n


def formula_line():
    """Stars x experience = the catch bonus, each number under its label. Left to right in
    every language: it reads as a sum."""
    cols = [("starsLabel", "Stars", "formulaStars", "0", 0.20, 0.43, INK),
            ("experienceLabel", "Fish Experience", "formulaExperience", "0", 0.49, 0.72, INK),
            ("rewardLabel", "Catch Bonus", "formulaReward", "0%", 0.78, 1.0, ORANGE)]
    kids = [node("currentLabel", rect((0, 0), (0.19, 1), (0.5, 0.5), (4, 0), (-4, 0)),
                 {"text": dict(text("Current", 26, INK, bold=True), minFontSize=18)})]
    for lname, ltext, vname, vtext, a, b, colour in cols:
        # Two lines if need be: the longer languages name these in three words.
        kids.append(node(lname, rect((a, 0.4), (b, 1), (0.5, 0.5), (0, 0), (0, 0)),
                         {"text": dict(text(ltext, 26, "#5A4636"), minFontSize=16, wrap=True)}))
        kids.append(label(vname, vtext, rect((a, 0), (b, 0.4), (0.5, 0.5), (0, 4), (0, 8)), 44,
                          colour, bold=True))
    kids.append(label("times", "x", rect((0.43, 0), (0.49, 0.4), (0.5, 0.5), (0, 4), (0, 8)), 36,
                      INK, bold=True))
    kids.append(label("equals", "=", rect((0.72, 0), (0.78, 0.4), (0.5, 0.5), (0, 4), (0, 8)), 36,
                      INK, bold=True))
    return node("formula", rect((0, 0.5), pivot=(0, 0.5), pos=(24, -76), size=(610, 120)),
                {"image": shape("#FFFFFFB3", 20, raycast=False)}, kids)


def return_caption(size=48):
    """The return button's two lines: "Return" over "to Shallow Water"."""
    return [label("label", "Return", rect((0, 0.45), (1, 1), (0.5, 0.5), (0, -6), (-24, -12)),
                  size, WHITE, bold=True, outline=3),
            label("shallowWater", "to Shallow Water", rect((0, 0), (1, 0.45), (0.5, 0.5), (0, 8),
                                                           (-24, -8)), 30, WHITE, bold=True,
                  outline=2)]


def strip_content():
    """What scrolls through the return face's strip: from the deep water up to the first sea,
    whose name waits 1000 units below the top (the strip's content rises by that much)."""
    depths = ["#0B2740", "#0F3658", "#154A73", "#1C5F8E", "#2676A8", "#3390C2", "#45A9D8",
              "#5EC2E8"]
    bands = [node("band%d" % i, rect((0, 1), (1, 1), (0.5, 1), (0, -125 * i), (0, 125)),
                  {"image": shape(c, raycast=False)}) for i, c in enumerate(depths)]
    # Where the ride starts: the sea point the boat is at (SeaManager writes its name).
    bands[0]["children"] = [label("stripFrom", "", stretch(inset=10), 44, WHITE, bold=True,
                                  outline=3)]
    bands.append(node("shallows", rect((0, 1), (1, 1), (0.5, 1), (0, -1000), (0, 120)),
                      {"image": shape("#8FE0F5", raycast=False)},
                      [label("stripLabel", "Sunny Shallows", stretch(inset=10), 48, FRAME,
                             bold=True)]))
    return node("stripContent", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 1120)), None, bands)


def return_face():
    """The offer of the return, over the dialog; hidden at rest (scale 0, its parts clear)."""
    banner = node("banner", rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, -10), size=(760, 130)),
                  {"image": shape(HEADER, 40, raycast=False)}, [
        # The light that pours out of the banner over the experience: grows downwards.
        node("arrow", rect((0.5, 0), pivot=(0.5, 1), pos=(0, 10), size=(635, 0)),
             {"image": dict(sprite("fx/light", raycast=False, preserve=False),
                            color="#FFE27ACC")}),
        node("bannerFace", stretch(inset=6), {"image": shape(HEADER, 36, raycast=False)},
             [label("bannerText", "Return to Shallow Water", stretch(inset=12), 52, WHITE,
                    bold=True, outline=4)]),
    ], scale=0)
    panel = fade_group(node("experiencePanel", rect(pos=(0, 110), size=(820, 400)), None, [
        node("image", stretch(), {"image": shape("#FFFFFF", 34, raycast=False)}),
        label("returnLine1", "Turn your catch into fish experience",
              rect(pos=(0, 117), size=(760, 80)), 42, INK, bold=True),
        label("addExperienceText", "+0", rect(pos=(0, 8), size=(400, 130)), 110, ORANGE,
              bold=True, outline=5, outline_color=WHITE),
        node("returnLine2", rect(pos=(0, -109), size=(760, 100)),
             {"text": dict(text("", 36, INK), wrap=True)}),
    ]))
    message = fade_group(node("message", rect(pos=(0, -215), size=(860, 170)), None, [
        node("lossMessage", rect((0, 0.5), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
             {"text": dict(text("", 32, "#B8321F"), wrap=True)}),
        node("keepMessage", rect((0, 0), (1, 0.5), (0.5, 0.5), (0, 0), (0, 0)),
             {"text": dict(text("", 32, "#1F7A3A"), wrap=True)}),
    ]))
    strip = fade_group(node("maskedStrip", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 24),
                                                size=(860, 120)),
                            {"image": shape("#0B2740", 24, raycast=False),
                             "scrollView": {"content": "stripContent", "horizontal": False,
                                            "vertical": False}},
                            [strip_content()]))
    return node("returnFace", rect((0.5, 1), pivot=(0.5, 0), pos=(0, 16), size=(980, 900)),
                {"image": shape(FRAME, 46)}, [
        node("frameFace", stretch(inset=8), {"image": shape(CREAM, 40, raycast=False)}),
        banner, panel, message, strip,
        node("close", rect((1, 1), pivot=(0.5, 0.5), pos=(-30, -30), size=(110, 110)),
             {"image": shape(FRAME, 55), "button": {"operation": "HideReturnNormalSeaDialog"}},
             [node("face", stretch(inset=7), {"image": {"shape": "circle", "color": BTN["red"],
                                                       "raycastTarget": False}}),
              label("x", "X", stretch(inset=14), 48, WHITE, bold=True, outline=3)]),
    ], scale=0)


def fish_experience_dialog():
    """The strip under the sea list: stars, the experience a return would bring, the formula
    of the catch bonus and the return button. Rises to the middle of the screen when the
    return face opens above it."""
    spot = rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(320, 220))
    confirm = node("confirmBtn", spot, {"image": shape(FRAME, 32),
                                        "button": {"operation": "ReturnFirstSea"}},
                   [node("face", stretch(inset=6), {"image": shape(BTN["green"], 26,
                                                                   raycast=False)})]
                   + return_caption(), scale=0)
    return node("fishExperienceDialog", rect((0, 0), (1, 0), (0.5, 0), (0, 50), (-60, 290)),
                {"image": shape("#D6ECFF", 30, raycast=False)}, [
        label("title", "Fish experience", rect((0, 1), (0, 1), (0, 1), (24, -10), (430, 60)),
              44, INK, bold=True),
        node("stars", rect((0, 1), pivot=(0, 1), pos=(464, -12), size=(170, 58)),
             {"image": shape("#FFFFFFB3", 28, raycast=False)}, [
            node("icon", rect((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(50, 50)),
                 {"image": sprite("fx/star", raycast=False)}),
            label("starsNum", "0", rect((0, 0), (1, 1), (0, 0.5), (60, 0), (-66, 0)), 40, INK,
                  align="left", bold=True)]),
        # A number beside two lines: reads the same way in left-to-right and right-to-left text.
        node("experience", rect((0, 0.5), pivot=(0, 0.5), pos=(24, 32), size=(610, 80)), None, [
            node("numBg", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(150, 80)),
                 {"image": shape(ORANGE, 40, raycast=False)},
                 [label("fishExperienceNum", "0", stretch(inset=6), 50, WHITE, bold=True,
                        outline=3)]),
            label("collectTitle", "Collect", rect((0, 0.5), (1, 1), (0, 0.5), (166, 0),
                                                  (-166, 0)), 34, INK, align="left", bold=True),
            label("collectMessage", "Fish Experience",
                  rect((0, 0), (1, 0.5), (0, 0.5), (166, 0), (-166, 0)), 30, "#5A4636",
                  align="left"),
        ]),
        formula_line(),
        node("returnBtn", spot, {"image": shape(FRAME, 32),
                                 "button": {"operation": "ShowReturnNormalSeaDialog"}},
             [node("face", stretch(inset=6), {"image": shape(BTN["orange"], 26, raycast=False)})]
             + return_caption()),
        confirm,
        return_face(),
    ])


def wheel_result_card():
    """What a stopped spin won, over the wheel's lower half under the spin button: the title
    (the income multiple), a detail line (its time left, or that a higher one keeps running)
    and the diamonds paid. Hidden until the shop fills it and pops it in."""
    title = dict(text("", 46, GOLD, bold=True, outline=3), minFontSize=26)
    # The detail is the card's one plain line; its "bold" is spelled out as false (set over
    # true, so the key keeps its place among the others).
    detail = dict(text("", 34, WHITE, bold=True, outline=3), bold=False, minFontSize=22)
    amount = dict(text("", 44, WHITE, align="left", bold=True, outline=3), minFontSize=26)
    return node("wheelResult", rect(pivot=(0.5, 1), pos=(0, -112), size=(560, 210)),
                {"image": shape(FRAME + "EE", 30, raycast=False)}, [
        node("title", rect((0, 1), (1, 1), (0.5, 1), (0, -12), (-30, 64)), {"text": title}),
        node("detail", rect((0, 1), (1, 1), (0.5, 1), (0, -80), (-30, 50)), {"text": detail}),
        node("reward", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -134), size=(240, 64)), None, [
            node("diamondIcon", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(56, 56)),
                 {"image": sprite("icon/diamond", raycast=False)}),
            node("amount", rect((0, 0), (1, 1), (0.5, 0.5), (40, 0), (-80, 0)), {"text": amount}),
        ]),
    ], active=False)


def shop_dialog():
    body = [
        node("turntable", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(640, 640)),
             {"image": {"shape": "circle", "color": "#FFB84D", "raycastTarget": False}}, [
            # The wheel is art with its segments painted on: it turns the same way, and
            # its pointer picks the same segment, in every language.
            node("wheel", stretch(inset=24), {"image": sprite("wheel/wheel", raycast=False)},
                 mirror=False),
            button("spin", "GoRotateTurntable", rect(size=(200, 200)), "red", "SPIN",
                   caption_size=46),
            # The jackpot counter on a dark plate in the free corner left of the wheel's foot
            # (the VIP button may sit over the top corner; the wheel's diamonds fly here).
            node("jackpotPlate", rect((0, 0), pivot=(0, 0), pos=(-160, 10), size=(240, 64)),
                 {"image": shape(TOP_PLATE, 32, raycast=False)}),
            label("jackpotText", "Jackpot:0", rect((0, 0), pivot=(0, 0), pos=(-150, 10),
                                                   size=(220, 64)), 36, GOLD, bold=True),
            wheel_result_card(),
        ]),
        # The crew hire card, the crew tab's own, between the wheel and the boxes.
        label("hireTitle", "Hire Crew", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -656),
                                             size=(900, 50)), 40, INK, bold=True),
        {"include": "../rows/memberHireCard.json", "name": "shopUnlockMember",
         "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                  "anchoredPosition": [0, -708]}},
        button("boxRemindBtn", "ShowBoxRemindDialog",
               rect((1, 1), pivot=(1, 1), pos=(0, 0), size=(124, 124)), "blue", "?",
               caption_size=60),
        node("boxes", rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 430)), None,
             [node("box%d" % i, rect((i / 3.0 + 1 / 6.0, 0.5), pivot=(0.5, 0.5), size=(290, 420)),
                   # The card takes the tap: the shop makes it the box's buy button.
                   {"image": shape("#FFE3A8", 30)}, [
                       node("icon", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(200, 200)),
                            {"image": sprite("box/box_%d" % (i + 1), raycast=False)}),
                       # The price is white when affordable, red when not: on a dark plate.
                       node("pricePlate", rect((0, 0), (1, 0), (0.5, 0), (0, 30), (-40, 80)),
                            {"image": shape(TOP_PLATE, 30, raycast=False)}),
                       label("price", "", rect((0, 0), (1, 0), (0.5, 0), (0, 30), (-20, 80)), 44,
                             INK, bold=True)])
              for i in range(3)]),
    ]
    return sliding_dialog("shopDialog", "Shop", "HideShopPanel", body)


def upgrade_dialog():
    tabs = []
    names = ["Boat", "Crew", "Gear"]
    for i in range(3):
        # The tab art carries its own outline; UiManager swaps the face between "ui/tab" and
        # "ui/tab_active" as the choice moves.
        face = {"sprite": "ui/tab_active" if i == 0 else "ui/tab", "preserveAspect": False,
                "raycastTarget": False}
        tabs.append(node("tab%d" % i,
                         rect((i / 3.0 + 1 / 6.0, 1), pivot=(0.5, 1), pos=(0, 0), size=(300, 130)),
                         {"image": shape("#00000000"),
                          "button": {"operation": "ClickUpgradeTabsForPosition(%d)" % i}},
                         [node("face", stretch(), {"image": face}),
                          label("label", names[i], rect((0, 0), (1, 1), (0.5, 0.5), (0, -6),
                                                        (-28, -30)), 46, WHITE, bold=True,
                                outline=3)]))
    page_rect = rect((0, 0), (1, 1), (0.5, 0.5), (0, -75), (0, -150))
    pages = node("pages", stretch(), None, [
        node("page0", page_rect, None, [scroll("shipsScroll", "shipsContent", stretch(),
                                               content_size=0)]),
        node("page1", page_rect, None, [scroll("crewScroll", "crewContent", stretch(),
                                               content_size=0)], active=False),
        # The equipment tab: the slots (filled by the goods manager) under their title,
        # with the empty message over them while nothing is equipped, then every other good.
        node("page2", page_rect, None, [
            label("equipmentTitle", "Equipment", rect((0, 1), (1, 1), (0.5, 1), (0, -4), (-40, 64)),
                  46, INK, bold=True),
            scroll("equipmentScroll", "articleEquipmentContent",
                   rect((0, 1), (1, 1), (0.5, 1), (0, -72), (0, 260)), horizontal=True),
            node("noEquipmentText", rect((0, 1), (1, 1), (0.5, 1), (0, -160), (-120, 84)),
                 {"image": shape("#FFF3DCE6", 30, raycast=False)},
                 [label("text", "Nothing equipped yet. Open boxes to find gear!", stretch(inset=10),
                        38, INK)]),
            scroll("bagScroll", "articleBagContent",
                   rect((0, 0), (1, 1), (0.5, 0), (0, 0), (0, -352))),
        ], active=False),
    ])
    content = node("content", rect((0, 0), (1, 0), (0.5, 0), (0, 250), (-30, 1150)),
                   {"image": shape(FRAME, 46)}, [
        node("frameFace", stretch(inset=8), {"image": shape(CREAM, 40, raycast=False)}),
        node("header", rect((0, 1), (1, 1), (0.5, 1), (0, -8), (-16, 120)),
             {"image": shape(HEADER, 36, raycast=False)},
             [label("title", "Upgrade", stretch(inset=14), 58, WHITE, bold=True, outline=4)]),
        node("body", rect((0, 0), (1, 1), (0.5, 0.5), (0, -60), (-50, -170)), None,
             [node("tabs", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 130)), None, tabs), pages]),
        close_button("HideUpgradeDialog"),
    ])
    # Scaled as a whole and never deactivated: its zero scale hides it.
    d = node("upgradeDialog", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(1080, 1920)), None,
             [content], scale=0)
    return d


def book_dialog():
    tabs = [button("bookTab%d" % i, "ClickBookTab(%d)" % i,
                   rect((0.25 + 0.5 * i, 1), pivot=(0.5, 1), size=(380, 120)),
                   "blue" if i == 0 else "gray", ["Ordinary", "Legendary"][i], caption_size=44)
            for i in range(2)]
    body = [node("tabs", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 120)), None, tabs),
            scroll("illustratedBookScroll", "illustratedBookContent",
                   rect((0, 0), (1, 1), (0.5, 0), (0, 0), (0, -140)))]
    f = frame((980, 1400), "Fish Book", "HideIllustratedBookDialog", body, scale=1, pos=(0, -40))
    return node("illustratedBookDialog", stretch(), {"image": shape(DIM + "99")}, [f], scale=0)


def direction_sign(btn):
    """A button whose caption is an arrow sign ("<", ">"): it points the other way in a
    right-to-left language, as the button itself moves to the other side."""
    for kid in btn["children"]:
        if kid["name"] == "label":
            kid["components"]["text"]["mirrorArt"] = True
    return btn


def setting_rows():
    rows = []
    for i, (key, op, cap) in enumerate([("music", "ClickMusic", "Music"),
                                        ("sound", "ClickSound", "Sound"),
                                        ("shake", "ClickShake", "Vibration")]):
        y = -20 - i * 170
        rows.append(node(key, rect((0, 1), (1, 1), (0.5, 1), (0, y), (-20, 150)),
                         {"image": shape("#FFE3A8", 30, raycast=False)}, [
            label("%sText" % key, cap, rect((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(420, 100)),
                  46, INK, align="left", bold=True),
            button("%sSwitch" % key, op, rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0),
                                              size=(220, 124)), "green", "ON", caption_size=44),
        ]))
    rows.append(node("language", rect((0, 1), (1, 1), (0.5, 1), (0, -530), (-20, 200)),
                     {"image": shape("#FFE3A8", 30, raycast=False)}, [
        label("languageText", "Language", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -6), size=(600, 70)),
              44, INK, bold=True),
        direction_sign(button("left", "Left", rect((0, 0), pivot=(0, 0), pos=(20, 14),
                                                   size=(124, 124)), "blue", "<", caption_size=56)),
        node("languageFlag", rect((0.5, 0), pivot=(0.5, 0), pos=(-150, 24), size=(120, 90)),
             {"image": sprite("flag/en", raycast=False)}),
        label("languageName", "English", rect((0.5, 0), pivot=(0, 0), pos=(-70, 24), size=(300, 100)),
              46, INK, align="left", bold=True),
        direction_sign(button("right", "Right", rect((1, 0), pivot=(1, 0), pos=(-20, 14),
                                                     size=(124, 124)), "blue", ">", caption_size=56)),
    ]))
    return rows


def bag_dialog(name, title, close_op, extra=None, button_op=None, caption="Claim"):
    body = [icon_spot(), body_text("message", "", -330, 200)]
    if button_op:
        body.append(wide_button("claim", button_op, 20, caption))
    body += extra or []
    return panel(name, title, close_op, (880, 900), body)


def ads_gain_dialog():
    """The boost dialog: an offer (what it does, claim it by an ad or refuse it) or, once the
    boost runs, its time left; the tip line under either reads in colour."""
    def half_button(name, op, x, colour, caption):
        return button(name, op, rect((0.5, 0), pivot=(0.5, 0), pos=(x, 20), size=(370, 140)),
                      colour, caption, caption_size=46)
    time = node("time", rect((0, 1), (1, 1), (0.5, 1), (0, -340), (-40, 150)),
                {"text": text("00:10:00", 96, INK, bold=True)}, active=False)
    # The bag item flies to the spot's pivot: centred, it lands in the middle of the spot.
    spot = icon_spot()
    spot["rect"] = rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, -170), size=(260, 260))
    return panel("adsGainPanel", "Boost", "HideAdsGainPanel", (880, 1000), [
        spot, body_text("message", "", -320, 190, 44), time,
        body_text("tip", "", -520, 90, 42),
        half_button("claim", "LookAdsGain", -195, "green", "Claim"),
        half_button("refuse", "AdsGainNoThank", 195, "gray", "No Thanks")])


def treasure_details_panel():
    """The treasure's rewards: the diamonds and the box it holds, side by side, and the
    button that takes them."""
    def reward_line(name, x, icon, icon_size):
        return node(name, rect(pos=(x, 0), size=(300, 200)), None, [
            node("icon", rect(pos=(-70, 0), size=icon_size), {"image": sprite(icon, raycast=False)}),
            label("num", "0", rect(pos=(70, 0), size=(170, 100)), 56)])
    return panel("treasureDetailsPanel", "Treasure", "HideTreasureDetailsPanel", (860, 900), [
        node("boxIcon", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(300, 300)),
             {"image": sprite("box/box_3", raycast=False)}),
        node("rewards", rect((0, 1), (1, 1), (0.5, 1), (0, -340), (0, 240)), None, [
            reward_line("diamondLine", -170, "icon/diamond", (120, 120)),
            reward_line("boxLine", 170, "box/box_3", (150, 140))]),
        body_text("message", "", -590, 100),
        wide_button("receive", "ReceiveTreasure", 20, "Receive")])


def drifting_bottle_panel():
    """The opened drifting bottle, over a light dim: the bottle that shakes open, then the
    fragment it held, the clue reel that unrolls from its rod (a tap turns the page) and the
    full map. One view shows at a time. The standard frame stays, hidden, for its title."""
    outline = {"outline": 4, "outline_color": "#17334D"}
    receive = button("receive", "ReceiveFragment", rect(pos=(0, -400), size=(460, 150)), "green",
                     "Receive", caption_size=46)
    receive["components"]["canvasGroup"] = {"alpha": 1}
    fragment_view = node("fragmentView", stretch(), {"image": shape("#00000000", raycast=True)}, [
        node("light", rect(pos=(0, 60), size=(760, 760)), {"image": sprite("fx/light", raycast=False)}),
        node("icon", rect(pos=(0, 60), size=(360, 360)),
             {"image": sprite("treasure/fragment", raycast=False)}),
        label("title", "", rect(pos=(0, 470), size=(900, 150)), 76, GOLD, bold=True, **outline),
        receive], active=False)
    reel = node("reel", rect(size=(960, 520)), {
        # A soft shadow under the paper; it is also what a tap on the reel hits.
        "image": shape("#00000040", 40, raycast=True), "canvasGroup": {"alpha": 1},
        "button": {"operation": "Next"},
        "slider": {"min": 0, "max": 1, "value": 0.05, "fill": "paper"}}, [
        node("paper", stretch(), {"image": dict(shape("#FFF2DB", 40, raycast=False),
                                                 fill={"method": "horizontal", "amount": 0.05})}),
        node("rod", rect(pos=(-480, 0), size=(44, 560)), {"image": shape("#8C5429", 20, raycast=False)}),
        node("text", stretch(inset=0) | {"sizeDelta": [-120, -80]},
             {"text": dict(text("", 46, INK), wrap=True)})], active=False)
    full_map = node("fullMap", stretch(), {"image": shape("#000000CC", raycast=True),
                                           "button": {"operation": "CloseFullMapPanel"}}, [
        node("light", rect(pos=(0, 80), size=(1000, 1000)), {"image": sprite("fx/light", raycast=False)}),
        node("map", rect(pos=(0, 80), size=(860, 645)), {"image": sprite("treasure/map", raycast=False)},
             mirror=False),
        label("title", "", rect(pos=(0, 560), size=(960, 160)), 84, GOLD, bold=True, **outline),
        label("message", "", rect(pos=(0, -360), size=(920, 140)), 50, WHITE, bold=True, **outline),
        label("closeMessage", "", rect(pos=(0, -560), size=(920, 90)), 40, "#D9E6FF")],
        active=False)
    bottle = panel("openDriftingBottlePanel", "Drifting Bottle", None, (860, 1000), [
        node("bottle", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(400, 400)),
             {"image": sprite("treasure/bottle", raycast=False)}),
        body_text("message", "", -440, 200),
        wide_button("confirm", "HideOpenDriftingBottlePanel", 20, "OK")], bg_alpha="59")
    bottle["children"][0]["active"] = False
    bottle["children"] += [
        node("bottleOpen", rect(pos=(0, 80), size=(330, 450)),
             {"image": sprite("treasure/bottle", raycast=False)}),
        fragment_view, reel, full_map]
    return bottle


def panels():
    out = [sea_area_dialog(), shop_dialog(), upgrade_dialog(), book_dialog()]
    out.append(panel("memberMessagePanel", "Crew Member", "HideMemberMessageDialog", (900, 1100),
                     [icon_spot(), body_text("message", "", -330, 300),
                      wide_button("upgradeMember", "UpgradeMember", 20, "Upgrade")]))
    # The unlock card drops in from above the screen, spins and reveals the member; the whole
    # panel is the button that closes it once the reveal is over.
    out.append(node("unlockMemberPanel", stretch(), {"image": shape(DIM + "00"),
                                                     "button": {"operation": "HideUnlockMemberPanel",
                                                                "pressedScale": 1}}, [
        node("card", rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, 600), size=(720, 860)),
             {"image": shape(FRAME, 46, raycast=False)}, [
            node("frameFace", stretch(inset=8), {"image": shape(CREAM, 40, raycast=False)}),
            node("lock", rect(pos=(0, 60), size=(300, 300)),
                 {"image": {"shape": "circle", "color": "#17324D", "raycastTarget": False}},
                 [label("q", "?", stretch(inset=30), 160, WHITE, bold=True)]),
            node("content", stretch(inset=30), {"canvasGroup": {"alpha": 0}}, [
                node("icon", rect(pos=(0, 170), size=(400, 400)),
                     {"image": sprite("crew/member_01", raycast=False)}, scale=0),
                node("ribbon", rect(pos=(0, -100), size=(620, 110)),
                     {"image": shape(BTN["orange"], 30, raycast=False)},
                     [label("name", "", stretch(inset=10), 48, WHITE, bold=True, outline=3)],
                     scale=0),
                node("skillBg", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(620, 190)),
                     {"image": shape("#FFE3A8", 24, raycast=False)},
                     [node("skill", stretch(inset=14), {"text": dict(text("", 40, INK), wrap=True)})],
                     scale=0),
            ]),
        ]),
    ], active=False))
    out.append(panel("noMemberMessagePanel", "Crew", "HideNoMemberMessageDialog", (860, 600),
                     [body_text("message", "Every crew member is already on board!", -60, 260,
                                44)]))
    # The hire button carries its diamond price, as the good panel's upgrade does, so an offer
    # out of reach reads as a greyed button with its price in red, not a bare number.
    hire_price = node("price", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(300, 56)), None, [
        node("diamond", rect((0, 0.5), pivot=(0, 0.5), pos=(86, 0), size=(52, 52)),
             {"image": sprite("icon/diamond", raycast=False)}),
        label("priceText", "20", rect((0, 0.5), pivot=(0, 0.5), pos=(140, 0), size=(90, 56)), 42,
              WHITE, bold=True, outline=3)])
    hire = button("unlock", "UnlockMember",
                  rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(520, 170)), "green", None,
                  children=[label("label", "Hire", rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-24, 76)),
                                  46, WHITE, bold=True, outline=3), hire_price])
    out.append(panel("getNewMemberPanel", "New Crew Member", "HideGetNewMemberDialog",
                     (900, 1100), [icon_spot(), body_text("message", "", -330, 260), hire]))
    out.append(panel("settingPanel", "Settings", "HideSettingPanel", (900, 1000),
                     setting_rows(), fade_from_zero=True))
    # The good panel: name, picture on its quality frame, level, copies against the copies the
    # next level needs, description and skill lines, then the upgrade (with its diamond price)
    # and the equip buttons side by side.
    good_price = node("price", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 10), size=(300, 56)), None, [
        node("diamond", rect((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(52, 52)),
             {"image": sprite("icon/diamond", raycast=False)}),
        # Narrow and centred, so the number stays beside the diamond in either direction.
        label("priceText", "2", rect((0, 0.5), pivot=(0, 0.5), pos=(100, 0), size=(150, 56)), 42,
              WHITE, bold=True, outline=3)])
    upgrade_good = button("upgradeGood", "UpgradeGood",
                          rect((0.5, 0), pivot=(1, 0), pos=(-14, 20), size=(380, 160)), "green",
                          None, children=[
                              label("label", "Upgrade", rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-24, 70)),
                                    44, WHITE, bold=True, outline=3), good_price])
    equip_good = button("equipGood", "EquipmentGood",
                        rect((0.5, 0), pivot=(0, 0), pos=(14, 20), size=(380, 160)), "blue",
                        "Equip", caption_size=46)
    out.append(panel("upgradeGoodPanel", "Equipment", "HideUpgradeGoodPanel", (900, 1240), [
        label("nameText", "", rect((0, 1), (1, 1), (0.5, 1), (0, -6), (-40, 70)), 52, INK,
              bold=True, outline=3, outline_color="#FFFFFF"),
        node("iconBg", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -86), size=(240, 240)),
             {"image": sprite("goods/frame_ordinary", raycast=False)},
             [node("icon", stretch(inset=24), {"image": sprite("goods/good_01", raycast=False)})]),
        # The level sits on a plate of the good's quality colour (the goods screens paint it),
        # so it is white. The plate's image is spelled out: its keys keep the file's order.
        node("levelBg", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -334), size=(150, 64)),
             {"image": {"shape": "roundedRect", "cornerRadius": 24, "color": "#6FA35AFF",
                        "raycastTarget": False}}),
        label("levelText", "L0", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -334), size=(300, 64)),
              46, WHITE, bold=True),
        node("progress", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -404), size=(560, 56)),
             {"image": shape("#17324D", 28, raycast=False)}, [
            node("fill", stretch(inset=6),
                 {"image": dict(shape(BTN["green"], 22, raycast=False),
                                fill={"method": "horizontal", "amount": 0})}),
            label("progressText", "0/1", stretch(), 38, WHITE, bold=True, outline=3)]),
        body_text("message", "", -474, 110, 38),
        node("skills", rect((0, 1), (1, 1), (0.5, 1), (0, -590), (-40, 160)),
             {"text": dict(text("", 38, INK), wrap=True)}),
        upgrade_good, equip_good]))
    out.append(node("upgradeGoodMask", stretch(), {"image": shape(DIM + "00")},
                    [label("message", "Every equipment slot is taken",
                           rect(size=(900, 200)), 52, WHITE, bold=True, outline=4)], active=False))
    out.append(panel("boxRemindPanel", "Box Contents", "HideBoxRemindDialog", (900, 1000),
                     [node("level%d" % i, rect((0, 1), (1, 1), (0.5, 1), (0, -10 - i * 250), (0, 230)),
                           {"image": shape("#FFE3A8", 30, raycast=False)}, [
                         node("box", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(190, 190)),
                              {"image": sprite("box/box_%d" % (i + 1), raycast=False)}),
                         node("level%dText" % i, rect((0, 0), (1, 1), (0, 0.5), (230, 0), (-250, -20)),
                              {"text": dict(text("", 38, INK, align="left"), wrap=True)}),
                     ]) for i in range(3)]))
    # The box opening: the box of the open grade hops in over a ring (the mask) and is tapped
    # once per good; each good pops up above it and lands in the grid below. Everything but
    # the box lets taps through to it.
    def box_model(i):
        return node("box%d" % i, rect(pos=(0, 0), size=(440, 400)), None, [
            node("light", rect(size=(900, 900)), {"image": sprite("fx/light", raycast=False)},
                 active=False),
            node("body", stretch(), {"image": sprite("box/box_%d" % (i + 1)),
                                     "button": {"operation": "OpenBox", "pressedScale": 1}}),
        ], active=(i == 0), scale=[0.6, 0.7])
    reward_cell = node("cell", rect((0.5, 1), pivot=(0.5, 0.5), size=(100, 100)),
                       {"image": sprite("goods/frame_ordinary", raycast=False)},
                       [node("icon", stretch(inset=8), {"image": sprite("goods/good_01",
                                                                         raycast=False)})],
                       active=False)
    out.append(node("openBoxPanel", stretch(), {"image": shape("#0A1A2A00")}, [
        node("mask", rect(pos=(0, 120), size=(760, 760)),
             {"image": {"shape": "circle", "color": "#FFE9A040", "raycastTarget": False}},
             scale=0.2),
        node("boxes", rect(pos=(0, 120), size=(440, 400)), None, [box_model(i) for i in range(3)]),
        node("rewardIcon", rect(pos=(0, 120), size=(220, 220)), None, [
            node("effect", rect(size=(360, 360)), {"image": sprite("fx/sparkle", raycast=False)},
                 active=False),
            node("bg", stretch(), {"image": sprite("goods/frame_ordinary", raycast=False)}),
            node("icon", stretch(inset=20), {"image": sprite("goods/good_01", raycast=False)}),
        ], scale=0),
        label("countText", "0/8", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 700), size=(400, 70)),
              48, WHITE, bold=True, outline=3),
        node("rewardContent", rect((0.5, 0), pivot=(0.5, 1), pos=(0, 680), size=(900, 560)), None,
             [reward_cell]),
    ], active=False))
    # The VIP panel: header (level, experience bar, unspent points), the perks message,
    # the level list (entries added by the VIP manager), the tree (rows and links added by
    # the VIP manager) and the reset button.
    vip_header = node("header", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 170)),
                      {"image": shape("#FFE3A8", 30, raycast=False)}, [
        node("badge", rect((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(140, 140)),
             {"image": sprite("vip/badge", raycast=False)}),
        label("levelText", "VIP Lv.0", rect((0, 1), pivot=(0, 1), pos=(170, -12), size=(540, 72)),
              54, INK, align="left", bold=True),
        node("progress", rect((0, 0), (1, 0), (0, 0), (170, 22), (-370, 60)),
             {"image": shape("#8A6A4A", 30, raycast=False)}, [
            node("fill", stretch(inset=6),
                 {"image": dict(shape("#8E5BD8", 24, raycast=False),
                                fill={"method": "horizontal", "amount": 0})}),
            label("progressText", "0/100", stretch(), 36, WHITE, bold=True, outline=3),
        ]),
        node("points", rect((1, 0.5), pivot=(1, 0.5), pos=(-16, 0), size=(140, 140)),
             {"image": {"shape": "circle", "color": BTN["purple"], "raycastTarget": False}},
             [label("pointsText", "0", stretch(inset=18), 64, WHITE, bold=True, outline=3)]),
    ])
    vip_body = [vip_header,
                body_text("message", "", -180, 90, 34),
                label("rightsTitle", "VIP Perks", rect((0, 1), (1, 1), (0.5, 1), (0, -280), (-40, 60)),
                      44, INK, bold=True),
                scroll("vipLevelList", "vipLevelContent",
                       rect((0, 1), (1, 1), (0.5, 1), (0, -345), (0, 200)), horizontal=True),
                scroll("vipSkillTree", "vipSkillContent",
                       rect((0, 0), (1, 1), (0.5, 0), (0, 160), (0, -720))),
                wide_button("resetBtn", "ShowResetPanel", 0, "Reset", "orange", 420)]
    out.append(panel("vipPanel", "VIP", "HideVipPanel", (980, 1720), vip_body,
                     fade_from_zero=True))

    def vip_lines(y, h):
        # One skill line per entry; the template line is copied as needed.
        return node("lines", rect((0, 1), (1, 1), (0.5, 1), (0, y), (-40, h)), None,
                    [node("line0", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 80)),
                          {"text": dict(text("", 36, INK), wrap=True)})])
    level_body = [vip_lines(-20, 330)]
    skill_body = [label("levelText", "0/0", rect((0, 1), (1, 1), (0.5, 1), (0, -10), (-40, 60)),
                        44, INK, bold=True),
                  vip_lines(-80, 140),
                  button("upgrade", "UpgradeVipSkills", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 10),
                                                             size=(440, 130)), "green", None,
                         children=[label("label", "Upgrade", rect((0, 0), (0.6, 1), (0.5, 0.5), (0, 0), (-20, -20)),
                                         44, WHITE, bold=True, outline=3),
                                   node("price", rect((0.6, 0), (1, 1), (0.5, 0.5), (0, 0), (-10, -20)),
                                        None,
                                        [node("icon", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(70, 70)),
                                              {"image": sprite("vip/badge", raycast=False)}),
                                         label("priceText", "1", rect((0, 0), (1, 1), (0, 0.5), (76, 0), (-76, 0)),
                                               48, WHITE, align="left", bold=True, outline=3)]),
                                   label("max", "MAX", stretch(inset=10), 50, WHITE, bold=True,
                                         outline=3)])]
    skill_body[-1]["children"][-1]["active"] = False
    for n, title, op, body in [("vipDetailsPanel", "VIP Level", "HideVipDetailsDialog", level_body),
                               ("vipSkillPanel", "VIP Skill", "HideVipSkillDetails", skill_body)]:
        f = frame((760, 560), title, op, body, scale=1)
        # Scaled as a whole (hidden at scale 0, never deactivated) and placed beside its
        # list by the VIP manager.
        out.append(node(n, rect(size=(760, 560)), None, f["children"], scale=0))
        out[-1]["components"] = f["components"]
    out.append(panel("resetPanel", "Reset VIP Skills", "HideResetPanel", (860, 760),
                     [label("title", "Fresh Start", rect((0, 1), (1, 1), (0.5, 1), (0, -10), (-40, 70)),
                            52, INK, bold=True),
                      body_text("message", "Give back every VIP skill point?", -90, 130),
                      body_text("message2", "", -225, 110, 36),
                      button("reset", "ResetVipData", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20),
                                                           size=(480, 140)), "orange", None,
                             children=[label("label", "Reset", rect((0, 0), (0.55, 1), (0.5, 0.5), (0, 0), (-20, -24)),
                                             46, WHITE, bold=True, outline=3),
                                       node("icon", rect((0.55, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(70, 70)),
                                            {"image": sprite("icon/diamond", raycast=False)}),
                                       label("priceText", "50", rect((0.55, 0), (1, 1), (0, 0.5), (76, 0), (-86, -24)),
                                             46, WHITE, align="left", bold=True, outline=3)])],
                     fade_from_zero=True))
    out.append(bag_dialog("moneyBoxPanel", "Money Box", "HideMoneyBoxDialog", button_op="ReceiveMoneyBox"))
    out.append(bag_dialog("diamondBoxPanel", "Diamond Box", "HideDiamondBoxDialog", button_op="ReceiveDiamondBox"))
    out.append(bag_dialog("goodBoxPanel", "Equipment Box", "HideGoodBoxDialog", button_op="OpenGoodBox", caption="Open"))
    out.append(bag_dialog("fishBookPanel", "New Fish", "HideGetNewFishDialog", button_op="ReceiveNewFish"))
    out.append(bag_dialog("taskPanel", "Task", "HideTaskDialog", button_op="ReceiveTask"))
    # The wheel's income dialog: a smaller icon and a shorter message than the bag's dialogs,
    # to leave room for the multiplier's time left on a dark plate.
    out.append(panel("shopTurntableIncomePanel", "Income Boost", "HideShopTurntableIncomeDialog",
                     (880, 900), [
        icon_spot(y=-30, size=220),
        body_text("message", "", -262, 120),
        node("timePlate", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -416), size=(480, 70)),
             {"image": shape(TOP_PLATE, 38, raycast=False)},
             [label("timeText", "", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-40, -12)), 40,
                    GOLD, bold=True)]),
    ]))
    out.append(ads_gain_dialog())
    # The return face's dim lives in the sea dialog, under the face (experience_dismiss).
    # Flights over everything: the book that counts new stars, its star, the diamonds that fly
    # to the top bar. The book rests off the left edge; the star waits at the screen centre.
    fly_book = node("flyBook", rect((0, 0), pivot=(0.5, 0.5), pos=(-200, 450), size=(180, 180)),
                    None, [
        node("mask", stretch(), {"image": {"shape": "circle", "color": "#FFFFFF4D",
                                           "raycastTarget": False}}, scale=1.3),
        node("book", stretch(inset=20), {"image": sprite("ui/menu_book", raycast=False)}),
        label("starText", "0", rect((0.5, 0), pivot=(0.5, 1), size=(200, 60)), 44, WHITE,
              bold=True, outline=3)], active=False)
    star = node("star", rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 960), size=(120, 120)),
                {"image": dict(sprite("fx/star", raycast=False), color="#FFFFFF00")}, active=False)
    spots = [(-90, 40), (60, 90), (120, -30), (-20, -60), (-140, -40), (30, 10), (90, 150),
             (-70, 140), (150, 60), (-160, 90)]
    diamonds = node("diamonds", stretch(), None,
                    [node("diamond%d" % i, rect(pos=spot, size=(84, 84)),
                          {"image": sprite("icon/diamond", raycast=False)})
                     for i, spot in enumerate(spots)], active=False)
    out.append(node("effectsLayer", stretch(), None, [fly_book, star, diamonds]))
    out += challenge_layouts.panels(sys.modules[__name__])
    th = panel("treasureHuntPanel", "Treasure Hunt", "HideTreasureHuntPanel", (900, 1100),
               # The fragments found are laid on the map's picture, which reads the same in
               # every language.
               [node("map", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(600, 480)),
                     {"image": sprite("treasure/map", raycast=False)}, mirror=False),
                body_text("message", "", -520, 200),
                label("hint", "Find the map fragments in drifting bottles!",
                      rect((0, 0), (1, 0), (0.5, 0), (0, 190), (-40, 100)), 40, "#B8321F", bold=True),
                wide_button("details", "ShowTreasureDetailsPanel", 20, "Rewards", "orange")])
    out.append(th)
    out.append(treasure_details_panel())
    out.append(drifting_bottle_panel())
    out.append(panel("offlineRevenuePanel", "Welcome back!", "HideOfflineRevenueDialog",
                     (900, 1120), [
        body_text("message", "", -10, 90, 44),
        icon_spot(y=-110, size=220),
        body_text("timeText", "", -350, 70),
        body_text("moneyText", "$0", -425, 100, 60),
        body_text("secondMessage", "", -530, 110, 36),
        button("double", "DoubleOfflineRevenueData",
               rect((0.5, 0), pivot=(1, 0), pos=(-12, 20), size=(380, 140)), "green", "x2",
               caption_size=44),
        button("addTime", "ShowAddOfflineRevenueTime",
               rect((0.5, 0), pivot=(0, 0), pos=(12, 20), size=(380, 140)), "blue", "+ Time",
               caption_size=44),
    ], fade_from_zero=True))
    days = [node("day%d" % (i + 1), rect((0, 1), pivot=(0.5, 1),
                                         pos=(120 + (i % 4) * 210, -20 - (i // 4) * 330),
                                         size=(190, 300)),
                 {"image": shape("#FFE3A8", 24, raycast=False)},
                 [label("title", "Day %d" % (i + 1), rect((0.5, 1), pivot=(0.5, 1), pos=(0, -8),
                                                          size=(180, 60)), 40, INK, bold=True),
                  node("icon", rect(pos=(0, -10), size=(120, 120)),
                       {"image": sprite("icon/diamond", raycast=False)}),
                  label("num", "", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(180, 60)), 40,
                        INK, bold=True)])
            for i in range(7)]
    out.append(panel("signInPanel", "Daily Gifts", "HideSignInDialog", (920, 1100),
                     [node("signInContent", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 700)), None,
                           days),
                      wide_button("signIn", "SignIn", 20, "Claim")]))
    out.append(panel("dailyTaskPanel", "Daily Tasks", "HideDailyTaskDialog", (920, 1200),
                     [scroll("dailyTaskScroll", "dailyTaskContent", stretch())]))
    out += story_layers()
    out.append(guide_panel())
    # Asked by the back button on the main screen; over every panel but the white flash.
    out.append(panel("leaveGamePanel", "Leave the game?", "HideLeaveGamePanel", (860, 640),
                     [body_text("message", "Your crew keeps fishing while you are away.", -40, 200),
                      wide_button("leave", "LeaveGame", 20, "Leave", colour="orange")]))
    out.append(node("whiteLight", stretch(), {"image": shape("#FFFFFF00", raycast=False)},
                    active=False))
    return out


# --- the opening story and the hints ---------------------------------------------------------
def npc_boat():
    """The visitor's boat of the story after the first task: a layer like "boats", waiting
    one canvas width to the left; the story drives the layer in and out."""
    boat = node("boat", rect((0, 0), pivot=(0.5, 0.5), pos=(330, HORIZON + BOAT_RISE - 20), size=(440, 240)),
                {"image": dict(sprite("boat/boat_04", raycast=False), flipX=True)},
                [node("waves", rect(pos=(0, -56), size=(420, 64)),
                      {"image": sprite("sea/wave", raycast=False)})])
    return node("npcBoat", rect((0, 0), (1, 1), (0, 0), (-1100, 0), (0, 0)), None, [boat])


def dialogue_box(name, character, character_x):
    """A story speaker: the box waits below the screen (anchored y -232) with the portrait
    tucked under it (-446); the story slides both up and types the line into "text"."""
    box = node("box", rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, -232), size=(1000, 400)),
               {"image": shape(FRAME, 44, raycast=False)}, [
        node("character", rect((character_x, 1), pivot=(0.5, 0), pos=(0, -446), size=(280, 280)),
             {"image": sprite(character, raycast=False)}),
        node("face", stretch(inset=8), {"image": shape(CREAM, 38, raycast=False)}),
        # Not best fit: a typed line must not change size as it grows.
        node("text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 10), (-90, -110)),
             {"text": dict(text("", 40, INK, align="left", best_fit=False), wrap=True,
                           verticalAlign="top")}),
        node("arrow", rect((1, 0), pivot=(0.5, 0.5), pos=(-60, 50), size=(64, 64)),
             {"image": sprite("ui/arrow_right", raycast=False)}, rotation=-90, active=False),
    ])
    return node(name, stretch(), None, [box], active=False)


def story_layers():
    """The mask under the story (the tap target that moves a dialogue on) and the story layer.
    The story layer's children are found by index: 0 the intro, 1 the player's box, 2 the
    catch-a-fish hint, 3 the visitor's box."""
    mask = node("storyMask", stretch(), {"image": shape(DIM + "00"),
                                         "button": {"operation": "NextStory", "pressedScale": 1}},
                active=False)
    intro = node("storyIntro", stretch(), {"image": shape("#0B1A2A"), "canvasGroup": {"alpha": 0}}, [
        node("body", rect(size=(920, 1100)),
             {"text": dict(text("", 52, WHITE, best_fit=False), wrap=True, lineSpacing=1.25)}),
        button("skipBtn", "QuickBackground",
               rect((1, 1), pivot=(1, 1), pos=(-40, -60), size=(260, 120)), "gray", "Skip",
               caption_size=46),
    ], active=False)
    fish_hint = node("fishGuide", stretch(), None, [
        node("hand", rect((0, 0), pivot=(0.5, 1), pos=(380, 1020), size=(160, 200)),
             {"image": sprite("story/hand", raycast=False)}),
        node("messageBg", rect((0, 0), pivot=(0.5, 0.5), pos=(540, 1250), size=(740, 130)),
             {"image": shape("#0B2740CC", 40, raycast=False)},
             [label("message", "", stretch(inset=14), 46, WHITE, bold=True, outline=3)]),
    ], active=False)
    story = node("storyContent", stretch(), None, [
        intro,
        dialogue_box("myDialogue", "story/captain", 0.2),
        fish_hint,
        dialogue_box("npcDialogue", "crew/member_01", 0.8),
    ])
    return [mask, story]


def guide_hint(name, messages=1, tap_op=None):
    """One hint: a shade over the whole screen, its message(s) and a pointing hand. The hint
    lifts the widget it points at over the shade while it shows, and places the message and
    the hand beside it. With tap_op a tap on the shade dismisses the hint."""
    comps = {"image": shape(DIM + "99")}
    if tap_op:
        comps["button"] = {"operation": tap_op, "pressedScale": 1}
    if messages == 0:
        message = None
    elif messages == 1:
        lines = [label("message", "", rect(size=(900, 150)), 48, WHITE, bold=True, outline=4)]
        message = node("messageBox", rect((0, 0), pivot=(0.5, 0.5), pos=(540, 1200),
                                          size=(940, 170)),
                       {"image": shape("#0B2740E6", 40, raycast=False)}, lines)
    else:
        lines = [label("message%d" % i, "", rect(pos=(0, 90 - i * 90), size=(900, 84)),
                       52 if i == 0 else 44, GOLD if i == 0 else WHITE, bold=True, outline=4)
                 for i in range(messages)]
        message = node("message", rect((0, 0), pivot=(0.5, 0.5), pos=(540, 1200),
                                       size=(940, 90 * messages + 40)),
                       {"image": shape("#0B2740E6", 40, raycast=False)}, lines)
    hand = node("hand", rect((0, 0), pivot=(0.5, 1), pos=(540, 800), size=(140, 175)),
                {"image": sprite("story/hand", raycast=False)})
    return node(name, stretch(), comps, [m for m in (message, hand) if m], active=False)


def guide_panel():
    """The hint layer over every panel."""
    return node("guidePanel", stretch(), None, [
        guide_hint("quickUpgradePanel", messages=3),
        guide_hint("taskGuidePanel", messages=0),
        guide_hint("shopGuidePanel"),
        guide_hint("goNextSeaPanel"),
        guide_hint("fishExperiencePanel"),
        guide_hint("getNewMemberGuidePanel", messages=2),
        guide_hint("collectFishExperiencePanel", tap_op="HideCollectFishExperienceGuide"),
    ])


def draw_over(ps, name, below):
    """The panels with `name` moved to just after `below`, so it draws over it."""
    moved = [p for p in ps if p["name"] == name]
    rest = [p for p in ps if p["name"] != name]
    at = [p["name"] for p in rest].index(below) + 1
    return rest[:at] + moved + rest[at:]


def main():
    hud = {"uiTop": ui_top(), "uiBottom": ui_bottom(), "uiLeft": ui_left(), "uiRight": ui_right()}
    write("world/gameCanvas.json", world())
    for name, tree in hud.items():
        write("hud/%s.json" % name, tree)
    includes = [{"include": "world/gameCanvas.json"}]
    ps = panels()
    # The flights draw over every panel (diamonds fly out of the dialogs), under the white flash.
    effects = [p for p in ps if p["name"] == "effectsLayer"]
    ps = [p for p in ps if p["name"] != "effectsLayer"]
    ps.insert(len(ps) - 1, effects[0])
    # A panel opened from another draws over it: the unlocked crew member comes out of the
    # new-member offer; the box opening out of the shop, the equipment box dialog and the
    # treasure's rewards, so it goes over every ordinary panel.
    ps = draw_over(ps, "unlockMemberPanel", "getNewMemberPanel")
    ps = draw_over(ps, "openBoxPanel", "dailyTaskPanel")
    # Draw order: the sliding sheets under the HUD (the top bar stays over them), the HUD,
    # then every other panel over it.
    for p in ps[:2]:
        write("panels/%s.json" % p["name"], p)
        includes.append({"include": "panels/%s.json" % p["name"]})
    for name in ["uiBottom", "uiLeft", "uiRight", "uiTop"]:
        includes.append({"include": "hud/%s.json" % name})
    # Holds the VIP button while the left menu is away (the shop is open).
    includes.append(node("vipContent", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 260),
                                            size=(200, 700))))
    for p in ps[2:]:
        write("panels/%s.json" % p["name"], p)
        includes.append({"include": "panels/%s.json" % p["name"]})
    write("main.json", {"name": "mainScreen", "rect": stretch(pivot=(0, 0)), "children": includes})


if __name__ == "__main__":
    main()
