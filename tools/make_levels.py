#!/usr/bin/env python3
"""Writes assets/LevelDetails/Level1.json ... Level40.json.

The forty levels climb steadily: more enemies, tougher kinds, more health, longer but tight timers and growing
rewards. Each level's enemies are meant for the monster a player who won every earlier level once can own by
then (assets/store.json), and the crowds grow so that the later levels want the slam and the cars as well as
fists. HEALTH_SCALE evens out the steps: tools/tune_levels.py sets it by playing the levels as the campaign
(scripts/campaign) does, so that the health the bot keeps falls level by level; after a change rerun this,
then tools/place_props.py, and play the campaign again. Spawn points are drawn (with a fixed seed) on the district's streets, pavements and plaza, never inside a
building. The district comes from assets/city.json, the file the game reads; the unit tests load every record
and check it against the city itself.
"""
import json
import math
import os
import random
import re

CITY_FILE = os.path.join(os.path.dirname(__file__), "..", "assets", "city.json")


def load_city(path=CITY_FILE):
    """The district as the game reads it: one file, so the tools and the scene cannot drift apart."""
    with open(path) as f:
        city = json.load(f)
    try:
        half, road = float(city["halfExtent"]), float(city["roadHalfWidth"])
        streets = [float(s) for s in city["streets"]]
        plaza = tuple(float(v) for v in city["plaza"])
        buildings = [tuple(float(v) for v in b["footprint"]) for b in city["buildings"]]
    except (KeyError, TypeError, ValueError) as e:
        raise SystemExit(f"{path}: {e!r}")
    return half, road, streets, plaza, buildings


HALF, ROAD_HALF, STREETS, PLAZA, BUILDINGS = load_city()


def walkable(x, z, margin):
    if abs(x) > HALF - margin or abs(z) > HALF - margin:
        return False
    for (a, b, c, d) in BUILDINGS:
        if a - margin <= x <= c + margin and b - margin <= z <= d + margin:
            return False
    return True


# Where a level may open: the plaza's middle is kept for the fountain, so the monster starts beside it.
STARTS = [(14.0, 14.0), (0.0, 20.0), (-20.0, 0.0), (20.0, -40.0), (-40.0, 20.0), (40.0, 0.0)]

# The enemy ladder, from quick and weak (1) to slow and tough (5): base health and the level each kind first
# appears in.
KINDS = {1: (40, 1), 2: (60, 4), 3: (90, 8), 4: (130, 14), 5: (180, 20)}

TUTORIALS = {
    1: ["Drag on the left half of the screen to walk (W A S D on a keyboard).",
        "Drag on the right half to turn and look around (or move the mouse).",
        "Tap PUNCH and KICK to fight (J and K). Beat every enemy before the clock runs out!"],
    11: ["New move: tap SPECIAL for a ground-shaking slam that hurts every enemy close by.",
         "The slam needs to recharge: the cover on its button drains until it is ready again."],
    21: ["Walk up to a parked car until the LIFT button shows, then tap it to raise the car.",
         "Tap THROW to hurl the car into the enemies. A flying car hits harder than any fist!"],
    31: ["The gangs are at their toughest now. Keep moving and take on the weak ones first.",
         "Hold Shift to run on a keyboard. Low on health? Back away and fight them one by one."],
}


# A factor on the enemies' health of each level, levels 1 to 40.
HEALTH_SCALE = [
    1.13, 1.73, 1.17, 0.59, 0.91, 2.32, 1.35, 1.31, 0.97, 1.30,
    2.04, 2.00, 1.55, 0.92, 0.98, 1.02, 1.17, 1.37, 1.51, 1.21,
    0.92, 1.73, 0.91, 1.10, 2.05, 0.97, 1.35, 1.06, 1.00, 0.98,
    0.80, 1.68, 1.40, 1.79, 1.18, 1.58, 1.62, 1.10, 1.40, 1.24,
]


def enemy_count(n):
    if n <= 10:
        return 2 + (n + 1) // 2          # 3, 3, 4, 4, ... 7
    if n <= 20:
        return 7 + (n - 9) // 2          # 8 ... 12
    if n <= 30:
        return 12 + (n - 19) // 2        # 13 ... 17
    return 17 + (n - 29) * 2 // 3        # 18 ... 24


def kind_mix(n, count, rng):
    unlocked = [k for k, (_, first) in KINDS.items() if first <= n]
    # Newer kinds weigh more as the levels go on, but the weak ones never vanish.
    weights = [1.0 + 0.6 * i for i in range(len(unlocked))]
    kinds = rng.choices(unlocked, weights=weights, k=count)
    newest = unlocked[-1]
    if KINDS[newest][1] == n and newest not in kinds:
        kinds[0] = newest  # a kind's first level always shows it
    return sorted(kinds)


def spawn_points(start, count, rng):
    points = []
    sx, sz = start
    tries = 0
    while len(points) < count:
        tries += 1
        r = rng.uniform(9.0, 32.0 if tries < 4000 else 50.0)
        a = rng.uniform(0, 2 * math.pi)
        x, z = sx + r * math.cos(a), sz + r * math.sin(a)
        if not walkable(x, z, 1.2):
            continue
        if any((x - px) ** 2 + (z - pz) ** 2 < 3.0 ** 2 for (px, pz) in points):
            continue
        points.append((round(x, 2), round(z, 2)))
    return points


def level(n):
    rng = random.Random(1000 + n)
    start = STARTS[(n - 1) % len(STARTS)]
    count = enemy_count(n)
    kinds = kind_mix(n, count, rng)
    points = spawn_points(start, count, rng)
    growth = (1.0 + 0.015 * (n - 1)) * HEALTH_SCALE[n - 1]
    lists = {k: [] for k in KINDS}
    seconds = 25.0
    for kind, (x, z) in zip(kinds, points):
        base = KINDS[kind][0]
        health = round(base * growth / 5) * 5
        yaw = math.degrees(math.atan2(start[0] - x, start[1] - z)) % 360  # facing the monster's start
        lists[kind].append({"position": [x, 0.0, z], "rotation": [0.0, round(yaw, 1), 0.0],
                            "health": float(health), "reward": 10 * kind})
        # About a second per 25 health through the hit window, and the walk to the enemy.
        seconds += math.ceil(health / 25.0) * 1.1 + 4.0
    # The countdown runs while the tutorial lines type, seven seconds each.
    seconds += 7.0 * len(TUTORIALS.get(n, []))
    timer = max(60, min(300, int(math.ceil(seconds / 5.0)) * 5))
    sx, sz = start
    face = math.degrees(math.atan2(-sx, -sz)) % 360 if (sx, sz) != (0.0, 0.0) else 0.0
    record = {
        "player": {"position": [sx, 0.0, sz], "rotation": [0.0, round(face, 1), 0.0]},
        "Enemy1": lists[1], "Enemy2": lists[2], "Enemy3": lists[3], "Enemy4": lists[4], "Enemy5": lists[5],
        "timer": float(timer),
        "reward": 500 + 50 * (n - 1),
        "cameraPositions": [],
        "isEscapelevel": False,
        "mainString": TUTORIALS.get(n, []),
    }
    return record


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "assets", "LevelDetails")
    os.makedirs(root, exist_ok=True)
    for n in range(1, 41):
        with open(os.path.join(root, f"Level{n}.json"), "w") as f:
            text = json.dumps(level(n), indent=1)
            # Keep each vector on one line, so a record reads as a list of places.
            text = re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2, \3]", text)
            f.write(text + "\n")


if __name__ == "__main__":
    main()
