#!/usr/bin/python3
"""A tolerance run written with numpy, for comparison with kestrel's
(bench/tolerance_bench.cpp): the amplifier of a kestrel netlist, its parts
each drawn uniformly within the tolerance of its value, analysed at every
frequency of the band (the Touchstone file's and F), all samples at once:
S at every frequency, the lowest mu and mu' across the band, GT, the
return losses and the noise figure (from 50 ohms) at F, the count of
samples stable (mu > 1 and mu' > 1) at every frequency.

The netlist's two-terminal parts are reduced to the series and shunt
branches of a ladder (parts in series through a node of their own, parts
side by side), which is cascaded by chain matrices with the transistor
from its file; the noise by chain correlation matrices (each branch's
thermal noise at 290 K, the transistor's from its noise parameters) at F
alone. A part's loss resistor (RL1 of L1) keeps its value.

Run: peer_tolerance.py NETLIST S2P AT_HZ [--samples N] [--seed S]
         [--tolerance T] [--values CSV]
--values takes the samples' values from kestrel's tolerance CSV (the same
samples as kestrel's run) and compares every sample's figures with the
CSV's. Prints "peer numpy: N samples in T s, S stable" (the analysis
alone), then a line per figure: "spread NAME LOWEST MEDIAN HIGHEST".
"""
import argparse
import cmath
import csv
import math
import time

import numpy as np

Z0 = 50.0
UNITS = {"HZ": 1.0, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}
SUFFIX = {"f": 1e-15, "p": 1e-12, "n": 1e-9, "u": 1e-6, "m": 1e-3, "k": 1e3, "meg": 1e6, "g": 1e9}
FIGURES = ("gt_db", "nf_db", "s11_db", "s22_db", "mu_min", "mu_source_min")


# ---- the transistor: Touchstone version 1, two ports, noise rows ----

def read_touchstone(path):
    """(hz, s, noise): hz rising, s [n, 4] as s11 s21 s12 s22, noise rows
    [hz, nfmin_db, gopt_mag, gopt_deg, rn_ohm]."""
    unit, fmt, ref, seen, rows = 1e9, "MA", 50.0, False, []
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.split("!")[0].strip()
            if line.startswith("#"):
                if not seen:
                    seen, words = True, line[1:].upper().split()
                    for i, w in enumerate(words):
                        unit = UNITS.get(w, unit)
                        fmt = w if w in ("MA", "DB", "RI") else fmt
                        ref = float(words[i + 1]) if w == "R" else ref
            elif line:
                rows.append([float(x) for x in line.split()])
    assert ref == Z0, "a file at 50 ohms"
    points, noise = [], []
    for row in rows:
        if noise or (len(row) == 5 and points and row[0] <= points[-1][0]):
            noise.append([row[0] * unit, row[1], row[2], row[3], row[4] * ref])
        else:
            points.append(row)
    p = np.array(points)
    a, b = p[:, 1::2], p[:, 2::2]
    if fmt == "RI":
        s = a + 1j * b
    else:
        s = (10 ** (a / 20) if fmt == "DB" else a) * np.exp(1j * np.radians(b))
    return p[:, 0] * unit, s, noise


def between_angle(lo, hi, t, turn):
    return math.remainder(hi - lo, turn) * t + lo


def s_at(hz, s, f):
    """S at f: a point's own, else magnitude and angle (the short way)
    linear between the points around it."""
    k = int(np.searchsorted(hz, f))
    if hz[k] == f:
        return s[k]
    t = (f - hz[k - 1]) / (hz[k] - hz[k - 1])
    lo, hi = s[k - 1], s[k]
    return np.array([cmath.rect((abs(b) - abs(a)) * t + abs(a),
                                between_angle(cmath.phase(a), cmath.phase(b), t, 2 * math.pi))
                     for a, b in zip(lo, hi)])


def noise_ca_at(noise, f):
    """The transistor's chain correlation matrix / (2 k T0) at f, or None."""
    if not noise or not noise[0][0] <= f <= noise[-1][0]:
        return None
    k = next(i for i, r in enumerate(noise) if r[0] >= f)
    hi, lo = noise[k], noise[max(k - 1, 0)]
    if hi[0] == f:
        nf, mag, deg, rn = hi[1:]
    else:
        t = (f - lo[0]) / (hi[0] - lo[0])
        nf, mag, deg = (hi[1] - lo[1]) * t + lo[1], (hi[2] - lo[2]) * t + lo[2], between_angle(lo[3], hi[3], t, 360)
        rn = (hi[4] - lo[4]) * t + lo[4]
    gopt = cmath.rect(mag, math.radians(deg))
    yopt = (1 - gopt) / (Z0 * (1 + gopt))
    c12 = 0.5 * (10 ** (nf / 10) - 1) - rn * yopt.conjugate()
    return np.array([[rn, c12], [c12.conjugate(), rn * abs(yopt) ** 2]])


def chain_of_s(s):
    s11, s21, s12, s22 = s
    p, k = s12 * s21, 1 / (2 * s21)
    return (k * ((1 + s11) * (1 - s22) + p), k * Z0 * ((1 + s11) * (1 + s22) - p),
            k / Z0 * ((1 - s11) * (1 - s22) - p), k * ((1 - s11) * (1 + s22) + p))


# ---- the netlist as a ladder ----

def spice_number(text):
    low = text.lower()
    for suffix in ("meg", "f", "p", "n", "u", "m", "k", "g"):
        if low.endswith(suffix):
            return float(low[: -len(suffix)]) * SUFFIX[suffix]
    return float(low)


def read_ladder(path):
    """(parts, ladder): parts {name: (kind, nominal)}; ladder the steps in
    signal order, ("series" | "shunt", tree) or ("device",), a tree a part's
    name or ("+" | "||", tree, tree)."""
    parts, branches, device = {}, [], None
    for line in open(path).read().splitlines():
        words = line.split()
        if not words or line.startswith("*") or words[0].startswith("."):
            continue
        if words[0][0] == "X":
            device = (words[1], words[2])
        else:
            parts[words[0]] = (words[0][0], spice_number(words[3]))
            branches.append([words[1], words[2], words[0]])
    keep = {"in", "out", "0", *device}
    while True:
        ends = {}
        for k, (a, b, _) in enumerate(branches):
            ends.setdefault(a, []).append(k)
            ends.setdefault(b, []).append(k)
        pair = next(((i, j) for i in range(len(branches)) for j in range(i + 1, len(branches))
                     if {*branches[i][:2]} == {*branches[j][:2]}), None)
        if pair:
            i, j = pair
            branches[i][2] = ("||", branches[i][2], branches[j][2])
            del branches[j]
            continue
        mid = next((n for n, ks in ends.items() if n not in keep and len(ks) == 2), None)
        if mid is None:
            break
        i, j = ends[mid]
        far = [n for n in branches[i][:2] + branches[j][:2] if n != mid]
        branches[i] = [far[0], far[1], ("+", branches[i][2], branches[j][2])]
        del branches[j]
    ladder, node, seen = [], "in", {"in"}
    while True:
        for a, b, tree in branches:
            if "0" in (a, b) and node in (a, b):
                ladder.append(("shunt", tree))
        if node == "out":
            return parts, ladder
        if node == device[0]:
            ladder.append(("device",))
            node = device[1]
        else:
            step = [(a if b == node else b, tree) for a, b, tree in branches
                    if node in (a, b) and "0" not in (a, b) and (a if b == node else b) not in seen]
            assert len(step) == 1, f"not a ladder at node {node}"
            node = step[0][0]
            ladder.append(("series", step[0][1]))
        seen.add(node)


# ---- the analysis, over arrays of samples ----

def impedance(tree, parts, values, omega):
    if isinstance(tree, str):
        kind, v = parts[tree][0], values[tree]
        if kind == "R":
            return v + 0j
        return 1j * (omega * v) if kind == "L" else -1j / (omega * v)
    z1, z2 = (impedance(t, parts, values, omega) for t in tree[1:])
    return z1 + z2 if tree[0] == "+" else z1 * z2 / (z1 + z2)


def add_noise(ca, chain, n11, n12, n22):
    """ca + A N A^H, ca and N Hermitian as (11, 12, 22)."""
    a, b, c, d = chain
    r1, r2 = n11 * np.conj(a) + n12 * np.conj(b), np.conj(n12) * np.conj(a) + n22 * np.conj(b)
    q1, q2 = n11 * np.conj(c) + n12 * np.conj(d), np.conj(n12) * np.conj(c) + n22 * np.conj(d)
    return ca[0] + a * r1 + b * r2, ca[1] + a * q1 + b * q2, ca[2] + c * q1 + d * q2


def cascade(ladder, parts, values, omega, dev, dev_ca=None):
    """The chain matrix (A, B, C, D) of the ladder; with dev_ca, its noise
    correlation matrix too, as (11, 12, 22)."""
    a, b, c, d = 1.0, 0.0, 0.0, 1.0
    ca = (0.0, 0.0, 0.0) if dev_ca is not None else None
    for step in ladder:
        if step[0] == "device":
            if ca is not None:
                ca = add_noise(ca, (a, b, c, d), dev_ca[0, 0], dev_ca[0, 1], dev_ca[1, 1])
            a, b, c, d = a * dev[0] + b * dev[2], a * dev[1] + b * dev[3], c * dev[0] + d * dev[2], c * dev[1] + d * dev[3]
            continue
        z = impedance(step[1], parts, values, omega)
        if step[0] == "series":
            if ca is not None:
                ca = add_noise(ca, (a, b, c, d), z.real, 0.0, 0.0)
            b, d = a * z + b, c * z + d
        else:
            y = 1 / z
            if ca is not None:
                ca = add_noise(ca, (a, b, c, d), 0.0, 0.0, y.real)
            a, c = a + b * y, c + d * y
    return (a, b, c, d), ca


def magnitude(x):
    return np.sqrt(x.real * x.real + x.imag * x.imag)


def analyse(ladder, parts, values, band, at):
    """The figures of every sample: a dict of arrays by FIGURES and 'stable'."""
    hz, s_dev, dev_ca = band
    n = len(next(iter(values.values())))
    mu_min, mu_prime_min = np.full(n, np.inf), np.full(n, np.inf)
    for i, f in enumerate(hz):
        (a, b, c, d), ca = cascade(ladder, parts, values, 2 * math.pi * f, chain_of_s(s_dev[i]),
                                   dev_ca if i == at else None)
        k = 1 / (a + b / Z0 + c * Z0 + d)
        s11, s21, s22 = k * (a + b / Z0 - c * Z0 - d), 2 * k, k * (d + b / Z0 - c * Z0 - a)
        s12 = s21 * (a * d - b * c)
        delta = s11 * s22 - s12 * s21
        p = magnitude(s12 * s21)
        mu = (1 - (s11 * s11.conj()).real) / (magnitude(s22 - delta * s11.conj()) + p)
        mu_prime = (1 - (s22 * s22.conj()).real) / (magnitude(s11 - delta * s22.conj()) + p)
        mu_min, mu_prime_min = np.fmin(mu_min, mu), np.fmin(mu_prime_min, mu_prime)
        mu_min[np.isnan(mu)] = np.nan
        mu_prime_min[np.isnan(mu_prime)] = np.nan
        if i == at:
            out = {"gt_db": 20 * np.log10(magnitude(s21)), "s11_db": 20 * np.log10(magnitude(s11)),
                   "s22_db": 20 * np.log10(magnitude(s22))}
            if ca is not None:
                noise = np.real(ca[0]) + 2 * Z0 * np.real(ca[1]) + Z0 * Z0 * np.real(ca[2])
                out["nf_db"] = 10 * np.log10(1 + noise / Z0)
    out["mu_min"], out["mu_source_min"] = mu_min, mu_prime_min
    out["stable"] = (mu_min > 1) & (mu_prime_min > 1)
    return out


# ---- the run ----

def read_band(s2p, at_hz):
    hz, s, noise = read_touchstone(s2p)
    if at_hz not in hz:
        k = int(np.searchsorted(hz, at_hz))
        s = np.insert(s, k, s_at(hz, s, at_hz), axis=0)
        hz = np.insert(hz, k, at_hz)
    return (hz, s, noise_ca_at(noise, at_hz)), int(np.searchsorted(hz, at_hz))


def kestrel_samples(path):
    with open(path) as f:
        rows = list(csv.reader(f))
    head = rows[0]
    columns = list(zip(*rows[1:]))
    values = {ref: np.array(columns[k], dtype=float) for k, ref in enumerate(head) if k >= 8}
    figures = {name: np.array([float(x) if x else np.nan for x in columns[k]]) for k, name in enumerate(head)
               if name in FIGURES}
    figures["stable"] = np.array([x == "1" for x in columns[7]])
    return values, figures


def compare(got, want):
    """The largest relative difference of any figure of any sample, and the
    samples whose stability differs."""
    worst = 0.0
    for name in FIGURES:
        if name in got:
            g, w = got[name], want[name]
            both = ~np.isnan(g) & ~np.isnan(w)
            worst = max(worst, float(np.max(np.abs(g[both] - w[both]) / np.maximum(1, np.abs(w[both])), initial=0)))
            if not np.array_equal(np.isnan(g), np.isnan(w)):
                worst = math.inf
    return worst, int(np.sum(got["stable"] != want["stable"]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("netlist")
    ap.add_argument("s2p")
    ap.add_argument("at_hz", type=float)
    ap.add_argument("--samples", type=int, default=100000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--tolerance", type=float, default=0.05)
    ap.add_argument("--values")
    args = ap.parse_args()
    parts, ladder = read_ladder(args.netlist)
    band, at = read_band(args.s2p, args.at_hz)
    want = None
    if args.values:
        values, want = kestrel_samples(args.values)
    else:
        rng = np.random.default_rng(args.seed)
        varied = [p for p in parts if not (p[0] == "R" and p[1:] in parts)]
        values = {p: parts[p][1] * (1 + args.tolerance * (2 * rng.random(args.samples) - 1)) for p in varied}
    fixed = {p: v[1] for p, v in parts.items() if p not in values}
    values.update(fixed)
    n = len(next(iter(v for p, v in values.items() if p not in fixed)))
    start = time.perf_counter()
    got = analyse(ladder, parts, values, band, at)
    seconds = time.perf_counter() - start
    print(f"peer numpy: {n} samples in {seconds:.4f} s, {int(np.sum(got['stable']))} stable")
    for name in FIGURES:
        v = got.get(name)
        v = v[~np.isnan(v)] if v is not None else []
        if len(v):
            print(f"spread {name} {np.min(v)!r} {np.median(v)!r} {np.max(v)!r}")
    if want is not None:
        worst, differ = compare(got, want)
        print(f"against kestrel: largest difference {worst:.3g}, {differ} samples of another stability")


if __name__ == "__main__":
    main()
