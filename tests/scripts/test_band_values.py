#!/usr/bin/env python3
"""kestrel --band: every CSV value of every shared Touchstone file (and of
small fixtures with another reference, real-imaginary and dB data, a
unilateral device, S21 = 0, Z, Y and H data, a version 2 file with a
reference per port and noise rows) against the textbook formulas computed here in
double precision, to 1e-9 relative; the CSV's shape; the summary's
unstable ranges; no inf or nan anywhere.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import csv
import glob
import io
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_reference import figures, noise_at, read_touchstone  # noqa: E402
from program_runs import check, failures, finish  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
FILES = sorted(glob.glob(os.path.join(SOURCE, "tests/fixtures/touchstone/*.s2p"))) + sorted(
    glob.glob(os.path.join(SOURCE, "tests/fixtures/band/*.s2p"))) + sorted(
    glob.glob(os.path.join(SOURCE, "tests/fixtures/band/*.ts")))
BAD = {"short_point.s2p", "not_a_number.s2p", "v2_wrong_count.ts"}
HEADER = ("freq_hz,s11_mag,s11_deg,s21_mag,s21_deg,s12_mag,s12_deg,s22_mag,s22_deg,delta_mag,k,"
          "mu_load,mu_source,stable,mag_db,msg_db,gumax_db,u,nfmin_db,gopt_mag,gopt_deg,rn_ohm")
NOT_FINITE = re.compile(r"(?i)\b(inf|nan)")


def close(got, want, what, angle=False):
    if want is None:
        check(got == "", f"{what}: expected an empty field, got {got!r}")
        return
    if got == "":
        failures.append(f"{what}: empty, expected {want!r}")
        return
    value = float(got)
    if angle:
        check(-180 < value <= 180, f"{what}: angle {value} outside (-180, 180]")
        diff = abs((value - want + 180) % 360 - 180)
        check(diff <= 1e-9 * 180, f"{what}: {value} != {want}")
        return
    check(abs(value - want) <= 1e-9 * max(abs(want), 1e-3), f"{what}: {value} != {want}")


def check_file(path):
    name = os.path.basename(path)
    run = subprocess.run([KESTREL, "--band", path, "--csv"], capture_output=True, timeout=60, stdin=subprocess.DEVNULL)
    check(run.returncode == 0, f"{name}: status {run.returncode} {run.stderr!r}")
    text = run.stdout.decode()
    check(not NOT_FINITE.search(text), f"{name}: inf or nan in the CSV")
    lines = text.split("\n")
    check(lines[0] == HEADER, f"{name}: header {lines[0]!r}")
    rows = list(csv.reader(io.StringIO(text)))[1:]
    points, noise = read_touchstone(path)
    check(len(rows) == len(points), f"{name}: {len(rows)} rows for {len(points)} points")
    for row, (hz, s11, s21, s12, s22) in zip(rows, points):
        at = f"{name} at {hz} Hz"
        check(len(row) == 22, f"{at}: {len(row)} fields")
        close(row[0], hz, at + " freq_hz")
        for k, s in enumerate((s11, s21, s12, s22)):
            close(row[1 + 2 * k], abs(s), at + f" mag {k}")
            if abs(s):
                close(row[2 + 2 * k], math.degrees(cmath.phase(s)), at + f" angle {k}", angle=True)
        want = figures(s11, s21, s12, s22)
        for i, key in enumerate(("delta_mag", "k", "mu_load", "mu_source", "stable", "mag_db", "msg_db", "gumax_db", "u")):
            if key == "stable":
                check(row[13] == str(want[key]), f"{at}: stable {row[13]} != {want[key]}")
            else:
                close(row[9 + i], want[key], f"{at} {key}")
        n = noise_at(noise, hz)
        for i in range(4):
            close(row[18 + i], None if n is None else n[i], f"{at} noise {i}", angle=(i == 2))


def unstable_runs(path):
    """The frequency runs (in the file's unit) where mu <= 1, joined."""
    points, _ = read_touchstone(path)
    runs, current = [], None
    for hz, *s in points:
        if figures(*s)["stable"]:
            current = None
        elif current is None:
            current = [hz, hz]
            runs.append(current)
        else:
            current[1] = hz
    return runs


def check_summary(path, unit_hz, unit):
    run = subprocess.run([KESTREL, "--band", path], capture_output=True, timeout=60, stdin=subprocess.DEVNULL)
    text = run.stdout.decode()
    got = re.findall(r"POTENTIALLY UNSTABLE (?:FROM (\S+) TO (\S+)|AT (\S+)) " + unit, text)
    want = unstable_runs(path)
    check(len(got) == len(want), f"{path}: {len(got)} unstable ranges, expected {len(want)}:\n{text[-600:]}")
    for g, w in zip(got, want):
        lo, hi = (float(g[0]), float(g[1])) if g[0] else (float(g[2]), float(g[2]))
        check(math.isclose(lo, w[0] / unit_hz, rel_tol=1e-6) and math.isclose(hi, w[1] / unit_hz, rel_tol=1e-6),
              f"{path}: range {g} != {w}")
    check(all(len(line) <= 80 for line in text.split("\n") if not line.startswith("FILE: ")),
          f"{path}: a line over 80 columns (but the FILE line, which holds the path as given)")
    check(not NOT_FINITE.search(text), f"{path}: inf or nan in the report")
    return len(want)


for path in FILES:
    if os.path.basename(path) not in BAD:
        check_file(path)

# Shared files with unstable ranges below 1 GHz, and a fixture with two runs.
shared = os.path.join(SOURCE, "tests/fixtures/touchstone")
ranges = check_summary(os.path.join(shared, "BFU520_05V0_010mA_NF_SP.s2p"), 1e6, "MHZ")
ranges += check_summary(os.path.join(shared, "Spar_BFG310WXR_3V5mA.s2p"), 1e6, "MHZ")
check(check_summary(os.path.join(SOURCE, "tests/fixtures/band/low_mu.s2p"), 1e6, "MHZ") == 2, "low_mu: two runs")
check(ranges >= 2, "the shared files show unstable ranges")

# The heading says what was done to the file's data, and what was not.
band = os.path.join(SOURCE, "tests/fixtures/band")
for name, line in (("z_normalised.s2p", "Z PARAMETERS CONVERTED TO S PARAMETERS (50 OHMS)"),
                   ("y_siemens.s2p", "Y PARAMETERS CONVERTED TO S PARAMETERS (50 OHMS)"),
                   ("port_impedance.s2p", "PORT IMPEDANCE COMMENTS NOT APPLIED: DATA TAKEN AS REFERRED TO 50 OHMS"),
                   ("v2_ports_noise.ts", "UNIT: GHZ   REFERENCE: 50 AND 25 OHMS   POINTS: 5 OF 5   NOISE ROWS: 3")):
    run = subprocess.run([KESTREL, "--band", os.path.join(band, name)], capture_output=True, timeout=60)
    check(line in run.stdout.decode().split("\n")[2:4], f"{name}: no line {line!r} in the heading")

# --from and --to select the points between them, in any unit.
path = os.path.join(shared, "BFU520_05V0_010mA_NF_SP.s2p")
run = subprocess.run([KESTREL, "--band", path, "--csv", "--from", "0.5GHz", "--to", "1000"], capture_output=True)
freqs = [float(r[0]) for r in list(csv.reader(io.StringIO(run.stdout.decode())))[1:]]
check(freqs and min(freqs) >= 5e8 and max(freqs) <= 1e9 and 5e8 in freqs and 1e9 in freqs, f"--from/--to: {freqs}")

sys.exit(finish(f"band values: {len(FILES) - len(BAD)} files agree with the formulas", shown=40))
