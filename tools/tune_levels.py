#!/usr/bin/env python3
"""Sets HEALTH_SCALE in tools/make_levels.py by playing the levels: each level is played by the bot with seeds
1 to 3 and the monster the campaign (scripts/campaign) plays it with, and its health factor is moved a damped
step toward the health it should leave the monster with, a straight line from TARGET_FIRST at level 1 to
TARGET_LAST at level 40 (a lost try counts as none left). After the rounds it writes the records once more.

    tools/tune_levels.py                  # three rounds over levels 1-40, six games at a time
    tools/tune_levels.py --rounds 1 --levels 30-40

Then run tools/place_props.py if the spawn points moved (they do not when only HEALTH_SCALE changed) and the
campaign, whose table is what counts: the fights are chaotic, so a level can still need a second try.
"""
import argparse
import concurrent.futures
import importlib.machinery
import importlib.util
import json
import os
import re
import statistics
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
MAKE_LEVELS = os.path.join(ROOT, "tools", "make_levels.py")
TARGET_FIRST, TARGET_LAST = 0.93, 0.28
SEEDS = (1, 2, 3)
STEP_POWER = 0.4  # how far each round moves a factor toward its aim
STEP_LIMITS = (0.85, 1.18)

# The campaign's own rules of buying and playing, from scripts/campaign (a script without a .py name).
_loader = importlib.machinery.SourceFileLoader("campaign", os.path.join(ROOT, "scripts", "campaign"))
campaign = importlib.util.module_from_spec(importlib.util.spec_from_loader("campaign", _loader))
_loader.exec_module(campaign)


def target(level):
    return TARGET_FIRST - (TARGET_FIRST - TARGET_LAST) * (level - 1) / 39


def campaign_monsters(monsters, per_win):
    """Level -> the monster the campaign plays it with, every earlier level won at the first try."""
    cash, current, out = 100, 0, {}  # the store's first-run coins
    for level in range(1, 41):
        choice = campaign.dearest_affordable(monsters, cash, current)
        cash -= monsters[choice]["price"] if choice != current else 0
        current = out[level] = choice
        cash += per_win
    return out


def read_scale():
    with open(MAKE_LEVELS) as f:
        text = f.read()
    body = re.search(r"HEALTH_SCALE = \[(.*?)\]", text, re.S).group(1)
    return [float(v) for v in body.replace("\n", " ").split(",") if v.strip()]


def write_scale(scale):
    with open(MAKE_LEVELS) as f:
        text = f.read()
    rows = ["    " + ", ".join(f"{v:.2f}" for v in scale[i:i + 10]) + "," for i in range(0, 40, 10)]
    text = re.sub(r"HEALTH_SCALE = \[.*?\]", "HEALTH_SCALE = [\n" + "\n".join(rows) + "\n]", text, count=1,
                  flags=re.S)
    with open(MAKE_LEVELS, "w") as f:
        f.write(text)


def health_left(binary, data, level, monster, seed):
    with tempfile.TemporaryDirectory(prefix="tune-") as work:
        prefs = os.path.join(work, "prefs.json")
        with open(prefs, "w") as f:
            json.dump({"SelectedCar": monster, f"PurchasedCar{monster}": 1}, f)
        end, _, _ = campaign.Game(binary, data, prefs, work).play(level, seed)
    return end["health"] if end["outcome"] == "victory" else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--levels", type=campaign.parse_levels, default=(1, 40), help="FIRST-LAST")
    parser.add_argument("--jobs", type=int, default=6, help="games at a time")
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "src", "streetquake"))
    args = parser.parse_args()
    data = os.path.join(ROOT, "assets")
    with open(os.path.join(data, "store.json")) as f:
        monsters = json.load(f)["monsters"]
    with open(os.path.join(data, "play.json")) as f:
        per_win = json.load(f)["endings"]["coinsPerCompletedLevel"]
    plays_with = campaign_monsters(monsters, per_win)
    levels = range(args.levels[0], args.levels[1] + 1)
    for round_ in range(1, args.rounds + 1):
        subprocess.run(["python3", MAKE_LEVELS], check=True)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = {(n, s): pool.submit(health_left, args.binary, data, n, plays_with[n], s)
                    for n in levels for s in SEEDS}
        scale = read_scale()
        report = []
        for n in levels:
            full = monsters[plays_with[n]]["health"]
            kept = statistics.mean(runs[(n, s)].result() / full for s in SEEDS)
            lost, aim = max(1 - kept, 0.03), 1 - target(n)
            step = min(max((aim / lost) ** STEP_POWER, STEP_LIMITS[0]), STEP_LIMITS[1])
            scale[n - 1] = round(min(max(scale[n - 1] * step, 0.4), 4.0), 2)
            report.append(f"{n}: {kept:.2f} (aim {target(n):.2f}) -> {scale[n - 1]:.2f}")
        write_scale(scale)
        print(f"round {round_}: " + "; ".join(report), flush=True)
    subprocess.run(["python3", MAKE_LEVELS], check=True)


if __name__ == "__main__":
    main()
