#!/usr/bin/env python3
"""Touchstone files of every kind read by kestrel's TOU and shown by SP,
against an independent computation here (complex arithmetic on 2 x 2
matrices, written out): Z, Y, H and G data in version 1 (normalised to R)
and version 2 (in ohms and siemens), S-parameters at one reference per
port, a file with "! Port Impedance" comments, a version 2 ".ts" file found
by its type, and the noise data line with the noise figure for a 50-ohm
source. Each must give the device's S-parameters at 50 ohms to single
precision.

argv[1]: the folder of built programs.
"""
import cmath
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, run_program, trouble  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
# 2 x 2 matrices as ((a, b), (c, d)).
def mul(p, q):
    return tuple(tuple(sum(p[i][k] * q[k][j] for k in range(2)) for j in range(2)) for i in range(2))


def inv(p):
    det = p[0][0] * p[1][1] - p[0][1] * p[1][0]
    return ((p[1][1] / det, -p[0][1] / det), (-p[1][0] / det, p[0][0] / det))


def add(p, q, sign=1):
    return tuple(tuple(p[i][j] + sign * q[i][j] for j in range(2)) for i in range(2))


def scale(p, d):  # diag(d) p diag(d)
    return tuple(tuple(d[i] * p[i][j] * d[j] for j in range(2)) for i in range(2))


I = ((1, 0), (0, 1))
# The device at 50 ohms: S11 .72 at -116, S21 2.6 at 76, S12 .03 at 57, S22 .73 at -54.
S = ((cmath.rect(.72, math.radians(-116)), cmath.rect(.03, math.radians(57))),
     (cmath.rect(2.6, math.radians(76)), cmath.rect(.73, math.radians(-54))))
Z = tuple(tuple(50 * v for v in row) for row in mul(add(I, S), inv(add(I, S, -1))))  # ohms
Y = inv(Z)
DZ = Z[0][0] * Z[1][1] - Z[0][1] * Z[1][0]
H = ((DZ / Z[1][1], Z[0][1] / Z[1][1]), (-Z[1][0] / Z[1][1], 1 / Z[1][1]))
G = ((1 / Z[0][0], -Z[0][1] / Z[0][0]), (Z[1][0] / Z[0][0], DZ / Z[0][0]))


def s_at(refs):
    """S of the device at real references refs = (r1, r2)."""
    d = tuple(1 / math.sqrt(r) for r in refs)
    z = scale(Z, d)
    return mul(add(z, I, -1), inv(add(z, I)))


def normalised(kind, r):
    """Version 1 values: Z / R, Y R, H11 / R, H22 R, G11 R, G22 / R."""
    m = {"Z": Z, "Y": Y, "H": H, "G": G}[kind]
    f = {"Z": ((1 / r, 1 / r), (1 / r, 1 / r)), "Y": ((r, r), (r, r)),
         "H": ((1 / r, 1), (1, r)), "G": ((r, 1), (1, 1 / r))}[kind]
    return tuple(tuple(m[i][j] * f[i][j] for j in range(2)) for i in range(2))


def pairs(m, order="21_12", form="RI"):
    cells = [(0, 0), (1, 0), (0, 1), (1, 1)] if order == "21_12" else [(0, 0), (0, 1), (1, 0), (1, 1)]
    out = []
    for i, j in cells:
        v = m[i][j]
        if form == "RI":
            out += [repr(v.real), repr(v.imag)]
        elif form == "MA":
            out += [repr(abs(v)), repr(math.degrees(cmath.phase(v)))]
        else:
            out += [repr(20 * math.log10(abs(v))), repr(math.degrees(cmath.phase(v)))]
    return " ".join(out)


def v1_file(kind, m, r, form="RI", comments=""):
    head = f"! made up: the test device as {kind} data\n{comments}# GHZ {kind} {form} R {r}\n"
    return (head + "".join(f"{f} {pairs(m, form=form)}\n" for f in (1, 2))).encode()


def v2_file(kind, m, refs=None, noise="", option_r="50"):
    keywords = "[Version] 2.1\n" + f"# GHz {kind} RI R {option_r}\n[Number of Ports] 2\n"
    keywords += "[Two-Port Data Order] 12_21\n[Number of Frequencies] 2\n"
    if refs:
        keywords += "[Reference] %r\n%r\n" % refs
    if noise:
        keywords += "[Number of Noise Frequencies] 2\n"
    rows = "".join(f"{f} {pairs(m, order='12_21')}\n" for f in (1, 2))
    return (keywords + "[Network Data]\n" + rows + noise + "[End]\n").encode()


NUMBER = r"(-?[\d.]+(?:E[-+]\d+)?)"


def shown_s(screen):
    text = screen.decode("latin-1")
    out = {}
    for i, j in ((1, 1), (1, 2), (2, 1), (2, 2)):
        mag = re.search(rf"MAG OF S\( {i} , {j} \)= ?{NUMBER}", text)
        ang = re.search(rf"ANG OF S\( {i} , {j} \)= ?{NUMBER}", text)
        if not mag or not ang:
            return None
        out[(i, j)] = (float(mag.group(1)), float(ang.group(1)))
    return out


def tou(name, files, freq="1"):
    typed = f"TOU\n{name}\n{freq}\n50\n0\n50\n0\nSP\nN\nEND\n".encode()
    return run_program(KESTREL, typed, files)


def agrees(case, run, expected=S):
    problem = trouble(run)
    check(not problem and run.status == 0, f"{case}: {problem or run.status}\n{run.screen[-400:]!r}")
    shown = shown_s(run.screen)
    check(shown is not None, f"{case}: no SP values on the screen")
    if not shown:
        return
    for (i, j), (mag, ang) in shown.items():
        v = expected[i - 1][j - 1]
        want_ang = math.degrees(cmath.phase(v))
        turn = (ang - want_ang + 180) % 360 - 180
        check(abs(mag - abs(v)) <= 2e-6 * abs(v), f"{case}: |S{i}{j}| {mag}, expected {abs(v)}")
        check(abs(turn) <= 2e-4, f"{case}: angle of S{i}{j} {ang}, expected {want_ang}")


def main():
    for kind in "ZYHG":
        for r, form in ((50, "RI"), (75, "MA"), (25, "DB")):
            name = f"{kind}{r}"
            run = tou(name, {f"{name}.S2P": v1_file(kind, normalised(kind, r), r, form)})
            agrees(f"version 1 {kind} at R {r} ({form})", run)
            check(f"{kind} PARAMETERS CONVERTED TO S PARAMETERS (50 OHMS)".encode() in run.screen,
                  f"{name}: no conversion note")
        run = tou(f"V2{kind}", {f"V2{kind}.S2P": v2_file(kind, {"Z": Z, "Y": Y, "H": H, "G": G}[kind])})
        agrees(f"version 2 {kind}", run)

    # S-parameters measured at 50 and 25 ohms: the general renormalisation.
    run = tou("PERPORT", {"PERPORT.S2P": v2_file("S", s_at((50, 25)), refs=(50, 25))})
    agrees("version 2 S at 50 and 25 ohms", run)
    check(b"S PARAMETERS RENORMALISED FROM 50 AND 25 OHMS TO 50 OHMS\r\n" in run.screen
          or b"S PARAMETERS RENORMALISED FROM 50 AND 25 OHMS TO 50 OHMS\n" in run.screen,
          "per-port note")
    run = tou("OPTR", {"OPTR.S2P": v1_file("S", s_at((75, 75)), 75)})
    agrees("version 1 S at 75 ohms", run)

    # Port impedance comments are not applied; the screen says so once.
    comments = "! Port Impedance1 = 25 + j0\n! Port Impedance2 = 25 + j0\n"
    run = tou("PORTZ", {"PORTZ.S2P": v1_file("S", S, 50, comments=comments)})
    agrees("Port Impedance comments", run)
    check(run.screen.count(b"PORT IMPEDANCE COMMENTS NOT APPLIED: DATA TAKEN AS REFERRED TO 50 OHMS") == 1,
          "Port Impedance notice")

    # A version 2 .ts file found by its type, with noise rows at 25 ohms on
    # port 1: Gamma_opt .3 at 120 at 50 ohms is written at 25 ohms.
    rho = (25 - 50) / (25 + 50)
    g50 = cmath.rect(.3, math.radians(120))
    g25 = (g50 - rho) / (1 - rho * g50)
    noise = "[Noise Data]\n" + "".join(
        f"{f} {nf} {abs(g25)!r} {math.degrees(cmath.phase(g25))!r} 12.5\n" for f, nf in ((1, .8), (2, 1.2)))
    files = {"NOISY.ts": v2_file("S", s_at((25, 50)), refs=(25, 50), noise=noise)}
    run = tou("NOISY", files, freq="1.5")
    agrees(".ts with noise rows", run)
    f_min = 10 ** (1.0 / 10)
    f50 = f_min + 4 * 12.5 / 50 * abs(g50) ** 2 / abs(1 + g50) ** 2
    # One line, which the 80 columns of the screen break where they must.
    line = re.search(rb"NOISE DATA: MIN\. NF =\s*([-\d.E+]+)\s*DB, COEF MAG =\s*([-\d.E+]+)\s*ANGLE =\s*([-\d.E+]+)"
                     rb"\s*,\s*NF FOR Z0 SOURCE =\s*([-\d.E+]+)\s*DB", run.screen)
    check(line is not None, f"no noise data line: {run.screen[-600:]!r}")
    if line:
        nf, mag, ang, nf50 = (float(x) for x in line.groups())
        check(abs(nf - 1.0) < 1e-6, f"NFmin {nf}")
        check(abs(mag - .3) < 1e-6 and abs(ang - 120) < 1e-4, f"Gamma_opt {mag} at {ang}")
        check(abs(nf50 - 10 * math.log10(f50)) < 1e-5, f"NF for Z0 source {nf50}, expected {10 * math.log10(f50)}")
    # Outside the noise rows (and with no noise rows) no line.
    files["NOISY.ts"] = files["NOISY.ts"].replace(b"\n2 1.2", b"\n1.2 1.2")
    check(b"NOISE DATA" not in tou("NOISY", files, freq="2").screen, "noise line outside the noise rows")

    # A name with its type is the whole name, in any case.
    for typed in ("NOISY.TS", "noisy.ts"):
        check(b"NOISE DATA" in tou(typed, {"NOISY.ts": v2_file("S", S, noise=noise)}, freq="1.5").screen,
              f"TOU {typed}")

    # TYPE.S2P wins over TYPE.TS; a typed .s2p is not given a second type.
    both = {"BOTH.S2P": v1_file("S", S, 50), "BOTH.ts": v2_file("S", S, noise=noise)}
    check(b"NOISE DATA" not in tou("BOTH", both, freq="1.5").screen, "TYPE.S2P before TYPE.TS")
    agrees("a name typed with .s2p", tou("both.s2p", both))

    return finish("all Touchstone kinds agree")


if __name__ == "__main__":
    sys.exit(main())
