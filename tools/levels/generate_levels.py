#!/usr/bin/env python3
"""Proposes the game's levels: writes data/levels/<mode>/levelNN.json.

The checked-in files are what ships; this tool only proposes them. Run it, look at the
contact sheets (tools/levels/contact_sheets.sh), prove the levels with the autopilot
(parkade --headless --autopilot MODE all), and edit any file by hand afterwards.

    tools/levels/generate_levels.py [--mode Modern|City|multiLevel] [--level N] [--out DIR]

Difficulty rises with the level number in every mode (see data/levels/README.md for the
table): wide bays straight ahead first, then turns, tighter bays and aisles, reversing in,
parallel parking between cars, junctions and long routes.
"""

import argparse
import json
import os
import random

# Roster cars (index: width, length) that fit a perpendicular bay, and all for kerbside.
BAY_CARS = [0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12]
KERB_CARS = [0, 1, 2, 4, 5, 6, 8, 10, 11, 12, 3, 7]
CAR_LENGTH = {0: 4.35, 1: 3.95, 2: 4.7, 3: 5.2, 4: 4.5, 5: 4.8, 6: 4.4, 7: 5.3, 8: 4.45,
              9: 5.6, 10: 4.2, 11: 4.85, 12: 4.55, 13: 6.0}


def r1(v):
    """Rounds to centimetres, without a trailing .0 for whole numbers."""
    v = round(v, 2)
    return int(v) if v == int(v) else v


def pt(x, z):
    return [r1(x), r1(z)]


def lerp(a, b, t):
    return a + (b - a) * t


class Level:
    def __init__(self, name, size, ground="asphalt"):
        self.data = {"name": name, "size": [r1(size[0]), r1(size[1])]}
        if ground != "asphalt":
            self.data["ground"] = ground
        self.obstacles, self.markings, self.decoration, self.route = [], [], [], []

    def start(self, x, z, heading, y=0):
        self.data["start"] = self._pose(x, z, heading, y)

    def bay(self, x, z, heading, w, l, y=0):
        b = self._pose(x, z, heading, y)
        b["size"] = [r1(w), r1(l)]
        self.data["bay"] = b

    def hint(self, x, z, heading, y=0):
        self.route.append(self._pose(x, z, heading, y))

    def _pose(self, x, z, heading, y):
        p = {"position": pt(x, z)}
        if y:
            p["y"] = r1(y)
        p["heading"] = r1(heading)
        return p

    def thing(self, kind, x, z, heading=0, y=0, size=None, **extra):
        o = {"kind": kind, "position": pt(x, z)}
        if y:
            o["y"] = r1(y)
        if heading:
            o["heading"] = r1(heading)
        if size:
            o["size"] = [r1(s) for s in size]
        o.update(extra)
        self.obstacles.append(o)

    def span(self, kind, a, b, y=0, **extra):
        o = {"kind": kind, "from": pt(*a), "to": pt(*b)}
        if y:
            o["y"] = r1(y)
        o.update({k: r1(v) if isinstance(v, float) else v for k, v in extra.items()})
        self.obstacles.append(o)

    def car(self, model, x, z, heading, y=0):
        o = {"kind": "car", "model": model, "position": pt(x, z)}
        if y:
            o["y"] = r1(y)
        if heading:
            o["heading"] = r1(heading)
        self.obstacles.append(o)

    def mark(self, kind, x, z, heading=0, size=None, y=0, color=None):
        m = {"kind": kind, "position": pt(x, z)}
        if y:
            m["y"] = r1(y)
        if heading:
            m["heading"] = r1(heading)
        if size:
            m["size"] = [r1(s) for s in size]
        if color:
            m["color"] = color
        self.markings.append(m)

    def line(self, a, b, width=None, color=None, y=0):
        m = {"kind": "line", "from": pt(*a), "to": pt(*b)}
        if y:
            m["y"] = r1(y)
        if width:
            m["width"] = r1(width)
        if color:
            m["color"] = color
        self.markings.append(m)

    def deco(self, kind, x, z, heading=0, scale=None, y=0):
        d = {"kind": kind, "position": pt(x, z)}
        if y:
            d["y"] = r1(y)
        if heading:
            d["heading"] = r1(heading)
        if scale:
            d["scale"] = r1(scale)
        self.decoration.append(d)

    def text(self):
        """Readable JSON: one line per obstacle, marking and decoration."""
        d = dict(self.data)
        out = ["{"]
        keys = list(d.keys())
        for k in keys:
            out.append('  "%s": %s,' % (k, json.dumps(d[k])))
        for key, items in (("obstacles", self.obstacles), ("markings", self.markings),
                           ("decoration", self.decoration), ("route", self.route)):
            if not items:
                continue
            out.append('  "%s": [' % key)
            out.append(",\n".join("    " + json.dumps(i) for i in items))
            out.append("  ],")
        out[-1] = out[-1].rstrip(",")
        out.append("}")
        return "\n".join(out) + "\n"


# --- Modern: open-air car parks --------------------------------------------------------------

def modern(n):
    rnd = random.Random(1000 + n)
    t = (n - 1) / 59.0
    bw = r1(lerp(3.4, 2.6, t))          # bay width
    bl = 5.5 if n < 40 else 5.2          # bay length
    aisle = r1(lerp(8.5, 6.2, t))        # aisle width
    occupied = min(1.0, 0.15 + n / 12.0)
    rows_per_side = 7 if n < 20 else 9 if n < 40 else 11
    lot_w = r1(rows_per_side * 2 * bw + 18)
    # Rows from south to north: A (mouths south), B back to back with A (mouths north),
    # aisle, C (mouths south) against the north wall.
    entry = 16.0 if n <= 10 else 12.0
    lot_l = r1(entry + 3 * bl + aisle + 1.0)
    south = -lot_l / 2
    z_a = south + entry + bl / 2
    z_b = z_a + bl
    z_c = z_b + bl / 2 + aisle + bl / 2
    north = lot_l / 2
    lvl = Level("Modern %d" % n, (lot_w, lot_l))
    half_w = lot_w / 2
    # Perimeter: kerbs east and west with bollards, a wall to the north, the entrance south.
    lvl.span("wall", (-half_w, north - 0.2), (half_w, north - 0.2))
    lvl.span("kerb", (-half_w + 0.2, south), (-half_w + 0.2, north))
    lvl.span("kerb", (half_w - 0.2, south), (half_w - 0.2, north))
    # Bays: x of bay k of a row centred on x = 0.
    count = rows_per_side * 2
    xs = [(k - (count - 1) / 2.0) * bw for k in range(count)]
    rows = [("A", z_a, 0), ("B", z_b, 180), ("C", z_c, 0)]
    # The target: difficulty decides the row, the bay and where the car starts.
    if n <= 5:
        row, k = "A", count // 2
    elif n <= 10:
        row, k = "A", rnd.choice([2, 3, count - 3, count - 4])
    elif n <= 20:
        row, k = rnd.choice(["A", "B"]), rnd.randrange(3, count - 3)
    elif n <= 40:
        row, k = rnd.choice(["B", "C"]), rnd.randrange(2, count - 2)
    else:
        row, k = "C", rnd.randrange(2, count - 2)
    z_row = {"A": z_a, "B": z_b, "C": z_c}[row]
    mouth = {"A": 0, "B": 180, "C": 0}[row]
    target_x = xs[k]
    lvl.bay(target_x, z_row, mouth, bw, bl)
    for name, z, heading in rows:
        for i, x in enumerate(xs):
            is_target = name == row and i == k
            if not is_target:
                lvl.mark("bay", x, z, 0, (bw, bl))
            if is_target:
                continue
            near = name == row and abs(i - k) == 1
            full = rnd.random() < occupied or (near and n > 10)
            if near and n <= 5:
                full = False
            if full:
                model = rnd.choice(BAY_CARS)
                facing = heading if rnd.random() < 0.7 else heading + 180
                lvl.car(model, x + rnd.uniform(-0.08, 0.08), z + rnd.uniform(-0.1, 0.1),
                        facing % 360)
    # Islands with trees at the row ends, bollards at their tips, a trolley bay.
    row_end = xs[-1] + bw / 2
    for z, length in ((z_a + bl / 2, 2 * bl), (z_c, bl)):
        for side in (-1, 1):
            ix = side * (row_end + 1.4)
            if abs(ix) + 1.0 < half_w - 1.0:
                lvl.thing("island", ix, z, size=(2.0, 0.5, length - 0.4))
                lvl.deco("tree", ix, z, scale=0.8)
    if n > 15:
        lvl.thing("trolleybay", -(row_end + 1.4), z_a - bl / 2 - 3.2, heading=90)
    # Bollards along the entrance side, away from the route.
    for side in (-1, 1):
        for j in range(2):
            lvl.thing("bollard", side * (half_w - 1.2 - j * 2.0), south + 2.0)
    # Where the car starts.
    if n <= 5:
        lvl.start(target_x, south + 4.0 + (entry - 12) * 0.0, 0)
    elif n <= 20:
        lvl.start(0 if abs(target_x) > 6 else xs[2], south + 4.0, 0)
    elif n <= 40:
        lvl.start(-half_w + 5.0, south + 4.0, 90)
    else:
        lvl.start(half_w - 5.0, south + 4.0, 270)
    # Aisle arrows and lamps.
    lvl.mark("arrow", 0, south + entry * 0.6, 0)
    aisle2 = z_b + bl / 2 + aisle / 2
    lvl.mark("arrow", xs[1], aisle2, 90)
    lvl.mark("arrow", xs[-2], aisle2, 270)
    for x in (-half_w + 2.5, half_w - 2.5):
        lvl.deco("lamp", x, z_b, 90 if x < 0 else 270)
    lvl.deco("sign", half_w - 2.0, south + 3.0)
    lvl.deco("tree", -half_w - 2.5, 0, scale=1.2)
    lvl.deco("tree", half_w + 2.5, z_c, scale=1.1)
    lvl.deco("bush", -half_w - 1.5, south + 6)
    return lvl


# --- City: streets with kerbside parking ----------------------------------------------------

LANE = 3.5
PARK = 2.4
PAVE = 3.2


def city(n):
    rnd = random.Random(2000 + n)
    t = (n - 1) / 59.0
    junction = n > 30
    length = 96.0
    width = 80.0 if junction else 34.0
    lvl = Level("City %d" % n, (width, length))
    half_l = length / 2
    road = LANE                  # lane centre offset
    kerb = LANE + PARK           # kerb line x
    zj = 12.0 if junction else None
    cross_half = LANE + PARK     # the cross street's half width
    # The gap the car parks in: long first, then down to a tight parallel slot; past the
    # junction the car turns right (south, parking on the west kerb) or left (north, east kerb).
    if n <= 30:
        gap = r1(lerp(11.0, 7.8, (n - 1) / 29.0))
    else:
        gap = r1(lerp(9.0, 7.4, (n - 31) / 29.0))
    left = n > 45
    side = 1 if (n <= 30 or left) else -1
    bay_x = side * (LANE + PARK / 2)
    if not junction:
        bay_z = rnd.uniform(-4, 8)
    elif left:
        bay_z = rnd.uniform(28, 34)
    else:
        bay_z = rnd.uniform(-30, -22)
    lvl.bay(bay_x, bay_z, 0, PARK, gap)

    def segments(z0, z1, margin=0.0):
        """Pieces of the main street's sides between z0 and z1 that are not the junction."""
        if not junction:
            return [(z0, z1)]
        return [(z0, zj - cross_half - margin), (zj + cross_half + margin, z1)]

    # Kerbs, pavements, buildings on both sides of the main street.
    for s in (-1, 1):
        for a, b in segments(-half_l, half_l):
            lvl.span("kerb", (s * (kerb + PAVE / 2), a), (s * (kerb + PAVE / 2), b), width=PAVE)
        for a, b in segments(-half_l, half_l, PAVE + 9.6):
            z = a + 1.0
            while z < b - 6:
                blen = min(rnd.uniform(10, 20), b - 1 - z)
                h = rnd.choice([9, 12, 15, 18, 21])
                bx = s * (kerb + PAVE + 5.0)
                lvl.thing("building", bx, z + blen / 2, size=(9.0, h, blen - 0.6),
                          color=rnd.choice(["#C9B79C", "#B0A08A", "#D8CFC0", "#A7AFB8", "#C4A48C"]))
                z += blen
            for lz in range(int(a) + 8, int(b) - 4, 16):
                lvl.deco("lamp", s * (kerb + 0.8), lz, 270 if s > 0 else 90)
                lvl.deco("tree", s * (kerb + 2.2), lz + 8, scale=0.7)
    if junction:
        # The cross street to the west, where the car starts, and its kerbs.
        for s in (-1, 1):
            pz = zj + s * (cross_half + PAVE / 2)
            lvl.span("kerb", (-width / 2, pz), (-(kerb + PAVE), pz), width=PAVE)
            lvl.span("kerb", ((kerb + PAVE), pz), (width / 2, pz), width=PAVE)
            for x0, x1 in ((-width / 2 + 0.5, -(kerb + PAVE + 0.5)), ((kerb + PAVE + 0.5), width / 2 - 0.5)):
                w = x1 - x0
                bz = zj + s * (cross_half + PAVE + 5.0)
                lvl.thing("building", (x0 + x1) / 2, bz, size=(w, rnd.choice([9, 12, 15]), 9.0),
                          color=rnd.choice(["#C9B79C", "#B0A08A", "#D8CFC0", "#A7AFB8"]))
        lvl.span("barrier", (width / 2 - 0.4, zj - LANE * 2), (width / 2 - 0.4, zj + LANE * 2))
        lvl.span("barrier", (-width / 2 + 0.4, zj - LANE * 2), (-width / 2 + 0.4, zj + LANE * 2))
        for s in (-1, 1):  # stop lines
            lvl.line((-kerb - 0.5, zj + s * (cross_half + 0.3)), (kerb + 0.5, zj + s * (cross_half + 0.3)), 0.3)
    # Road ends: closed by barriers.
    lvl.span("barrier", (-kerb, half_l - 0.5), (kerb, half_l - 0.5))
    lvl.span("barrier", (-kerb, -half_l + 0.5), (kerb, -half_l + 0.5))
    # Road paint.
    if not left:
        for a, b in segments(-half_l + 1, half_l - 1):
            lvl.line((0, a + 0.5), (0, b - 0.5), 0.15)
    # Parked cars along both kerbs; on the bay's side they keep clear of the gap and of the
    # two cars that close it.
    ends = []
    for end in (-1, 1):
        model = rnd.choice([0, 1, 2, 4, 6, 8, 10, 12])
        cl = CAR_LENGTH[model]
        ends.append((model, bay_z + end * (gap / 2 + 0.5 + cl / 2), cl))
    keep_clear = (bay_z - gap / 2 - 1.0 - ends[0][2] - 1.0, bay_z + gap / 2 + 1.0 + ends[1][2] + 1.0)
    for s in (-1, 1):
        lane_x = s * (LANE + PARK / 2)
        for a, b in segments(-half_l + 2, half_l - 2):
            z = a + 1.0
            while z < b - 3:
                model = rnd.choice(KERB_CARS)
                cl = CAR_LENGTH[model]
                fits = z + cl < b - 0.5
                clear = s != side or z + cl < keep_clear[0] or z > keep_clear[1]
                if fits and clear and rnd.random() < min(0.95, 0.3 + n / 25.0):
                    lvl.car(model, lane_x + rnd.uniform(-0.1, 0.1), z + cl / 2, 0 if s > 0 else 180)
                z += cl + rnd.uniform(1.2, 2.6)
        for a, b in segments(-half_l + 2, half_l - 2):
            lvl.line((s * (LANE + 0.06), a), (s * (LANE + 0.06), b), 0.1)
    for model, z, cl in ends:
        lvl.car(model, bay_x, z, 0 if side > 0 else 180)
    if junction and not left:
        lvl.mark("arrow", LANE / 2 * -1, zj - cross_half - 6, 180)
    # Road works: cones in the lane before the bay.
    if n > 20:
        ahead = 1 if (n <= 30 or left) else -1  # the way the car drives along the street
        cz = bay_z - ahead * (gap / 2 + 14)
        if abs(cz) < half_l - 8 and not (junction and abs(cz - zj) < cross_half + 8):
            for j in range(4):
                lvl.thing("cone", 0.3 * side, cz - ahead * j * 2.5)
    # Start.
    if junction:
        lvl.start(-width / 2 + 6.0, zj - LANE / 2, 90)
        lvl.mark("arrow", -width / 2 + 14.0, zj - LANE / 2, 90)
    else:
        lvl.start(side * LANE / 2, -half_l + 7.0, 0)
    lvl.mark("arrow", side * LANE / 2, -half_l + 16, 0)
    return lvl


# --- multiLevel: a multi-storey car park ------------------------------------------------------

def multi(n):
    rnd = random.Random(3000 + n)
    floors = 1 if n <= 6 else 2
    W, L = (44.0 if floors == 1 else 56.0), 60.0
    lvl = Level("Multi-storey %d" % n, (W, L), "concrete")
    hw = W / 2
    ramp_len, rise, ramp_w = 20.0, 3.0, 4.6
    # Ground: the entry road and ramp 1 on the west side, rising north to floor 1.
    rx = -hw + 6.0
    ramp1_z0 = -L / 2 + 16.0
    ramp1_z1 = ramp1_z0 + ramp_len
    f1_z0 = ramp1_z1
    lvl.thing("ramp", rx, (ramp1_z0 + ramp1_z1) / 2, size=(ramp_w, rise, ramp_len))
    for s in (-1, 1):
        lvl.span("wall", (rx + s * (ramp_w / 2 + 0.3), ramp1_z0), (rx + s * (ramp_w / 2 + 0.3), ramp1_z1), height=4.2)
    lvl.start(rx, -L / 2 + 5.0, 0)
    lvl.hint(rx, ramp1_z0 - 3.0, 0)
    lvl.hint(rx, f1_z0 + 3.5, 0, 3)
    # Floor 1: from the ramp's top to the north end, full width, with a parapet.
    f1_len = L / 2 - f1_z0
    lvl.thing("floor", 0, (f1_z0 + L / 2) / 2, y=3, size=(W, 0.3, f1_len))
    y1 = 3
    lvl.span("wall", (-hw, L / 2 - 0.2), (hw, L / 2 - 0.2), y=y1, height=1.1)
    lvl.span("wall", (-hw + 0.2, f1_z0), (-hw + 0.2, L / 2), y=y1, height=1.1)
    lvl.span("wall", (hw - 0.2, f1_z0), (hw - 0.2, L / 2), y=y1, height=1.1)
    lvl.span("wall", (-hw, f1_z0 + 0.2), (rx - ramp_w / 2 - 0.6, f1_z0 + 0.2), y=y1, height=1.1)
    lvl.span("wall", (rx + ramp_w / 2 + 0.6, f1_z0 + 0.2), (hw, f1_z0 + 0.2), y=y1, height=1.1)
    # Ground-floor pillars under floor 1, and the ground floor's own parking.
    for px in (-8, 4, 16):
        for pz in (f1_z0 + 6, f1_z0 + 16):
            lvl.thing("pillar", px, pz)
    for k in range(6):
        lvl.car(rnd.choice(BAY_CARS), -4 + k * 3.0, -L / 2 + 9, 0)
        lvl.mark("bay", -4 + k * 3.0, -L / 2 + 9, 0, (3.0, 5.4))
    # Bays on floor 1: a row along the north wall and a row in the middle.
    bw = [3.2, 3.0, 2.9, 2.8, 2.7, 2.6, 2.9, 2.8, 2.7, 2.6][n - 1]
    bl = 5.4
    north_row_z = L / 2 - 0.4 - bl / 2
    bays_x = [-hw + 14 + i * bw for i in range(int((W - 18) / bw))]
    top_floor_y = 3
    if floors == 2:
        # Ramp 2 on floor 1 along the middle, rising east to floor 2 over the east half.
        r2_z = f1_z0 + 9.0
        r2_x0 = -6.0
        r2_x1 = r2_x0 + ramp_len
        lvl.thing("ramp", (r2_x0 + r2_x1) / 2, r2_z, heading=90, y=3, size=(ramp_w, rise, ramp_len))
        for s in (-1, 1):
            lvl.span("wall", (r2_x0, r2_z + s * (ramp_w / 2 + 0.3)), (r2_x1, r2_z + s * (ramp_w / 2 + 0.3)), y=3, height=4.2)
        f2_x0 = r2_x1
        lvl.thing("floor", (f2_x0 + hw) / 2, (f1_z0 + L / 2) / 2, y=6, size=(hw - f2_x0, 0.3, f1_len))
        y2 = 6
        lvl.span("wall", (f2_x0, L / 2 - 0.2), (hw, L / 2 - 0.2), y=y2, height=1.1)
        lvl.span("wall", (hw - 0.2, f1_z0), (hw - 0.2, L / 2), y=y2, height=1.1)
        lvl.span("wall", (f2_x0, f1_z0 + 0.2), (hw, f1_z0 + 0.2), y=y2, height=1.1)
        lvl.span("wall", (f2_x0 + 0.2, f1_z0), (f2_x0 + 0.2, r2_z - ramp_w / 2 - 0.6), y=y2, height=1.1)
        lvl.span("wall", (f2_x0 + 0.2, r2_z + ramp_w / 2 + 0.6), (f2_x0 + 0.2, L / 2), y=y2, height=1.1)
        lvl.hint(r2_x0 - 3.5, r2_z, 90, 3)
        lvl.hint(r2_x1 + 3.5, r2_z, 90, 6)
        top_floor_y = 6
        bays_x = [f2_x0 + 1.5 + bw / 2 + i * bw for i in range(int((hw - f2_x0 - 2.0) / bw))]
        # pillars on floor 1 holding floor 2, and cars parked on floor 1
        for pz in (f1_z0 + 3.0, L / 2 - 3.5):
            lvl.thing("pillar", f2_x0 + 8, pz, y=3)
        for x in range(int(-hw + 6), int(r2_x1 - 4), 3):
            lvl.mark("bay", x, north_row_z, 0, (3.0, bl), 3)
            if rnd.random() < 0.7:
                lvl.car(rnd.choice(BAY_CARS), x, north_row_z, rnd.choice([0, 180]), 3)
    else:
        for px in (-6, 6, 14):
            lvl.thing("pillar", px, f1_z0 + 10.5, y=3)
    yb = top_floor_y
    # The target bay in the north row; neighbours parked at higher levels.
    k = min(len(bays_x) - 2, 1 + (n * 3) % max(1, len(bays_x) - 2))
    lvl.bay(bays_x[k], north_row_z, 0, bw, bl, yb)
    for i, x in enumerate(bays_x):
        if i == k:
            continue
        lvl.mark("bay", x, north_row_z, 0, (bw, bl), yb)
        if abs(i - k) == 1 and n <= 2:
            continue
        if rnd.random() < 0.55 + n * 0.05 or abs(i - k) == 1:
            lvl.car(rnd.choice(BAY_CARS), x, north_row_z, rnd.choice([0, 180]), yb)
    lvl.mark("arrow", rx, ramp1_z0 - 6, 0)
    lvl.deco("sign", rx + 4, -L / 2 + 4)
    lvl.deco("tree", -hw - 3, -L / 2 + 6, scale=1.2)
    lvl.deco("tree", hw + 3, -L / 2 + 12, scale=1.0)
    return lvl


MODES = {"Modern": (60, modern), "City": (60, city), "multiLevel": (10, multi)}

# Levels designed by hand: the tool leaves their files alone. Modern 1 is the stage of the
# level scenarios (tests/scripts/level_*.pks): a long straight drive into the first bay.
HAND_MADE = {("Modern", 1)}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--mode", choices=MODES.keys())
    ap.add_argument("--level", type=int)
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "data", "levels"))
    args = ap.parse_args()
    for mode, (count, make) in MODES.items():
        if args.mode and mode != args.mode:
            continue
        os.makedirs(os.path.join(args.out, mode), exist_ok=True)
        for n in range(1, count + 1):
            if (args.level and n != args.level) or (mode, n) in HAND_MADE:
                continue
            with open(os.path.join(args.out, mode, "level%02d.json" % n), "w") as f:
                f.write(make(n).text())


if __name__ == "__main__":
    main()
