"""The band figures of a two-port, written out from the textbook formulas
for the band tests: a Touchstone reader of the test's own (versions 1 and
2, S, Z, Y, H and G data, a reference per port), and
K, mu, MAG, MSG, GUmax, U, the circles and the match points, all with
Python's complex numbers in double precision.
"""
import cmath
import math

UNITS = {"HZ": 1.0, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}


class File:
    """What a Touchstone file says, from its words."""

    def __init__(self):
        self.version, self.unit, self.fmt, self.kind = 1, 1e9, "MA", "S"
        self.refs = [50.0, 50.0]
        self.order, self.matrix = "21_12", "FULL"
        self.network, self.noise = [], []  # numbers, in the file's order


def words_of(path):
    """(keyword or None, words) per content line, comments dropped."""
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
        line = line.split("!")[0].strip()
        if not line:
            continue
        if line.startswith("["):
            name, _, rest = line[1:].partition("]")
            yield name.strip().upper(), rest.split()
        else:
            yield None, line.replace(",", " ").split()


def parse(path):
    f, options_seen, section, refs_wanted = File(), False, "network", 0
    for keyword, words in words_of(path):
        if section == "info":
            section = "before" if keyword == "END INFORMATION" else section
            continue
        if keyword == "VERSION":
            f.version, section = 2, "before"
        elif keyword == "TWO-PORT DATA ORDER":
            f.order = words[0]
        elif keyword == "MATRIX FORMAT":
            f.matrix = words[0].upper()
        elif keyword == "REFERENCE":
            f.refs, refs_wanted = [float(w) for w in words], 2 - len(words)
        elif keyword == "BEGIN INFORMATION":
            section = "info"
        elif keyword == "NETWORK DATA":
            section = "network"
        elif keyword == "NOISE DATA":
            section = "noise"
        elif keyword == "END":
            break
        elif keyword is not None:
            pass  # counts and the port number: the program checks them
        elif words[0].startswith("#"):
            if not options_seen:
                options_seen = True
                options(f, " ".join(words)[1:].upper().split())
        elif refs_wanted:
            f.refs += [float(w) for w in words]
            refs_wanted -= len(words)
        else:
            (f.noise if section == "noise" else f.network).extend(float(w) for w in words)
    return f


def options(f, words):
    i = 0
    while i < len(words):
        w = words[i]
        if w in UNITS:
            f.unit = UNITS[w]
        elif w in ("MA", "DB", "RI"):
            f.fmt = w
        elif w in ("S", "Y", "Z", "H", "G"):
            f.kind = w
        elif w == "R":
            f.refs = [float(words[i + 1])] * 2
            i += 1
            if i + 1 < len(words) and words[i + 1][0] in "0123456789.":
                f.refs[1] = float(words[i + 1])
                i += 1
        i += 1


def read_touchstone(path):
    """Points (hz, s11, s21, s12, s22) at 50 ohms and noise rows
    (hz, nfmin_db, gopt at 50 ohms, rn_ohm), version 1 or 2, any kind."""
    f = parse(path)
    numbers, width = f.network, 9 if f.matrix == "FULL" else 7

    def pair(a, b):
        if f.fmt == "RI":
            return complex(a, b)
        mag = 10 ** (a / 20) if f.fmt == "DB" else a
        return cmath.rect(mag, math.radians(b))

    points, k = [], 0
    while k + width <= len(numbers):
        if f.version == 1 and points and not numbers[k] * f.unit > points[-1][0]:
            break  # the noise block of version 1
        n = numbers[k:k + width]
        p = [pair(n[i], n[i + 1]) for i in range(1, width, 2)]
        if f.matrix == "LOWER" or f.matrix == "UPPER":
            p = [p[0], p[1], p[1], p[2]]  # the mirror element
        elif f.order == "12_21":
            p = [p[0], p[2], p[1], p[3]]
        points.append((n[0] * f.unit, *to_s50(f, p)))
        k += width
    rows = numbers[k:] if f.version == 1 else f.noise
    noise, r1 = [], f.refs[0]
    for k in range(0, len(rows) - 4, 5):
        n = rows[k:k + 5]
        g = cmath.rect(n[2], math.radians(n[3]))
        # Gopt referred to port 1's reference, moved to 50 ohms through its impedance.
        zs = r1 * (1 + g) / (1 - g)
        noise.append((n[0] * f.unit, n[1], (zs - 50) / (zs + 50), n[4] * r1 if f.version == 1 else n[4]))
    return points, noise


# 2x2 matrices as (m11, m12, m21, m22).
def mul(a, b):
    return (a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3])


def inv(a):
    det = a[0] * a[3] - a[1] * a[2]
    return (a[3] / det, -a[1] / det, -a[2] / det, a[0] / det)


def plus(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scaled(a, k):
    return tuple(x * k for x in a)


EYE = (1, 0, 0, 1)


def z_ohms(f, p):
    """The open-circuit impedance matrix (ohms) of a row's values (S11 S21
    S12 S22 order), from the file's kind and units."""
    m = (p[0], p[2], p[1], p[3])
    r = f.refs[0] if f.version == 1 else 1.0  # version 1 values are normalised to R
    if f.kind == "S":
        # Z = D (I + S)(I - S)^-1 D with D = diag(sqrt(r1), sqrt(r2)).
        d = (math.sqrt(f.refs[0]), 0, 0, math.sqrt(f.refs[1]))
        return mul(mul(d, mul(plus(EYE, m), inv(plus(EYE, scaled(m, -1))))), d)
    if f.kind == "Z":
        return scaled(m, r)
    if f.kind == "Y":
        return inv(scaled(m, 1 / r))
    if f.kind == "H":
        h11, h12, h21, h22 = m[0] * r, m[1], m[2], m[3] / r
        return ((h11 * h22 - h12 * h21) / h22, h12 / h22, -h21 / h22, 1 / h22)
    g11, g12, g21, g22 = m[0] / r, m[1], m[2], m[3] * r
    return (1 / g11, -g12 / g11, g21 / g11, (g11 * g22 - g12 * g21) / g11)


def to_s50(f, p):
    """S11, S21, S12, S22 at 50 ohms on both ports: S = (Z - 50)(Z + 50)^-1."""
    if f.kind == "S" and f.refs == [50.0, 50.0]:
        return p
    z = z_ohms(f, p)
    s = mul(plus(z, scaled(EYE, -50)), inv(plus(z, scaled(EYE, 50))))
    return [s[0], s[2], s[1], s[3]]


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
            # K - sqrt(K^2 - 1) as 1 / (K + sqrt(K^2 - 1)): no digits lost at large K.
            mag = db10(abs(s21) / abs(s12) / (k + math.sqrt(max(0.0, k * k - 1))))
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
