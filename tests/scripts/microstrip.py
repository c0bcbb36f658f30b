"""A microstrip line on a substrate, for the design checks: plain Python 3.

Written from the papers' closed forms: Hammerstad and Jensen (1980) for the
quasi-static impedance and effective permittivity with their correction for
the metal's thickness; Kirschning and Jansen for the dispersion of the
effective permittivity (1982) and of the impedance (Jansen and Kirschning
1983); Kirschning, Jansen and Koster (1981) for an open end's length
extension. The conductor loss is the surface resistance over Z0 W with
Hammerstad and Jensen's current distribution factor and Hammerstad's
roughness factor; the dielectric loss is the filling-factor share of tan d.
The line is then a telegrapher's line of its Z0, effective permittivity and
the two losses.
"""
import cmath
import math

C0 = 299792458.0
MU0 = 4e-7 * math.pi
ETA0 = MU0 * C0
LENGTHS = (("mil", 25.4e-6), ("mm", 1e-3), ("um", 1e-6), ("m", 1.0))


def length(text):
    for suffix, scale in LENGTHS:
        if text.endswith(suffix):
            return float(text[: -len(suffix)]) * scale
    raise ValueError(f"a length without its unit: {text!r}")


def read_substrate(text):
    """The substrate of kestrel's `key=value,...` text (a constant dielectric)."""
    sub = {"t": 0.0, "tand": 0.0, "rho": 0.0, "rough": 0.0}
    for item in text.split(","):
        key, value = item.split("=")
        if key in ("h", "t", "rough"):
            sub[key] = length(value)
        elif key in ("er", "tand", "rho"):
            sub[key] = float(value)
        elif key == "dielectric" and value == "constant":
            continue
        else:
            raise ValueError(f"the checks take a constant dielectric given by its figures: {item!r}")
    return sub


# ---- Hammerstad and Jensen, quasi-static ----

def _z01(u):
    """The impedance of the strip in air, width u = W/h."""
    f = 6 + (2 * math.pi - 6) * math.exp(-((30.666 / u) ** 0.7528))
    return ETA0 / (2 * math.pi) * math.log(f / u + math.sqrt(1 + 4 / u ** 2))


def _eeff(u, er):
    a = 1 + math.log((u ** 4 + (u / 52) ** 2) / (u ** 4 + 0.432)) / 49 \
        + math.log(1 + (u / 18.1) ** 3) / 18.7
    b = 0.564 * ((er - 0.9) / (er + 3)) ** 0.053
    return (er + 1) / 2 + (er - 1) / 2 * (1 + 10 / u) ** (-a * b)


def quasi_static(w, sub):
    """(Z0, eeff) without dispersion, the metal's thickness counted."""
    u, er, h, t = w / sub["h"], sub["er"], sub["h"], sub["t"]
    if t > 0:
        tn = t / h
        coth = 1 / math.tanh(math.sqrt(6.517 * u))
        du1 = tn / math.pi * math.log(1 + 4 * math.e / (tn * coth ** 2))
        dur = 0.5 * (1 + 1 / math.cosh(math.sqrt(er - 1))) * du1
    else:
        du1 = dur = 0.0
    u1, ur = u + du1, u + dur
    e = _eeff(ur, er) * (_z01(u1) / _z01(ur)) ** 2
    return _z01(ur) / math.sqrt(_eeff(ur, er)), e


# ---- Kirschning and Jansen, dispersion ----

def eeff_at(u, er, e0, fn):
    """The effective permittivity at fn = f h in GHz mm."""
    p1 = 0.27488 + (0.6315 + 0.525 / (1 + 0.0157 * fn) ** 20) * u - 0.065683 * math.exp(-8.7513 * u)
    p2 = 0.33622 * (1 - math.exp(-0.03442 * er))
    p3 = 0.0363 * math.exp(-4.6 * u) * (1 - math.exp(-((fn / 38.7) ** 4.97)))
    p4 = 1 + 2.751 * (1 - math.exp(-((er / 15.916) ** 8)))
    p = p1 * p2 * ((0.1844 + p3 * p4) * fn) ** 1.5763
    return er - (er - e0) / (1 + p)


def z0_at(u, er, z0, e0, ef, fn):
    """The impedance at fn from the quasi-static z0, e0 and the dispersed ef."""
    r1 = 0.03891 * er ** 1.4
    r2 = 0.267 * u ** 7
    r3 = 4.766 * math.exp(-3.228 * u ** 0.641)
    r4 = 0.016 + (0.0514 * er) ** 4.524
    r5 = (fn / 28.843) ** 12
    r6 = 22.2 * u ** 1.92
    r7 = 1.206 - 0.3144 * math.exp(-r1) * (1 - math.exp(-r2))
    r8 = 1 + 1.275 * (1 - math.exp(-0.004625 * r3 * er ** 1.674 * (fn / 18.365) ** 2.745))
    r9 = 5.086 * r4 * r5 / (0.3838 + 0.386 * r4) * math.exp(-r6) / (1 + 1.2992 * r5) \
        * (er - 1) ** 6 / (1 + 10 * (er - 1) ** 6)
    r10 = 0.00044 * er ** 2.136 + 0.0184
    r11 = (fn / 19.47) ** 6 / (1 + 0.0962 * (fn / 19.47) ** 6)
    r12 = 1 / (1 + 0.00245 * u ** 2)
    r13 = 0.9408 * ef ** r8 - 0.9603
    r14 = (0.9408 - r9) * e0 ** r8 - 0.9603
    r15 = 0.707 * r10 * (fn / 12.3) ** 1.097
    r16 = 1 + 0.0503 * er ** 2 * r11 * (1 - math.exp(-((u / 15) ** 6)))
    r17 = r7 * (1 - 1.1241 * r12 / r16 * math.exp(-0.026 * fn ** 1.15656 - r15))
    return z0 * (r13 / r14) ** r17


def open_end(w, sub):
    """The length an open end adds (Kirschning, Jansen and Koster)."""
    u, er = w / sub["h"], sub["er"]
    e = quasi_static(w, sub)[1]
    x1 = 0.434907 * (e ** 0.81 + 0.26) / (e ** 0.81 - 0.189) * (u ** 0.8544 + 0.236) / (u ** 0.8544 + 0.87)
    x2 = 1 + u ** 0.371 / (2.358 * er + 1)
    x3 = 1 + 0.5274 * math.atan(0.084 * u ** (1.9413 / x2)) / e ** 0.9236
    x4 = 1 + 0.0377 * math.atan(0.067 * u ** 1.456) * (6 - 5 * math.exp(0.036 * (1 - er)))
    x5 = 1 - 0.218 * math.exp(-7.5 * u)
    return sub["h"] * x1 * x3 * x5 / x4


# ---- the line at a frequency ----

def z0_eeff(w, sub, hz):
    """(Z0, eeff) at hz, dispersion included."""
    u, er = w / sub["h"], sub["er"]
    z0, e0 = quasi_static(w, sub)
    fn = hz * 1e-9 * sub["h"] * 1e3
    ef = eeff_at(u, er, e0, fn)
    return z0_at(u, er, z0, e0, ef, fn), ef


def losses(w, sub, hz, z0, ef):
    """(conductor, dielectric) attenuation in Np/m."""
    ac = 0.0
    if sub["rho"] > 0:
        skin = math.sqrt(sub["rho"] / (math.pi * hz * MU0))
        rs = sub["rho"] / (skin * (1 - math.exp(-sub["t"] / skin))) if sub["t"] > 0 else sub["rho"] / skin
        rough = 1 + 2 / math.pi * math.atan(1.4 * (sub["rough"] / skin) ** 2)
        ac = rs / (z0 * w) * math.exp(-1.2 * (z0 / ETA0) ** 0.7) * rough
    er = sub["er"]
    ad = math.pi * hz / C0 * er / math.sqrt(ef) * (ef - 1) / (er - 1) * sub["tand"]
    return ac, ad


def line_y(w, l, sub, hz):
    """The Y matrix (siemens) of the line between its two ends, each against ground."""
    z0, ef = z0_eeff(w, sub, hz)
    ac, ad = losses(w, sub, hz, z0, ef)
    omega = 2 * math.pi * hz
    series = 2 * ac * z0 + 1j * omega * z0 * math.sqrt(ef) / C0
    shunt = 2 * ad / z0 + 1j * omega * math.sqrt(ef) / (z0 * C0)
    zc = cmath.sqrt(series / shunt)
    gl = cmath.sqrt(series * shunt) * l
    y11 = 1 / (zc * cmath.tanh(gl))
    y12 = -1 / (zc * cmath.sinh(gl))
    return [[y11, y12], [y12, y11]]
