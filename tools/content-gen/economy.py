"""The economy of Deep Reel in one place: fish values, prices and the income model.

gen.py turns these numbers into content/gamedata.json and content/scene.json;
curve.py plays a model player through them and prints the time to each sea point
and boat level. Every money amount here is a plain number of dollars; gen.py
writes it as a float value with a money unit the way the game reads it.
"""

SEA_POINTS = 12
BOAT_MAX_LEVEL = 11

# Base value of one fish at each sea point: x8 per sea, so the next sea pays
# about eight times as much per catch. Kept to round numbers a player can read.
FISH_VALUE = [20, 160, 1_200, 10_000, 80_000, 640_000, 5_200_000, 40_000_000, 320_000_000,
              2_600_000_000, 20_000_000_000, 160_000_000_000]

# A boss pays its value with every catch bonus, but its HP is 20 x its value and a
# hit deals max(10, fish experience) x 0.8 to 1.2, so its value has to stay on the
# scale of the fish experience a player has there, not on the scale of the fish: a
# player stroking across it lands about 60 hits in its 22 s, so a boss may carry at
# most 60 x 0.8 x max(10, EXPECTED_FISH_EXPERIENCE) / 20 (24 on the first run, 240
# after the first return, 312 and 408 later). tools/content-check holds every boss to
# that. Its worth is its stars: each multiplies every catch through the book factor.
BOSS_VALUE = [20, 22, 24, 110, 160, 230, 260, 285, 310, 340, 375, 405]

FISH_STARS = [1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3]
BOSS_STARS = [1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5]

# The pace: seconds a player spends at sea point p, the first time they reach it,
# before the way to p + 1 is paid. gen.py prices the sea points so that the model
# player meets these times; everything else is priced against the income the
# player has when it comes on offer.
# The first hour moves quickly (a new sea every few minutes while the player learns);
# from sea point 7 on a sea takes sittings, so sea point 12 is a goal for weeks.
SEA_STAY_SECONDS = [180, 300, 480, 150, 200, 300, 900, 3600, 7200, 9000, 10800]

# The fish experience a player has when they first reach sea point p: none on the
# first run, the story's gift of 100 after the first return (the sixth main task
# sends the player back around sea point 3), then what longer runs add. Together
# with the stars of the fish met so far it gives the catch factor that the prices
# of the deeper seas are made for.
EXPECTED_FISH_EXPERIENCE = [0, 0, 0, 100, 100, 100, 130, 130, 130, 170, 170, 170]

# Share of the income the model player puts aside for the next sea point; the rest
# buys boat levels and boat skills, cheapest first.
SEA_SAVING_SHARE = 0.5

# Price of boat level L -> L + 1 in seconds of the income at the moment level L is
# reached.
BOAT_PRICE_SECONDS = [60, 110, 170, 240, 320, 420, 540, 680, 840, 1000]

# Boat skills, two per boat level: (name, kind, unit, value per level, max level,
# price of the first level in seconds of income at its sea, growth per level).
# Kinds and units use the game's enumeration names.
BOAT_SKILLS = [
    ("Sharp Hooks", "FishValue", "Percentage", 10, 10, 6, 1.45),
    ("Busy Waters", "FishNum", "Percentage", 10, 10, 10, 1.45),
    ("Bigger Shoals", "ShoalOfFishScale", "Value", 10, 10, 12, 1.45),
    ("Quick Hands", "IdleFishingSpeed", "Percentage", 10, 10, 12, 1.45),
    ("Fine Bait", "FishValue", "Percentage", 15, 10, 14, 1.45),
    ("Shoal Scout", "ReduceShoalOfFishSpawningTime", "Percentage", 10, 10, 16, 1.45),
    ("Steady Line", "FishingProbability", "Percentage", 3, 10, 16, 1.45),
    ("Deep Nets", "IdleFishingMax", "Value", 0.2, 10, 18, 1.45),
    ("Lucky Charm", "AllIncomeAdd", "Percentage", 10, 10, 18, 1.45),
    ("Combo Master", "ShoalOfFishSizeDouble", "Value", 1, 5, 20, 1.8),
    ("Trade Deals", "ReduceBoatUpgradeCost", "Percentage", 2, 10, 20, 1.45),
    ("Fresh Catch", "PremiumFishProbability", "Value", 0.2, 10, 20, 1.45),
    ("Golden Scales", "FishValue", "Percentage", 20, 10, 22, 1.45),
    ("Harpoon", "AddBossDamage", "Percentage", 20, 10, 22, 1.45),
    ("Keen Eye", "AddBossCirtProbability", "Percentage", 3, 10, 24, 1.45),
    ("Tide Reader", "ReduceShoalOfFishSizeDoubleFishNum", "Value", 1, 4, 24, 2.0),
    ("Master Angler", "AllEarningsDouble", "Double", 1, 3, 30, 2.5),
    ("Trophy Hunter", "AddBigFishValue", "Percentage", 25, 10, 26, 1.45),
    ("Navigator", "ReduceDeepWaterCost", "Value", 0.2, 10, 28, 1.45),
    ("Shipwright", "ReduceBoatUpgrade", "Percentage", 2, 10, 28, 1.45),
    ("Legendary Rod", "FishValue", "Percentage", 30, 10, 30, 1.45),
    ("Auto Reel", "IdleFishingDouble", "Double", 2, 2, 40, 3.0),
]

# The player model behind the prices (see content/README.md).
SINGLE_CATCH_SHARE = 0.5   # share of single fish a playing player catches
SHOAL_CATCH_SHARE = 0.6    # share of a shoal caught in one sweep
SPAWN_PER_SECOND = 1.2     # createFishNumEveryTime
SHOAL_SIZE = 200           # shoalOfFishNum
SHOAL_PERIOD = 300.0       # shoalOfFishCreateTime, seconds
COMBO_STEP = 10            # shoalOfFishDoubleNum
COMBO_MAX = 10             # maxBatterMultiple
ANGLER_TIME = 7.0          # automaticFishingTime, seconds
ANGLER_CHANCE = 0.55       # fishingProbability


def shoal_fish_values(caught, step, top):
    """Fish values one shoal pays: the k-th caught fish pays min(k // step + 1, top)."""
    return sum(min(k // max(step, 1) + 1, top) for k in range(1, caught + 1))


def base_income_per_second():
    """Fish values per second of a playing player with no bonus at all."""
    singles = SPAWN_PER_SECOND * SINGLE_CATCH_SHARE
    shoal = shoal_fish_values(int(SHOAL_SIZE * SHOAL_CATCH_SHARE), COMBO_STEP, COMBO_MAX)
    return singles + shoal / SHOAL_PERIOD


def sea_fish_value(point, premium=0.0):
    """Mean value of a fish at a sea point: from point 2 on, the previous point's
    fish swims there too, with chance 1 / (2 + premium)."""
    v = FISH_VALUE[point - 1]
    if point < 2:
        return v
    prev = FISH_VALUE[point - 2]
    return (v * (1 + premium) + prev) / (2 + premium)
