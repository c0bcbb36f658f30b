#!/usr/bin/env python3
"""kestrel --band --csv gives the magnitudes and angles a file wrote as it
wrote them: every s.._mag and s.._deg field of a magnitude-angle file (and
every angle of a dB file) is the very number read from the file, and so is
gopt_mag and gopt_deg where a point falls on a noise row; not a value that
went through a complex number and back (0.49755299999999997 for 0.497553).

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import csv
import glob
import io
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])


def rows_of(path):
    """The option line's format and unit, the network rows and the noise rows, as written."""
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    numbers, fmt, unit = [], "MA", "GHZ"
    for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
        line = line.split("!")[0].strip()
        if line.startswith("#"):
            words = line[1:].upper().split()
            fmt = next((w for w in words if w in ("MA", "DB", "RI")), fmt)
            unit = next((w for w in words if w.endswith("HZ")), unit)
        elif line:
            numbers += [float(w) for w in line.replace(",", " ").split()]
    network, noise, k = [], [], 0
    while k < len(numbers):
        if network and numbers[k] <= network[-1][0] or noise:
            noise.append(numbers[k:k + 5])
            k += 5
        else:
            network.append(numbers[k:k + 9])
            k += 9
    scale = {"HZ": 1, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}[unit]
    return fmt, scale, network, noise


def check_file(path):
    name = os.path.basename(path)
    fmt, scale, network, noise = rows_of(path)
    if fmt == "RI":
        return 0
    run = subprocess.run([KESTREL, "--band", path, "--csv"], capture_output=True, timeout=60)
    table = list(csv.DictReader(io.StringIO(run.stdout.decode())))
    check(len(table) == len(network), f"{name}: {len(table)} rows for {len(network)} points")
    fields = 0
    for row, numbers in zip(table, network):
        for e, element in enumerate(("s11", "s21", "s12", "s22")):
            mag, deg = numbers[1 + 2 * e], numbers[2 + 2 * e]
            if mag < 0 or not -180 < deg <= 180:
                continue
            if fmt == "MA":
                check(float(row[element + "_mag"]) == mag, f"{name} {row['freq_hz']}: {element}_mag {row[element + '_mag']} for {mag!r}")
                fields += 1
            check(float(row[element + "_deg"]) == deg, f"{name} {row['freq_hz']}: {element}_deg {row[element + '_deg']} for {deg!r}")
            fields += 1
    by_freq = {float(r["freq_hz"]): r for r in table}
    for f, nf, mag, deg, rn in noise:
        row = by_freq.get(f * scale)
        if row is None or mag < 0 or not -180 < deg <= 180:
            continue
        check(float(row["gopt_mag"]) == mag and float(row["gopt_deg"]) == deg,
              f"{name} {row['freq_hz']}: Gopt {row['gopt_mag']} at {row['gopt_deg']} for {mag!r} at {deg!r}")
        fields += 2
    return fields


files = sorted(glob.glob(os.path.join(SOURCE, "tests/fixtures/touchstone/*.s2p")))
counted = sum(check_file(path) for path in files)
check(counted > 10000, f"only {counted} fields compared")
sys.exit(finish(f"values as written: {counted} fields of {len(files)} files"))
