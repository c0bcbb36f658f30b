#!/usr/bin/env python3
"""kestrel --chart is readable: on every shared file at its first and
middle frequencies and at one between two of its frequencies, no text of
the picture overlaps another (labels, grid numbers, legend), no label
overlaps a marker or crosses a circle other than its own, every label
stays inside its chart, and every circle that reaches into the chart has
its label. Where a text's ink lies is worked out here from the font's own
metrics (DejaVu Sans, the pictures' first font, read from its file); the
model is confirmed by rendering the texts of a few charts with rsvg-convert
and finding every inked pixel inside the box worked out for its text.

argv[1]: the folder of built programs; argv[2]: the source folder.
"""
import glob
import math
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from band_reference import read_touchstone  # noqa: E402
from font_metrics import Font, font_file  # noqa: E402
from png_pixels import pixel, read_png  # noqa: E402
from program_runs import check, failures, finish, skip  # noqa: E402
from svg_texts import NS, box_gap, texts_of  # noqa: E402

KESTREL = os.path.join(os.path.abspath(sys.argv[1]), "kestrel")
SOURCE = os.path.abspath(sys.argv[2])
SHARED = os.path.join(SOURCE, "tests/fixtures/touchstone")
RSVG = shutil.which("rsvg-convert")


def chart(path, hz, *extra):
    run = subprocess.run([KESTREL, "--chart", path, "--at", f"{hz!r}Hz", *extra], capture_output=True, timeout=60,
                         stdin=subprocess.DEVNULL)
    check(run.returncode == 0, f"{path} at {hz}: status {run.returncode} {run.stderr!r}")
    return run.stdout


def nearest(box, x, y):
    return math.hypot(x - min(max(x, box[0]), box[2]), y - min(max(y, box[1]), box[3]))


def farthest(box, x, y):
    return math.hypot(max(abs(x - box[0]), abs(x - box[2])), max(abs(y - box[1]), abs(y - box[3])))


def ring_gap(box, x, y, r, half_width):
    """How far the box is from a circle's stroke; negative where it crosses."""
    n, f = nearest(box, x, y), farthest(box, x, y)
    if r < n:
        return n - r - half_width
    if r > f:
        return r - f - half_width
    return -min(r - n, f - r) - half_width


def views(root):
    out = {}
    for clip in root.iter(NS + "clipPath"):
        c = clip.find(NS + "circle")
        out[clip.get("id")[len("unit-"):]] = (float(c.get("cx")), float(c.get("cy")), float(c.get("r")))
    return out


def analysis_circles(root, plane):
    return [c for c in root.iter(NS + "circle")
            if c.get("class") in ("stability", "gain", "noise") and c.get("data-plane") == plane]


def markers(root, view, plane):
    """(x, y, reach) of each marker: a dot's radius, a square's half diagonal, with the stroke."""
    out = []
    for e in root.iter():
        if e.get("class") == "point" and e.get("data-plane") == plane:
            cx, cy, scale = view
            x, y = cx + scale * float(e.get("data-re")), cy - scale * float(e.get("data-im"))
            reach = float(e.get("r")) if e.tag == NS + "circle" else 5 * math.sqrt(2)
            out.append((x, y, reach + float(e.get("stroke-width", 1)) / 2, e.get("data-name")))
    return out


def check_texts_apart(all_texts, label):
    for i, a in enumerate(all_texts):
        for b in all_texts[i + 1:]:
            # Labels carry a halo: a pixel more around them.
            need = 1.0 if is_label(a) or is_label(b) else 0.0
            if box_gap(a.box, b.box) < need:
                failures.append(f"{label}: '{a.text}' overlaps '{b.text}'")


def is_label(t):
    """A label of a circle or a marker: so marked, or written with a halo."""
    return t.cls == "label" or (t.cls is None and t.element.get("paint-order") == "stroke")


def plane_of(t, all_views):
    if t.element.get("data-plane"):
        return t.element.get("data-plane")
    x, y = (t.box[0] + t.box[2]) / 2, (t.box[1] + t.box[3]) / 2
    return min(all_views, key=lambda p: math.hypot(x - all_views[p][0], y - all_views[p][1]))


def own_circles(t, circles):
    """The circles a label names: by its class and level, or by its text."""
    e = t.element
    if e.get("data-db") is not None:
        return [c for c in circles if c.get("class") == e.get("data-for") and c.get("data-db") == e.get("data-db")]
    return [c for c in circles if c.get("data-db") is not None and f"{float(c.get('data-db')):.2f}" == t.text]


def check_leaders(root, all_texts, label):
    """A leader runs from its circle to its own label and through no other text."""
    for line in root.iter(NS + "line"):
        if line.get("class") != "leader":
            continue
        x0, y0, x1, y1 = (float(line.get(k)) for k in ("x1", "y1", "x2", "y2"))
        steps = max(1, int(math.hypot(x1 - x0, y1 - y0) / 0.5))
        points = [(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps) for k in range(steps + 1)]
        ends_at = [t for t in all_texts if nearest(t.box, x1, y1) < 0.02]
        check(any(t.element.get("data-db") == line.get("data-db") for t in ends_at), f"{label}: a leader without its label")
        for t in all_texts:
            if t in ends_at:
                continue
            check(all(nearest(t.box, x, y) >= 0.5 for x, y in points), f"{label}: a leader through '{t.text}'")


def check_labels(root, all_texts, label):
    all_views = views(root)
    for plane, view in all_views.items():
        cx, cy, scale = view
        circles = analysis_circles(root, plane)
        marks = markers(root, view, plane)
        labelled = []
        for t in all_texts:
            e = t.element
            if not is_label(t) or plane_of(t, all_views) != plane:
                continue
            where = f"{label} {plane}: label '{t.text}'"
            check(farthest(t.box, cx, cy) <= scale, f"{where} outside the chart")
            for x, y, reach, name in marks:
                check(nearest(t.box, x, y) >= reach + 1, f"{where} on the marker {name}")
            if e.get("data-for") == "point":
                continue
            own = own_circles(t, circles)
            check(own, f"{where}: no circle of its own")
            labelled += own
            for c in circles:
                if c in own:
                    continue
                x, y = cx + scale * float(c.get("data-center-re")), cy - scale * float(c.get("data-center-im"))
                gap = ring_gap(t.box, x, y, scale * float(c.get("data-radius")), float(c.get("stroke-width")) / 2)
                check(gap >= 0.5, f"{where} crosses the {c.get('class')} circle {c.get('data-db') or ''} ({gap:.1f} px)")
        for c in circles:
            if c.get("class") == "stability" or c in labelled:
                continue
            centre = complex(float(c.get("data-center-re")), float(c.get("data-center-im")))
            # A circle that reaches well into the chart has room for its label.
            check(abs(centre) - float(c.get("data-radius")) > 0.8, f"{label} {plane}: {c.get('class')} circle "
                                                                    f"{c.get('data-db')} has no label")


def check_chart(svg, label, fonts):
    root = ET.fromstring(svg)
    all_texts = texts_of(root, fonts)
    check_texts_apart(all_texts, label)
    check_labels(root, all_texts, label)
    check_leaders(root, all_texts, label)
    width = float(root.get("width"))
    for t in all_texts:
        check(t.box[0] >= 0 and (t.box[2] <= width or t.text.startswith("File: ")), f"{label}: '{t.text}' off the page")
    return root, all_texts


def texts_only(root):
    """The picture's texts alone, black and without halos."""
    out = ET.Element(root.tag, {k: v for k, v in root.attrib.items()})
    ET.SubElement(out, NS + "rect", {"width": "100%", "height": "100%", "fill": "white"})

    def walk(e, style):
        style = dict(style)
        for name in ("font-size", "font-weight", "text-anchor"):
            if e.get(name) is not None:
                style[name] = e.get(name)
        if e.tag == NS + "text":
            t = ET.SubElement(out, NS + "text", {"x": e.get("x"), "y": e.get("y"), "fill": "black", **style})
            t.text = "".join(e.itertext())
        for child in e:
            walk(child, style)

    walk(root, {})
    return ET.tostring(out)


def check_rendering(root, all_texts, label):
    """Every inked pixel of the texts drawn alone lies in a box worked out
    for a text (within a pixel of antialiasing), and each box holds ink."""
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "t.svg"), "wb") as f:
            f.write(texts_only(root))
        subprocess.run([RSVG, os.path.join(tmp, "t.svg"), "-o", os.path.join(tmp, "t.png")], check=True)
        png = read_png(os.path.join(tmp, "t.png"))
    width, height = png[0], png[1]
    boxes = [t.box for t in all_texts]
    strays = 0
    for y in range(height):
        row = png[3][y]
        for x in range(width):
            if row[x * png[2]] < 160 and not any(b[0] - 1 <= x and x + 1 <= b[2] + 1 and b[1] - 1 <= y and y + 1 <= b[3] + 1
                                                  for b in boxes):
                strays += 1
                if strays <= 5:
                    failures.append(f"{label}: ink at ({x}, {y}) outside every text's box")
    for t in all_texts:
        x0, y0, x1, y1 = (int(math.floor(v)) for v in t.box)
        ink = [(x, y) for y in range(max(0, y0), min(height, y1 + 1)) for x in range(max(0, x0), min(width, x1 + 1))
               if pixel(png, x, y)[0] < 160]
        if t.text.strip():
            spread = (max(x for x, _ in ink) - min(x for x, _ in ink) + 1) if ink else 0
            check(spread >= 0.5 * (t.box[2] - t.box[0]), f"{label}: '{t.text}' inks {spread} px of its box's "
                                                           f"{t.box[2] - t.box[0]:.1f}")


def cases():
    for path in sorted(glob.glob(os.path.join(SHARED, "*.s2p"))):
        freqs = [p[0] for p in read_touchstone(path)[0]]
        middle = len(freqs) // 2
        name = os.path.basename(path)
        yield path, freqs[0], f"{name} at the first frequency"
        yield path, freqs[middle], f"{name} at the middle frequency"
        yield path, (freqs[middle - 1] + freqs[middle]) / 2, f"{name} between two frequencies"


def main():
    regular, bold = font_file("DejaVu Sans"), font_file("DejaVu Sans", bold=True)
    if not regular or not bold:
        skip("DejaVu Sans is not installed (Debian fonts-dejavu-core): no font to measure the texts with")
        return finish("no chart checked")
    fonts = {False: Font(regular), True: Font(bold)}
    count, rendered = 0, []
    shared = lambda name: os.path.join(SHARED, name)  # noqa: E731
    # The collisions people met, and both planes with marked terminations.
    extra = [(shared("f361632c.s2p"), 12e9, "ATF-36163 at 12 GHz", ()),
             (shared("BFP450_3V040M.s2p"), 2e9, "BFP450 at 2 GHz", ()),
             (shared("f361632c.s2p"), 4e9, "ATF-36163 at 4 GHz", ()),
             (shared("BFU520_05V0_010mA_NF_SP.s2p"), 915e6, "BFU520 at 915 MHz, marked",
              ("--mark-source", "20+15j", "--mark-load", "60,-30")),
             (shared("Spar_BFG310WXR_3V5mA.s2p"), 150e6, "BFG310 at 150 MHz, marked",
              ("--mark-source", "10-5j", "--mark-load", "200,100"))]
    for path, hz, label, options in [(p, h, n, ()) for p, h, n in cases()] + extra:
        svg = chart(path, hz, *options)
        if not svg:
            continue
        root, all_texts = check_chart(svg, label, fonts)
        count += 1
        if RSVG and label in ("ATF-36163 at 12 GHz", "BFU520 at 915 MHz, marked", "BFG310 at 150 MHz, marked"):
            check_rendering(root, all_texts, label)
            rendered.append(label)
    if not RSVG:
        skip("the render check of the text model (rsvg-convert is not installed; Debian librsvg2-bin)")
    return finish(f"{count} charts' texts apart; the text model confirmed by rendering {rendered or 'no chart'}")


if __name__ == "__main__":
    sys.exit(main())
