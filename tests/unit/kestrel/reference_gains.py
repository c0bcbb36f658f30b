#!/usr/bin/env python3
"""Reference values for gains_test.cpp, from the textbook forms of the gain
formulas in double-precision complex arithmetic, as amplifier design
textbooks give them. These forms go through Gamma_in and
Gamma_out where kestrel's use the device determinant, so they check the
program's arithmetic rather than restate it.

Run: python3 reference_gains.py
"""
import cmath
import math


def polar(mag, deg):
    return cmath.rect(mag, math.radians(deg))


def gamma(z_ohms, z0=50.0):
    return (z_ohms - z0) / (z_ohms + z0)


def report(name, s11, s21, s12, s22, zs, zl):
    gs, gl = gamma(zs), gamma(zl)
    gin = s11 + s12 * s21 * gl / (1 - s22 * gl)
    gout = s22 + s12 * s21 * gs / (1 - s11 * gs)
    zin = 50 * (1 + gin) / (1 - gin)
    zout = 50 * (1 + gout) / (1 - gout)
    a21 = abs(s21) ** 2
    gt = a21 * (1 - abs(gs) ** 2) * (1 - abs(gl) ** 2) / (abs(1 - gs * gin) ** 2 * abs(1 - s22 * gl) ** 2)
    gp = a21 * (1 - abs(gl) ** 2) / ((1 - abs(gin) ** 2) * abs(1 - s22 * gl) ** 2)
    ga = a21 * (1 - abs(gs) ** 2) / (abs(1 - s11 * gs) ** 2 * (1 - abs(gout) ** 2))
    gtu = a21 * (1 - abs(gs) ** 2) / abs(1 - s11 * gs) ** 2 * (1 - abs(gl) ** 2) / abs(1 - s22 * gl) ** 2
    gumax = a21 / ((1 - abs(s11) ** 2) * (1 - abs(s22) ** 2))
    u = abs(s11) * abs(s12) * abs(s21) * abs(s22) / ((1 - abs(s11) ** 2) * (1 - abs(s22) ** 2))
    av = s21 * (1 + gl) / ((1 - s22 * gl) * (1 + gin))
    db = lambda x: 10 * math.log10(x)
    print(f"// {name}")
    delta = s11 * s22 - s12 * s21
    for label, value in [("DELTA", delta), ("C1", s11 - delta * s22.conjugate()),
                         ("C2", s22 - delta * s11.conjugate())]:
        print(f"//   {label:8s} {value.real:.9g} {value.imag:.9g}")
    for label, value in [("GAMMAIN", gin), ("GAMMAOUT", gout), ("INPUTZ", zin), ("OUTPUTZ", zout), ("AV", av)]:
        print(f"//   {label:8s} {value.real:.9g} {value.imag:.9g}  |{abs(value):.9g}|")
    for label, value in [("GT", gt), ("GP", gp), ("GA", ga), ("GTU", gtu), ("GUMAX", gumax), ("U", u),
                         ("UL", 1 / (1 + u) ** 2), ("UH", 1 / (1 - u) ** 2)]:
        print(f"//   {label:8s} {value:.9g}")
    print(f"//   GTDB {db(gt):.9g}  GPDB {db(gp):.9g}  GADB {db(ga):.9g}  AVDB {20*math.log10(abs(av)):.9g}"
          f"  phase {math.degrees(cmath.phase(av)):.9g}")


# A bipolar transistor at 1 GHz, terminated away from 50 ohms on both sides.
report("device A, ZS = 25 + j10, ZL = 80 - j40",
       polar(0.6, -160), polar(3.0, 80), polar(0.045, 16), polar(0.5, -30), 25 + 10j, 80 - 40j)
# The same device between 100 ohms and 20 + j30.
report("device A, ZS = 100 + j0, ZL = 20 + j30",
       polar(0.6, -160), polar(3.0, 80), polar(0.045, 16), polar(0.5, -30), 100 + 0j, 20 + 30j)
