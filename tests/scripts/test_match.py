#!/usr/bin/env python3
"""kestrel --match checked from outside: the netlist it writes is solved
node by node here (plain Python, complex Gaussian elimination, the load
read from its .s1p file by this script's own reader) and its worst
reflection over the band held to the figures the theory gives; the CSV and
the ladder's Touchstone file agree with that analysis; each match ends
within 2 s; the picture holds its traces and the bound; usage errors exit 2 with the hint, files that cannot serve
exit 1 with nothing written. (Under the sanitizers the time is not held.)

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import math
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, runner  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
KESTREL = os.path.join(BIN, "kestrel")
FIXTURES = os.path.join(SOURCE, "tests/fixtures/match")
RC = os.path.join(FIXTURES, "rc_load.s1p")          # 50 ohms with 3.183 pF across it
ANTENNA = os.path.join(FIXTURES, "antenna.s1p")    # 40 ohms with 120 nH in series
run = runner(KESTREL, typed=None, timeout=30, encoding="utf-8")
UNITS = {"HZ": 1.0, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}
SUFFIX = {"f": 1e-15, "p": 1e-12, "n": 1e-9, "u": 1e-6, "m": 1e-3, "k": 1e3, "meg": 1e6, "g": 1e9}


def read_s1p(path):
    """[(hz, z_ohms)] of a version 1 one-port file in S at its reference."""
    unit, fmt, ref, points = 1e9, "MA", 50.0, []
    for line in open(path, encoding="latin-1"):
        line = line.split("!")[0].split()
        if not line:
            continue
        if line[0] == "#":
            words = [w.upper() for w in line[1:]]
            for i, w in enumerate(words):
                unit = UNITS.get(w, unit)
                fmt = w if w in ("MA", "DB", "RI") else fmt
                ref = float(words[i + 1]) if w == "R" else ref
            continue
        f, a, b = map(float, line)
        g = complex(a, b) if fmt == "RI" else cmath.rect(a if fmt == "MA" else 10 ** (a / 20), math.radians(b))
        points.append((f * unit, ref * (1 + g) / (1 - g)))
    return points


def number(text):
    low = text.lower()
    for suffix in sorted(SUFFIX, key=len, reverse=True):
        if low.endswith(suffix):
            return float(low[: -len(suffix)]) * SUFFIX[suffix]
    return float(low)


def solve(a, b):
    n = len(b)
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[p], b[c], b[p] = a[p], a[c], b[p], b[c]
        for r in range(c + 1, n):
            k = a[r][c] / a[c][c]
            for j in range(c, n):
                a[r][j] -= k * a[c][j]
            b[r] -= k * b[c]
    x = [0j] * n
    for r in reversed(range(n)):
        x[r] = (b[r] - sum(a[r][j] * x[j] for j in range(r + 1, n))) / a[r][r]
    return x


def nodal(netlist, hz, z_load):
    """The netlist's nodal admittance matrix at hz, the load's impedance
    from node load to ground, each R, L, C line an admittance; and its
    nodes' indices."""
    s = 2j * math.pi * hz
    branches = []
    for line in netlist.splitlines():
        w = line.split()
        if not w or w[0].startswith("*"):
            continue
        kind = w[0][0].upper()
        if kind == "X":
            branches.append((w[1], w[2], 1 / z_load))
        elif kind == "V":
            branches.append((w[1], w[2], 1e12))
        else:
            v = number(w[3])
            branches.append((w[1], w[2], {"R": 1 / v, "L": 1 / (s * v), "C": s * v}[kind]))
    nodes = sorted({n for b in branches for n in b[:2]} - {"0"})
    index = {n: i for i, n in enumerate(nodes)}
    y = [[0j] * len(nodes) for _ in nodes]
    for a, b, g in branches:
        for p, q in ((a, b), (b, a)):
            if p != "0":
                y[index[p]][index[p]] += g
                if q != "0":
                    y[index[p]][index[q]] -= g
    return y, index


def input_impedance(netlist, hz, z_load):
    """The impedance at node in: 1 A driven into it."""
    y, index = nodal(netlist, hz, z_load)
    current = [0j] * len(index)
    current[index["in"]] = 1
    return solve(y, current)[index["in"]]


def worst_over(netlist, load, f1, f2):
    worst = 0
    for hz, z in load:
        if f1 <= hz <= f2:
            zin = input_impedance(netlist, hz, z)
            worst = max(worst, abs((zin - 50) / (zin + 50)))
    return worst


def loss_to_load_db(netlist, hz, z_load):
    """1 - GT in dB: a 1 V source behind 50 ohms at node in (its Norton
    form), the power into the load's resistance."""
    y, index = nodal(netlist + "\nRSOURCE in 0 50\n", hz, z_load)
    current = [0j] * len(index)
    current[index["in"]] = 1 / 50
    v = solve(y, current)[index["load"]]
    return -10 * math.log10(abs(v) ** 2 * (1 / z_load).real * 200)


def mismatch_db(g):
    return -10 * math.log10(1 - g * g)


def sanitized():
    """A program built with AddressSanitizer lists its flags when asked to;
    its times mean nothing."""
    env = dict(os.environ, ASAN_OPTIONS="help=1")
    done = subprocess.run([KESTREL, "--version"], capture_output=True, env=env, stdin=subprocess.DEVNULL, timeout=60)
    return b"AddressSanitizer" in done.stderr


TIMED = not sanitized()


def match_run(folder, load, f1, f2, options):
    netlist, s2p = os.path.join(folder, "m.cir"), os.path.join(folder, "m.s2p")
    start = time.monotonic()
    result = run(["--match", load, "--from", f1, "--to", f2, "--netlist", netlist, "--s2p", s2p, *options])
    took = time.monotonic() - start
    check(result.status == 0 and result.err == "", f"{options}: {result.status} {result.err!r}")
    check(took < 2 or not TIMED, f"{options}: {took:.2f} s")
    return result.out, open(netlist).read(), s2p


# (file, band, options, the most worst |reflection| or mismatch loss in dB)
CASES = [
    # Four parts reach what the three-part prototype promises with an ideal
    # transformer (0.086); three parts at 50 ohms on both sides reach 0.120.
    (RC, "10MHz", "1GHz", ["--elements", "3", "--series", "exact"], ("gamma", 0.121)),
    (RC, "10MHz", "1GHz", ["--elements", "4", "--series", "exact"], ("gamma", 0.090)),
    (ANTENNA, "295MHz", "405MHz", ["--elements", "10", "--series", "exact"], ("db", 0.35)),
    (ANTENNA, "295MHz", "405MHz", ["--elements", "10", "--series", "E24", "--q-inductor", "50"], ("db", 0.5)),
]


def check_cases(folder):
    for load_file, f1, f2, options, (kind, most) in CASES:
        out, netlist, s2p = match_run(folder, load_file, f1, f2, options)
        load = read_s1p(load_file)
        lo = float(f1[:-3]) * (1e6 if f1.endswith("MHz") else 1e9)
        hi = float(f2[:-3]) * (1e6 if f2.endswith("MHz") else 1e9)
        worst = worst_over(netlist, load, lo, hi)
        figure = worst if kind == "gamma" else mismatch_db(worst)
        check(figure <= most, f"{options}: {kind} {figure:.4f} above {most}")
        parts = [w for w in netlist.split() if w[:1] in ("L", "C") and w[1:].isdigit()]
        count = int(options[options.index("--elements") + 1])
        check(0 < len(parts) <= count, f"{options}: {len(parts)} parts")
        check("XLOAD load 0 " in netlist, f"{options}: no load line")
        check_two_port(s2p, netlist, load, lo, hi, options)
        check("Bode-Fano bound" in out and "Equal ripple" in out and "Parts, port to load" in out,
              f"{options}: report sections")
        # The report's loss to the load (its dense grid) against the file's points.
        built = [line for line in out.splitlines() if line.endswith(" dB") and not line.startswith("exact values")][-1]
        reported = float(built.split()[-2])
        lost = max(loss_to_load_db(netlist, hz, z) for hz, z in load if lo <= hz <= hi)
        check(lost <= reported + 1e-3 and reported - lost < 0.1, f"{options}: loss to the load {lost} against {reported}")


def check_two_port(s2p, netlist, load, lo, hi, options):
    """The ladder's S-parameters, terminated in the load, give the netlist's
    input reflection."""
    lines = [line.split() for line in open(s2p) if line.strip() and not line.startswith("!")]
    check(lines[0] == ["#", "HZ", "S", "MA", "R", "50"], f"{options}: option line {lines[0]}")
    for row in lines[1:]:
        hz, v = float(row[0]), list(map(float, row[1:]))
        hz, z = min(load, key=lambda p: abs(p[0] - hz))
        s11, s21, s12, s22 = (cmath.rect(v[i], math.radians(v[i + 1])) for i in range(0, 8, 2))
        gl = (z - 50) / (z + 50)
        gin = s11 + s12 * s21 * gl / (1 - s22 * gl)
        zin = input_impedance(netlist, hz, z)
        check(abs(gin - (zin - 50) / (zin + 50)) < 1e-6, f"{options}: S at {hz}")


def check_csv():
    result = run(["--match", ANTENNA, "--from", "295MHz", "--to", "405MHz", "--csv"])
    lines = result.out.splitlines()
    check(result.status == 0 and lines[0] == "freq_hz,gamma_mag,return_loss_db,mismatch_loss_db",
          f"CSV header {lines[:1]}")
    inside = [p for p in read_s1p(ANTENNA) if 295e6 <= p[0] <= 405e6]
    check(len(lines) - 1 == len(inside), f"CSV rows {len(lines) - 1}, {len(inside)} points in the band")
    for line in lines[1:]:
        hz, g, rl, ml = map(float, line.split(","))
        check(abs(rl + 20 * math.log10(g)) < 1e-3 and abs(ml - mismatch_db(g)) < 1e-4, f"CSV row {line}")


M = ["--match", ANTENNA, "--from", "295MHz", "--to", "405MHz"]
USAGE = [
    ["--match", ANTENNA],
    ["--match", ANTENNA, "--from", "295MHz"],
    M + ["--elements", "0"],
    M + ["--elements", "17"],
    M + ["--elements", "x"],
    M + ["--series", "E6"],
    M + ["--q-inductor", "0"],
    M + ["--at", "300MHz"],
    M + ["--bom", "x.csv"],
    M + ["--svg", "same.out", "-o", "same.out"],
    M + ["--bench", "x.cir"],
    M + ["--tolerance"],
    ["--match", ANTENNA, "--from", "405MHz", "--to", "295MHz"],
    M + ["--design", ANTENNA],
]


def check_usage(folder):
    for args in USAGE:
        result = run(args)
        lines = result.err.splitlines()
        check(result.status == 2 and result.out == "" and len(lines) == 2 and lines[0].startswith("kestrel: ") and
              lines[1] == "Try 'kestrel --help' for more information.", f"{args}: usage {result.status} {result.err!r}")
    v2 = os.path.join(folder, "v2.s1p")
    with open(v2, "w") as f:
        f.write("[Version] 2.0\n# MHZ S RI R 50\n[Number of Ports] 1\n")
    fails = [(["--match", os.path.join(folder, "none.s1p"), "--from", "1", "--to", "2"], "none.s1p"),
             (["--match", v2, "--from", "1", "--to", "2"], "version 1"),
             (["--match", ANTENNA, "--from", "200MHz", "--to", "405MHz"], "outside the file's range")]
    for args, what in fails:
        out_file = os.path.join(folder, "never.txt")
        result = run(args + ["-o", out_file])
        check(result.status == 1 and what in result.err and not os.path.exists(out_file),
              f"{args}: {result.status} {result.err!r}")


def floats(element, name):
    return [float(v) for v in element.get(name).split()]


def check_svg(folder):
    """The picture is well-formed XML; its chart holds the load and the
    matched input (exact and E24) over the band, the netlist's own input at
    F1 among them; its plot the same as return loss, and the bound as a line
    at the report's figure. A picture that cannot be written leaves no file."""
    svg, netlist = os.path.join(folder, "m.svg"), os.path.join(folder, "m.cir")
    result = run(M + ["--elements", "10", "--svg", svg, "--netlist", netlist])
    check(result.status == 0 and result.err == "", f"--svg: {result.status} {result.err!r}")
    root = ET.parse(svg).getroot()
    lines = {(e.get("class"), e.get("data-series")): e for e in root.iter("{http://www.w3.org/2000/svg}polyline")}
    for series in ("load", "input_exact", "input_built"):
        for cls in ("reflection", "return-loss"):
            check((cls, series) in lines, f"--svg: no {cls} trace of {series}")
    chart = {k[1]: e for k, e in lines.items() if k[0] == "reflection"}
    for series, e in chart.items():
        freq, re, im = floats(e, "data-freq-hz"), floats(e, "data-re"), floats(e, "data-im")
        check(len(freq) == len(re) == len(im) > 100, f"--svg: {series} lengths")
        check(abs(freq[0] - 295e6) < 1 and abs(freq[-1] - 405e6) < 1, f"--svg: {series} from {freq[0]} to {freq[-1]}")
    load = dict(read_s1p(ANTENNA))
    zin = input_impedance(open(netlist).read(), 295e6, load[295e6])
    e = chart["input_built"]
    g = complex(floats(e, "data-re")[0], floats(e, "data-im")[0])
    check(abs(g - (zin - 50) / (zin + 50)) < 1e-6, f"--svg: the input at F1 {g}")
    zl = load[295e6]
    e = chart["load"]
    check(abs(complex(floats(e, "data-re")[0], floats(e, "data-im")[0]) - (zl - 50) / (zl + 50)) < 1e-9, "--svg: the load")
    worst = max(abs(complex(a, b)) for a, b in zip(floats(chart["input_exact"], "data-re"),
                                                   floats(chart["input_exact"], "data-im")))
    exact = float(next(line for line in result.out.splitlines() if line.startswith("exact values")).split()[3])
    check(abs(worst - exact) < 1e-4, f"--svg: worst exact {worst} against {exact}")
    plot = lines[("return-loss", "input_exact")]
    check(len(floats(plot, "data-freq-hz")) == len(floats(plot, "data-values")), "--svg: plot lengths")
    bound = [e for e in root.iter("{http://www.w3.org/2000/svg}line") if e.get("class") == "bound"]
    report = next(line for line in result.out.splitlines() if line.startswith("Bode-Fano bound"))
    rl = float(report.split("return loss <= ")[1].split()[0])
    check(len(bound) == 1 and abs(float(bound[0].get("data-return-loss-db")) - rl) < 0.006,
          f"--svg: bound {[b.attrib for b in bound]} against {rl}")
    edges = sorted(float(e.get("data-freq-hz")) for e in root.iter("{http://www.w3.org/2000/svg}line")
                   if e.get("class") == "band-edge")
    check(len(edges) == 2 and abs(edges[0] - 295e6) < 1 and abs(edges[1] - 405e6) < 1, f"--svg: edges {edges}")
    out_file = os.path.join(folder, "never.txt")
    result = run(M + ["--svg", os.path.join(folder, "no", "m.svg"), "-o", out_file])
    check(result.status == 1 and result.err.startswith("kestrel: ") and not os.path.exists(out_file),
          f"--svg to a missing folder: {result.status} {result.err!r}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        check_cases(folder)
        check_csv()
        check_svg(folder)
        check_usage(folder)
    return finish("kestrel --match: the netlists reach their figures; CSV, Touchstone and errors as expected")


if __name__ == "__main__":
    sys.exit(main())
