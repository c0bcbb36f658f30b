#!/usr/bin/env python3
"""Field-solver exports whose data are referred to the port impedances of
their comments ("Data is not renormalized"): kestrel --band --csv against
the published values of tests/fixtures/port_impedance/expected.json to
1e-9; the notes of the band report and of TOU, and TOU's values; and, for
each wave definition a file may name, a made-up device whose S-parameters
against complex port impedances are worked out here from its impedance
matrix by the definition of the waves (a and b of each port from the port
voltages and currents), which kestrel must bring back to the device's
S-parameters at 50 ohms.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import csv
import io
import json
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from program_runs import check, finish, run_program, trouble  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
FOLDER = os.path.join(os.path.abspath(sys.argv[2]), "tests/fixtures/port_impedance")
APPLIED = "S PARAMETERS RENORMALISED FROM THE FILE'S PORT IMPEDANCES TO 50 OHMS"
NOT_APPLIED = "PORT IMPEDANCE COMMENTS NOT APPLIED: DATA TAKEN AS REFERRED TO 50 OHMS"


def csv_values(path):
    """Each CSV row as (frequency, [S11, S21, S12, S22])."""
    run = subprocess.run([KESTREL, "--band", path, "--csv"], capture_output=True, timeout=60)
    check(run.returncode == 0, f"{path}: status {run.returncode} {run.stderr!r}")
    rows = list(csv.reader(io.StringIO(run.stdout.decode())))[1:]
    return [(float(r[0]), [cmath.rect(float(r[1 + 2 * e]), math.radians(float(r[2 + 2 * e]))) for e in range(4)])
            for r in rows]


def heading(path):
    run = subprocess.run([KESTREL, "--band", path], capture_output=True, timeout=60)
    return run.stdout.decode().split("\n")[:5]


def published():
    with open(os.path.join(FOLDER, "expected.json")) as f:
        expected = json.load(f)
    for name, case in expected.items():
        path = os.path.join(FOLDER, name)
        want = case["rows_hz_s11re_s11im_s21re_s21im_s12re_s12im_s22re_s22im"]
        got = csv_values(path)
        check(len(got) == len(want), f"{name}: {len(got)} points, expected {len(want)}")
        worst = 0
        for (f, s), row in zip(got, want):
            check(abs(f - row[0]) <= 1e-9 * max(1, row[0]), f"{name}: frequency {f}, expected {row[0]}")
            for e in range(4):
                worst = max(worst, abs(s[e] - complex(row[1 + 2 * e], row[2 + 2 * e])))
        check(worst <= 1e-9, f"{name}: S-parameters differ from the published ones by {worst}")
        lines = heading(path)
        check((APPLIED in lines) == case["applied"], f"{name}: renormalisation note {lines}")
        check((NOT_APPLIED in lines) == (not case["applied"]), f"{name}: comments note {lines}")


NUMBER = r"(-?[\d.]+(?:E[-+]\d+)?)"


def tou_values(screen):
    text = screen.decode("latin-1")
    out = []
    for i, j in ((1, 1), (2, 1), (1, 2), (2, 2)):
        mag = re.search(rf"MAG OF S\( {i} , {j} \)= ?{NUMBER}", text)
        ang = re.search(rf"ANG OF S\( {i} , {j} \)= ?{NUMBER}", text)
        out.append(cmath.rect(float(mag.group(1)), math.radians(float(ang.group(1)))) if mag and ang else None)
    return out


def screens():
    """TOU at the file's first frequency: the note once, the published values to single precision."""
    with open(os.path.join(FOLDER, "expected.json")) as f:
        first = json.load(f)["hfss_twoport_not_renormalized.s2p"]["rows_hz_s11re_s11im_s21re_s21im_s12re_s12im_s22re_s22im"][0]
    typed = b"TOU\nSOLVER\n75\n50\n0\n50\n0\nSP\nN\nEND\n"
    run = run_program(KESTREL, typed, {"SOLVER.S2P": os.path.join(FOLDER, "hfss_twoport_not_renormalized.s2p")})
    problem = trouble(run)
    check(not problem and run.status == 0, f"TOU: {problem or run.status}")
    check(run.screen.count(APPLIED.encode()) == 1 and NOT_APPLIED.encode() not in run.screen, "TOU: the note")
    for e, got in enumerate(tou_values(run.screen)):
        want = complex(first[1 + 2 * e], first[2 + 2 * e])
        check(got is not None and abs(got - want) <= 2e-6 * abs(want), f"TOU: element {e} {got}, expected {want}")


# 2 x 2 matrices as ((a, b), (c, d)).
def mul(p, q):
    return tuple(tuple(sum(p[i][k] * q[k][j] for k in range(2)) for j in range(2)) for i in range(2))


def inv(p):
    det = p[0][0] * p[1][1] - p[0][1] * p[1][0]
    return ((p[1][1] / det, -p[0][1] / det), (-p[1][0] / det, p[0][0] / det))


# A made-up active device in ohms, and the port impedances it is measured against.
Z = ((complex(31, -42), complex(2.5, 1.5)), (complex(-180, 95), complex(64, -23)))
PORTS = {1: (complex(47, -6), complex(21, 9)), 2: (complex(52, 3.5), complex(18, -11))}


def waves(v, i, z, definition):
    """a and b of one port from its voltage and current."""
    if definition == "power":
        k = 1 / (2 * math.sqrt(z.real))
        return k * (v + z * i), k * (v - z.conjugate() * i)
    if definition == "pseudo":
        k = math.sqrt(z.real) / (2 * abs(z))
        return k * (v + z * i), k * (v - z * i)
    k = 1 / (2 * cmath.sqrt(z))
    return k * (v + z * i), k * (v - z * i)


def s_against(refs, definition):
    """S of the device against the references: drive each port's current alone, S = B A^-1."""
    a, b = [[0, 0], [0, 0]], [[0, 0], [0, 0]]
    for col in range(2):
        current = [1 if col == 0 else 0, 1 if col == 1 else 0]
        voltage = [Z[r][0] * current[0] + Z[r][1] * current[1] for r in range(2)]
        for port in range(2):
            a[port][col], b[port][col] = waves(voltage[port], current[port], refs[port], definition)
    return mul(tuple(map(tuple, b)), inv(tuple(map(tuple, a))))


def definitions():
    at_50 = s_against((50, 50), "power")
    for definition, comment in (("power", "! S-parameter uses the power wave definition\n"),
                                ("pseudo", "! S-Parameter uses the pseudo-wave definition\n"),
                                ("traveling", "")):
        rows = ""
        for f, refs in PORTS.items():
            s = s_against(refs, definition)
            cells = [s[0][0], s[1][0], s[0][1], s[1][1]]
            rows += f"{f} " + " ".join(f"{abs(c)!r} {math.degrees(cmath.phase(c))!r}" for c in cells) + "\n"
            rows += "! Port Impedance " + " ".join(f"{z.real!r} {z.imag!r}" for z in refs) + "\n"
        path = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"halcyon-waves-{os.getpid()}-{definition}.s2p")
        with open(path, "w") as f:
            f.write("! made up\n!Data is not renormalized\n" + comment + "# GHZ S MA\n" + rows)
        try:
            for freq, s in csv_values(path):
                want = [at_50[0][0], at_50[1][0], at_50[0][1], at_50[1][1]]
                worst = max(abs(s[e] - want[e]) / max(1, abs(want[e])) for e in range(4))
                check(worst <= 1e-12, f"{definition} waves at {freq}: off by {worst}")
            check(APPLIED in heading(path), f"{definition} waves: the note")
        finally:
            os.remove(path)


published()
screens()
definitions()
sys.exit(finish("port impedances: all checks passed"))
