#!/usr/bin/python3
"""The impedance sweep's search written with numpy, for comparison: the same
(N+1)^2 grid of source impedances, the transducer gain in float32 at every
point, only points at which the amplifier is stable (both terminations
passive, |Gamma_in| < 1 and |Gamma_out| < 1) taken, and the first point of the
highest gain in dB. Prints the points, the seconds and the point found.
With --gain-only every point with a dB value is taken, stable or not: the
lighter search, for a comparison on the gain formula alone.

Run: peer_sweep.py [--gain-only] [N]
"""
import sys
import time

import numpy as np


def sweep(s11, s21, s12, s22, gl, r0, x0, r1, x1, n, z0=50.0, gain_only=False):
    k = np.arange(n + 1, dtype=np.float32)
    r = (k * np.float32((r1 - r0) / n) + np.float32(r0)).astype(np.float32)
    x = (k * np.float32((x1 - x0) / n) + np.float32(x0)).astype(np.float32)
    x = np.where(x == 0, np.float32(1e-4), x)
    zs = (r[:, None] + 1j * x[None, :]).astype(np.complex64) / np.float32(z0)
    gs = (zs - 1) / (zs + 1)
    num = abs(s21) ** 2 * (1 - abs(gs) ** 2) * (1 - abs(gl) ** 2)
    d = (1 - s11 * gs) * (1 - s22 * gl) - s12 * s21 * gs * gl
    g = num / abs(d) ** 2
    keep = g > 0
    if not gain_only:
        gamma_in = s11 + s12 * s21 * gl / (1 - s22 * gl)
        gamma_out = s22 + s12 * s21 * gs / (1 - s11 * gs)
        keep &= (abs(gs) < 1) & (abs(gamma_out) < 1) & (abs(gl) < 1) & (abs(gamma_in) < 1)
    with np.errstate(divide="ignore", invalid="ignore"):
        gdb = np.where(keep, 10 * np.log10(g), -np.inf).astype(np.float32)
    i = int(np.argmax(gdb))  # the first maximum, as a strict running comparison keeps it
    return divmod(i, n + 1), float(gdb.flat[i])


if __name__ == "__main__":
    args = sys.argv[1:]
    gain_only = "--gain-only" in args
    args = [a for a in args if a != "--gain-only"]
    n = int(args[0]) if args else 2000
    p = lambda m, a: m * np.exp(1j * np.deg2rad(a))
    s11, s21, s12, s22 = p(.72, -116), p(2.6, 76), p(.03, 57), p(.73, -54)
    gl = p(.876, 61)
    t = time.perf_counter()
    (ki, ji), best = sweep(s11, s21, s12, s22, gl, 1, -100, 100, 100, n, gain_only=gain_only)
    dt = time.perf_counter() - t
    print(f"peer numpy: {(n+1)**2} points in {dt:.3f} s, best {best:.3f} dB at k={ki} j={ji}")
