#!/usr/bin/env python3
"""kestrel --chart and --plot: the SVG parsed as XML; every analysis
circle where its formula puts it (points on a stability circle make the
other port's reflection 1, points on a gain or noise circle give its level,
computed here from the textbook formulas); the default levels; levels
without a circle named in the legend; the match points; and, rendered with
rsvg-convert, the shaded side is the unstable one. The band plot's series
and unstable spans.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_reference import (available_gain, figures, gamma_in, gamma_out, interpolate, noise_at,  # noqa: E402
                            noise_figure, power_gain, read_touchstone, stability_circles)
from png_pixels import pixel, read_png  # noqa: E402
from program_runs import check, failures, finish, skip  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
SHARED = os.path.join(SOURCE, "tests/fixtures/touchstone")
BAND = os.path.join(SOURCE, "tests/fixtures/band")
NS = "{http://www.w3.org/2000/svg}"
RSVG = shutil.which("rsvg-convert")


def near(a, b, rel=1e-9):
    return abs(a - b) <= rel * max(abs(b), 1.0)


def chart(path, at, *extra):
    run = subprocess.run([KESTREL, "--chart", path, "--at", at, *extra], capture_output=True, timeout=60,
                         stdin=subprocess.DEVNULL)
    check(run.returncode == 0, f"{path} at {at}: status {run.returncode} {run.stderr!r}")
    check(not re.search(rb"(?i)\b(inf|nan)\b", run.stdout), f"{path}: inf or nan in the chart")
    return run.stdout, ET.fromstring(run.stdout)


def circles(root, cls):
    return [c for c in root.iter(NS + "circle") if c.get("class") == cls]


def centre(c):
    return complex(float(c.get("data-center-re")), float(c.get("data-center-im"))), float(c.get("data-radius"))


def on_circle(c, r):
    return [c + r * cmath.exp(1j * 2 * math.pi * k / 16) for k in range(16)]


def check_stability(root, s, label, rel=1e-9):
    (cs, rs), (cl, rl) = stability_circles(s)
    found = {c.get("data-plane"): centre(c) for c in circles(root, "stability")}
    check(set(found) == {"source", "load"}, f"{label}: stability circles {sorted(found)}")
    for plane, (c0, r0), reflection in (("source", (cs, rs), gamma_out), ("load", (cl, rl), gamma_in)):
        if plane not in found:
            continue
        c, r = found[plane]
        check(near(c.real, c0.real, rel) and near(c.imag, c0.imag, rel) and near(r, r0, rel),
              f"{label} {plane}: stability circle {c}, {r} != {c0}, {r0}")
        # The part that matters: the points nearest the chart when the circle is huge.
        points = on_circle(c, r) if r < 100 else [c - r * c / abs(c) * cmath.exp(1j * t / r) for t in (-1, 0, 1)]
        for g in points:
            check(abs(abs(reflection(s, g)) - 1) <= rel * 1e3 if r >= 100 else abs(abs(reflection(s, g)) - 1) <= 1e-9,
                  f"{label} {plane}: |reflection| {abs(reflection(s, g))} on the circle")


def check_levels(root, s, noise, label, gains=None):
    f = figures(*s)
    top = f["mag_db"] if f["stable"] and f["mag_db"] is not None else f["msg_db"]
    want = gains if gains is not None else [top - 1, top - 2, top - 3]
    for c in circles(root, "gain"):
        db = float(c.get("data-db"))
        check(any(near(db, w) for w in want), f"{label}: gain level {db} not in {want}")
        cc, r = centre(c)
        gain = available_gain if c.get("data-plane") == "source" else power_gain
        for g in on_circle(cc, r):
            if abs(g) < 1:
                check(near(10 * math.log10(gain(s, g)), db, 1e-8), f"{label}: {c.get('data-plane')} gain circle {db}")
    if noise:
        nfmin, gmag, gdeg, rn = noise
        gopt = cmath.rect(gmag, math.radians(gdeg))
        for c in circles(root, "noise"):
            db = float(c.get("data-db"))
            check(c.get("data-plane") == "source", f"{label}: noise circle in the load plane")
            cc, r = centre(c)
            for g in on_circle(cc, r):
                check(near(noise_figure(nfmin, gopt, rn, g), db, 1e-8), f"{label}: noise circle {db}")
        levels = sorted(float(c.get("data-db")) for c in circles(root, "noise"))
        check(len(levels) == 4 and all(near(a, nfmin + b) for a, b in zip(levels, (0.25, 0.5, 1, 2))),
              f"{label}: noise levels {levels}")
        pts = [p for p in circles(root, "point") if p.get("data-name") == "gamma-opt"]
        check(len(pts) == 1 and near(float(pts[0].get("data-re")), gopt.real) and near(float(pts[0].get("data-im")), gopt.imag),
              f"{label}: gamma-opt point")


def check_match(root, s, label):
    f = figures(*s)
    pts = {p.get("data-plane"): complex(float(p.get("data-re")), float(p.get("data-im")))
           for p in circles(root, "point") if p.get("data-name") == "match"}
    if not f["stable"]:
        check(not pts, f"{label}: match points while not stable")
        return
    check(set(pts) == {"source", "load"}, f"{label}: match points {pts}")
    gs, gl = pts.get("source", 0), pts.get("load", 0)
    check(abs(gs) < 1 and abs(gl) < 1, f"{label}: match points outside the chart")
    check(abs(gamma_in(s, gl) - gs.conjugate()) < 1e-9 and abs(gamma_out(s, gs) - gl.conjugate()) < 1e-9,
          f"{label}: the match points do not match both ports")


def view(root, plane):
    for clip in root.iter(NS + "clipPath"):
        if clip.get("id") == "unit-" + plane:
            c = clip.find(NS + "circle")
            return float(c.get("cx")), float(c.get("cy")), float(c.get("r"))
    raise AssertionError("no chart view")


def reddish(png, x, y):
    """Most pixels of a 7 x 7 window are the shading's colour."""
    votes = 0
    for dx in range(-3, 4):
        for dy in range(-3, 4):
            r, g, b = pixel(png, x + dx, y + dy)
            votes += r > 200 and r - g > 25 and r - b > 25
    return votes > 24


def check_shading(svg, root, s, label):
    if not RSVG:
        return False
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "c.svg"), "wb") as f:
            f.write(svg)
        subprocess.run([RSVG, os.path.join(tmp, "c.svg"), "-o", os.path.join(tmp, "c.png")], check=True)
        png = read_png(os.path.join(tmp, "c.png"))
    grid = [complex(x / 20, y / 20) for x in range(-19, 20) for y in range(-19, 20) if abs(complex(x, y)) / 20 < 0.93]
    (cs, rs), (cl, rl) = stability_circles(s)
    seen = {}
    for plane, c, r, reflection in (("source", cs, rs, gamma_out), ("load", cl, rl, gamma_in)):
        cx, cy, scale = view(root, plane)
        for g in grid:
            if abs(abs(g - c) - r) < 0.06 or abs(g - 1) < 0.25:
                continue  # too near the circle's line, or where the grid's arcs crowd
            unstable = abs(reflection(s, g)) > 1
            x, y = round(cx + scale * g.real), round(cy - scale * g.imag)
            shaded = reddish(png, x, y)
            if shaded != unstable:
                failures.append(f"{label} {plane}: {g} is {'un' if unstable else ''}stable but {'' if shaded else 'not '}shaded")
            seen[(plane, unstable)] = seen.get((plane, unstable), 0) + 1
    return seen


def check_chart(path, at_text, hz, label, expect_unstable_in_chart=True):
    svg, root = chart(path, at_text)
    points, noise_rows = read_touchstone(path)
    s = interpolate(points, hz)
    check_stability(root, s, label, rel=1e-9 if "near_line" not in path else 1e-6)
    check_levels(root, s, noise_at(noise_rows, hz), label)
    check_match(root, s, label)
    regions = {p.get("data-plane") for p in root.iter(NS + "path") if p.get("class") == "unstable"}
    check(regions == {"source", "load"}, f"{label}: shaded regions {regions}")
    seen = check_shading(svg, root, s, label)
    if seen and expect_unstable_in_chart:
        check(any(k[1] for k in seen), f"{label}: no unstable point sampled")
    return seen


rendered = []
rendered.append(check_chart(os.path.join(SHARED, "BFU520_05V0_010mA_NF_SP.s2p"), "1000", 1e9, "BFU520 at 1000 MHz"))
rendered.append(check_chart(os.path.join(SHARED, "BFU520_05V0_010mA_NF_SP.s2p"), "1.775GHz", 1.775e9, "BFU520 at 1775 MHz",
                            expect_unstable_in_chart=False))
rendered.append(check_chart(os.path.join(SHARED, "Spar_BFG310WXR_3V5mA.s2p"), "150", 150e6, "BFG310 at 150 MHz"))
rendered.append(check_chart(os.path.join(BAND, "near_line.s2p"), "1", 1e9, "a nearly straight stability circle"))

# Levels that have no circle are named in the legend and not drawn.
svg, root = chart(os.path.join(SHARED, "BFU520_05V0_010mA_NF_SP.s2p"), "1800", "--gain", "10,40", "--nf", "0.1,2")
text = svg.decode()
check("no circle: 40.00 dB" in text and "no circle: 0.10 dB" in text, "levels without circles in the legend")
check(sorted(float(c.get("data-db")) for c in circles(root, "gain")) == [10, 10], "the 10 dB gain circles only")
check([float(c.get("data-db")) for c in circles(root, "noise")] == [2], "the 2 dB noise circle only")

# The band plot: each series, and the unstable spans as the CSV's runs.
run = subprocess.run([KESTREL, "--plot", os.path.join(SHARED, "BFU520_05V0_010mA_NF_SP.s2p")], capture_output=True)
check(run.returncode == 0, "--plot status")
root = ET.fromstring(run.stdout)
series = {p.get("data-series") for p in root.iter(NS + "polyline")}
check(series == {"s21_db", "mag_db", "msg_db", "gumax_db", "nfmin_db", "mu_load", "mu_source"}, f"plot series {series}")
spans = [(float(r.get("data-from-hz")), float(r.get("data-to-hz"))) for r in root.iter(NS + "rect") if r.get("class") == "unstable"]
check(spans == [(4e8, 1.7e9)] * 3, f"plot spans {spans}: one per panel (gain, noise figure, mu)")
# The noise figure on its own axis, the gains and mu on theirs.
panels = {p.get("data-series"): p.get("clip-path") for p in root.iter(NS + "polyline")}
check(panels["nfmin_db"] == "url(#panel-noise)" and panels["s21_db"] == "url(#panel-gain)" and
      panels["mu_load"] == "url(#panel-mu)", f"plot panels {panels}")
run = subprocess.run([KESTREL, "--plot", os.path.join(SHARED, "Spar_BFG310WXR_3V5mA.s2p")], capture_output=True)
clips = {c.get("id") for c in ET.fromstring(run.stdout).iter(NS + "clipPath")}
check(run.returncode == 0 and clips == {"panel-gain", "panel-mu"}, f"a file without noise data: panels {clips}")
run = subprocess.run([KESTREL, "--plot", os.path.join(SHARED, "Amp.s2p")], capture_output=True)
check(run.returncode == 0 and "logarithmic" in run.stdout.decode(), "a band of more than two decades on a logarithmic axis")
check(not re.search(rb"(?i)\b(inf|nan)\b", run.stdout), "inf or nan in a plot")

if not RSVG:
    skip("the render checks of the shaded side (rsvg-convert is not installed; Debian librsvg2-bin)")
sys.exit(finish(f"charts and plots agree with the formulas; shading sampled: {rendered}", shown=40))
