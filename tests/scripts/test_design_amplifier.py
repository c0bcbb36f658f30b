#!/usr/bin/env python3
"""kestrel --design: the finished amplifiers it writes, checked by an
independent nodal analysis of their netlists (design_nodal.py) against
the transistor's own Touchstone file.

For each case: the CSV and the .s2p agree with the nodal analysis at every
row (1e-6 in S, 0.001 dB in NF, the .s2p's noise block to 0.001 dB in
NFmin, 1e-4 in Γopt and Rn), the figures at F meet the case's floor, the
amplifier is stable (mu > 1, mu' > 1) at every row, the .s2p reads back
through kestrel --band, and with lossy parts the noise figure is what the
input network's loss predicts (Friis: the lossy network's own noise factor
1 / GA, then the rest of the amplifier from the source it presents).

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import csv
import io
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design_nodal as nodal  # noqa: E402
from program_runs import check, failures, finish, runner  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
BFU520 = os.path.join(SOURCE, "examples", "BFU520_05V0_010mA_NF_SP.s2p")
BFP450 = os.path.join(SOURCE, "examples", "BFP450_3V040M.s2p")
ATF36163 = os.path.join(SOURCE, "tests", "fixtures", "touchstone", "f361632c.s2p")
SAV541 = os.path.join(SOURCE, "tests", "fixtures", "touchstone", "SAV_541_S2_3V_60mA.s2p")
HEADER = "freq_hz,s11_db,s21_db,s12_db,s22_db,nf_db,mu,mu_source,k,stable"
run = runner(KESTREL)

# (file, F in Hz, options, floors at F: NF at most, GT at least)
CASES = [
    (BFU520, 915e6, [], 1.0, 16.0),
    (BFU520, 915e6, ["--for", "gain"], None, 16.9),
    (BFU520, 915e6, ["--for", "gain", "--margin", "0"], None, 17.3),
    (BFU520, 915e6, ["--q-inductor", "30", "--q-capacitor", "200"], 1.1, 17.0),
    (BFU520, 915e6, ["--network", "tee", "--q", "3", "--q-inductor", "50"], 1.25, 17.0),
    (BFU520, 915e6, ["--network", "pi", "--q", "2", "--series", "E12"], 1.0, 17.5),
    (BFU520, 915e6, ["--max-nf", "1.2", "--series", "exact"], 1.2005, 19.0),
    (BFU520, 915e6, ["--max-nf", "1.1", "--stabilise", "output"], 1.1, 19.0),
    (BFU520, 915e6, ["--stabilise", "input"], 1.6, 17.0),
    (BFP450, 2e9, [], 1.65, 14.0),
    (BFP450, 2e9, ["--for", "gain"], None, 14.5),
    (ATF36163, 4e9, [], 0.85, 12.0),
    (ATF36163, 4e9, ["--max-nf", "0.9"], 0.9, 13.5),
    (ATF36163, 4e9, ["--for", "gain", "--q-capacitor", "100"], None, 15.3),
    # Series feedback: an inductor from X1's common terminal to ground.
    (BFU520, 915e6, ["--min-irl", "10"], 0.97, 16.0),
    (BFU520, 915e6, ["--min-irl", "10", "--q-inductor", "40", "--q-capacitor", "200"], 1.05, 16.0),
    (BFU520, 915e6, ["--for", "gain", "--degeneration", "0.5nH"], None, 18.0),
    (SAV541, 2.4e9, ["--min-irl", "10", "--from", "0.5GHz", "--to", "6GHz"], 0.45, 15.0),
    # Parts of the generic tables, each with its model in the netlist.
    (BFU520, 915e6, ["--parts", "0402"], 1.05, 17.5),
    (BFP450, 2e9, ["--parts", "0402"], 1.85, 14.0),
    (ATF36163, 4e9, ["--parts", "0402"], 1.05, 11.5),
    (ATF36163, 4e9, ["--for", "gain", "--parts", "0603"], None, 12.0),
    # The bias: DC blocks, damped feeds to vb and vc, bypassed shunt inductors.
    (BFU520, 915e6, ["--bias", "feed"], 1.02, 17.5),
    (BFU520, 915e6, ["--bias", "feed", "--min-irl", "10"], 1.0, 14.5),
    (BFP450, 2e9, ["--bias", "feed", "--for", "gain", "--q-inductor", "40"], None, 14.0),
    (ATF36163, 4e9, ["--bias", "feed"], 0.95, 12.0),
    (SAV541, 2.4e9, ["--bias", "feed", "--min-irl", "10", "--from", "0.5GHz", "--to", "6GHz"], 0.45, 12.0),
]


def design(path, hz, options, folder):
    netlist, s2p = os.path.join(folder, "amp.cir"), os.path.join(folder, "amp.s2p")
    done = run(["--design", path, "--at", f"{hz}Hz", "--csv", "--netlist", netlist, "--s2p", s2p] + options)
    if done.status != 0:
        return None
    with open(netlist) as f:
        netlist_text = f.read()
    with open(s2p) as f:
        s2p_text = f.read()
    return done.out.decode(), netlist_text, s2p_text, s2p


def db(x):
    return 20 * math.log10(abs(x))


def check_rows(name, csv_text, netlist_text, points_noise, path):
    rows = list(csv.reader(io.StringIO(csv_text)))
    check(",".join(rows[0]) == HEADER, f"{name}: CSV header {rows[0]}")
    circuits = {}
    for row in rows[1:]:
        hz = float(row[0])
        c = nodal.circuit_at(netlist_text, path, hz, points_noise)
        s = c.s_parameters()
        circuits[hz] = (c, s)
        for k, field in enumerate(row[1:5]):
            check(abs(10 ** (float(field) / 20) - abs(s[k])) <= 1e-6, f"{name} {hz}: |S| {k} {field} vs {db(s[k])}")
        f = c.noise_factor()
        if f is None:
            check(row[5] == "", f"{name} {hz}: NF {row[5]!r} without noise data")
        else:
            check(abs(float(row[5]) - 10 * math.log10(f)) <= 1e-3, f"{name} {hz}: NF {row[5]} vs {10 * math.log10(f)}")
        check(abs(float(row[6]) - nodal.mu(s)) <= 1e-6 and abs(float(row[7]) - nodal.mu_prime(s)) <= 1e-6,
              f"{name} {hz}: mu {row[6]}, {row[7]} vs {nodal.mu(s)}, {nodal.mu_prime(s)}")
        stable = nodal.mu(s) > 1 and nodal.mu_prime(s) > 1
        check(row[9] == ("1" if stable else "0"), f"{name} {hz}: stable {row[9]}")
        check(stable, f"{name} {hz}: not stable, mu {nodal.mu(s)}, mu' {nodal.mu_prime(s)}")
    return circuits


def check_touchstone(name, s2p_text, circuits):
    lines = [l.split("!")[0].split() for l in s2p_text.split("\n")]
    check("# HZ S MA R 50" in s2p_text.split("\n"), f"{name}: option line")
    numbers = [[float(w) for w in l] for l in lines if l and not l[0].startswith("#")]
    network = [r for r in numbers if len(r) == 9]
    noise = [r for r in numbers if len(r) == 5]
    check([r[0] for r in network] == sorted(circuits), f"{name}: .s2p frequencies")
    for r in network:
        _, s = circuits[r[0]]
        for k in range(4):
            got = cmath.rect(r[1 + 2 * k], math.radians(r[2 + 2 * k]))
            check(abs(got - s[k]) <= 1e-6, f"{name} {r[0]}: .s2p S {k} {got} vs {s[k]}")
    for r in noise:
        c, _ = circuits[r[0]]
        fmin, gopt, rn = c.noise_parameters()
        check(abs(r[1] - 10 * math.log10(fmin)) <= 1e-3, f"{name} {r[0]}: NFmin {r[1]} vs {10 * math.log10(fmin)}")
        check(abs(cmath.rect(r[2], math.radians(r[3])) - gopt) <= 1e-4, f"{name} {r[0]}: Gopt vs {gopt}")
        check(abs(r[4] * 50 - rn) <= 1e-4 * max(rn, 1), f"{name} {r[0]}: Rn {r[4] * 50} vs {rn}")
    check(len(noise) == sum(1 for c, _ in circuits.values() if c.noise), f"{name}: noise rows")


def input_network_prediction(netlist_text, hz, points_noise):
    """The noise factor from the input network's loss (Friis): the passive
    parts ahead of X1 have the noise factor 1 / GA from 50 ohms at 290 K;
    the rest of the amplifier works from the source they present. Also
    that rest's own noise factor, as if the input network were lossless."""
    parts, device, _ = nodal.read_netlist(netlist_text)
    points, noise = points_noise
    front = _ahead_of(parts, device)
    ahead = [p for p in parts if {p[2], p[3]} <= front | {"0"}]
    behind = [p for p in parts if p not in ahead]
    y = _two_port_y(nodal.Circuit(ahead, None, None, None, hz), "in", device[0])
    zout = _port_impedance(y, 1 / 50)
    ga = _available_gain(y, 1 / 50)
    renamed = [(n, k, "in" if a == device[0] else a, "in" if b == device[0] else b, v) for n, k, a, b, v in behind]
    rest = nodal.Circuit(renamed, ("in",) + tuple(device[1:]), nodal.s_at(points, hz), nodal.noise_at(noise, hz), hz)
    f_rest = rest.noise_factor(zout)
    return 1 / ga + (f_rest - 1) / ga, f_rest


def _ahead_of(parts, device):
    """The nodes reached from `in` through the parts, up to the transistor's port 1."""
    reach, grown = {"in"}, True
    while grown:
        grown = False
        for _, _, a, b, _ in parts:
            for p, q in ((a, b), (b, a)):
                if p in reach and q not in reach and q != "0":
                    reach.add(q)
                    grown = True
    return reach


def _two_port_y(circuit, p1, p2):
    """The Y matrix of the passive parts between two nodes (others eliminated)."""
    y = circuit.matrix(None, None)
    i1, i2 = circuit.index[p1], circuit.index[p2]
    cols = []
    for drive in (i1, i2):
        b = [0j] * len(y)
        b[drive] = 1
        v = nodal.solve(y, b)
        cols.append((v[i1], v[i2]))
    z = [[cols[0][0], cols[1][0]], [cols[0][1], cols[1][1]]]
    d = z[0][0] * z[1][1] - z[0][1] * z[1][0]
    return [[z[1][1] / d, -z[0][1] / d], [-z[1][0] / d, z[0][0] / d]]


def _port_impedance(y, ys):
    """The impedance at port 2 with port 1 terminated in ys."""
    return 1 / (y[1][1] - y[0][1] * y[1][0] / (y[0][0] + ys))


def _available_gain(y, ys):
    """Available power at port 2 over that of the source ys at port 1."""
    yout = y[1][1] - y[0][1] * y[1][0] / (y[0][0] + ys)
    # A unit source current: the short-circuit current at port 2 is -Y21 V1
    # with V1 = 1 / (Y11 + ys); available power |Isc|^2 / (4 Re Yout).
    isc = y[1][0] / (y[0][0] + ys)
    return (abs(isc) ** 2 / (4 * yout.real)) / (1 / (4 * ys.real))


def check_case(path, hz, options, nf_floor, gt_floor, folder):
    name = f"{os.path.basename(path)} {hz / 1e6:g} MHz {' '.join(options) or 'default'}"
    made = design(path, hz, options, folder)
    if made is None:
        failures.append(f"{name}: kestrel --design failed")
        return
    csv_text, netlist_text, s2p_text, s2p_path = made
    points_noise = nodal.read_touchstone(path)
    circuits = check_rows(name, csv_text, netlist_text, points_noise, path)
    check_touchstone(name, s2p_text, circuits)
    c, s = circuits[hz]
    gt = db(s[1])
    f = c.noise_factor()
    nf = 10 * math.log10(f) if f else None
    print(f"{name}: GT {gt:.3f} dB, NF {nf if nf is None else round(nf, 3)} dB, "
          f"lowest mu {min(min(nodal.mu(v[1]), nodal.mu_prime(v[1])) for v in circuits.values()):.4f}")
    check(gt >= gt_floor, f"{name}: GT {gt} below {gt_floor}")
    if nf_floor is not None:
        check(nf is not None and nf <= nf_floor, f"{name}: NF {nf} above {nf_floor}")
    if "--min-irl" in options:
        target = float(options[options.index("--min-irl") + 1])
        check(-db(s[0]) >= target, f"{name}: input return loss {-db(s[0])} below {target}")
    if "--min-irl" in options or "--degeneration" in options:
        _, device, _ = nodal.read_netlist(netlist_text)
        check(device[3] == "ne" and "\nLE1 ne " in netlist_text, f"{name}: no LE1 from X1's common terminal")
    back = run(["--band", s2p_path, "--csv"])
    check(back.status == 0 and back.out.decode().count("\n") == len(circuits) + 1,
          f"{name}: the .s2p does not read back through --band: {back.err!r}")
    if "--q-inductor" in options and "--q-capacitor" in options:
        predicted, lossless = input_network_prediction(netlist_text, hz, points_noise)
        check(abs(10 * math.log10(predicted) - nf) <= 2e-3,
              f"{name}: NF {nf} vs {10 * math.log10(predicted)} from the input network's loss")
        print(f"  the input network's loss adds {nf - 10 * math.log10(lossless):.3f} dB")
        check(nf - 10 * math.log10(lossless) > 0.02, f"{name}: the input network's loss adds next to nothing")


def check_model():
    """The nodal noise model itself: a bare transistor gives the textbook
    F = Fmin + Rn / Gs |Ys - Yopt|^2 at any source."""
    points, noise = nodal.read_touchstone(BFU520)
    c = nodal.Circuit([], ("in", "out", "X"), nodal.s_at(points, 915e6), nodal.noise_at(noise, 915e6), 915e6)
    fmin, yopt, rn = c.noise
    for zs in (50, 30 + 20j, 120 - 45j):
        ys = 1 / zs
        want = fmin + rn / ys.real * abs(ys - yopt) ** 2
        check(abs(c.noise_factor(zs) - want) <= 1e-9, f"nodal model: F {c.noise_factor(zs)} vs {want} at {zs}")


def main():
    check_model()
    with tempfile.TemporaryDirectory(prefix="halcyon-design-") as folder:
        for case in CASES:
            check_case(*case, folder)
    return finish(f"{len(CASES)} designs agree with the nodal analysis")


if __name__ == "__main__":
    sys.exit(main())
