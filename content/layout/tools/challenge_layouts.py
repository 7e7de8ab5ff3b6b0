"""The timed challenge's screens: the invitation, the progress bar under the top bar and the
victory, failure and blind-box panels. Called by make_layouts.py, which passes itself as `h`
for the shared helpers (rect, node, label, button, ...).

The result panels have no frame: a dimming background (what fades) and a content node whose
parts fade and grow in one after another. Buttons that fade carry a canvas group so the whole
button, caption and all, fades together.
"""


def faded(n):
    """Marks a node to fade as a whole: it starts at alpha 0."""
    n.setdefault("components", {})["canvasGroup"] = {"alpha": 0}
    return n


def progress(h):
    """The running challenge's bar: the time left, the catch against the target, and the point
    the challenge effects fly to."""
    plate = "#B8321FE8"
    # Narrow enough to clear the left menu's VIP button below the top bar.
    return h.node("challengeProgress", h.rect((0.5, 0), pivot=(0.5, 1), pos=(0, -16),
                                               size=(640, 124)),
                  {"image": h.shape(plate, 44, raycast=False)}, [
        h.node("icon", h.rect((0, 0.5), pivot=(0.5, 0.5), pos=(62, 0), size=(96, 96)),
               {"image": h.sprite("ui/menu_challenge", raycast=False)}),
        h.label("timeText", "00:05:00", h.rect((0, 0.5), pivot=(0, 0.5), pos=(118, 0),
                                                size=(220, 90)),
                44, h.WHITE, bold=True, outline=3),
        h.node("bar", h.rect((0, 0.5), (1, 0.5), (0, 0.5), (350, 0), (-376, 68)),
               {"image": h.shape("#5A1A10", 34, raycast=False)}, [
            h.node("fill", h.stretch(inset=7),
                   {"image": dict(h.shape(h.GOLD, 28, raycast=False),
                                  fill={"method": "horizontal", "amount": 0})}),
            h.label("progressText", "0/0", h.stretch(), 42, h.WHITE, bold=True, outline=3),
            h.node("effectTarget", h.rect((0.5, 0.5), pivot=(0.5, 0.5), size=(10, 10))),
        ]),
    ], active=False)


def invitation(h):
    """The offer: what to catch, what is at stake, decline or join for the stake."""
    def top(name, s, y, height, size, bold=False, colour=h.INK):
        return h.node(name, h.rect((0, 1), (1, 1), (0.5, 1), (0, y), (-20, height)),
                      {"text": dict(h.text(s, size, colour, bold=bold), wrap=True)})

    def stake(name, x, colour):
        return h.node(name, h.rect((0.5, 1), pivot=(0.5, 1), pos=(x, -408), size=(330, 92)),
                      {"image": h.shape(colour, 26, raycast=False)}, [
            h.label("label", "", h.rect((0, 0.5), pivot=(0, 0.5), pos=(18, 0), size=(170, 80)),
                    38, h.WHITE, bold=True, outline=3),
            h.node("icon", h.rect((1, 0.5), pivot=(0.5, 0.5), pos=(-110, 0), size=(64, 64)),
                   {"image": h.sprite("icon/diamond", raycast=False)}),
            h.label("num", "0", h.rect((1, 0.5), pivot=(0, 0.5), pos=(-72, 0), size=(64, 80)),
                    42, h.WHITE, align="left", bold=True, outline=3),
        ])

    accept = h.button("accept", "AcceptTheChallenge",
                      h.rect((0.5, 0), pivot=(0, 0), pos=(10, 10), size=(330, 140)), "green",
                      None, children=[
        h.label("label", "", h.rect((0, 0.5), pivot=(0, 0.5), pos=(18, 0), size=(180, 100)),
                44, h.WHITE, bold=True, outline=3),
        h.node("icon", h.rect((1, 0.5), pivot=(0.5, 0.5), pos=(-100, 0), size=(60, 60)),
               {"image": h.sprite("icon/diamond", raycast=False)}),
        h.label("num", "5", h.rect((1, 0.5), pivot=(0, 0.5), pos=(-66, 0), size=(56, 90)),
                46, h.WHITE, align="left", bold=True, outline=3),
    ])
    decline = h.button("decline", "HideChallengeDialog",
                       h.rect((0.5, 0), pivot=(1, 0), pos=(-10, 10), size=(330, 140)), "gray",
                       "No Thanks", caption_size=42)
    body = [
        h.node("icon", h.rect((0.5, 1), pivot=(0.5, 1), pos=(0, -6), size=(150, 150)),
               {"image": h.sprite("ui/menu_challenge", raycast=False)}),
        top("message", "", -162, 62, 42, bold=True),
        top("message2", "", -226, 112, 36),
        top("message3", "", -346, 56, 34, bold=True, colour="#B8321F"),
        stake("victory", -172, h.BTN["green"]),
        stake("failure", 172, h.BTN["red"]),
        decline, accept,
    ]
    return h.panel("challengePanel", "Fishing Challenge", None, (760, 860), body)


def victory(h):
    light = h.node("light", h.rect(pos=(0, 80), size=(520, 520)), None, [
        h.node("glow", h.stretch(), {"image": h.sprite("fx/light", raycast=False)}),
        h.node("icon", h.rect(pos=(0, 20), size=(220, 220)),
               {"image": h.sprite("icon/diamond", raycast=False)}),
        h.label("num", "x10", h.rect(pos=(0, -170), size=(400, 110)), 84, h.GOLD, bold=True,
                outline=5),
        h.node("leftOrnament", h.rect((0, 0.5), pivot=(0.5, 0.5), pos=(-150, -100),
                                      size=(110, 110)),
               {"image": h.sprite("fx/star", raycast=False)}),
        h.node("rightOrnament", h.rect((1, 0.5), pivot=(0.5, 0.5), pos=(150, -100),
                                       size=(110, 110)),
               {"image": h.sprite("fx/star", raycast=False)}),
    ])
    content = h.node("content", h.rect(size=(1000, 1400)), None, [
        h.label("title", "Victory!", h.rect(pos=(0, 540), size=(980, 170)), 96, h.GOLD,
                bold=True, outline=6),
        h.node("message", h.rect(pos=(0, 410), size=(900, 110)),
               {"text": dict(h.text("", 44, h.WHITE, bold=True, outline=3), wrap=True)}),
        light,
        faded(h.button("double", "DoubleChallengeReward",
                       h.rect(pos=(0, -330), size=(600, 150)), "orange", "Try Your Luck",
                       caption_size=48)),
        h.node("doubleMessage", h.rect(pos=(0, -460), size=(900, 110)),
               {"text": dict(h.text("", 36, h.WHITE, outline=2), wrap=True)}),
        faded(h.button("receive", "HideChallengeVictoryPanel",
                       h.rect(pos=(0, -610), size=(440, 130)), "green", "Claim",
                       caption_size=46)),
    ])
    return h.node("challengeVictoryPanel", h.stretch(), {"image": h.shape(h.DIM + "00")},
                  [content], active=False)


def failure(h):
    content = h.node("content", h.rect(size=(1000, 1400)), None, [
        h.label("title", "Time's Up!", h.rect(pos=(0, 185), size=(980, 170)), 100, "#FF6A5E",
                bold=True, outline=6),
        h.node("message", h.rect(pos=(0, 20), size=(900, 130)),
               {"text": dict(h.text("", 44, h.WHITE, bold=True, outline=3), wrap=True)}),
        h.node("message2", h.rect(pos=(0, -110), size=(900, 110)),
               {"text": dict(h.text("", 40, h.GOLD, bold=True, outline=3), wrap=True)}),
        faded(h.button("continue", "LookAdsContinueToChallenge",
                       h.rect(pos=(0, -300), size=(600, 150)), "green", "Keep Going",
                       caption_size=48)),
        faded(h.button("leave", "HideChallengeFailurePanel",
                       h.rect(pos=(0, -470), size=(440, 130)), "gray", "Leave",
                       caption_size=46)),
    ])
    return h.node("challengeFailurePanel", h.stretch(), {"image": h.shape(h.DIM + "00")},
                  [content], active=False)


def blind_boxes(h):
    boxes = []
    for i in range(4):
        boxes.append(h.node("box%d" % i, h.rect(pos=(-390 + 260 * i, 0), size=(240, 360)), None, [
            h.node("light", h.rect(pos=(0, 30), size=(340, 340)),
                   {"image": h.sprite("fx/light", raycast=False)}, active=False),
            h.node("icon", h.rect(pos=(0, 40), size=(230, 230)),
                   {"image": h.sprite("box/box_2"),
                    "button": {"operation": "BlindBoxItemOnClickListener(%d)" % i}}, scale=0),
            h.label("num", "x0", h.rect(pos=(0, -130), size=(240, 90)), 58, h.GOLD, bold=True,
                    outline=4),
        ]))
    content = h.node("content", h.rect(size=(1040, 1400)), None, [
        h.label("title", "Pick a Box", h.rect(pos=(0, 420), size=(1000, 160)), 88, h.GOLD,
                bold=True, outline=6),
        h.label("title2", "Your Prize", h.rect(pos=(0, 420), size=(1000, 160)), 88, h.GOLD,
                bold=True, outline=6),
        h.node("boxes", h.rect(pos=(0, 40), size=(1040, 360)), None, boxes),
        faded(h.button("receive", "ReceiveBlindBoxReward", h.rect(pos=(0, -330), size=(480, 150)),
                       "green", "Claim", caption_size=48)),
    ])
    content["children"][1]["active"] = False
    content["children"][3]["active"] = False
    return h.node("blindBoxPanel", h.stretch(), {"image": h.shape(h.DIM + "00")}, [content],
                  active=False)


def panels(h):
    """The invitation and the three result panels, in drawing order."""
    return [invitation(h), victory(h), failure(h), blind_boxes(h)]
