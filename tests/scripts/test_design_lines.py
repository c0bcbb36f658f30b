#!/usr/bin/env python3
"""kestrel --design --network stub: amplifiers matched with microstrip lines,
checked by an independent nodal analysis of their netlists in which each T
line is the microstrip its comment names (microstrip.py) on the design's
substrate, the via of a shorted stub the inductor after it.

The model itself first: Hammerstad and Jensen's published impedance and
effective permittivity of a 3 mm line on a 1.55 mm board (49.1 ohms, 3.32).

For each design: every line between 0.1 mm and 2.5 mm wide; each comment's
width and length agree with its element's impedance and delay (the delay
at the effective permittivity at F, with an open end's extension) to the
0.05 micrometre the comment is printed to; and the CSV agrees with the
analysis of the printed strips at every row: S in dB within 0.05 dB, NF
within 0.05 dB, mu and mu' within 0.02. (At a stub's quarter-wave notch,
S21 some 40 dB down moves by a quarter of a dB for half a micrometre of
stub: the comment's tenth of a micrometre is what makes the strips it
names the design's.) The differences with the elements' own dimensions
are shown too.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import csv
import io
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design_nodal as nodal  # noqa: E402
import microstrip  # noqa: E402
from program_runs import check, finish, runner  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
TOUCHSTONE = os.path.join(os.path.abspath(sys.argv[2]), "tests", "fixtures", "touchstone")
LAMINATE = "er=3.66,h=0.508mm,t=35um,tand=0.0037,rho=1.72e-8,rough=0um"
run = runner(KESTREL)

# (file, F in Hz, options); the substrate LAMINATE unless the options give one
CASES = [
    ("VMMK1218_2V20mA.s2p", 10e9, ["--for", "noise", "--network", "stub"]),
    ("CE3520K3.s2p", 12e9, ["--for", "gain", "--network", "stub"]),
    # Strips of other widths: a narrow stub, a wide stub beside a narrow line.
    ("VMMK1218_2V20mA.s2p", 10e9, ["--for", "noise", "--network", "stub", "--line-z0", "50,70"]),
    ("CE3520K3.s2p", 12e9, ["--for", "gain", "--network", "stub", "--line-z0", "60,35"]),
    # Open stubs only, the bias fed through lumped parts.
    ("VMMK1218_2V20mA.s2p", 10e9, ["--for", "noise", "--network", "stub", "--bias", "feed"]),
    # Rough foil (1.5 um rms, a skin depth is 0.66 um at 10 GHz) and a thinner board.
    ("VMMK1218_2V20mA.s2p", 10e9, ["--for", "noise", "--network", "stub", "--substrate",
                                   "er=3.66,h=0.254mm,t=18um,tand=0.0037,rho=1.72e-8,rough=1.5um"]),
]
S_DB, NF_DB, MU = 0.05, 0.05, 0.02


def check_model():
    sub = microstrip.read_substrate("er=4.413,h=1.55mm,t=35um,tand=0.0182,rho=1.7e-8,rough=0.15um")
    z0, eeff = microstrip.quasi_static(3e-3, sub)
    check(abs(z0 - 49.1) <= 0.1 and abs(eeff - 3.32) <= 0.01,
          f"microstrip model: Z0 {z0}, eeff {eeff} against 49.1 ohms, 3.32")


def resolved(parts, sub, hz):
    """The parts with each line's width and length those of its element (its
    impedance and delay at hz, an open end's extension taken off the delay's
    length); the largest gaps to the printed width and length."""
    out, gaps = [], [0.0, 0.0]
    for p in parts:
        if p[1] == "T":
            line = p[4]
            w = width_for(line.z0, line.w, sub, hz)
            _, eeff = microstrip.z0_eeff(w, sub, hz)
            drawn = line.delay * microstrip.C0 / math.sqrt(eeff) - (microstrip.open_end(w, sub) if line.opened else 0.0)
            gaps = [max(gaps[0], abs(w - line.w)), max(gaps[1], abs(drawn - line.l))]
            p = p[:4] + (line._replace(w=w, l=drawn),)
        out.append(p)
    return out, gaps


def width_for(z0, near, sub, hz):
    """The width of impedance z0 at hz within 5 um of a printed width (bisection:
    the impedance falls as the strip widens)."""
    lo, hi = near - 5e-6, near + 5e-6
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if microstrip.z0_eeff(mid, sub, hz)[0] > z0 else (lo, mid)
    return (lo + hi) / 2


def differences(rows, parts, device, touchstone, sub):
    """The largest differences over the rows: S in dB (the four), NF in dB, mu, mu'."""
    points, noise = touchstone
    worst = [0.0] * 7
    for row in rows:
        hz = float(row[0])
        c = nodal.Circuit(parts, device, nodal.s_at(points, hz), nodal.noise_at(noise, hz), hz, sub)
        s = c.s_parameters()
        d = [abs(float(row[1 + k]) - 20 * math.log10(abs(s[k]))) for k in range(4)]
        f = c.noise_factor()
        d.append(abs(float(row[5]) - 10 * math.log10(f)) if f is not None else 0.0)
        d += [abs(float(row[6]) - nodal.mu(s)), abs(float(row[7]) - nodal.mu_prime(s))]
        worst = [max(a, b) for a, b in zip(worst, d)]
    return worst


def show(worst):
    return (f"S11 {worst[0]:.4f}, S21 {worst[1]:.4f}, S12 {worst[2]:.4f}, S22 {worst[3]:.4f} dB, "
            f"NF {worst[4]:.4f} dB, mu {worst[5]:.4f}, mu' {worst[6]:.4f}")


def check_case(file, hz, options, folder):
    path = os.path.join(TOUCHSTONE, file)
    name = f"{file} {hz / 1e9:g} GHz {' '.join(options)}"
    netlist = os.path.join(folder, "amp.cir")
    substrate = options[options.index("--substrate") + 1] if "--substrate" in options else LAMINATE
    options = options if "--substrate" in options else options + ["--substrate", substrate]
    done = run(["--design", path, "--at", f"{hz}Hz", "--csv", "--netlist", netlist] + options)
    if done.status != 0:
        check(False, f"{name}: kestrel --design failed: {done.err!r}")
        return
    with open(netlist) as f:
        parts, device, _ = nodal.read_netlist(f.read())
    lines = [p for p in parts if p[1] == "T"]
    check(len(lines) >= 2, f"{name}: {len(lines)} lines")
    for line in lines:
        check(0.1e-3 <= line[4][0] <= 2.5e-3, f"{name}: {line[0]} {line[4][0] * 1e3} mm wide")
    sub = microstrip.read_substrate(substrate)
    exact, gaps = resolved(parts, sub, hz)
    check(max(gaps) <= 0.055e-6, f"{name}: a printed width or length {max(gaps) * 1e6:.3f} um from its element's")
    rows = list(csv.reader(io.StringIO(done.out.decode())))[1:]
    touchstone = nodal.read_touchstone(path)
    printed = differences(rows, parts, device, touchstone, sub)
    worst = differences(rows, exact, device, touchstone, sub)
    print(f"{name}: {len(rows)} rows; printed widths within {gaps[0] * 1e6:.3f} um, lengths within "
          f"{gaps[1] * 1e6:.3f} um of the elements'\n"
          f"  with the printed dimensions:   {show(printed)}\n  with the elements' ones:       {show(worst)}")
    check(max(printed[:4]) <= S_DB and printed[4] <= NF_DB and max(printed[5:]) <= MU,
          f"{name}: the CSV and the analysis of the printed strips differ: {show(printed)}")


def main():
    check_model()
    with tempfile.TemporaryDirectory(prefix="halcyon-lines-") as folder:
        for case in CASES:
            check_case(*case, folder)
    return finish(f"{len(CASES)} designs with lines agree with the microstrip analysis")


if __name__ == "__main__":
    sys.exit(main())
