#!/usr/bin/env python3
"""kestrel --chart --mark-source Z --mark-load Z: each marked termination
where its impedance puts it, with the available gain (source) or the
operating power gain (load), the noise figure at the source, |Gamma out|
or |Gamma in|, and UNSTABLE where the other port's reflection exceeds 1;
GT with both. Every value is worked out here a second way, from the
two-port's impedance matrix and its circuit (a Thevenin source, a loaded
output) and from the noise factor's admittance form, and agrees to 1e-9.
The legend writes Gamma opt, Gamma MS and Gamma ML as magnitude and angle
and as R + jX ohms, the chart says it is normalised to 50 ohms, and names
the file's frequencies around F when F is none of them.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import math
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_reference import EYE, interpolate, inv, mul, noise_at, plus, read_touchstone, scaled  # noqa: E402
from program_runs import check, finish  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
SHARED = os.path.join(SOURCE, "tests/fixtures/touchstone")
NS = "{http://www.w3.org/2000/svg}"
Z0 = 50.0


def near(a, b, rel=1e-9):
    return abs(a - b) <= rel * max(abs(b), 1.0)


def z_matrix(s):
    """Z = Z0 (I + S)(I - S)^-1, as (z11, z12, z21, z22)."""
    s11, s21, s12, s22 = s
    m = (s11, s12, s21, s22)
    return scaled(mul(plus(EYE, m), inv(plus(EYE, scaled(m, -1)))), Z0)


def reflection(z):
    return (z - Z0) / (z + Z0)


def source_figures(s, zs):
    """A source of impedance zs drives port 1: the output's Thevenin
    equivalent gives the available gain and what port 2 presents."""
    z11, z12, z21, z22 = z_matrix(s)
    z_out = z22 - z12 * z21 / (z11 + zs)
    # Open-circuit output voltage per volt of source EMF: z21 / (z11 + zs).
    ga = abs(z21 / (z11 + zs)) ** 2 * zs.real / z_out.real
    return ga, abs(reflection(z_out)), z_out.real < 0


def load_figures(s, zl):
    """Port 2 loaded with zl: the power into the load over the power into port 1."""
    z11, z12, z21, z22 = z_matrix(s)
    z_in = z11 - z12 * z21 / (z22 + zl)
    # I2 = -z21 I1 / (z22 + zl).
    gp = abs(z21 / (z22 + zl)) ** 2 * zl.real / z_in.real
    return gp, abs(reflection(z_in)), z_in.real < 0


def transducer_gain(s, zs, zl):
    z11, z12, z21, z22 = z_matrix(s)
    i1 = (z22 + zl) / ((z11 + zs) * (z22 + zl) - z12 * z21)  # per volt of EMF
    i2 = -z21 * i1 / (z22 + zl)
    return 4 * zs.real * zl.real * abs(i2) ** 2


def noise_figure_db(noise, zs):
    """F = Fmin + (Rn / Gs) |Ys - Yopt|^2 with admittances."""
    nfmin, gmag, gdeg, rn = noise
    gopt = cmath.rect(gmag, math.radians(gdeg))
    y_opt = 1 / (Z0 * (1 + gopt) / (1 - gopt))
    ys = 1 / zs
    return 10 * math.log10(10 ** (nfmin / 10) + rn / ys.real * abs(ys - y_opt) ** 2)


def polar(g):
    angle = math.degrees(cmath.phase(g))
    return f"{abs(g):.3f}\u2220{0.0 if abs(angle) < 0.05 else angle:.1f}\u00b0"


def ohms(g):
    z = Z0 * (1 + g) / (1 - g)
    x = 0.0 if abs(z.imag) < 0.05 else z.imag
    return f"{z.real:.1f} {'-' if x < 0 else '+'} j{abs(x):.1f} \u03a9"


def chart(path, at, *extra):
    run = subprocess.run([KESTREL, "--chart", path, "--at", at, *extra], capture_output=True, timeout=60,
                         stdin=subprocess.DEVNULL)
    check(run.returncode == 0, f"{path} at {at}: status {run.returncode} {run.stderr!r}")
    root = ET.fromstring(run.stdout)
    lines = ["".join(t.itertext()) for t in root.iter(NS + "text")]
    return root, lines


def point(root, plane, name):
    found = [e for e in root.iter() if e.get("class") == "point" and e.get("data-plane") == plane and e.get("data-name") == name]
    check(len(found) <= 1, f"{plane} {name}: {len(found)} markers")
    return found[0] if found else None


def gamma_of(e):
    g = complex(float(e.get("data-gamma-re")), float(e.get("data-gamma-im")))
    check(g == complex(float(e.get("data-re")), float(e.get("data-im"))), "data-re/-im and data-gamma-re/-im differ")
    return g


def check_marked(root, lines, s, noise, zs, zl, label):
    ga, gout, src_unstable = source_figures(s, zs)
    gp, gin, load_unstable = load_figures(s, zl)
    for plane, name, z, gain_name, gain, other_name, other, unstable, tag in (
            ("source", "mark-source", zs, "ga-db", ga, "gamma-out-mag", gout, src_unstable, "\u0393S"),
            ("load", "mark-load", zl, "gp-db", gp, "gamma-in-mag", gin, load_unstable, "\u0393L")):
        where = f"{label}: {name}"
        e = point(root, plane, name)
        check(e is not None, f"{where}: no marker")
        if e is None:
            continue
        g = gamma_of(e)
        check(near(g.real, reflection(z).real) and near(g.imag, reflection(z).imag), f"{where}: at {g}, not {reflection(z)}")
        check(near(float(e.get("data-" + other_name)), other), f"{where}: {other_name} {e.get('data-' + other_name)} != {other}")
        check((e.get("data-unstable") == "1") == unstable, f"{where}: data-unstable {e.get('data-unstable')}, unstable {unstable}")
        check((other > 1) == unstable, f"{where}: the circuit and the reflection disagree on stability")
        other_text = ("|\u0393out|" if plane == "source" else "|\u0393in|") + f" = {other:.3f}"
        head = f"{tag} marked = {ohms(g)} = {polar(g)}"
        check(head in lines, f"{where}: no legend line {head!r}")
        if unstable:
            check(e.get("data-" + gain_name) is None, f"{where}: a gain where it may oscillate")
            values = f"UNSTABLE: {other_text} > 1"
        else:
            db = 10 * math.log10(gain)
            check(near(float(e.get("data-" + gain_name)), db), f"{where}: {gain_name} {e.get('data-' + gain_name)} != {db}")
            values = f"{'GA' if plane == 'source' else 'GP'} = {db:.2f} dB    {other_text}"
        if plane == "source" and noise:
            nf = noise_figure_db(noise, zs)
            check(near(float(e.get("data-nf-db")), nf), f"{where}: nf-db {e.get('data-nf-db')} != {nf}")
            values += f"    NF = {nf:.2f} dB"
        elif plane == "source":
            check(e.get("data-nf-db") is None, f"{where}: a noise figure without noise data")
        check(values in lines, f"{where}: no legend line {values!r} in {[v for v in lines if 'dB' in v]}")
    pair = [t for t in root.iter(NS + "text") if t.get("class") == "marked-pair"]
    check(len(pair) == 1, f"{label}: {len(pair)} lines of the marked pair")
    if src_unstable or load_unstable:
        check(pair and "".join(pair[0].itertext()).endswith("UNSTABLE"), f"{label}: the pair is not said to be unstable")
    elif pair:
        gt = 10 * math.log10(transducer_gain(s, zs, zl))
        check(near(float(pair[0].get("data-gt-db")), gt), f"{label}: GT {pair[0].get('data-gt-db')} != {gt}")
        check("".join(pair[0].itertext()).endswith(f"GT = {gt:.2f} dB"), f"{label}: the GT line")


def check_points(root, lines, label):
    """The legend gives each of the chart's own points in both forms."""
    for plane, name, tag in (("source", "gamma-opt", "\u0393opt"), ("source", "match", "\u0393MS"), ("load", "match", "\u0393ML")):
        e = point(root, plane, name)
        if e is None:
            check(not any(line.startswith(tag + " = ") for line in lines), f"{label}: {tag} in the legend, not drawn")
            continue
        g = gamma_of(e)
        text = f"{tag} = {polar(g)} = {ohms(g)}"
        check(any(line.startswith(text) for line in lines), f"{label}: no legend line {text!r}")


def check_frequency_line(lines, between, label):
    f_line = [line for line in lines if line.startswith("F = ")]
    check(len(f_line) == 1 and f_line[0].endswith("NORMALISED TO 50 OHMS"), f"{label}: the frequency line {f_line}")
    said = "INTERPOLATED BETWEEN " + between if between else None
    check(bool(f_line) and ((said in f_line[0]) if said else "INTERPOLATED" not in f_line[0]),
          f"{label}: {f_line} should say {said!r}")


CASES = [
    # file, F, the option's F, the source and the load as typed and as meant, the file's frequencies around F
    ("BFU520_05V0_010mA_NF_SP.s2p", 915e6, "915MHz", "20+15j", 20 + 15j, "60,-30", 60 - 30j, "900 MHz AND 950 MHz"),
    ("BFU520_05V0_010mA_NF_SP.s2p", 1e9, "1000", "30-j20", 30 - 20j, "45+5j", 45 + 5j, None),
    ("Spar_BFG310WXR_3V5mA.s2p", 150e6, "150", "50+100j", 50 + 100j, "100+150j", 100 + 150j, "100 MHz AND 200 MHz"),
    ("Spar_BFG310WXR_3V5mA.s2p", 150e6, "150MHz", "10-5j", 10 - 5j, "200,100", 200 + 100j, "100 MHz AND 200 MHz"),
    ("f361632c.s2p", 12e9, "12", "50", 50, "25,10", 25 + 10j, None),
    ("f361632c.s2p", 11.5e9, "11.5GHz", "35 + 12j", 35 + 12j, "70-45j", 70 - 45j, "11 GHz AND 12 GHz"),
    ("BFP450_3V040M.s2p", 2e9, "2GHz", "12+3j", 12 + 3j, "20,25", 20 + 25j, None),
]

for name, hz, at, src, zs, load, zl, between in CASES:
    path = os.path.join(SHARED, name)
    label = f"{name} at {at}, {src} and {load}"
    points, noise_rows = read_touchstone(path)
    s = interpolate(points, hz)
    root, lines = chart(path, at, "--mark-source", src, "--mark-load", load)
    check_marked(root, lines, s, noise_at(noise_rows, hz), complex(zs), complex(zl), label)
    check_points(root, lines, label)
    check_frequency_line(lines, between, label)

sys.exit(finish(f"{len(CASES)} charts with marked terminations agree with the circuit to 1e-9", shown=40))
