#!/usr/bin/env python3
"""OPT on a potentially unstable device (BFU520 at 1000 MHz, K = .787) must
end at terminations where the amplifier is stable, at the best stable point
of each grid. Runs kestrel on the transcript case opt_unstable_device and
checks every chosen termination with the textbook's reflections at the two
ports, in double-precision complex arithmetic, apart from the program's own.

Run: test_opt_stability.py BIN_DIR SOURCE_DIR
"""
import cmath
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The reflections at the two ports, as the band checks write them.
from band_reference import gamma_in, gamma_out

Z0 = 50.0
CASE = os.path.join("tests", "transcripts", "kestrel", "opt_unstable_device")
TOUCHSTONE = "BFU520_05V0_010mA_NF_SP.s2p"


def s_parameters(path, mhz):
    """S11, S21, S12, S22 of the line of `mhz` of a MHz/MA Touchstone file."""
    with open(path) as f:
        for line in f:
            fields = line.split("!")[0].split()
            if len(fields) == 9 and float(fields[0]) == mhz:
                v = [float(x) for x in fields[1:]]
                return [cmath.rect(v[i], math.radians(v[i + 1])) for i in range(0, 8, 2)]
    raise SystemExit(f"no {mhz} MHz line in {path}")


def gamma(z):
    return (z - Z0) / (z + Z0)



def stable(s, zs, zl):
    gs, gl = gamma(zs), gamma(zl)
    return abs(gs) < 1 and abs(gl) < 1 and abs(gamma_in(s, gl)) < 1 and abs(gamma_out(s, gs)) < 1


def gain_db(s, zs, zl):
    gs, gl = gamma(zs), gamma(zl)
    gt = abs(s[1]) ** 2 * (1 - abs(gs) ** 2) * (1 - abs(gl) ** 2) / (
        abs(1 - gs * gamma_in(s, gl)) ** 2 * abs(1 - s[3] * gl) ** 2)
    return 10 * math.log10(gt) if gt > 0 else -math.inf


def grid(r0, x0, r1, x1, n):
    for k in range(n + 1):
        for j in range(n + 1):
            x = x0 + j * (x1 - x0) / n
            yield complex(r0 + k * (r1 - r0) / n, x if x != 0 else 1e-4)


def best_stable(s, side, zs, zl, numbers):
    """The highest gain in dB among the stable points of the grid, or None."""
    best = None
    for z in grid(*numbers):
        a, b = (z, zl) if side == "ZI" else (zs, z)
        if stable(s, a, b):
            g = gain_db(s, a, b)
            best = g if best is None or g > best else best
    return best


def main():
    bin_dir, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    case = os.path.join(source, CASE)
    s = s_parameters(os.path.join(case, "fixtures", TOUCHSTONE), 1000)
    typed = open(os.path.join(case, "input")).read().split("\n")
    with tempfile.TemporaryDirectory() as work:
        shutil.copytree(os.path.join(case, "fixtures"), work, dirs_exist_ok=True)
        screen = subprocess.run([os.path.join(bin_dir, "kestrel")], input="\n".join(typed).encode(),
                                stdout=subprocess.PIPE, cwd=work, timeout=60).stdout.decode("latin-1")
    # The source and the load typed after the frequency, in ohms.
    zs, zl = complex(float(typed[3]), float(typed[4])), complex(float(typed[5]), float(typed[6]))
    s11, s21, s12, s22 = s
    delta = s11 * s22 - s12 * s21
    k = (1 - abs(s11) ** 2 - abs(s22) ** 2 + abs(delta) ** 2) / (2 * abs(s12 * s21))
    if not k < 1:
        raise SystemExit(f"the case needs a potentially unstable device (K = {k:.3f})")
    sweeps = re.findall(r"ZI OR ZO\? (\w+)\n\n\n?START .*? POINTS\? ([^\n]*)\n\n(NO STABLE[^\n]*\n)?"
                        r"Zo?u?t? ?= *([-.0-9E+]+) +, +([-.0-9E+]+) \n", screen.replace("Zin =", "Z ="))
    if len(sweeps) != typed.count("OPT"):
        raise SystemExit(f"expected {typed.count('OPT')} sweeps on the screen, found {len(sweeps)}")
    for side, numbers, refused, r, x in sweeps:
        numbers = [float(v) for v in numbers.split(",")]
        numbers[4] = int(numbers[4])
        best = best_stable(s, side, zs, zl, numbers)
        z = complex(float(r), float(x))
        if side == "ZI":
            zs = z
        else:
            zl = z
        print(f"{side} {numbers}: Zs = {zs:.4f}, Zl = {zl:.4f}, |Gin| = {abs(gamma_in(s, gamma(zl))):.4f}, "
              f"|Gout| = {abs(gamma_out(s, gamma(zs))):.4f}, {gain_db(s, zs, zl):.4f} dB, grid best {best}")
        if refused:
            if best is not None and best > gain_db(s, zs, zl):
                raise SystemExit("a stable point improved the gain, yet the sweep refused the grid")
            continue
        if not stable(s, zs, zl):
            raise SystemExit("the sweep chose terminations at which the amplifier is unstable")
        if abs(gain_db(s, zs, zl) - best) > 1e-3:
            raise SystemExit(f"the chosen point is not the best stable point of the grid ({best} dB)")


if __name__ == "__main__":
    main()
