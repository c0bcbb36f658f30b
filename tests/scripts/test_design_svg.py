#!/usr/bin/env python3
"""kestrel --design --svg: the picture of a design, checked against the
netlist and the CSV written by the same run, and against a nodal analysis.

For each case: the SVG is well-formed XML; its parts (class="part") are
the netlist's parts in the netlist's order, each with its reference, kind,
value (and loss resistor) as the netlist writes them, series or shunt as
the netlist's nodes connect it (a shunt part leads off the signal path to
ground), drawn in the line or down to ground, left to right in signal
order around the transistor, which carries the netlist's name for it;
every trace (data-series) holds the CSV's column at the CSV's frequencies,
its points are those values through the panel's axes, and the axes'
numbers are where the axes put them. The source plane is the stabilised
transistor's, solved here from the netlist's stabiliser parts and the
Touchstone file: ΓMS by the textbook formula, Γopt, the available-gain
and noise circles' levels and every point on them, the source the input
network presents with its GA and NF; the chosen ΓS is the report's. No
text overlaps another (boxes from the font's own metrics), leaves the
page or crosses a line of the schematic. rsvg-convert renders the picture
where it is installed. An --svg onto the input, onto another output or
into no folder is refused, and a failed design writes no picture. A band
of far more points than the panels have pixel columns makes a small
picture, each trace its CSV's column thinned with every peak kept.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import cmath
import csv
import io
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import design_nodal as nodal  # noqa: E402
from band_reference import available_gain, figures, noise_figure  # noqa: E402
from font_metrics import Font, font_file  # noqa: E402
from program_runs import check, failures, finish, runner, skip  # noqa: E402
from svg_texts import NS, box_gap, texts_of  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
EXAMPLES = os.path.join(SOURCE, "examples")
FIXTURES = os.path.join(SOURCE, "tests", "fixtures", "touchstone")
RSVG = shutil.which("rsvg-convert")
REGULAR, BOLD = font_file("DejaVu Sans"), font_file("DejaVu Sans", bold=True)
FONTS = {False: Font(REGULAR), True: Font(BOLD)} if REGULAR and BOLD else None
CSV_SERIES = ("s11_db", "s21_db", "s22_db", "nf_db", "mu", "mu_source")
run = runner(KESTREL, timeout=120)

# (file, F in Hz, options)
CASES = [
    (os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p"), 915e6, []),
    (os.path.join(EXAMPLES, "BFP450_3V040M.s2p"), 2e9, []),
    # Parts with loss, a tee of three parts a side.
    (os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p"), 915e6,
     ["--network", "tee", "--q", "3", "--q-inductor", "30", "--q-capacitor", "200"]),
    # No stabiliser: the spans where it may oscillate.
    (os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p"), 915e6, ["--stabilise", "none"]),
    # A series branch of R and L in parallel at the output.
    (os.path.join(FIXTURES, "f361632c.s2p"), 4e9, ["--for", "gain"]),
    # Series feedback: LE1 with its loss from the transistor's common terminal to ground.
    (os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p"), 915e6, ["--min-irl", "10", "--q-inductor", "40"]),
    # The bias: DC blocks, feeds of three parts to ground, a network's inductor bypassed.
    (os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p"), 915e6, ["--min-irl", "10", "--bias", "feed"]),
    (os.path.join(EXAMPLES, "BFP450_3V040M.s2p"), 2e9, ["--for", "gain", "--network", "tee", "--q", "3", "--bias", "feed"]),
]


def same(a, b, rel=1e-12):
    return abs(a - b) <= rel * max(abs(a), abs(b), 1e-300)


# ---- the netlist's parts, and which of them lead off the signal path ----

def line_nodes(parts, device):
    """The nodes on the signal path: the graph without ground, its dangling
    branches (a shunt branch's inner node) pruned until none is left."""
    edges = [(a, b) for _, _, a, b, _ in parts if "0" not in (a, b)] + [device[:2]]
    nodes = {n for e in edges for n in e}
    while True:
        degree = {n: 0 for n in nodes}
        for a, b in edges:
            if a in nodes and b in nodes:
                degree[a] += 1
                degree[b] += 1
        leaves = {n for n, d in degree.items() if d <= 1 and n not in ("in", "out")}
        if not leaves:
            return nodes
        nodes -= leaves


def netlist_parts(text):
    """The parts as the picture shows them: (ref, kind, value, esr or None,
    'series' or 'shunt'), in the netlist's order, with the device and the
    position of X1 among the parts."""
    parts, device, _ = nodal.read_netlist(text)
    on_line = line_nodes(parts, device)
    lines = [l.split() for l in text.split("\n") if l and l[0] in "RLCX"]
    esr = {n[1:]: (a, b, v) for n, k, a, b, v in parts if re.fullmatch(r"R[LC]E?\d+", n)}
    shown, device_at = [], None
    for words in lines:
        if words[0] == "X1":
            device_at = len(shown)
            continue
        if re.fullmatch(r"R[LC]E?\d+", words[0]):
            continue
        ref, a, b = words[0], words[1], words[2]
        value = nodal.spice_number(words[3])
        loss = esr.get(ref)
        # A part with loss reaches through its resistor: its far node is the resistor's.
        ends = {a, b}
        if loss:
            inner = ({a, b} & {loss[0], loss[1]}).pop()
            ends = ({a, b} - {inner}) | ({loss[0], loss[1]} - {inner})
        shown.append((ref, ref[0], value, loss[2] if loss else None, "series" if ends <= on_line else "shunt"))
    return shown, device, device_at


def path_points(d):
    numbers = [float(x) for x in re.findall(r"-?\d+(?:\.\d+)?", d)]
    return list(zip(numbers[0::2], numbers[1::2]))


def check_parts(name, root, netlist_text):
    want, device, device_at = netlist_parts(netlist_text)
    groups = [g for g in root.iter(NS + "g") if g.get("class") in ("part", "device")]
    got = [g for g in groups if g.get("class") == "part"]
    check([g.get("data-ref") for g in got] == [w[0] for w in want],
          f"{name}: parts {[g.get('data-ref') for g in got]} vs the netlist's {[w[0] for w in want]}")
    devices = [i for i, g in enumerate(groups) if g.get("class") == "device"]
    check(devices == [device_at], f"{name}: the transistor drawn at {devices}, the netlist has it after {device_at} parts")
    if devices:
        check(groups[devices[0]].get("data-name") == device[2], f"{name}: the transistor's name vs {device[2]}")
    lefts = []
    for g, (ref, kind, value, esr, connection) in zip(got, want):
        check(g.get("data-kind") == kind, f"{name} {ref}: kind {g.get('data-kind')} vs {kind}")
        check(same(float(g.get("data-value")), value), f"{name} {ref}: value {g.get('data-value')} vs {value}")
        check(g.get("data-connection") == connection, f"{name} {ref}: {g.get('data-connection')} vs {connection}")
        got_esr = g.get("data-esr")
        check((got_esr is None) == (esr is None) and (esr is None or same(float(got_esr), esr)),
              f"{name} {ref}: loss resistor {got_esr} vs {esr}")
        # The symbol: along the line (one y) for a series part, down to ground (one x) for a shunt part.
        path = [p for p in g.iter(NS + "path")][0]
        points = path_points(path.get("d"))
        (x0, y0), (x1, y1) = points[0], points[-1]
        check((y0 == y1 and x1 > x0) if connection == "series" else (x0 == x1 and y1 > y0),
              f"{name} {ref}: a {connection} part drawn from {points[0]} to {points[-1]}")
        lefts.append(x0)
        label = "".join(g.find(NS + "text").itertext())
        check(label.startswith(ref + " "), f"{name} {ref}: label {label!r}")
    check(lefts == sorted(lefts), f"{name}: the parts drawn out of signal order {lefts}")
    if devices and got:
        box = [r for r in groups[devices[0]].iter(NS + "rect")][0]
        bx = float(box.get("x"))
        check(all(x < bx for x in lefts[:device_at]) and all(x > bx for x in lefts[device_at:]),
              f"{name}: the transistor is not between the input and the output parts")
    return len(got)


# ---- the traces against the CSV ----

def axis_pixel(lo, hi, a, b, value, log=False):
    t = (math.log10(value) - math.log10(lo)) / (math.log10(hi) - math.log10(lo)) if log else (value - lo) / (hi - lo)
    return a + (b - a) * t


def check_panel_numbers(name, panel):
    """The value axis's numbers sit where the axis puts their values."""
    lo, hi = float(panel.get("data-y-lo")), float(panel.get("data-y-hi"))
    a, b = float(panel.get("data-y-from")), float(panel.get("data-y-to"))
    numbers = [t for t in panel.iter(NS + "text") if t.get("text-anchor") == "end" and t.get("font-size") == "11"]
    check(len(numbers) >= 2, f"{name} {panel.get('data-panel')}: {len(numbers)} axis numbers")
    for t in numbers:
        y = axis_pixel(lo, hi, a, b, float(t.text))
        check(abs(float(t.get("y")) - 4 - y) <= 0.006, f"{name} {panel.get('data-panel')}: number {t.text} at {t.get('y')}")


def check_traces(name, root, csv_text):
    rows = list(csv.DictReader(io.StringIO(csv_text)))
    series = {}
    for panel in root.iter(NS + "g"):
        if panel.get("class") != "panel":
            continue
        check_panel_numbers(name, panel)
        x = [float(panel.get("data-x-" + k)) for k in ("lo", "hi", "from", "to")]
        y = [float(panel.get("data-y-" + k)) for k in ("lo", "hi", "from", "to")]
        log, unit = panel.get("data-x-log") == "1", float(panel.get("data-x-unit-hz"))
        for line in panel.iter(NS + "polyline"):
            key = line.get("data-series")
            f = [float(v) for v in line.get("data-freq-hz").split()]
            v = [float(v) for v in line.get("data-values").split()]
            points = [tuple(float(c) for c in p.split(",")) for p in line.get("points").split()]
            if len(f) == 1:
                points = points[:1]
            check(len(points) == len(f) == len(v), f"{name} {key}: {len(points)} points, {len(f)} values")
            for hz, value, (px, py) in zip(f, v, points):
                want_x = axis_pixel(x[0], x[1], x[2], x[3], hz / unit, log)
                want_y = axis_pixel(y[0], y[1], y[2], y[3], value)
                check(abs(px - want_x) <= 0.006 and abs(py - want_y) <= 0.006,
                      f"{name} {key} {hz}: point {px},{py} vs {want_x},{want_y}")
            series.setdefault(key, []).extend(zip(f, v))
    noise = any(r["nf_db"] for r in rows)
    wanted = [s for s in CSV_SERIES if s != "nf_db" or noise]
    check(sorted(series) == sorted(wanted), f"{name}: series {sorted(series)} vs {sorted(wanted)}")
    for key, values in series.items():
        column = [(float(r["freq_hz"]), float(r[key])) for r in rows if r[key]]
        # Exact: the picture and the CSV write the same doubles in their shortest text.
        check(values == column, f"{name} {key}: the trace differs from the CSV's column")
    return len(series)


# ---- the source plane against a nodal analysis ----

def signal_order(parts, device):
    """The signal path's nodes, each with its place from `in` along it."""
    on_line = line_nodes(parts, device)
    edges = [(a, b) for _, _, a, b, _ in parts if a in on_line and b in on_line] + [device[:2]]
    order, frontier = {"in": 0}, ["in"]
    while frontier:
        nxt = []
        for n in frontier:
            for a, b in edges:
                for p, q in ((a, b), (b, a)):
                    if p == n and q not in order:
                        order[q] = order[n] + 1
                        nxt.append(q)
        frontier = nxt
    return order


def split_stages(netlist_text, root):
    """The netlist's parts (loss resistors with their parts) by the stage the
    picture gives them, and the nodes where the stabilised transistor begins
    and ends: after the input network's last node, before the output's first."""
    parts, device, _ = nodal.read_netlist(netlist_text)
    stage = {g.get("data-ref"): g.get("data-stage") for g in root.iter(NS + "g") if g.get("class") == "part"}
    by = {}
    for p in parts:
        owner = p[0][1:] if re.fullmatch(r"R[LC]E?\d+", p[0]) else p[0]
        by.setdefault(stage[owner], []).append(p)
    order = signal_order(parts, device)
    touched = lambda ps: [n for _, _, a, b, _ in ps for n in (a, b) if n in order]  # noqa: E731
    a = max(touched(by.get("input_network", [])) or ["in"], key=order.get)
    b = min(touched(by.get("output_network", [])) or ["out"], key=order.get)
    return by, device, a, b


def built_source(parts, node, hz):
    """The reflection the input network shows at `node`, its input at 50 ohms."""
    if not parts:
        return 0j
    c = nodal.Circuit(parts, None, None, None, hz)
    if node not in c.index:
        return 0j
    b = [0j] * len(c.nodes)
    b[c.index[node]] = 1
    z = nodal.solve(c.matrix(1 / 50, None), b)[c.index[node]]
    return (z - 50) / (z + 50)


def stabilised(by, device, a, b, path, hz):
    """The transistor, its feedback, its feeds and its stabiliser as a circuit of their own, ports at a and b."""
    rename = lambda n: "in" if n == a else "out" if n == b else n  # noqa: E731
    stages = ("input_stabiliser", "input_feed", "feedback", "output_feed", "output_stabiliser")
    parts = [(n, k, rename(x), rename(y), v) for st in stages
             for n, k, x, y, v in by.get(st, [])]
    points, noise = nodal.read_touchstone(path)
    return nodal.Circuit(parts, (rename(device[0]), rename(device[1]), device[2], device[3]), nodal.s_at(points, hz),
                         nodal.noise_at(noise, hz), hz)


def simultaneous_source(s):
    """ΓMS by the textbook: (B1 - sqrt(B1^2 - 4 |C1|^2)) / (2 C1)."""
    s11, s21, s12, s22 = s
    d = s11 * s22 - s12 * s21
    b1 = 1 + abs(s11) ** 2 - abs(s22) ** 2 - abs(d) ** 2
    c1 = s11 - d * s22.conjugate()
    return (b1 - math.sqrt(b1 * b1 - 4 * abs(c1) ** 2)) / (2 * c1)


def on_circle(c):
    centre = complex(float(c.get("data-center-re")), float(c.get("data-center-im")))
    r = float(c.get("data-radius"))
    return [g for g in (centre + r * cmath.exp(2j * math.pi * k / 24) for k in range(24)) if abs(g) < 0.999]


def check_plane(name, root, netlist_text, path, hz):
    by, device, a, b = split_stages(netlist_text, root)
    circuit = stabilised(by, device, a, b, path, hz)
    s = circuit.s_parameters()
    points = {e.get("data-name"): e for e in root.iter() if e.get("class") == "point"}
    gamma = {n: complex(float(e.get("data-gamma-re")), float(e.get("data-gamma-im"))) for n, e in points.items()}
    built = built_source(by.get("input_network", []), a, hz)
    check("gamma-s" in gamma and "gamma-s-built" in gamma, f"{name}: marked points {sorted(gamma)}")
    check(abs(gamma.get("gamma-s-built", 9) - built) <= 1e-9, f"{name}: ΓS built {gamma.get('gamma-s-built')} vs {built}")
    if "gamma-s-built" in points:
        ga = 10 * math.log10(available_gain(s, built))
        check(abs(float(points["gamma-s-built"].get("data-ga-db")) - ga) <= 1e-6, f"{name}: GA at ΓS built vs {ga}")
    f = figures(*s)
    if f["stable"]:
        want = simultaneous_source(s)
        check(abs(gamma.get("match", 9) - want) <= 1e-6, f"{name}: ΓMS {gamma.get('match')} vs {want}")
    else:
        check("match" not in gamma, f"{name}: ΓMS marked where the stabilised transistor is not stable")
    top = f["mag_db"] if f["stable"] and f["mag_db"] is not None else f["msg_db"]
    gains = [c for c in root.iter(NS + "circle") if c.get("class") == "gain"]
    check(sorted(round(float(c.get("data-db")) - top, 6) for c in gains) == [-3, -2, -1],
          f"{name}: gain levels {[c.get('data-db') for c in gains]} vs MAG or MSG {top}")
    for c in gains:
        for g in on_circle(c):
            check(abs(10 * math.log10(available_gain(s, g)) - float(c.get("data-db"))) <= 1e-6, f"{name}: GA circle {c.get('data-db')}")
    noise = [c for c in root.iter(NS + "circle") if c.get("class") == "noise"]
    if circuit.noise is None:
        check(not noise and "gamma-opt" not in gamma, f"{name}: noise circles without noise data")
        return
    fmin, gopt, rn = circuit.noise_parameters()
    nfmin = 10 * math.log10(fmin)
    check(abs(gamma.get("gamma-opt", 9) - gopt) <= 1e-6, f"{name}: Γopt {gamma.get('gamma-opt')} vs {gopt}")
    nf_built = 10 * math.log10(circuit.noise_factor((1 + built) / (1 - built) * 50))
    check(abs(float(points["gamma-s-built"].get("data-nf-db")) - nf_built) <= 1e-6, f"{name}: NF at ΓS built vs {nf_built}")
    check(sorted(round(float(c.get("data-db")) - nfmin, 6) for c in noise) == [0.25, 0.5, 1, 2],
          f"{name}: noise levels {[c.get('data-db') for c in noise]} vs NFmin {nfmin}")
    for c in noise:
        for g in on_circle(c):
            check(abs(noise_figure(nfmin, gopt, rn, g) - float(c.get("data-db"))) <= 1e-6, f"{name}: noise circle {c.get('data-db')}")


def check_report_source(name, root, report):
    """The chosen source is the report's, to the report's digits."""
    m = re.search(r"GAMMA S = +([-.\d]+) AT +([-.\d]+) DEG", report)
    points = {e.get("data-name"): e for e in root.iter() if e.get("class") == "point"}
    if not check(m and "gamma-s" in points, f"{name}: no ΓS in the report or the picture"):
        return
    g = complex(float(points["gamma-s"].get("data-gamma-re")), float(points["gamma-s"].get("data-gamma-im")))
    check(abs(abs(g) - float(m.group(1))) <= 5e-4 and abs(math.remainder(math.degrees(cmath.phase(g)) - float(m.group(2)), 360)) <= 0.05,
          f"{name}: ΓS {abs(g)} at {math.degrees(cmath.phase(g))} vs the report's {m.group(1)} at {m.group(2)}")


# ---- readable: texts apart, inside the page, clear of the schematic's lines ----

# The groups a text is checked within.
GROUPS = ("schematic", "response", "plane", "plane-legend")


def segments_of(e):
    """The straight pieces of a wire, a symbol or a box, in pixels."""
    if e.tag == NS + "polyline":
        pts = [tuple(float(c) for c in p.split(",")) for p in e.get("points").split()]
        return list(zip(pts, pts[1:]))
    if e.tag == NS + "rect":
        x, y, w, h = (float(e.get(k)) for k in ("x", "y", "width", "height"))
        c = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
        return list(zip(c, c[1:] + c[:1]))
    out = []
    for piece in re.findall(r"M[^M]*", e.get("d")):
        pts = path_points(piece)
        out += list(zip(pts, pts[1:]))
    return out


def crosses(box, seg):
    """True where the segment passes through the box (a little shrunk)."""
    (x0, y0), (x1, y1) = seg
    left, top, right, bottom = box[0] + 0.5, box[1] + 0.5, box[2] - 0.5, box[3] - 0.5
    for k in range(21):
        x, y = x0 + (x1 - x0) * k / 20, y0 + (y1 - y0) * k / 20
        if left < x < right and top < y < bottom:
            return True
    return False


def check_readable(name, root, fonts):
    width, height = float(root.get("width")), float(root.get("height"))
    texts = texts_of(root, fonts, GROUPS)
    for i, a in enumerate(texts):
        check(a.box[0] >= 0 and a.box[2] <= width and a.box[1] >= 0 and a.box[3] <= height,
              f"{name}: '{a.text}' outside the picture {a.box}")
        for b in texts[i + 1:]:
            if box_gap(a.box, b.box) < (1.0 if a.halo or b.halo else 0.0):
                failures.append(f"{name}: '{a.text}' overlaps '{b.text}'")
    schematic = [g for g in root.iter(NS + "g") if g.get("class") == "schematic"][0]
    lines = [seg for e in schematic.iter() if e.tag in (NS + "polyline", NS + "path", NS + "rect") and e.get("d", "x") != ""
             for seg in segments_of(e)]
    for t in (t for t in texts if t.group == "schematic"):
        check(not any(crosses(t.box, seg) for seg in lines), f"{name}: the schematic's '{t.text}' crosses a line")

def render(name, svg_path):
    if not RSVG:
        return
    png = svg_path[:-4] + ".png"
    done = subprocess.run([RSVG, svg_path, "-o", png], capture_output=True, timeout=60)
    check(done.returncode == 0 and done.stderr == b"" and os.path.getsize(png) > 10000,
          f"{name}: rsvg-convert {done.returncode} {done.stderr!r}")


def check_case(path, hz, options, folder):
    name = f"{os.path.basename(path)} {hz / 1e6:g} MHz {' '.join(options) or 'default'}"
    svg, netlist = os.path.join(folder, "amp.svg"), os.path.join(folder, "amp.cir")
    done = run(["--design", path, "--at", f"{hz}Hz", "--csv", "--netlist", netlist, "--svg", svg] + options)
    if not check(done.status == 0, f"{name}: status {done.status} {done.err!r}"):
        return
    with open(svg, "rb") as f:
        data = f.read()
    with open(netlist) as f:
        netlist_text = f.read()
    check(not re.search(rb"(?i)\b(inf|nan)\b", data), f"{name}: inf or nan in the picture")
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        failures.append(f"{name}: not well-formed XML: {e}")
        return
    parts = check_parts(name, root, netlist_text)
    traces = check_traces(name, root, done.out.decode())
    check_plane(name, root, netlist_text, path, hz)
    report = run(["--design", path, "--at", f"{hz}Hz"] + options).out.decode()
    check_report_source(name, root, report)
    if FONTS:
        check_readable(name, root, FONTS)
    render(name, svg)
    print(f"{name}: {parts} parts, {traces} traces")


def check_refusals(folder):
    """--svg is an output like the others: never the input, never another output."""
    bfu = os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p")
    copy = os.path.join(folder, "in.s2p")
    shutil.copy(bfu, copy)
    with open(copy, "rb") as f:
        data = f.read()
    done = run(["--design", copy, "--at", "915MHz", "--svg", copy])
    with open(copy, "rb") as f:
        check(done.status == 2 and f.read() == data, f"--svg onto the input: {done.status} {done.err!r}")
    out = os.path.join(folder, "same.svg")
    done = run(["--design", bfu, "--at", "915MHz", "--svg", out, "--netlist", out])
    check(done.status == 2 and not os.path.exists(out), f"--svg and --netlist to one file: {done.status}")
    done = run(["--design", bfu, "--at", "915MHz", "--svg", os.path.join(folder, "no/such/folder.svg")])
    check(done.status == 1 and done.out == b"" and b"folder.svg" in done.err,
          f"an --svg that cannot be written: {done.status} {done.err!r}")
    done = run(["--design", bfu, "--at", "915MHz", "--margin", "9", "--svg", out])
    check(done.status == 1 and not os.path.exists(out), f"no design, yet a picture: {done.status}")
    check(not [n for n in os.listdir(folder) if n.startswith(".")], "a temporary file left")


def check_long_path(folder):
    """A path wider than the picture: the title gives way to the file's name,
    the command line shows the folders as "…/" and cuts what still does not
    fit, every text stays inside, and the transistor keeps the whole path."""
    deep = os.path.join(folder, *(["a-folder-with-a-long-name"] * 12))
    os.makedirs(deep)
    path = os.path.join(deep, "BFU520_" + "x" * 150 + ".s2p")
    shutil.copy(os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p"), path)
    svg = os.path.join(folder, "long.svg")
    done = run(["--design", path, "--at", "915MHz", "--svg", svg])
    if not check(done.status == 0, f"a long path: status {done.status} {done.err!r}"):
        return
    root = ET.parse(svg).getroot()
    texts = ["".join(t.itertext()) for t in root.iter(NS + "text")]
    check(any(t.startswith("kestrel --design \u2026/BFU520_x") for t in texts), "a long path: the command line's folders")
    check(any(t.startswith("BFU520_x") and "\u2026: amplifier at 915 MHz" in t for t in texts), "a long path: the title")
    check([g.get("data-file") for g in root.iter(NS + "g") if g.get("data-ref") == "X1"] == [path],
          "a long path: the transistor's data-file")
    if FONTS:
        check_readable("a long path", root, FONTS)
    # The band's pictures name the file as well.
    for mode, extra in (("--chart", ["--at", "915MHz"]), ("--plot", [])):
        out = os.path.join(folder, "long-band.svg")
        done = run([mode, path] + extra + ["-o", out])
        if not check(done.status == 0, f"a long path, {mode}: status {done.status} {done.err!r}"):
            continue
        band_root = ET.parse(out).getroot()
        check(any("\u2026/BFU520_x" in "".join(t.itertext()) for t in band_root.iter(NS + "text")),
              f"a long path, {mode}: the folders shown")
        if FONTS:
            width = float(band_root.get("width"))
            for t in texts_of(band_root, FONTS):
                check(0 <= t.box[0] and t.box[2] <= width, f"a long path, {mode}: '{t.text}' outside the picture {t.box}")


def dense_band(points):
    """BFU520's file at `points` frequencies, its S-parameters interpolated
    linearly between its own rows, with its own noise rows; from 1750 to
    1950 MHz, where it is stable, every other point has eight times its
    S12 and is not."""
    with open(os.path.join(EXAMPLES, "BFU520_05V0_010mA_NF_SP.s2p")) as f:
        rows = [l.split() for l in f if l.strip() and not l.startswith(("!", "#"))]
    s = [[float(x) for x in r] for r in rows if len(r) == 9]
    lines, k = ["# MHz S MA R 50"], 0
    for n in range(points):
        mhz = s[0][0] + (s[-1][0] - s[0][0]) * n / (points - 1)
        while k + 2 < len(s) and s[k + 1][0] < mhz:
            k += 1
        t = (mhz - s[k][0]) / (s[k + 1][0] - s[k][0])
        row = [a + t * (b - a) for a, b in zip(s[k], s[k + 1])]
        if n % 2 and 1750 < mhz < 1950:
            row[5] *= 8
        lines.append(" ".join(f"{x:.7g}" for x in row))
    return "\n".join(lines + [" ".join(r) for r in rows if len(r) == 5]) + "\n"


def check_dense_band(folder):
    path, svg = os.path.join(folder, "dense.s2p"), os.path.join(folder, "dense.svg")
    with open(path, "w") as f:
        f.write(dense_band(100000))
    done = run(["--design", path, "--at", "915MHz", "--stabilise", "none", "--csv", "--svg", svg])
    if not check(done.status == 0, f"dense band: status {done.status} {done.err!r}"):
        return
    size = os.path.getsize(svg)
    check(size < 2_000_000, f"dense band: a picture of {size} bytes")
    try:
        root = ET.parse(svg).getroot()
    except ET.ParseError as e:
        failures.append(f"dense band: not well-formed XML: {e}")
        return
    rows = list(csv.DictReader(io.StringIO(done.out.decode())))
    spans = [r for r in root.iter(NS + "rect") if r.get("class") == "unstable"]
    check(len(spans) < 20, f"dense band: {len(spans)} unstable spans drawn")
    for line in root.iter(NS + "polyline"):
        key = line.get("data-series")
        if key is None:
            continue
        column = {float(r["freq_hz"]): float(r[key]) for r in rows if r[key]}
        f = [float(v) for v in line.get("data-freq-hz").split()]
        v = [float(v) for v in line.get("data-values").split()]
        check(len(f) < 2000 and all(column.get(hz) == value for hz, value in zip(f, v)),
              f"dense band {key}: {len(f)} points, not the CSV's")
        check(min(v) == min(column.values()) and max(v) == max(column.values()), f"dense band {key}: a peak lost")
    print(f"dense band: {len(rows)} points, a picture of {size} bytes, {len(spans)} unstable spans")


def main():
    with tempfile.TemporaryDirectory(prefix="halcyon-design-svg-") as folder:
        for case in CASES:
            check_case(*case, folder)
        check_refusals(folder)
        check_long_path(folder)
        check_dense_band(folder)
    if not FONTS:
        skip("the readability of the texts (DejaVu Sans is not installed; Debian fonts-dejavu-core)")
    if not RSVG:
        skip("the render of the pictures (rsvg-convert is not installed; Debian librsvg2-bin)")
    return finish(f"{len(CASES)} designs' pictures agree with their netlists and CSV")


if __name__ == "__main__":
    sys.exit(main())
