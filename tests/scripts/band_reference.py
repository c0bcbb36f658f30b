"""The band figures of a two-port, written out from the textbook formulas
for the band tests: a Touchstone version 1 reader of the test's own, and
K, mu, MAG, MSG, GUmax, U, the circles and the match points, all with
Python's complex numbers in double precision.
"""
import cmath
import math

UNITS = {"HZ": 1.0, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}


def read_touchstone(path):
    """Points (hz, s11, s21, s12, s22) at 50 ohms and noise rows
    (hz, nfmin_db, gopt at 50 ohms, rn_ohm)."""
    unit, fmt, r = 1e9, "MA", 50.0
    numbers, options_seen = [], False
    rows = []  # (first line's numbers...) kept as flat rows by line starts
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
        line = line.split("!")[0].strip()
        if not line:
            continue
        if line.startswith("#"):
            if not options_seen:
                options_seen = True
                words = line[1:].upper().split()
                i = 0
                while i < len(words):
                    w = words[i]
                    if w in UNITS:
                        unit = UNITS[w]
                    elif w in ("MA", "DB", "RI"):
                        fmt = w
                    elif w == "R":
                        i += 1
                        r = float(words[i])
                    i += 1
            continue
        rows.append([float(x) for x in line.replace(",", " ").split()])
    for row in rows:
        numbers.extend(row)

    def pair(a, b):
        if fmt == "RI":
            return complex(a, b)
        mag = 10 ** (a / 20) if fmt == "DB" else a
        return cmath.rect(mag, math.radians(b))

    points, noise, k = [], [], 0
    while k + 9 <= len(numbers):
        if points and not numbers[k] * unit > points[-1][0]:
            break
        n = numbers[k:k + 9]
        s = [pair(n[1], n[2]), pair(n[3], n[4]), pair(n[5], n[6]), pair(n[7], n[8])]
        points.append((n[0] * unit, *renormalise(s, r)))
        k += 9
    while k + 5 <= len(numbers):
        n = numbers[k:k + 5]
        g = cmath.rect(n[2], math.radians(n[3]))
        # Gopt referred to r, moved to 50 ohms through its impedance.
        zs = r * (1 + g) / (1 - g)
        noise.append((n[0] * unit, n[1], (zs - 50) / (zs + 50), n[4] * r))
        k += 5
    return points, noise


def renormalise(s, r):
    """S11, S21, S12, S22 at r to 50 ohms through Z = r (I + S)(I - S)^-1."""
    if r == 50:
        return s
    s11, s21, s12, s22 = s
    # (I - S)^-1
    a, b, c, d = 1 - s11, -s12, -s21, 1 - s22
    det = a * d - b * c
    i11, i12, i21, i22 = d / det, -b / det, -c / det, a / det
    p11, p12, p21, p22 = 1 + s11, s12, s21, 1 + s22
    z11 = r * (p11 * i11 + p12 * i21)
    z12 = r * (p11 * i12 + p12 * i22)
    z21 = r * (p21 * i11 + p22 * i21)
    z22 = r * (p21 * i12 + p22 * i22)
    # S = (Z - 50)(Z + 50)^-1
    a, b, c, d = z11 + 50, z12, z21, z22 + 50
    det = a * d - b * c
    j11, j12, j21, j22 = d / det, -b / det, -c / det, a / det
    n11, n12, n21, n22 = z11 - 50, z12, z21, z22 - 50
    return [n11 * j11 + n12 * j21, n21 * j11 + n22 * j21, n11 * j12 + n12 * j22, n21 * j12 + n22 * j22]


def db10(x):
    return 10 * math.log10(x) if x > 0 else None


def figures(s11, s21, s12, s22):
    delta = s11 * s22 - s12 * s21
    loop = abs(s12 * s21)
    k = (1 - abs(s11) ** 2 - abs(s22) ** 2 + abs(delta) ** 2) / (2 * loop) if loop else None
    den1 = abs(s22 - delta * s11.conjugate()) + loop
    den2 = abs(s11 - delta * s22.conjugate()) + loop
    mu = (1 - abs(s11) ** 2) / den1 if den1 else None
    mu2 = (1 - abs(s22) ** 2) / den2 if den2 else None
    stable = mu > 1 if mu is not None else (abs(s11) < 1 and abs(s22) < 1)
    gumax = None
    if abs(s11) < 1 and abs(s22) < 1:
        gumax = db10(abs(s21) ** 2 / ((1 - abs(s11) ** 2) * (1 - abs(s22) ** 2)))
    msg = db10(abs(s21) / abs(s12)) if abs(s12) else None
    mag = None
    if stable:
        if not abs(s12):
            mag = gumax
        elif k is not None:
            mag = db10(abs(s21) / abs(s12) * (k - math.sqrt(max(0.0, k * k - 1))))
    u_den = (1 - abs(s11) ** 2) * (1 - abs(s22) ** 2)
    u = abs(s11) * abs(s12) * abs(s21) * abs(s22) / u_den if u_den else None
    return dict(delta_mag=abs(delta), k=k, mu_load=mu, mu_source=mu2, stable=1 if stable else 0,
                mag_db=mag, msg_db=msg, gumax_db=gumax, u=u)


def noise_at(noise, hz):
    if not noise or hz < noise[0][0] or hz > noise[-1][0]:
        return None
    for (f0, n0, g0, r0), (f1, n1, g1, r1) in zip([noise[0]] + noise, noise):
        if f1 == hz:
            return n1, abs(g1), math.degrees(cmath.phase(g1)), r1
        if f0 < hz < f1:
            t = (hz - f0) / (f1 - f0)
            a0, a1 = math.degrees(cmath.phase(g0)), math.degrees(cmath.phase(g1))
            turn = (a1 - a0 + 180) % 360 - 180
            return n0 + (n1 - n0) * t, abs(g0) + (abs(g1) - abs(g0)) * t, a0 + turn * t, r0 + (r1 - r0) * t
    return None


def interpolate(points, hz):
    """S11, S21, S12, S22 at hz: a point's own, or linear in magnitude and
    in angle (the short way round) between the two points around it."""
    for (f0, *s0), (f1, *s1) in zip(points, points[1:]):
        if hz == f0:
            return s0
        if hz == f1:
            return s1
        if f0 < hz < f1:
            t = (hz - f0) / (f1 - f0)
            out = []
            for a, b in zip(s0, s1):
                turn = math.remainder(cmath.phase(b) - cmath.phase(a), 2 * math.pi)
                out.append(cmath.rect(abs(a) + (abs(b) - abs(a)) * t, cmath.phase(a) + turn * t))
            return out
    raise ValueError("outside the points")


def gamma_in(s, gl):
    s11, s21, s12, s22 = s
    return s11 + s12 * s21 * gl / (1 - s22 * gl)


def gamma_out(s, gs):
    s11, s21, s12, s22 = s
    return s22 + s12 * s21 * gs / (1 - s11 * gs)


def stability_circles(s):
    """(centre, radius) of the source and of the load stability circle."""
    s11, s21, s12, s22 = s
    d = s11 * s22 - s12 * s21
    loop = abs(s12 * s21)
    cs = (s11 - d * s22.conjugate()).conjugate() / (abs(s11) ** 2 - abs(d) ** 2)
    cl = (s22 - d * s11.conjugate()).conjugate() / (abs(s22) ** 2 - abs(d) ** 2)
    return (cs, loop / abs(abs(s11) ** 2 - abs(d) ** 2)), (cl, loop / abs(abs(s22) ** 2 - abs(d) ** 2))


def available_gain(s, gs):
    s11, s21, s12, s22 = s
    go = gamma_out(s, gs)
    return abs(s21) ** 2 * (1 - abs(gs) ** 2) / (abs(1 - s11 * gs) ** 2 * (1 - abs(go) ** 2))


def power_gain(s, gl):
    s11, s21, s12, s22 = s
    gi = gamma_in(s, gl)
    return abs(s21) ** 2 * (1 - abs(gl) ** 2) / (abs(1 - s22 * gl) ** 2 * (1 - abs(gi) ** 2))


def noise_figure(nfmin_db, gopt, rn_ohm, gs):
    fmin = 10 ** (nfmin_db / 10)
    f = fmin + 4 * rn_ohm / 50 * abs(gs - gopt) ** 2 / ((1 - abs(gs) ** 2) * abs(1 + gopt) ** 2)
    return 10 * math.log10(f)
