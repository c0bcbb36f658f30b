#!/usr/bin/env python3
"""kestrel --band --csv: MAG of a nearly unilateral device whose K runs from
2 to 2e13 (tests/fixtures/band/large_k.s2p), against MAG worked out with 60
significant digits from the values the file holds. MAG =
|S21 / S12| (K - sqrt(K^2 - 1)) is a difference of two nearly equal numbers
there: the CSV's value must still agree to 1e-12 relative, and be present
wherever the device is unconditionally stable.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import csv
import io
import os
import sys
from decimal import Decimal, getcontext

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, failures, finish, run_command  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
FIXTURE = os.path.join(os.path.abspath(sys.argv[2]), "tests/fixtures/band/large_k.s2p")
getcontext().prec = 60


def points(path):
    """(hz, s11, s21, s12, s22) of an RI file in GHz, each S as the exact
    value of the double the text reads as: (re, im) in Decimals."""
    out = []
    with open(path) as f:
        for line in f:
            words = line.split("!")[0].split()
            if not words or words[0].startswith("#"):
                continue
            n = [Decimal(float(w)) for w in words]
            out.append((n[0] * Decimal(10) ** 9, *[(n[i], n[i + 1]) for i in range(1, 9, 2)]))
    return out


def mul(a, b):
    return (a[0] * b[0] - a[1] * b[1], a[0] * b[1] + a[1] * b[0])


def norm(a):
    return a[0] * a[0] + a[1] * a[1]


def k_and_mag(s11, s21, s12, s22):
    """Rollett's K and |S21 / S12| (K - sqrt(K^2 - 1)), as written: 60 digits
    leave more than 30 after the difference even at K = 1e13."""
    p, q = mul(s12, s21), mul(s11, s22)
    delta = (q[0] - p[0], q[1] - p[1])
    k = (1 - norm(s11) - norm(s22) + norm(delta)) / (2 * norm(p).sqrt())
    return k, (norm(s21) / norm(s12)).sqrt() * (k - (k * k - 1).sqrt())


run = run_command(KESTREL, ["--band", FIXTURE, "--csv"])
rows = list(csv.DictReader(io.StringIO(run.out.decode())))
check(run.status == 0, f"status {run.status}: {run.err!r}")
wanted = points(FIXTURE)
check(len(rows) == len(wanted), f"{len(rows)} rows for {len(wanted)} points")
highest_k = Decimal(0)
for row, (hz, *s) in zip(rows, wanted):
    k, mag = k_and_mag(*s)
    highest_k = max(highest_k, k)
    at = f"at {row['freq_hz']} Hz (K = {float(k):.4g})"
    if row["stable"] != "1":
        failures.append(f"{at}: not unconditionally stable")
    elif row["mag_db"] == "":
        failures.append(f"{at}: no MAG, expected {float(mag):.17g}")
    else:
        got = Decimal(10) ** (Decimal(row["mag_db"]) / 10)
        if abs(got - mag) > Decimal("1e-12") * mag:
            failures.append(f"{at}: MAG {float(got):.17g}, exactly {float(mag):.17g}, "
                            f"relative error {float(abs(got - mag) / mag):.3g}")
check(highest_k >= Decimal("1e12"), f"the fixture reaches only K = {float(highest_k):.4g}")
sys.exit(finish(f"MAG agrees with the exact value to 1e-12 up to K = {float(highest_k):.3g}"))
