"""An independent nodal analysis of a SPICE netlist written by kestrel
--design, for its checks: plain Python 3, no numpy.

The circuit is solved node by node with complex Gaussian elimination. The
transistor X1 is a Y-matrix block from its Touchstone file's S-parameters
(interpolated between the file's points as --band does: magnitude and
angle, the short way round), its noise two sources at its input (Rothe and
Dahlke: a series voltage en and a shunt current in = iu + Ycor en, from
Fmin, Rn and Yopt) turned into the currents they drive into the shorted
ports. Every resistor is a noise current 4kT/R at 290 K. The noise figure
is the ratio of all the output noise to the part due to the 50-ohm source
(the load's noise left out, as the definition says).

A T line is the microstrip its comment names (microstrip.py) on the
substrate given to the circuit: a two-port Y block between its ends, its
loss a noise current source of correlation Re Y (a passive network at
290 K). An open stub is its drawn length and its end's extension (the
element's delay counts both); a shorted one ends in its via's inductor, the
element after it.
"""
import cmath
import collections
import math
import re

import microstrip

# A T line's value: width and drawn length (m) from its comment, whether it
# ends in a via or open, and its element's delay (s) and impedance (ohms).
Line = collections.namedtuple("Line", "w l via opened delay z0")

UNITS = {"HZ": 1.0, "KHZ": 1e3, "MHZ": 1e6, "GHZ": 1e9}
SUFFIX = {"f": 1e-15, "p": 1e-12, "n": 1e-9, "u": 1e-6, "m": 1e-3, "k": 1e3, "meg": 1e6, "g": 1e9}
Z0 = 50.0


# ---- Touchstone version 1, two-port, with its noise block ----

def read_touchstone(path):
    """(points, noise): points are (hz, [s11, s21, s12, s22]); noise rows
    (hz, nfmin_db, gopt_mag, gopt_deg, rn_ohm)."""
    unit, fmt, ref = 1e9, "MA", 50.0
    numbers, seen_options = [], False
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.split("!")[0].strip()
            if not line:
                continue
            if line.startswith("#"):
                if seen_options:
                    continue
                seen_options = True
                words = line[1:].upper().split()
                for i, w in enumerate(words):
                    if w in UNITS:
                        unit = UNITS[w]
                    elif w in ("MA", "DB", "RI"):
                        fmt = w
                    elif w == "R":
                        ref = float(words[i + 1])
                continue
            numbers.append([float(x) for x in line.split()])
    assert ref == 50.0, "the checks take files at 50 ohms"
    points, noise, last = [], [], -1.0
    for row in numbers:
        if noise or (len(row) == 5 and row[0] <= last):
            noise.append((row[0] * unit, row[1], row[2], row[3], row[4] * ref))
            continue
        last = row[0]
        pairs = [row[1 + 2 * k: 3 + 2 * k] for k in range(4)]
        points.append((row[0] * unit, [value(fmt, a, b) for a, b in pairs]))
    return points, noise


def value(fmt, a, b):
    if fmt == "RI":
        return complex(a, b)
    mag = 10 ** (a / 20) if fmt == "DB" else a
    return cmath.rect(mag, math.radians(b))


def lerp_angle(a, b, t):
    turn = math.remainder(b - a, 360.0)
    return a + turn * t


def s_at(points, hz):
    """The four S-parameters at hz: a point's own, or magnitude and angle
    interpolated linearly between the two points around it."""
    for k, (f, s) in enumerate(points):
        if f == hz:
            return s
        if f > hz:
            f0, s0 = points[k - 1]
            t = (hz - f0) / (f - f0)
            out = []
            for a, b in zip(s0, s):
                mag = abs(a) + (abs(b) - abs(a)) * t
                ang = lerp_angle(math.degrees(cmath.phase(a)), math.degrees(cmath.phase(b)), t)
                out.append(cmath.rect(mag, math.radians(ang)))
            return out
    raise ValueError(f"{hz} Hz outside the file")


def noise_at(rows, hz):
    """(Fmin linear, Yopt siemens, Rn ohms) at hz, or None outside the rows."""
    if not rows or hz < rows[0][0] or hz > rows[-1][0]:
        return None
    for k, row in enumerate(rows):
        if row[0] >= hz:
            if row[0] == hz:
                nf, mag, deg, rn = row[1:]
            else:
                lo = rows[k - 1]
                t = (hz - lo[0]) / (row[0] - lo[0])
                nf = lo[1] + (row[1] - lo[1]) * t
                mag = lo[2] + (row[2] - lo[2]) * t
                deg = lerp_angle(lo[3], row[3], t)
                rn = lo[4] + (row[4] - lo[4]) * t
            gopt = cmath.rect(mag, math.radians(deg))
            return 10 ** (nf / 10), (1 - gopt) / (Z0 * (1 + gopt)), rn
    return None


# ---- the netlist ----

def spice_number(text):
    low = text.lower()
    for suffix in ("meg", "f", "p", "n", "u", "m", "k", "g"):
        if low.endswith(suffix):
            return float(low[: -len(suffix)]) * SUFFIX[suffix]
    return float(low)


def read_netlist(text):
    """(parts, device, comments): parts (name, kind, a, b, value), a T
    line's value a Line; device
    (node1, node2, name, common): its ports' nodes, its subcircuit and its
    common terminal's node ("0", or the node of a feedback part). The netlist is comments, then the subcircuit
    `.subckt NAME in out` (or `in out vb vc`) ... `.ends NAME`, with no `.end`."""
    parts, device, comments = [], None, []
    lines = text.split("\n")
    assert lines[-1] == "" and lines[-2].startswith(".ends "), "the netlist ends with .ends"
    name = lines[-2].split()[1]
    head = 0
    while lines[head].startswith("*"):
        comments.append(lines[head])
        head += 1
    # The supply pins of a design with its bias are nodes like any other:
    # each has its bypass to ground inside.
    assert lines[head] in (f".subckt {name} in out", f".subckt {name} in out vb vc"), \
        f"the subcircuit's head: {lines[head]!r}"
    for previous, line in zip(lines[head:-3], lines[head + 1:-2]):
        # A comment within the subcircuit: what a bought part's model is.
        if line.startswith("*"):
            comments.append(line)
            continue
        words = line.split()
        kind = words[0][0]
        if kind == "T":
            parts.append(_line_part(words, previous, comments))
        elif kind == "X":
            assert len(words) == 5, line
            device = (words[1], words[2], words[4], words[3])
        else:
            assert kind in "RLC" and len(words) == 4, line
            parts.append((words[0], kind, words[1], words[2], spice_number(words[3])))
    _check_line_ends(parts, device)
    return parts, device, comments


LINE_COMMENT = re.compile(r"\* (TL\d+) microstrip W=([0-9.]+)mm L=([0-9.]+)mm( via)?$")


def _line_part(words, previous, comments):
    """A T line `TLn a 0 b 0 Z0=.. TD=..` right after its one comment."""
    assert len(words) == 7 and words[2] == "0" and words[4] == "0", " ".join(words)
    assert words[5].startswith("Z0=") and words[6].startswith("TD="), " ".join(words)
    found = LINE_COMMENT.match(previous)
    assert found and found.group(1) == words[0], f"{words[0]}: its comment {previous!r}"
    assert sum(1 for c in comments if re.match(rf"\* {words[0]} ", c)) == 1, f"{words[0]}: more than one comment"
    return (words[0], "T", words[1], words[3],
            Line(float(found.group(2)) * 1e-3, float(found.group(3)) * 1e-3, bool(found.group(4)), None,
                 spice_number(words[6][3:]), float(words[5][3:])))


def _check_line_ends(parts, device):
    """A stub's far end: alone when open (the line then also counts its end's
    extension), its via's inductor LV<ref> to ground when shorted."""
    ports = {"in", "out"} | set(device[:2] if device else ())
    for k, (name, kind, a, b, value) in enumerate(parts):
        if kind != "T":
            continue
        others = [p for p in parts if p[0] != name and b in (p[2], p[3])]
        if value.via:
            assert [(p[0], p[1], {p[2], p[3]}) for p in others] == [(f"LV{name}", "L", {b, "0"})], \
                f"{name}: a via's stub ends in LV{name} to ground alone"
        opened = not others and b not in ports
        assert opened == b.endswith("_end") or value.via, f"{name}: its far end {b}"
        parts[k] = (name, kind, a, b, value._replace(opened=opened))


# ---- complex linear algebra ----

def solve(a, b):
    """x with a x = b, by Gaussian elimination with partial pivoting."""
    n = len(a)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[pivot] = m[pivot], m[col]
        if m[col][col] == 0:
            raise ZeroDivisionError("singular circuit")
        for r in range(col + 1, n):
            f = m[r][col] / m[col][col]
            if f:
                for c in range(col, n + 1):
                    m[r][c] -= f * m[col][c]
    x = [0j] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][c] * x[c] for c in range(r + 1, n))) / m[r][r]
    return x


def transpose(a):
    return [list(row) for row in zip(*a)]


def y_of_s(s):
    """The Y matrix (siemens) of S-parameters [s11, s21, s12, s22] at 50 ohms:
    Y = (I - S)(I + S)^-1 / Z0."""
    s11, s21, s12, s22 = s
    d = (1 + s11) * (1 + s22) - s12 * s21
    return [[((1 - s11) * (1 + s22) + s12 * s21) / (d * Z0), -2 * s12 / (d * Z0)],
            [-2 * s21 / (d * Z0), ((1 + s11) * (1 - s22) + s12 * s21) / (d * Z0)]]


# ---- the circuit at one frequency ----

class Circuit:
    def __init__(self, parts, device, s, noise, hz, substrate=None):
        self.parts, self.device, self.noise = parts, device, noise
        self.omega = 2 * math.pi * hz
        self.lines = {}
        for name, _, _, _, line in (p for p in parts if p[1] == "T"):
            assert substrate, f"{name}: a microstrip line needs its substrate"
            extension = microstrip.open_end(line.w, substrate) if line.opened else 0.0
            self.lines[name] = microstrip.line_y(line.w, line.l + extension, substrate, hz)
        names = {"in"} | ({"out"} if device else set())
        for _, _, a, b, _ in parts:
            names |= {a, b}
        # A device of three names has its common terminal on ground.
        self.common = device[3] if device and len(device) > 3 else "0"
        names |= set(device[:2]) | {self.common} if device else set()
        names.discard("0")
        self.nodes = sorted(names)
        self.index = {name: i for i, name in enumerate(self.nodes)}
        self.ydev = y_of_s(s) if device else None

    def admittance(self, kind, value):
        if kind == "R":
            return 1 / value
        if kind == "L":
            return 1 / (1j * self.omega * value)
        return 1j * self.omega * value

    def matrix(self, ys_in, ys_out):
        """The nodal admittance matrix with the port terminations (None: none)."""
        n = len(self.nodes)
        y = [[0j] * n for _ in range(n)]

        def stamp(a, b, g):
            for p, q, sign in ((a, a, 1), (b, b, 1), (a, b, -1), (b, a, -1)):
                if p != "0" and q != "0":
                    y[self.index[p]][self.index[q]] += sign * g

        for name, kind, a, b, v in self.parts:
            if kind == "T":
                for (p, i), (q, j) in ((x, z) for x in ((a, 0), (b, 1)) for z in ((a, 0), (b, 1))):
                    if p != "0" and q != "0":
                        y[self.index[p]][self.index[q]] += self.lines[name][i][j]
            else:
                stamp(a, b, self.admittance(kind, v))
        if self.device:
            # The ports' voltages are against the common terminal: its row
            # and column take the negated sums (the indefinite matrix).
            ports, c = self.device[:2], self.common
            for i, p in enumerate(ports):
                for j, q in enumerate(ports):
                    for r, k, sign in ((p, q, 1), (p, c, -1), (c, q, -1), (c, c, 1)):
                        if r != "0" and k != "0":
                            y[self.index[r]][self.index[k]] += sign * self.ydev[i][j]
        for node, ys in (("in", ys_in), ("out", ys_out)):
            if ys is not None:
                y[self.index[node]][self.index[node]] += ys
        return y

    def s_parameters(self):
        """[s11, s21, s12, s22] between 50-ohm ports."""
        y = self.matrix(1 / Z0, 1 / Z0)
        out = {}
        for port, other in (("in", "out"), ("out", "in")):
            # A 2 V source behind 50 ohms: its Norton current 2 / 50; the
            # incident voltage is 1 V.
            b = [0j] * len(self.nodes)
            b[self.index[port]] = 2 / Z0
            v = solve(y, b)
            out[port + port] = v[self.index[port]] - 1
            out[other + port] = v[self.index[other]]
        return [out["inin"], out["outin"], out["inout"], out["outout"]]

    def noise_factor(self, zs=Z0):
        """F from a source zs at the input, the output port at 50 ohms;
        None without the transistor's noise."""
        if self.noise is None:
            return None
        fmin, yopt, rn = self.noise
        ys = 1 / zs
        y = self.matrix(ys, 1 / Z0)
        # t[k]: output voltage per unit current injected at node k.
        e = [0j] * len(self.nodes)
        e[self.index["out"]] = 1
        t = solve(transpose(y), e)

        def at(node):
            return 0j if node == "0" else t[self.index[node]]

        source = abs(at("in")) ** 2 * ys.real          # 4kT0 = 1
        added = sum(abs(at(a) - at(b)) ** 2 / v for _, kind, a, b, v in self.parts if kind == "R")
        for name, kind, a, b, _ in (p for p in self.parts if p[1] == "T"):
            # A passive two-port's noise currents: correlation (Y + Y^H) / 2.
            ty, yl = (at(a), at(b)), self.lines[name]
            added += sum((ty[i] * (yl[i][j] + yl[j][i].conjugate()) / 2 * ty[j].conjugate()).real
                         for i in range(2) for j in range(2))
        # The transistor's noise: en in series and in = iu + Ycor en in shunt
        # at its input drive the currents j1 = in - Y11 en, j2 = -Y21 en.
        bcor = -yopt.imag
        gcor = (fmin - 1) / (2 * rn) - yopt.real
        gu = rn * (yopt.real ** 2 - gcor ** 2)
        ycor = complex(gcor, bcor)
        t1, t2 = at(self.device[0]) - at(self.common), at(self.device[1]) - at(self.common)
        y11, y21 = self.ydev[0][0], self.ydev[1][0]
        added += abs(t1) ** 2 * gu + abs(t1 * (ycor - y11) - t2 * y21) ** 2 * rn
        return 1 + added / source

    def noise_parameters(self):
        """(Fmin, Gamma opt, Rn) of the whole circuit, from F at four sources:
        F Gs = x1 Gs + x2 |Ys|^2 + x3 Bs + x4, linear in the x."""
        sources = [50, 25 + 10j, 80 - 30j, 40 + 60j]
        rows, rhs = [], []
        for zs in sources:
            ys = 1 / zs
            rows.append([complex(ys.real), complex(abs(ys) ** 2), complex(ys.imag), 1 + 0j])
            rhs.append(complex(self.noise_factor(zs) * ys.real))
        x1, x2, x3, x4 = (v.real for v in solve(rows, rhs))
        rn = x2
        bopt = -x3 / (2 * rn)
        gopt = math.sqrt(x4 / rn - bopt ** 2)
        yopt = complex(gopt, bopt)
        return x1 + 2 * rn * gopt, (1 - Z0 * yopt) / (1 + Z0 * yopt), rn


def circuit_at(netlist_text, touchstone_path, hz, points_noise=None, substrate=None):
    parts, device, _ = read_netlist(netlist_text)
    points, noise = points_noise or read_touchstone(touchstone_path)
    return Circuit(parts, device, s_at(points, hz), noise_at(noise, hz), hz, substrate)


def mu(s):
    s11, s21, s12, s22 = s
    d = s11 * s22 - s12 * s21
    return (1 - abs(s11) ** 2) / (abs(s22 - d * s11.conjugate()) + abs(s12 * s21))


def mu_prime(s):
    s11, s21, s12, s22 = s
    d = s11 * s22 - s12 * s21
    return (1 - abs(s22) ** 2) / (abs(s11 - d * s22.conjugate()) + abs(s12 * s21))
