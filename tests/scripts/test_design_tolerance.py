#!/usr/bin/env python3
"""kestrel --design --tolerance: every sample checked by the independent
nodal analysis of design_nodal.py.

BFU520 at 915 MHz with E24 parts (5 %), 100 samples, and the same with
--for gain --margin 0 (a design on the edge, where about half the samples
may oscillate). For each sample of the CSV, its parts' values go into the
amplifier's netlist in place of the nominal ones and the circuit is solved
node by node at every frequency of the band (the file's and F): the count
of samples with mu > 1 and mu' > 1 everywhere must be the CSV's and the
report's exactly (a sample whose lowest mu lies within 1e-9 of 1 is left
out of the comparison), and each sample's figures at F and lowest mu, mu'
agree with the nodal ones. Every value lies within 5 % of the nominal part,
the report's spread (lowest, median, highest) is that of the nodal figures,
and a seed gives the same samples again while another seed does not.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import csv
import io
import math
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design_nodal as nodal  # noqa: E402
from program_runs import check, failures, finish, run_command  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
BFU520 = os.path.join(SOURCE, "tests", "fixtures", "touchstone", "BFU520_05V0_010mA_NF_SP.s2p")
F = 915e6
SAMPLES = 100
FIGURES = "sample,gt_db,nf_db,s11_db,s22_db,mu_min,mu_source_min,stable"

# (options, the floor of the stable count the case is there to show)
CASES = [
    ([], SAMPLES),                              # the default design keeps every sample stable
    (["--for", "gain", "--margin", "0"], 1),    # on the edge: some stable, some not
]


def kestrel(args):
    """The standard output of a run that must succeed in silence."""
    done = run_command(KESTREL, args, encoding="utf-8")
    check(done.status == 0 and not done.err, f"{args}: exit {done.status} {done.err!r}")
    return done.out


def db(x):
    return 20 * math.log10(abs(x))


def nodal_sample(parts, device, values, points_noise, band):
    """The nodal figures of one sample: GT, NF, S11, S22 in dB at F and
    the lowest mu and mu' across the band."""
    varied = [(name, kind, a, b, values.get(name, v)) for name, kind, a, b, v in parts]
    points, noise = points_noise
    mu_min = mu_prime_min = math.inf
    for hz in band:
        c = nodal.Circuit(varied, device, nodal.s_at(points, hz), nodal.noise_at(noise, hz), hz)
        s = c.s_parameters()
        mu_min, mu_prime_min = min(mu_min, nodal.mu(s)), min(mu_prime_min, nodal.mu_prime(s))
        if hz == F:
            at_f = (db(s[1]), 10 * math.log10(c.noise_factor()), db(s[0]), db(s[3]))
    return at_f + (mu_min, mu_prime_min)


def report_spread(report, label):
    """The three numbers of a spread row of the report."""
    for line in report.splitlines():
        if line.startswith("  " + label):
            return [float(w) for w in line[42:].split()]
    failures.append(f"report: no row {label!r}")
    return [math.nan] * 3


def check_report(name, report, figures, stable):
    lines = report.splitlines()
    check(all(len(l) <= 80 for l in lines if not l.startswith("FILE: ")), f"{name}: a report line over 80 columns")
    check("UNDER TOLERANCE: EACH PART WITHIN 5 % OF ITS VALUE (E24), UNIFORMLY" in lines and
          f"  {SAMPLES} SAMPLES FROM SEED 1" in lines, f"{name}: the tolerance heading")
    rows = [("GT AT 915 MHZ, DB", 0, 1, 2), ("NF AT 915 MHZ, DB", 1, 1, 3),
            ("INPUT RETURN LOSS AT 915 MHZ, DB", 2, -1, 2), ("OUTPUT RETURN LOSS AT 915 MHZ, DB", 3, -1, 2),
            ("LOWEST MU ACROSS THE BAND", 4, 1, 3), ("LOWEST MU' ACROSS THE BAND", 5, 1, 3)]
    for label, k, sign, decimals in rows:
        values = [sign * f[k] for f in figures]
        want = [min(values), statistics.median(values), max(values)]
        got = report_spread(report, label)
        check(all(abs(g - w) <= 0.5 * 10 ** -decimals + 1e-9 for g, w in zip(got, want)),
              f"{name}: {label} {got} vs the nodal {want}")
    percent = f"{100 * stable / SAMPLES:.1f}".rstrip("0").rstrip(".")
    want = f"STABLE (MU > 1 AND MU' > 1) AT EVERY FREQUENCY: {stable} OF {SAMPLES} SAMPLES, {percent} %"
    check(want in lines, f"{name}: the report's stable count, not {want!r}: {lines[-1]!r}")


def check_case(options, floor, folder, points_noise, band):
    name = " ".join(options) or "default"
    netlist_path = os.path.join(folder, "amp.cir")
    base = ["--design", BFU520, "--at", "915MHz"] + options
    text = kestrel(base + ["--tolerance", str(SAMPLES), "--csv", "--netlist", netlist_path])
    with open(netlist_path) as f:
        parts, device, _ = nodal.read_netlist(f.read())
    rows = list(csv.reader(io.StringIO(text)))
    refs = [p[0] for p in parts]
    check(rows[0] == FIGURES.split(",") + refs, f"{name}: header {rows[0]}")
    check(len(rows) == SAMPLES + 1 and [r[0] for r in rows[1:]] == [str(k) for k in range(1, SAMPLES + 1)],
          f"{name}: {len(rows) - 1} samples")
    nominal = {p[0]: p[4] for p in parts}
    figures, stable, compared, csv_stable = [], 0, 0, 0
    for row in rows[1:]:
        values = dict(zip(refs, map(float, row[8:])))
        for ref, v in values.items():
            check(0.95 * nominal[ref] <= v < 1.05 * nominal[ref], f"{name} sample {row[0]}: {ref} {v} outside 5 %")
        got = nodal_sample(parts, device, values, points_noise, band)
        figures.append(got)
        for k, (field, decimals) in enumerate(zip(row[1:7], (1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1e-6))):
            check(abs(float(field) - got[k]) <= decimals * max(1, abs(got[k])),
                  f"{name} sample {row[0]}: {FIGURES.split(',')[k + 1]} {field} vs the nodal {got[k]}")
        csv_stable += row[7] == "1"
        if min(abs(got[4] - 1), abs(got[5] - 1)) <= 1e-9:
            continue  # on the boundary: either answer is right
        compared += 1
        nodal_stable = got[4] > 1 and got[5] > 1
        stable += nodal_stable
        check(row[7] == ("1" if nodal_stable else "0"), f"{name} sample {row[0]}: stable {row[7]} vs the nodal")
    check(compared == SAMPLES, f"{name}: {SAMPLES - compared} samples on the boundary left out")
    check(csv_stable == stable and stable >= floor, f"{name}: {csv_stable} stable in the CSV, {stable} by nodal analysis")
    if options:
        check(stable < SAMPLES, f"{name}: every sample stable on a design at the edge")
    report = kestrel(base + ["--tolerance", str(SAMPLES)])
    check_report(name, report, figures, stable)
    print(f"BFU520 915 MHz {name}, E24 5 %, {SAMPLES} samples: stable {stable} (nodal) = {csv_stable} (kestrel); "
          f"GT {min(f[0] for f in figures):.2f} to {max(f[0] for f in figures):.2f} dB")
    return text


def check_seeds(first):
    again = kestrel(["--design", BFU520, "--at", "915MHz", f"--tolerance={SAMPLES}", "--seed", "1", "--csv"])
    other = kestrel(["--design", BFU520, "--at", "915MHz", f"--tolerance={SAMPLES}", "--seed", "2", "--csv"])
    check(again == first, "--seed 1 (the default) does not give the same samples again")
    check(other.split("\n")[0] == first.split("\n")[0] and other != first, "--seed 2 gives the same samples")


def main():
    points_noise = nodal.read_touchstone(BFU520)
    band = sorted({hz for hz, _ in points_noise[0]} | {F})
    with tempfile.TemporaryDirectory(prefix="halcyon-tolerance-") as folder:
        first = None
        for options, floor in CASES:
            text = check_case(options, floor, folder, points_noise, band)
            first = first or text
        check_seeds(first)
    return finish(f"{len(CASES)} tolerance analyses agree with the nodal analysis, sample by sample")


if __name__ == "__main__":
    sys.exit(main())
