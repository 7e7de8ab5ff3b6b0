"""The model player that both prices the content (gen.py) and draws its curve (curve.py).

The player sweeps the sea all the time (economy.py says how much they catch), puts
SEA_SAVING_SHARE of the income aside for the next sea point and spends the rest on
the cheapest boat level or boat skill on offer. The first crew member is hired at
level 1 from the start (the first task brings them within a minute). Crew levels,
goods, the VIP tree, the lucky wheel, boxes and offline earnings come on top and
are left out, so real play runs ahead of this model.

With a pricer the model fills in prices as things come on offer: a boat level and
the two skills it brings are priced from the income at that moment, and a sea
point costs what the savings reach after its stay of SEA_STAY_SECONDS. The pricing
player never returns to the first sea; it is handed the fish experience that a
returning player has at each sea point instead (EXPECTED_FISH_EXPERIENCE), and
stays on one boat run, so boat levels are priced for a first climb.
"""

import math

import economy as eco

UNIT_EXPONENT = [0, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 53, 56]
KIND = ["FishValue", "FishNum", "IdleFishingSpeed", "IdleFishingMax", "FishingProbability",
        "AfterLeaving", "PackageValue", "PremiumFishProbability", "ShoalOfFishScale",
        "AllIncomeAdd", "AddMoneyPerSecond", "ReduceShoalOfFishSpawningTime", "AddBossDamage",
        "AddBossCirtProbability", "FishingExperience", "ReduceBoatUpgradeCost",
        "ReduceDeepWaterCost", "LeaveTime", "ReduceBoatUpgrade", "ShoalOfFishSizeDouble",
        "ReduceShoalOfFishSizeDoubleFishNum", "AddBigFishChance", "AddBigFishValue",
        "IdleFishingDouble", "AllEarningsDouble", "ShoalOfFishNumDouble",
        "FishingExperienceDouble"]
MULTIPLIERS = {"FishValue", "AllIncomeAdd", "AllEarningsDouble"}


def amount(spend):
    return spend["value"] * 10 ** UNIT_EXPONENT[spend["unit"]]


def whole_price(spend):
    # Boat and skill prices pay the whole part of the value only.
    return math.floor(spend["value"]) * 10 ** UNIT_EXPONENT[spend["unit"]]


class Player:
    def __init__(self, game, scene):
        self.game = game
        self.scene = scene
        self.fish_experience = 0
        self.stars = 0
        self.seen = set()
        self.reset_run()

    def reset_run(self):
        self.money = 0.0
        self.point = 1
        self.boat_level = 1
        self.skill_levels = [0] * len(self.game["boatData"]["boatSkills"])
        self.fish_this_run = 0.0
        self.shoal_timer = 0

    # Bonus totals and multipliers of the boat and the first crew member.
    def totals(self):
        totals = [0.0] * len(KIND)
        for skill, level in zip(self.game["boatData"]["boatSkills"], self.skill_levels):
            for entry in skill["skill"]:
                v = entry["value"] / 100 if entry["unit"] == 0 else entry["value"]
                totals[entry["skillType"]] += v * level
        member = self.game["membersData"]["memberData"][0]
        for entry in member["memberSkills"]:
            v = entry["value"] / 100 if entry["unit"] == 0 else entry["value"]
            totals[entry["skillType"]] += v
        return totals

    def multiplier(self):
        m = 1 + self.fish_experience * self.stars / 100
        for skill, level in zip(self.game["boatData"]["boatSkills"], self.skill_levels):
            if level == 0:
                continue
            for entry in skill["skill"]:
                if KIND[entry["skillType"]] in MULTIPLIERS:
                    x = entry["value"] * level
                    m *= (x / 100 if entry["unit"] == 0 else x) + 1
        member = self.game["membersData"]["memberData"][0]
        for entry in member["memberSkills"]:
            if KIND[entry["skillType"]] in MULTIPLIERS:
                x = entry["value"] * 1 + 1
                m *= (x / 100 if entry["unit"] == 0 else x) + 1
        return m

    def fish_per_second(self, t):
        """Fish values and fish caught per second, single fish and anglers."""
        singles = eco.SPAWN_PER_SECOND * (1 + t[1]) * eco.SINGLE_CATCH_SHARE
        angler_time = eco.ANGLER_TIME / (1 + t[2]) / (t[23] or 1)
        angler = min(1.0, eco.ANGLER_CHANCE + t[4]) * (2 + int(t[3])) / 2 / angler_time
        return singles + angler, singles + angler

    def shoal(self, t):
        """Fish values and fish caught of one shoal, and the seconds between shoals."""
        size = (t[25] or 1) * (eco.SHOAL_SIZE + t[8])
        step = eco.COMBO_STEP - int(t[20])
        top = eco.COMBO_MAX + int(t[19])
        caught = int(size * eco.SHOAL_CATCH_SHARE)
        return eco.shoal_fish_values(caught, step, top), caught, eco.SHOAL_PERIOD / (1 + t[11])

    def value(self, t):
        return eco.sea_fish_value(self.point, t[7]) * self.multiplier()

    def income(self):
        """Money per second on average, shoals included, and fish caught per second."""
        t = self.totals()
        values, count = self.fish_per_second(t)
        shoal_values, caught, period = self.shoal(t)
        return (values + shoal_values / period) * self.value(t), count + caught / period

    def step(self):
        """One second of play: money and fish caught in it."""
        t = self.totals()
        values, count = self.fish_per_second(t)
        self.shoal_timer += 1
        shoal_values, caught, period = self.shoal(t)
        if self.shoal_timer >= period:
            self.shoal_timer = 0
            values += shoal_values
            count += caught
        return values * self.value(t), count

    def sea_price(self):
        spends = self.scene["spends"]
        factor = 9 - self.totals()[16]
        return amount(spends[self.point]) * factor

    def offers(self):
        t = self.totals()
        boat = self.game["boatData"]
        if self.boat_level < boat["boatMaxLevel"]:
            price = whole_price(boat["moneySpend"][self.boat_level - 1]) * (1 - t[15])
            yield price, ("boat", None)
        for p in range(2 * self.boat_level):
            skill = boat["boatSkills"][p]
            level = self.skill_levels[p]
            if level < skill["maxLevel"]:
                price = whole_price(skill["moneySpend"][level]) * (1 - t[18])
                yield price, ("skill", p)

    def meet(self, point):
        for key in (("fish", point), ("boss", point)):
            if key not in self.seen:
                self.seen.add(key)
                book = "ordinaryFishBookData" if key[0] == "fish" else "bossFishBookData"
                self.stars += self.game["bookData"][book][point - 1]["stars"]


def play(game, scene, returns=(), pricer=None, limit_seconds=12 * 3600):
    """Plays until the last sea point (or the time limit); returns the events as
    (seconds, run, what, income per second). returns lists the sea points at which
    the player goes back to the first sea."""
    player = Player(game, scene)
    points = len(game["bookData"]["ordinaryFishBookData"])
    events = []
    t = 0
    run = 1
    returns = list(returns)
    player.meet(1)
    savings = 0.0
    arrived = 0
    if pricer:
        pricer.sea_reached(player)
        pricer.boat_level_reached(player, 1)
    while t < limit_seconds:
        rate = player.income()[0]
        money, count = player.step()
        savings += money * eco.SEA_SAVING_SHARE
        player.money += money * (1 - eco.SEA_SAVING_SHARE)
        player.fish_this_run += count
        t += 1
        if player.point < points:
            if pricer and t - arrived == eco.SEA_STAY_SECONDS[player.point - 1]:
                pricer.sea_paid(player, savings)
            sea = player.sea_price()
            if sea > 0 and savings >= sea:
                savings -= sea
                player.point += 1
                arrived = t
                player.meet(player.point)
                if pricer:
                    pricer.sea_reached(player)
                events.append((t, run, f"sea point {player.point}", rate))
                if returns and player.point >= returns[0]:
                    gained = int(player.fish_this_run // 100)
                    if run == 1:
                        gained = max(gained, 100)  # the story's gift of caught fish
                    player.fish_experience += gained
                    returns.pop(0)
                    factor = 1 + player.fish_experience * player.stars / 100
                    events.append((t, run, f"return: +{gained} fish experience, "
                                   f"catch x{factor:.0f}", rate))
                    player.reset_run()
                    savings = 0.0
                    arrived = t
                    run += 1
                    continue
                if player.point == points and not returns:
                    break
        while True:
            best = min(player.offers(), default=None, key=lambda offer: offer[0])
            if best is None or best[0] > player.money:
                break
            player.money -= best[0]
            if best[1][0] == "boat":
                player.boat_level += 1
                events.append((t, run, f"boat level {player.boat_level}", rate))
                if pricer:
                    pricer.boat_level_reached(player, player.boat_level)
            else:
                player.skill_levels[best[1][1]] += 1
    return events
