#!/usr/bin/env python3
"""Writes src/scenes/city/CityProps.cpp: where the district's lamps, trees, benches, planters, parked cars, traffic
cars and the plaza fountain stand.

Every place is kept clear of the level records' player starts and enemy spawn points (assets/LevelDetails), so
run tools/make_levels.py first when the levels change, then this. The scene tests check the result against the
records and the city itself.
"""
import glob
import json
import math
import os
import shutil
import subprocess

import make_levels as ml

ROOT = os.path.join(os.path.dirname(__file__), "..")
STREETS = ml.STREETS
ROAD = ml.ROAD_HALF
HALF = ml.HALF
RING = max(abs(s) for s in STREETS)  # the outermost streets make the traffic's ring
LANE = 2.5  # the traffic loop runs in the ring's inner lane
PLAZA = ml.PLAZA


def record_points():
    points = []
    for path in glob.glob(os.path.join(ROOT, "assets", "LevelDetails", "Level*.json")):
        with open(path) as f:
            record = json.load(f)
        points.append(tuple(record["player"]["position"]))
        for kind in range(1, 6):
            points.extend(tuple(e["position"]) for e in record[f"Enemy{kind}"])
    return [(p[0], p[2]) for p in points]


POINTS = record_points()
STARTS = ml.STARTS


def rect_distance(x, z, cx, cz, hx, hz, yaw):
    """Distance from (x, z) to a rectangle of half sizes hx (across) and hz (along), turned by yaw degrees."""
    a = math.radians(yaw)
    dx, dz = x - cx, z - cz
    # Into the rectangle's frame: its +z is (sin a, cos a) in the world.
    lx = dx * math.cos(a) - dz * math.sin(a)
    lz = dx * math.sin(a) + dz * math.cos(a)
    ox, oz = max(abs(lx) - hx, 0.0), max(abs(lz) - hz, 0.0)
    return math.hypot(ox, oz)


def clear(cx, cz, hx, hz, yaw, margin, placed=()):
    if any(rect_distance(x, z, cx, cz, hx, hz, yaw) < margin for (x, z) in POINTS):
        return False
    return all(math.hypot(cx - px, cz - pz) > pr for (px, pz, pr) in placed)


def near_crossing(v, gap):
    return any(abs(v - s) < ROAD + gap for s in STREETS)


def kerb_lines(offset):
    """(x, z, yaw) every metre along every pavement, `offset` metres in from the kerb, facing the road."""
    out = []
    steps = [i * 1.0 for i in range(int(-HALF) + 2, int(HALF) - 1)]
    for s in STREETS:
        for side in (-1, 1):
            c = s + side * (ROAD + offset)
            for t in steps:
                if near_crossing(t, 1.5):
                    continue
                yaw_x = 270.0 if side > 0 else 90.0  # facing the road across x
                yaw_z = 180.0 if side > 0 else 0.0
                out.append((c, t, yaw_x))
                out.append((t, c, yaw_z))
    return out


def in_plaza(x, z):
    return PLAZA[0] <= x <= PLAZA[2] and PLAZA[1] <= z <= PLAZA[3]


def spaced(candidates, spacing, hx, hz, margin, placed):
    out = []
    for (x, z, yaw) in candidates:
        if not ml.walkable(x, z, 0.5):
            continue
        if any(math.hypot(x - a, z - b) < spacing for (a, b, _) in out):
            continue
        if not clear(x, z, hx, hz, yaw, margin, placed):
            continue
        out.append((x, z, yaw))
        placed.append((x, z, max(hx, hz) + 1.0))
    return out


def fountain():
    best = None
    cx, cz = (PLAZA[0] + PLAZA[2]) / 2, (PLAZA[1] + PLAZA[3]) / 2
    for i in range(-60, 61):
        for j in range(-60, 61):
            x, z = cx + i * 0.1, cz + j * 0.1
            room = min(math.hypot(x - a, z - b) for (a, b) in POINTS)
            score = room - 0.35 * math.hypot(x - cx, z - cz)  # roomy, and as near the middle as that allows
            if best is None or score > best[0]:
                best = (score, x, z, room)
    _, x, z, room = best
    return round(x, 1), round(z, 1), round(min(room - 1.5, 3.0), 1)


def parked_cars(placed):
    """Cars at the kerb (on the road, nose along the street), clear of the traffic lane and the crossings."""
    candidates = []
    off = ROAD - 1.2
    for s in STREETS:
        for side in (-1, 1):
            c = s + side * off
            if abs(s) == RING and side * s < 0:
                continue  # the inner kerb of the ring is the traffic's lane
            for t in [i * 0.5 for i in range(-136, 137)]:
                if near_crossing(t, 3.5):
                    continue
                candidates.append((c, t, 0.0))
                candidates.append((t, c, 90.0))
    chosen = []
    # Two cars near each level's start.
    targets = [p for p in STARTS for _ in (0, 1)]
    for (tx, tz) in targets:
        best = None
        for (x, z, yaw) in candidates:
            if any(math.hypot(x - a, z - b) < 9.0 for (a, b, _) in chosen):
                continue
            if not clear(x, z, 1.0, 2.2, yaw, 1.6, placed):
                continue
            d = math.hypot(x - tx, z - tz)
            if d < 4.0:
                continue  # not on top of the monster's start
            if best is None or d < best[0]:
                best = (d, x, z, yaw)
        if best:
            chosen.append(best[1:])
            placed.append((best[1], best[2], 3.0))
    return chosen


def traffic():
    """Four cars spread round the ring, each with the index of the waypoint it heads for first."""
    r = RING - LANE
    corners = [(r, r), (r, -r), (-r, -r), (-r, r)]  # in driving order
    loop = []
    for k, (ax, az) in enumerate(corners):
        bx, bz = corners[(k + 1) % 4]
        loop += [(ax, az), ((ax + bx) / 2, (az + bz) / 2)]
    out = []
    for k, (ax, az) in enumerate(corners):
        bx, bz = corners[(k + 1) % 4]
        for f in [0.5 + 0.02 * i * sgn for i in range(20) for sgn in (1, -1)]:
            x, z = ax + (bx - ax) * f, az + (bz - az) * f
            yaw = math.degrees(math.atan2(bx - ax, bz - az)) % 360
            if clear(x, z, 1.0, 2.3, yaw, 2.0):
                side = 2 * r
                ahead = 2 * k + 1 if f * side < side / 2 - 5.0 else (2 * k + 2) % len(loop)
                out.append((round(x, 1), round(z, 1), round(yaw, 1), ahead))
                break
    return out, loop


def fmt(places):
    return ", ".join("{%.1ff, %.1ff, %.1ff}" % p for p in places)


# The north street's queue and bus, placed by hand where no level puts a fighter near; written as they stand.
NORTH_STREET = [
    "        // Placed by hand on the north street, where no level puts a fighter near.",
    "        // Each end turns through a point between the lanes; the queue moves on 2 m short of each point.",
    "        p.queueLoop = {{-2.2f, 0.f, 66.0f}, {-2.2f, 0.f, 47.0f}, {-1.0f, 0.f, 44.6f},",
    "                       {0.2f, 0.f, 47.0f},  {0.2f, 0.f, 66.0f},  {-1.0f, 0.f, 68.4f}};",
    "        p.queue = {{{-2.2f, 60.0f, 180.0f}, 1}, {{0.2f, 52.0f, 0.0f}, 4}};",
    "        p.stopLine = {-2.2f, 0.7f, 47.5f};",
    "        p.bus = {3.75f, 57.0f, 0.0f};",
]


def main():
    fx, fz, fr = fountain()
    placed = [(fx, fz, fr + 2.0)]
    cars = parked_cars(placed)
    lamps = spaced(kerb_lines(0.6), 15.0, 0.25, 0.25, 1.1, placed)
    plaza_lamps = spaced([(x, z, 0.0) for (x, z) in
                          [(9, 9), (31, 9), (9, 31), (31, 31), (20, 8), (20, 32), (8, 20), (32, 20)]],
                         6.0, 0.25, 0.25, 1.1, placed)
    # Trees line the two middle streets, the district's boulevards.
    boulevard = ROAD + 1.5
    trees = spaced([p for p in kerb_lines(1.5) if boulevard in (abs(p[0]), abs(p[1]))], 9.0, 0.3, 0.3, 1.2, placed)
    plaza_trees = spaced([(x, z, 0.0) for x in (11.0, 16.0, 24.0, 29.0) for z in (11.0, 29.0)] +
                         [(x, z, 0.0) for x in (11.0, 29.0) for z in (16.0, 24.0)], 4.0, 0.4, 0.4, 1.3, placed)
    benches = []
    for edge in ("w", "e", "s", "n"):
        for t in [8.0 + i * 0.5 for i in range(45)]:
            x, z, yaw = {"w": (7.0, t, 90.0), "e": (33.0, t, 270.0), "s": (t, 7.0, 0.0), "n": (t, 33.0, 180.0)}[edge]
            benches.append((x, z, yaw))
    benches = spaced(benches, 5.0, 0.9, 0.3, 1.6, placed)
    planters = spaced([(x, z, 0.0) for (x, z) in [(7.5, 7.5), (32.5, 7.5), (7.5, 32.5), (32.5, 32.5),
                                                  (20.0, 6.5), (20.0, 33.5), (6.5, 20.0), (33.5, 20.0)]],
                      3.0, 0.75, 0.75, 1.5, placed)
    movers, loop = traffic()

    lines = [
        "// Written by tools/place_props.py from the level records: every place here is clear of their spawn points.",
        '#include "scenes/city/CityProps.h"',
        "",
        "namespace sq {",
        "",
        "const CityProps& CityProps::Get() {",
        "    static const CityProps props = [] {",
        "        CityProps p;",
        "        p.fountain = {%.1ff, %.1ff};" % (fx, fz),
        "        p.fountainRadius = %.1ff;" % fr,
        "        p.lamps = {%s};" % fmt(lamps + plaza_lamps),
        "        p.trees = {%s};" % fmt(trees + plaza_trees),
        "        p.benches = {%s};" % fmt(benches),
        "        p.planters = {%s};" % fmt(planters),
        "        p.parkedCars = {%s};" % fmt(cars),
        "        p.trafficLoop = {%s};" % ", ".join("{%.1ff, 0.f, %.1ff}" % c for c in loop),
        "        p.traffic = {%s};" % ", ".join("{{%.1ff, %.1ff, %.1ff}, %d}" % (x, z, y, k) for (x, z, y, k) in movers),
    ] + NORTH_STREET + [
        "        return p;",
        "    }();",
        "    return props;",
        "}",
        "",
        "}  // namespace sq",
    ]
    out = os.path.join(ROOT, "src", "scenes", "city", "CityProps.cpp")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    # Laid out as the rest of the tree, so a run that changes no place changes no line.
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", out], check=True)
    print(f"fountain ({fx}, {fz}) r {fr}; lamps {len(lamps) + len(plaza_lamps)}, trees {len(trees) + len(plaza_trees)}, "
          f"benches {len(benches)}, planters {len(planters)}, parked cars {len(cars)}, traffic {len(movers)}")


if __name__ == "__main__":
    main()
