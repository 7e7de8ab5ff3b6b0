"""Writes content/gamedata.json and content/scene.json from economy.py.

    python3 tools/content-gen/gen.py        # rewrite both files
    python3 tools/content-gen/curve.py      # then print the progress curve

The committed JSON is what the game reads; this script is how it was made. Hand
edits to the JSON are fine, but the next run of this script replaces them.
"""

import json
import math
import os

import economy as eco
from model import play

UNITS = [("Zero", 0), ("Mil", 6), ("Bil", 9), ("Tri", 12), ("Qua", 15), ("Qui", 18),
         ("Sex", 21), ("Sep", 24), ("Oct", 27), ("Non", 30), ("Dec", 33)]
KINDS = ["FishValue", "FishNum", "IdleFishingSpeed", "IdleFishingMax", "FishingProbability",
         "AfterLeaving", "PackageValue", "PremiumFishProbability", "ShoalOfFishScale",
         "AllIncomeAdd", "AddMoneyPerSecond", "ReduceShoalOfFishSpawningTime", "AddBossDamage",
         "AddBossCirtProbability", "FishingExperience", "ReduceBoatUpgradeCost",
         "ReduceDeepWaterCost", "LeaveTime", "ReduceBoatUpgrade", "ShoalOfFishSizeDouble",
         "ReduceShoalOfFishSizeDoubleFishNum", "AddBigFishChance", "AddBigFishValue",
         "IdleFishingDouble", "AllEarningsDouble", "ShoalOfFishNumDouble",
         "FishingExperienceDouble"]
VALUE_UNITS = ["Percentage", "Value", "Double", "Multiple", "Time"]
TASK_TITLES = ["FishingTimeNow", "QuickLearnMan", "GoToBetterSea", "LuckyDay", "Upgrade",
               "BecomeAMaster", "TheMoreTheBetter", "Stars", "TheHigherTheBetter", "RotateTime"]
TASK_TYPES = ["FishingNum", "UpgradeBoatSkill", "Sea", "Turntable", "UpgradeBoat",
              "CollectFishingExperience", "GoThreeSea", "HadMember", "FishingExperience",
              "CollectStars", "MemberLevel", "UpgradeBoatLevel"]

def round_sig(x, digits=3):
    if x <= 0:
        return 0
    exp = math.floor(math.log10(x)) - digits + 1
    return round(x / 10 ** exp) * 10 ** exp


def spend(amount, whole=False):
    """A money amount as the game's float value and unit. whole=True keeps the value
    a whole number, for the prices whose fraction the game drops when paying."""
    amount = round_sig(amount)
    name, exp = UNITS[0]
    floor = 100 if whole else 1
    for unit_name, unit_exp in UNITS:
        if amount / 10 ** unit_exp >= floor:
            name, exp = unit_name, unit_exp
    value = amount / 10 ** exp
    # Through the shortest decimal text, so 28.2 is written and not 28.200000000000003.
    value = float(round(value)) if whole else float(f"{value:.3g}")
    return {"value": value, "unit": [u for u, _ in UNITS].index(name)}


def entry(describe, kind, unit, value):
    return {"describe": describe, "skillType": KINDS.index(kind),
            "unit": VALUE_UNITS.index(unit), "value": value}


UNPRICED = {"value": float("inf"), "unit": 0}
LEAST_SEA_PRICE = 1000


class Pricer:
    """Prices the content while the model player makes its first run (model.py)."""

    def __init__(self, game, scene):
        self.game = game
        self.scene = scene

    def sea_reached(self, player):
        player.fish_experience = eco.EXPECTED_FISH_EXPERIENCE[player.point - 1]

    def boat_level_reached(self, player, level):
        income = player.income()[0]
        boat = self.game["boatData"]
        if level < boat["boatMaxLevel"]:
            seconds = eco.BOAT_PRICE_SECONDS[level - 1]
            boat["moneySpend"][level - 1] = spend(seconds * income, whole=True)
        for p in (2 * level - 2, 2 * level - 1):
            _, _, _, _, max_level, seconds, growth = eco.BOAT_SKILLS[p]
            boat["boatSkills"][p]["moneySpend"] = [
                spend(seconds * income * growth ** k, whole=True) for k in range(max_level)]

    def sea_paid(self, player, savings):
        factor = 9 - player.totals()[16]
        # The sea progress bar wants prices of four digits or more, even with the
        # largest deep-water discount (9 less at most 2.6), with room for rounding.
        listed = max(savings / factor, LEAST_SEA_PRICE / (9 - 2.6) * 1.02)
        self.scene["spends"][player.point] = spend(listed)


def boat_data():
    boat_prices = [dict(UNPRICED) for _ in range(eco.BOAT_MAX_LEVEL - 1)]
    skills = []
    for name, kind, unit, value, max_level, _, _ in eco.BOAT_SKILLS:
        prices = [dict(UNPRICED) for _ in range(max_level)]
        skills.append({"skillName": name, "level": 0, "maxLevel": max_level,
                       "skill": [entry(name, kind, unit, value)], "moneySpend": prices})
    addition = {name[0].lower() + name[1:]: 0.0 for name in KINDS}
    return {"boatLevel": 1, "boatMaxLevel": eco.BOAT_MAX_LEVEL, "moneySpend": boat_prices,
            "boatSkills": skills, "addition": addition}


# Crew: (name, sea point that unlocks them, skill entries). Entries count once per
# member level; money kinds scale catches by (value x level + 1)% + 1.
MEMBERS = [
    ("Old Salt", 1, [("Offline hours", "LeaveTime", "Time", 1),
                     ("Catch value", "FishValue", "Percentage", 10)]),
    ("Deckhand", 2, [("Angler speed", "IdleFishingSpeed", "Percentage", 8),
                     ("All income", "AllIncomeAdd", "Percentage", 5)]),
    ("Lookout", 3, [("More fish", "FishNum", "Percentage", 8),
                    ("Catch value", "FishValue", "Percentage", 10)]),
    ("Net Mender", 4, [("Shoal size", "ShoalOfFishScale", "Value", 10),
                       ("Money boxes", "PackageValue", "Percentage", 20)]),
    ("Cook", 5, [("Away earnings", "AfterLeaving", "Percentage", 20),
                 ("Offline hours", "LeaveTime", "Time", 0.5)]),
    ("Harpooner", 7, [("Boss damage", "AddBossDamage", "Percentage", 20),
                      ("Boss value", "AddBigFishValue", "Percentage", 20)]),
    ("Navigator", 9, [("Fish experience", "FishingExperience", "Percentage", 5),
                      ("All income", "AllIncomeAdd", "Percentage", 8)]),
    ("Sea Legend", 11, [("All earnings", "AllEarningsDouble", "Double", 0.3),
                        ("Catch value", "FishValue", "Percentage", 15)]),
]
HIRE_PRICES = [0, 20, 40, 70, 110, 160, 230, 320]
MEMBER_LEVEL_PRICES = [5, 7, 10, 15, 22, 32, 46, 66, 95]


def members_data():
    members = []
    for i, (name, deep, skills) in enumerate(MEMBERS):
        scale = 1 + 0.25 * i
        members.append({
            "name": name, "level": 0, "maxLevel": 10,
            "upgradeNeed": [int(round(p * scale)) for p in MEMBER_LEVEL_PRICES],
            "isHave": False, "unlock": i == 0, "deepWaterLevel": deep,
            "memberSkills": [entry(*s) for s in skills]})
    return {"membersNum": 0, "moneyList": HIRE_PRICES, "buyMemberIndex": [],
            "memberData": members}


# Goods: four per quality, picture index = list index (the box opening draws
# ordinary goods from 0-3, superior from 4-7, epic from 8-11).
GOODS = [
    ("Bamboo Rod", [("Catch value", "FishValue", "Percentage", 5)]),
    ("Simple Reel", [("Angler speed", "IdleFishingSpeed", "Percentage", 5)]),
    ("Iron Hook", [("More fish", "FishNum", "Percentage", 4)]),
    ("Cork Float", [("Away earnings", "AfterLeaving", "Percentage", 10)]),
    ("Carbon Rod", [("Catch value", "FishValue", "Percentage", 10)]),
    ("Wide Net", [("Shoal size", "ShoalOfFishScale", "Value", 8)]),
    ("Lucky Lure", [("Money boxes", "PackageValue", "Percentage", 15),
                    ("All income", "AllIncomeAdd", "Percentage", 3)]),
    ("Sea Boots", [("Offline hours", "LeaveTime", "Time", 0.5)]),
    ("Golden Rod", [("Catch value", "FishValue", "Percentage", 20),
                    ("All income", "AllIncomeAdd", "Percentage", 5)]),
    ("Storm Harpoon", [("Boss damage", "AddBossDamage", "Percentage", 30),
                       ("Boss value", "AddBigFishValue", "Percentage", 30)]),
    ("Captain's Hat", [("Fish experience", "FishingExperience", "Percentage", 5),
                       ("Angler catch", "IdleFishingMax", "Value", 0.3)]),
    ("Abyss Compass", [("Fresh catch", "PremiumFishProbability", "Value", 0.2),
                       ("More fish", "FishNum", "Percentage", 8)]),
]


def goods_data():
    goods = []
    for i, (title, skills) in enumerate(GOODS):
        goods.append({"title": title, "quality": i // 4, "level": 0, "maxLevel": 10, "num": 0,
                      "picIndex": i, "isEquipment": False,
                      "skills": [entry(*s) for s in skills]})
    return {"goodsList": goods}


# VIP: one reward per level and a tree of five rows of three, each skill needing the
# one above it. VIP entries act only through the totals, so no money kinds here.
VIP_LEVELS = [
    (1, "Keen Start", [("More fish", "FishNum", "Percentage", 10)]),
    (2, "Long Nights", [("Offline hours", "LeaveTime", "Time", 2)]),
    (3, "Tip Jar", [("Money per second", "AddMoneyPerSecond", "Value", 20)]),
    (4, "Swift Crew", [("Angler speed", "IdleFishingSpeed", "Percentage", 20)]),
    (5, "Great Shoals", [("Shoal size", "ShoalOfFishNumDouble", "Double", 2)]),
    (6, "Old Wisdom", [("Fish experience", "FishingExperience", "Percentage", 10)]),
    (7, "Shoal Bell", [("Shoal time", "ReduceShoalOfFishSpawningTime", "Percentage", 20)]),
    (8, "Sharp Eye", [("Critical hit", "AddBossCirtProbability", "Percentage", 10)]),
    (9, "Twin Reels", [("Angler speed", "IdleFishingDouble", "Double", 2)]),
    (10, "Sea Sage", [("Fish experience", "FishingExperienceDouble", "Double", 2),
                      ("Offline hours", "LeaveTime", "Time", 2)]),
]
VIP_TREE = [
    [("More Fish", "FishNum", "Percentage", 10, 5, 1),
     ("Fast Anglers", "IdleFishingSpeed", "Percentage", 10, 5, 1),
     ("Long Rest", "LeaveTime", "Time", 1, 5, 1)],
    [("Big Shoals", "ShoalOfFishScale", "Value", 20, 5, 1),
     ("Sure Hands", "FishingProbability", "Percentage", 5, 5, 1),
     ("Pocket Money", "AddMoneyPerSecond", "Value", 5, 5, 1)],
    [("Shoal Call", "ReduceShoalOfFishSpawningTime", "Percentage", 10, 5, 2),
     ("Heavy Haul", "IdleFishingMax", "Value", 0.5, 4, 2),
     ("Strong Arm", "AddBossDamage", "Percentage", 25, 5, 2)],
    [("Sea Lore", "FishingExperience", "Percentage", 10, 5, 2),
     ("Boat Deals", "ReduceBoatUpgradeCost", "Percentage", 2, 5, 2),
     ("Skill Deals", "ReduceBoatUpgrade", "Percentage", 2, 5, 2)],
    [("Combo Heart", "ShoalOfFishSizeDouble", "Value", 2, 3, 3),
     ("Sea Charts", "ReduceDeepWaterCost", "Value", 0.2, 3, 3),
     ("Deep Memory", "FishingExperienceDouble", "Double", 2, 1, 3)],
]


def vip_data():
    levels = [{"describe": name, "needVipLevel": need, "name": name,
               "skills": [entry(*s) for s in skills]} for need, name, skills in VIP_LEVELS]
    rows = []
    pic = 0
    for i, row in enumerate(VIP_TREE):
        skills = []
        for j, (name, kind, unit, value, max_level, need) in enumerate(row):
            skills.append({"skillName": name, "picIndex": pic, "skillLevel": 0,
                           "maxLevel": max_level,
                           "prepositionSkillIndex1": i - 1 if i > 0 else -1,
                           "prepositionSkillIndex2": j if i > 0 else -1,
                           "upgradeNeed": need, "skillData": entry(name, kind, unit, value)})
            pic += 1
        rows.append({"describe": f"row {i + 1}", "vipSkillsData": skills})
    return {"vipLevel": 0, "experienceValue": 0, "skillsCount": 0,
            "upgradeNeedExperienceValue": 100, "vipLevelSkillsList": levels,
            "vipSkillsDataContent": rows}


FISH = [("Sardine", 0.1), ("Clownfish", 0.25), ("Pufferfish", 1.2), ("Angelfish", 1.5),
        ("Swordfish", 90), ("Tuna", 250), ("Octopus", 15), ("Manta Ray", 900),
        ("Lionfish", 1.3), ("Anglerfish", 40), ("Jellyfish", 2), ("Shark", 600)]
BOSSES = [("Giant Crab", 20), ("Great Turtle", 300), ("Hammerhead Shark", 450),
          ("Giant Squid", 500), ("Sea Serpent", 800), ("Humpback Whale", 30000),
          ("Electric Eel King", 60), ("Giant Manta", 2000), ("Golden Marlin", 700),
          ("Abyss Angler King", 150), ("Kraken", 5000), ("Leviathan", 50000)]


def book_entry(name, value, weight, stars):
    s = spend(value)
    return {"fishName": name, "fishIntroduce": f"{name} of the deep.", "value": s["value"],
            "unit": s["unit"], "weight": float(weight), "stars": stars,
            "isUnlock": False, "isGet": False}


def book_data():
    return {"fishExperience": 0, "bookStars": 0,
            "ordinaryFishBookData": [book_entry(n, eco.FISH_VALUE[i], w, eco.FISH_STARS[i])
                                     for i, (n, w) in enumerate(FISH)],
            "bossFishBookData": [book_entry(n, eco.BOSS_VALUE[i], w, eco.BOSS_STARS[i])
                                 for i, (n, w) in enumerate(BOSSES)]}


# The main task chain: (title, kind, goal, diamonds). Task 0 is a first catch; the
# reward of task 5 starts the fish-experience story, which sends the player back to
# the first sea, so task 6 is that return. Only task 3 asks for a wheel spin: the
# first spin is free and every later one costs an ad, so a later spin task would
# stop the chain for a player who never watches one.
TASKS = [
    ("FishingTimeNow", "FishingNum", 10, 5),
    ("QuickLearnMan", "UpgradeBoatSkill", 3, 5),
    ("Upgrade", "UpgradeBoat", 1, 5),
    ("LuckyDay", "Turntable", 1, 5),
    ("GoToBetterSea", "Sea", 1, 10),
    ("TheMoreTheBetter", "FishingNum", 300, 10),
    ("BecomeAMaster", "CollectFishingExperience", 1, 15),
    ("Stars", "CollectStars", 5, 10),
    ("QuickLearnMan", "HadMember", 2, 15),
    ("TheHigherTheBetter", "UpgradeBoatLevel", 3, 10),
    ("GoToBetterSea", "GoThreeSea", 1, 10),
    ("TheHigherTheBetter", "MemberLevel", 3, 15),
    ("Upgrade", "UpgradeBoatSkill", 25, 10),
    ("Upgrade", "UpgradeBoatSkill", 15, 15),
    ("TheMoreTheBetter", "FishingNum", 500, 15),
    ("Stars", "CollectStars", 15, 20),
    ("TheHigherTheBetter", "UpgradeBoatLevel", 5, 20),
    ("BecomeAMaster", "FishingExperience", 130, 20),
    ("QuickLearnMan", "HadMember", 3, 20),
    ("GoToBetterSea", "Sea", 1, 15),
    ("Upgrade", "UpgradeBoat", 2, 20),
    ("TheHigherTheBetter", "MemberLevel", 5, 25),
    ("Stars", "CollectStars", 30, 25),
    ("TheMoreTheBetter", "FishingNum", 1500, 25),
    ("TheHigherTheBetter", "UpgradeBoatLevel", 7, 30),
    ("TheMoreTheBetter", "FishingNum", 3000, 20),
    ("BecomeAMaster", "FishingExperience", 200, 30),
    ("QuickLearnMan", "HadMember", 5, 30),
    ("Stars", "CollectStars", 50, 35),
    ("TheHigherTheBetter", "UpgradeBoatLevel", 9, 40),
    ("TheHigherTheBetter", "MemberLevel", 8, 40),
    ("TheHigherTheBetter", "UpgradeBoatLevel", 11, 60),
]


def task_data():
    return {"index": 0, "task": [
        {"number": str(i + 1), "titleType": TASK_TITLES.index(title),
         "taskType": TASK_TYPES.index(kind), "targetNum": goal, "rewardDiamondsNum": reward,
         "isLook": False, "isFinish": False} for i, (title, kind, goal, reward) in enumerate(TASKS)]}


def game_data():
    return {
        "boatData": boat_data(),
        "membersData": members_data(),
        "goodsData": goods_data(),
        "vipData": vip_data(),
        # A new game's bag holds the main task, always at the top.
        "bagData": {"data": [{"type": 6, "openTime": 0, "fishBookType": 0, "bookIndex": 0,
                              "moneyValue": "", "incomeMultiple": 0, "memberIndex": 0,
                              "gainTakeEffect": False, "gainType": 0}]},
        "bookData": book_data(),
        "taskData": task_data(),
        "challengeData": {"isOpen": False, "isComplete": False, "isFailure": False,
                          "endTime": 0, "costDiamonds": 0, "failureDiamonds": 0,
                          "victoryDiamonds": 0, "targetFishNum": 0},
        # One fragment per sea point, in order, so the clue after a fragment names the
        # sea of the next one.
        "treasureData": {"haveFragmentNum": 0,
                         "fragmentMessageData": [{"description": f"fragment {p}", "seaIndex": p}
                                                 for p in range(1, eco.SEA_POINTS + 1)],
                         "isReceiveReward": False,
                         "reward": {"diamondsNum": 200, "boxNum": 1}},
    }


def color(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def lerp(a, b, t):
    return round(a + (b - a) * t, 4)


def sea_colours():
    # From a bright turquoise coast to the near-black blue of the abyss.
    stops = [(0.0, (0.33, 0.80, 0.86)), (0.35, (0.16, 0.58, 0.78)), (0.7, (0.09, 0.32, 0.58)),
             (1.0, (0.04, 0.09, 0.22))]
    colours = []
    for i in range(eco.SEA_POINTS):
        t = i / (eco.SEA_POINTS - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                u = (t - t0) / (t1 - t0)
                colours.append(color(*(lerp(c0[k], c1[k], u) for k in range(3))))
                break
    return colours


def scene_data():
    # Entry i is the way from sea point i + 1 on; entry 0 is never read. Priced by
    # the model run in main().
    spends = [{"value": 0.0, "unit": 0}] + [dict(UNPRICED) for _ in range(1, eco.SEA_POINTS)]
    return {
        "seasColor": sea_colours(),
        "spends": spends,
        "moneyBoxMultiple": [30, 40, 50, 60, 80, 100],
        "diamondsIndex": [1, 3, 5, 7],
        "boxNeedMoney": [20, 60, 200],
        "challengeFishTargetNum": [80, 100, 120, 150],
        "dailyTaskData": {"refreshTime": 0, "rewardGoldNum": 0, "data": [
            {"type": 0, "progress": 0, "targetNum": 300, "rewardNum": 5, "isReceive": False,
             "isFinish": False},
            {"type": 1, "progress": 0, "targetNum": 2, "rewardNum": 5, "isReceive": False,
             "isFinish": False},
            {"type": 2, "progress": 0, "targetNum": 10, "rewardNum": 5, "isReceive": False,
             "isFinish": False},
            {"type": 3, "progress": 0, "targetNum": 3, "rewardNum": 10, "isReceive": False,
             "isFinish": False}], "isReceiveReward": False, "isFinish": False},
        "signInData": {"index": 0, "signInTime": 0, "data": [
            {"dayMessage": "day 1", "type": 0, "num": 10, "index": 0, "isReceived": False},
            {"dayMessage": "day 2", "type": 1, "num": 2, "index": 0, "isReceived": False},
            {"dayMessage": "day 3", "type": 0, "num": 15, "index": 0, "isReceived": False},
            {"dayMessage": "day 4", "type": 1, "num": 1, "index": 4, "isReceived": False},
            {"dayMessage": "day 5", "type": 0, "num": 20, "index": 0, "isReceived": False},
            {"dayMessage": "day 6", "type": 1, "num": 2, "index": 6, "isReceived": False},
            {"dayMessage": "day 7", "type": 1, "num": 1, "index": 8, "isReceived": False}]},
        "colorRed": color(0.7926, 0.2, 0.2233),
        "colorWhite": color(1.0, 1.0, 1.0),
        # Title colours of the three equipment boxes (ordinary, rare, legend).
        "colors": [color(0.5882, 0.8117, 0.4705), color(0.1843, 0.6666, 0.9568),
                   color(0.4784, 0.2156, 0.6)],
        "wideningAngleValue": [round(1 - 0.05 * level, 4) for level in range(eco.BOAT_MAX_LEVEL)],
        "equipmentSlotCount": 4,
    }


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    content = os.path.join(os.path.dirname(__file__), "..", "..", "content")
    game, scene = game_data(), scene_data()
    play(game, scene, pricer=Pricer(game, scene))
    write(os.path.join(content, "gamedata.json"), game)
    write(os.path.join(content, "scene.json"), scene)


if __name__ == "__main__":
    main()
